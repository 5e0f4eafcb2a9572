// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QKeySequence>
#include <QMessageBox>
#include <QPushButton>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "core/convert.h"
#include "core/move_record.h"
#include "options/options_dialog.h"
#include "support/clock_fixture.h"
#include "support/surface.h"

// Thousands of random user actions on the real window: keys of the key table and ordinary
// letters, clicks on whatever a mouse can reach, texts pasted into the settings fields, ticks
// of the running timers and boxes (and the options dialog) answered at random. After every step the
// game state must still make sense. The seed is printed on failure; ZUGWACHT_RANDOM_SEED repeats or
// varies it.

namespace {

using Rng = std::mt19937;

int pick(Rng& rng, int n) {
  return std::uniform_int_distribution<int>(0, n - 1)(rng);
}

template <class T>
const T& pickOf(Rng& rng, const std::vector<T>& v) {
  return v[std::size_t(pick(rng, int(v.size())))];
}

std::uint32_t seedToUse() {
  const char* env = std::getenv("ZUGWACHT_RANDOM_SEED");
  return env && *env ? std::uint32_t(std::strtoul(env, nullptr, 10)) : 20261215u;
}

// Where the keyboard sends a key: the focused control, or the active window.
QWidget* keyTarget(QWidget* window) {
  QWidget* w = QApplication::focusWidget();
  return w ? w : window;
}

// Answers every box that opens, as a user would: a click on one of its buttons, or Return or
// Escape from the keyboard. A key's release reaches whatever has the focus once the box is
// gone, so it is kept for the step to deliver. The end question is never answered Yes: that
// ends the program.
class RandomAnswers final {
 public:
  explicit RandomAnswers(Rng& rng) : rng_(rng) {
    QObject::connect(&dialogs_, &QTimer::timeout, [this] {
      auto* dialog = qobject_cast<Dlg_Optionen*>(QApplication::activeModalWidget());
      if (dialog && dialog->isVisible()) close(*dialog);
    });
    dialogs_.start(0);
  }

  int boxesThisStep = 0;
  QList<Qt::Key> pendingReleases;

 private:
  void answer(QMessageBox& box) {
    ++boxesThisStep;
    const bool endQuestion = box.text() == QStringLiteral("Wollen Sie das Programm beenden?");
    QList<QAbstractButton*> buttons = box.buttons();
    if (endQuestion) buttons.removeAll(box.button(QMessageBox::Yes));
    // A box that keeps coming back is answered by the mouse, which leaves no key release.
    const int way = boxesThisStep > 20 ? 0 : pick(rng_, 3);
    if (way == 0 || buttons.isEmpty()) {
      QAbstractButton* b =
          buttons.isEmpty() ? box.buttons().value(0) : buttons.at(pick(rng_, int(buttons.size())));
      QTest::mouseClick(b, Qt::LeftButton);
      return;
    }
    const Qt::Key k = way == 1 ? Qt::Key_Return : Qt::Key_Escape;
    QWidget* target = box.focusWidget() ? box.focusWidget() : &box;
    QTest::keyPress(target, k);
    pendingReleases << k;
  }

  // The options dialog (the letter O) is closed without a change: Abbrechen, Escape, or OK.
  void close(Dlg_Optionen& dialog) {
    ++boxesThisStep;
    const int way = boxesThisStep > 20 ? 0 : pick(rng_, 3);
    if (way == 1) {
      QWidget* target = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
      QTest::keyPress(target, Qt::Key_Escape);
      pendingReleases << Qt::Key_Escape;
      return;
    }
    const char* name = way == 0 ? "Bt_Optionen_Abbrechen" : "Bt_Optionen_OK";
    QTest::mouseClick(dialog.findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
  }

  Rng& rng_;
  QTimer dialogs_;
  BoxesExpected expected_;
  BoxWatch watch_{[this](QMessageBox& box) { answer(box); }};
};

class RandomInput : public ClockTest {
 protected:
  // Every control a mouse could hit now: shown, inside the window and not covered.
  std::vector<QWidget*> reachable() {
    std::vector<QWidget*> out;
    for (QWidget* w : f().findChildren<QWidget*>()) {
      if (!w->isVisible()) continue;
      if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLineEdit*>(w) &&
          !qobject_cast<QListWidget*>(w))
        continue;
      const QPoint p = w->mapTo(form_, w->rect().center());
      if (!f().rect().contains(p)) continue;
      QWidget* seen = f().childAt(p);
      if (seen == w || w->isAncestorOf(seen)) out.push_back(w);
    }
    return out;
  }

  void clickAt(QPoint p, Qt::MouseButton button) {
    QTest::mouseClick(form_->windowHandle(), button, Qt::NoModifier, p);
  }

  std::string pressKey(Rng& rng) {
    static const std::vector<Qt::Key> table = {
        Qt::Key_Space, Qt::Key_Return,    Qt::Key_Enter,  Qt::Key_P,    Qt::Key_N,    Qt::Key_Z,
        Qt::Key_W,     Qt::Key_R,         Qt::Key_Escape, Qt::Key_Tab,  Qt::Key_F1,   Qt::Key_F2,
        Qt::Key_F3,    Qt::Key_F8,        Qt::Key_F9,     Qt::Key_Up,   Qt::Key_Down, Qt::Key_Left,
        Qt::Key_Right, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Home, Qt::Key_End};
    static const std::string typed = "abcdefghijklmnopqrstuvwxyz0123456789:-+. ";
    if (pick(rng, 3) == 0) {
      const char c = typed[std::size_t(pick(rng, int(typed.size())))];
      QTest::keyPress(keyTarget(form_), c);
      QTest::keyRelease(keyTarget(form_), c);
      return std::string("type '") + c + "'";
    }
    const Qt::Key k = pickOf(rng, table);
    QTest::keyPress(keyTarget(form_), k);
    QTest::keyRelease(keyTarget(form_), k);
    return "key " + QKeySequence(k).toString().toStdString();
  }

  std::string clickSomething(Rng& rng) {
    const Qt::MouseButton button = pick(rng, 4) == 0 ? Qt::RightButton : Qt::LeftButton;
    const std::vector<QWidget*> targets = reachable();
    // The settings page offers some thirty controls; its close button gets a fair share, so
    // that the walk also plays with what was set there.
    if (!f().KeyPreview && pick(rng, 5) == 0) {
      QWidget* close = f().Bt_Zeitvorgaben_Ende;
      clickAt(close->mapTo(form_, close->rect().center()), Qt::LeftButton);
      return "click on " + close->objectName().toStdString();
    }
    if (pick(rng, 4) == 0 || targets.empty()) {
      const QPoint p(pick(rng, f().width()), pick(rng, f().height()));
      clickAt(p, button);
      return "click at " + std::to_string(p.x()) + "," + std::to_string(p.y());
    }
    QWidget* w = pickOf(rng, targets);
    QPoint p = w->rect().center();
    if (auto* list = qobject_cast<QListWidget*>(w); list && list->count() > 0) {
      const QRect row = list->visualItemRect(list->item(pick(rng, list->count())));
      if (list->viewport()->rect().contains(row.center()))
        p = list->viewport()->mapTo(w, row.center());
    }
    clickAt(w->mapTo(form_, p), button);
    return "click on " + w->objectName().toStdString();
  }

  // A text put into a settings field the way a paste does: the field's character filter never
  // sees it.
  std::string pasteIntoField(Rng& rng) {
    std::vector<QLineEdit*> fields;
    for (QWidget* w : reachable())
      if (auto* e = qobject_cast<QLineEdit*>(w)) fields.push_back(e);
    if (fields.empty()) return "no field to paste into";
    static const std::vector<QString> texts = {"",
                                               "-",
                                               "::",
                                               ":",
                                               "99999999999",
                                               "4294967296",
                                               "2147483648",
                                               "-2147483649",
                                               "2147483647",
                                               "35791394:07",
                                               "-35791394:08",
                                               "-1:05",
                                               "1:2:3",
                                               "ab:30",
                                               " 5:30 ",
                                               "äöü:ß",
                                               "\u65e5\u672c",
                                               "+7",
                                               "0:01",
                                               "3",
                                               "0",
                                               "12:34",
                                               "999",
                                               QString(5000, u'9'),
                                               QString(300, u'1') + ":" + QString(40, u'7'),
                                               QStringLiteral("\t9\n")};
    QLineEdit* e = pickOf(rng, fields);
    clickAt(e->mapTo(form_, e->rect().center()), Qt::LeftButton);
    const QString text = pickOf(rng, texts);
    e->selectAll();
    e->insert(text);
    return "paste into " + e->objectName().toStdString() + ": " + text.left(20).toStdString();
  }

  std::string tickATimer(Rng& rng) {
    TTimer* const timers[] = {f().Time_gesamt, f().Timer_zug, f().Timer_Bronstein,
                              f().Timer_rot_Zugpause, f().Timer_Zugfolge};
    TTimer* t = timers[pick(rng, 5)];
    // Only a running timer ticks.
    if (!t->isActive()) return "no tick of " + t->objectName().toStdString();
    tick(t);
    return "tick of " + t->objectName().toStdString();
  }

  // What must hold after every step, whatever came before; empty when all holds.
  std::string brokenInvariant() {
    const Spielstand& g = s();
    const auto flag = [](std::int32_t v) { return v == 0 || v == 1; };
    if (QApplication::activeModalWidget()) return "a box is still open";
    if (!f().isVisible()) return "the window is gone";
    if (g.Am_Zug < 0 || g.Am_Zug > 2) return "Am_Zug " + std::to_string(g.Am_Zug);
    if (g.Spielphase < 1 || g.Spielphase > 4) return "Spielphase " + std::to_string(g.Spielphase);
    if (!flag(g.Sanduhr_aktiv) || !flag(g.Zugsperre) || !flag(g.Pause_aktiv) ||
        !flag(g.Kleinansicht) || !flag(g.Weiss_links))
      return "a flag is neither 0 nor 1";
    if (g.Sanduhr_aktiv != (g.Sanduhr_Zeit > 0 ? 1 : 0))
      return "hourglass mode and its time differ";
    if (g.Zugsperre == 1 && !f().Timer_rot_Zugpause->isActive()) return "a lock that never ends";
    if (g.Gesamt_weiss < 0 || g.Gesamt_schwarz < 0 || g.Zugzeit_weiss < 0 || g.Zugzeit_schwarz < 0)
      return "a used time below zero";
    if (std::int64_t(g.Gesamt_weiss) + g.Gesamt_schwarz > g.Spieldauer)
      return "the players used more time than the game lasted";
    if (f().KeyPreview != (f().Lb_Vorgabe1->x() != 0))
      return "the window's keys and the settings page disagree";
    if (f().ListBx->count() != f().ListBo->count()) return "records and history lines differ";
    if (f().ListBx->count() > 0) {
      const QString newest = f().ListBx->line(f().ListBx->count() - 1);
      if (newest.size() != kRecordLength) return "a record of the wrong length";
      try {
        if (buildRecord(parseRecord(newest)) != newest) return "a record that reads differently";
      } catch (const EConvertError&) {
        return "a record that does not read back: " + newest.toStdString();
      }
    }
    return {};
  }

  // The window repaints only what changed; what it shows must still be what a fresh rendering
  // of it gives.
  std::string surfaceUnlikeRendering() {
    QCoreApplication::sendPostedEvents();
    return differingPixels(surfaceOf(*form_), renderingOf(*form_)) == 0
               ? std::string()
               : "the window shows stale pixels";
  }
};

TEST_F(RandomInput, ThousandsOfRandomStepsKeepTheGameSound) {
  const std::uint32_t seed = seedToUse();
  Rng rng(seed);
  RandomAnswers answers(rng);
  for (int step = 0; step < 2000; ++step) {
    answers.boxesThisStep = 0;
    std::string action;
    switch (pick(rng, 10)) {
      case 0:
      case 1:
      case 2:
        action = pressKey(rng);
        break;
      case 3:
      case 4:
        action = clickSomething(rng);
        break;
      case 5:
        action = pasteIntoField(rng);
        break;
      default:
        action = tickATimer(rng);
        break;
    }
    // Let the window system settle (activation after a box) and paint now and then, then
    // deliver the releases of keys that answered boxes: they belong to the boxes and must do
    // nothing.
    if (answers.boxesThisStep > 0 || step % 8 == 0) QCoreApplication::processEvents();
    const int boxesBefore = answers.boxesThisStep;
    while (!answers.pendingReleases.isEmpty())
      QTest::keyRelease(keyTarget(form_), answers.pendingReleases.takeFirst());
    std::string broken = brokenInvariant();
    if (broken.empty() && step % 25 == 0) broken = surfaceUnlikeRendering();
    if (answers.boxesThisStep != boxesBefore)
      broken = "the release of a key that answered a box acted on the window";
    if (!broken.empty() || answers.boxesThisStep > 20) {
      ADD_FAILURE() << "seed " << seed << ", step " << step << " (" << action
                    << "): " << (broken.empty() ? "boxes without end" : broken);
      return;
    }
  }
}

}  // namespace
