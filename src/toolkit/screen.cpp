// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/screen.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

namespace {
// Qt's Wayland platform draws the window's frame into the window's own buffers. When the
// compositor reports that the full-screen state came or went, the frame goes or comes with it,
// and Qt takes buffers of the new size without the old contents; yet it repaints only what it
// knows to have changed. The window's own size often stays the same (the full-screen view asks
// for the screen's size before the state), so the panels that did not move would stay empty,
// black on the screen. So at each such report every widget is repainted.
//
// Leaving the state, the compositor leaves the size to the window, and Qt answers with the size
// the window had before it last entered the state, over the size the program asked for since (the
// compact view, the settings page); that size is asked for again.
class StateReportFollower final : public QObject {
 public:
  explicit StateReportFollower(QWidget* window) : QObject(window), window_(window) {
    window->windowHandle()->installEventFilter(this);
  }

 protected:
  // Runs before Qt takes the report in, and before the new size and the repaint it brings.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::WindowStateChange)
      followReport(static_cast<QWindowStateChangeEvent*>(e)->oldState());
    return false;
  }

 private:
  void followReport(Qt::WindowStates before) {
    for (QWidget* w : window_->findChildren<QWidget*>())
      w->update();
    window_->update();
    // Only a return to the plain state: a window the user maximizes takes the compositor's size.
    const Qt::WindowStates now = window_->windowHandle()->windowStates();
    if (!(before & Qt::WindowFullScreen) || (now & ~Qt::WindowActive) != Qt::WindowNoState) return;
    const QSize asked = window_->size();
    QTimer::singleShot(0, this, [this, asked] {
      if (!(window_->windowState() & Qt::WindowFullScreen) && window_->size() != asked)
        window_->resize(asked);
    });
  }

  QWidget* window_;
};
}  // namespace

void followStateReports(QWidget* window) {
  if (!window->windowHandle() ||
      !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
    return;
  for (QObject* child : window->children())
    if (dynamic_cast<StateReportFollower*>(child)) return;
  new StateReportFollower(window);
}
