// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

class QAccessibleInterface;
class QObject;
class QWidget;

// Spoken notices: what happens to the game without a control changing its text where a screen
// reader looks (a warning appears, a pause begins, a time runs out). Each is offered to
// assistive technology once, at the moment it happens, as a notification that appears; the
// window shows nothing new for it.

// Makes the window's announcers; the window's accessible interface offers them as its last
// children.
void makeAnnouncers(QWidget* window);

// Announces `text`, placed where `about` lies (the control that shows what the notice says).
void announce(QWidget* about, const QString& text);

// Announces that the game has reached `phase` (kAllPhasesDone: every phase is played).
void announcePhase(QWidget* about, int phase);

// The announcers of `window`, if it has them.
QList<QObject*> announcersOf(const QWidget* window);

// The accessible interface of an announcer; nullptr for any other object.
QAccessibleInterface* announcementAccessible(QObject* object);
