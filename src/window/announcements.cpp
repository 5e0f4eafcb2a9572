// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/announcements.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QDeadlineTimer>
#include <QPointer>
#include <QWidget>
#include <iterator>

#include "core/phase.h"

namespace {

// Holds a notice and the control it is about. A plain object, not a widget: it takes no place
// in the window and paints nothing.
class Announcer final : public QObject {
 public:
  explicit Announcer(QObject* parent) : QObject(parent) {}

  QString text;
  QPointer<QWidget> about;
  // A notice is news for a few seconds; later, a screen reader's review of the window would
  // find a pause that is long over.
  QDeadlineTimer shownUntil;
};

// A screen reader reads a notice's text a moment after it is announced, so a notice that
// follows at once (a new phase and the next warning) must not overwrite it: the notices take
// turns in a few announcers.
class Announcers final : public QObject {
 public:
  explicit Announcers(QWidget* window) : QObject(window) {
    for (Announcer*& a : ring)
      a = new Announcer(this);
  }

  Announcer* next() {
    turn = (turn + 1) % std::size(ring);
    return ring[turn];
  }

  Announcer* ring[4] = {};
  std::size_t turn = 0;
};

Announcers* announcersFor(const QWidget* w) {
  if (!w) return nullptr;
  for (QObject* child : w->window()->children())
    if (auto* a = dynamic_cast<Announcers*>(child)) return a;
  return nullptr;
}

// A notification: the role that Orca speaks when it starts showing. It shows while it holds a
// notice, over the control the notice is about.
class AnnouncementAccessible final : public QAccessibleObject {
 public:
  explicit AnnouncementAccessible(Announcer* announcer) : QAccessibleObject(announcer) {}

  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(const_cast<QWidget*>(clockWindow()));
  }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessible::Role role() const override { return QAccessible::Notification; }

  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? announcer()->text : QString();
  }

  QAccessible::State state() const override {
    QAccessible::State s;
    s.invisible = !showing();
    s.readOnly = true;
    return s;
  }

  // Over the control the notice is about, else over the window: never empty, since the
  // accessibility bus decides once whether an object has a place at all.
  QRect rect() const override {
    const QWidget* w = showing() ? announcer()->about.data() : clockWindow();
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
  }

 private:
  Announcer* announcer() const { return static_cast<Announcer*>(object()); }
  const QWidget* clockWindow() const {
    return static_cast<const QWidget*>(object()->parent()->parent());
  }
  bool showing() const {
    const Announcer* a = announcer();
    return !a->text.isEmpty() && !a->shownUntil.hasExpired() && a->about && a->about->isVisible();
  }
};

}  // namespace

void makeAnnouncers(QWidget* window) {
  if (!announcersFor(window)) new Announcers(window);
}

void announce(QWidget* about, const QString& text) {
  Announcers* announcers = announcersFor(about);
  if (!announcers) return;
  Announcer* a = announcers->next();
  a->text = text;
  a->about = about;
  a->shownUntil.setRemainingTime(5000);
  QAccessibleEvent shown(a, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

void announcePhase(QWidget* about, int phase) {
  announce(about, phase >= kAllPhasesDone ? QStringLiteral("Alle Spielphasen sind durchlaufen!")
                                          : QStringLiteral("Spielphase %1 beginnt").arg(phase));
}

QList<QObject*> announcersOf(const QWidget* window) {
  QList<QObject*> list;
  if (const Announcers* announcers = announcersFor(window))
    for (Announcer* a : announcers->ring)
      list.append(a);
  return list;
}

QAccessibleInterface* announcementAccessible(QObject* object) {
  auto* a = dynamic_cast<Announcer*>(object);
  return a ? new AnnouncementAccessible(a) : nullptr;
}
