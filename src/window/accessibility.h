// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>

class QWidget;

// Makes the clock's panels and labels known to Qt's accessibility. Runs before the window's
// first control is made: Qt keeps the interface it makes for a control, even one made while
// the control is being built.
void installScreenReaderSupport();

// Gives the controls of the main window (its components by name) German names for screen
// readers, taken from the texts beside them, and the panels the role of a group. Labels that
// show a time or a count are read as what they show and for whom, followed by their current
// text; the labels of the clock face and the settings page label their groups, so that entering
// a group reads its name only. A control with a tooltip, and any settings field, is described by
// the tooltip's first sentence.
void nameForScreenReaders(const QHash<QString, QWidget*>& components);

// The first sentence of a tooltip's first paragraph, its lines joined.
QString shortDescription(const QString& toolTip);
