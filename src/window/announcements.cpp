// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/announcements.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QPointer>
#include <QWidget>

#include "core/phase.h"

namespace {

// One notice and the control it is about. A plain object, not a widget: it takes no place in
// the window and paints nothing. Its text never changes, so a screen reader that reads it a
// moment after it was announced, when the next notice has come already, still hears it.
class Announcer final : public QObject {
 public:
  Announcer(QObject* parent, QWidget* about, const QString& text)
      : QObject(parent), text(text), about(about) {}

  const QString text;
  const QPointer<QWidget> about;
  // The accessibility bridge has read the text on behalf of a screen reader: told, done.
  bool taken = false;
};

// The notices that are still news. Each is kept until the bridge has taken it; when the next
// one comes, those taken and those older than a taken one (a screen reader has gone past
// them) are dropped. Without an active bridge nobody will read a notice later, so the next
// one replaces it at once.
class Announcers final : public QObject {
 public:
  explicit Announcers(QWidget* window) : QObject(window) {}

  Announcer* add(QWidget* about, const QString& text) {
    qsizetype done = QAccessible::isActive() ? 0 : kept.size();
    for (qsizetype i = 0; i < kept.size(); ++i)
      if (kept.at(i)->taken) done = qMax(done, i + 1);
    for (qsizetype i = 0; i < done; ++i)
      delete kept.at(i);
    kept.remove(0, done);
    kept.append(new Announcer(this, about, text));
    return kept.last();
  }

  QList<Announcer*> kept;  // oldest first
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
    if (t != QAccessible::Name) return QString();
    announcer()->taken = true;
    return announcer()->text;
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
    return !a->taken && a->about && a->about->isVisible();
  }
};

}  // namespace

void makeAnnouncers(QWidget* window) {
  if (!announcersFor(window)) new Announcers(window);
}

void announce(QWidget* about, const QString& text) {
  Announcers* announcers = announcersFor(about);
  if (!announcers) return;
  Announcer* a = announcers->add(about, text);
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
    for (Announcer* a : announcers->kept)
      list.append(a);
  return list;
}

QAccessibleInterface* announcementAccessible(QObject* object) {
  auto* a = dynamic_cast<Announcer*>(object);
  return a ? new AnnouncementAccessible(a) : nullptr;
}
