// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/screen.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QResizeEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {
// Follows the window system's reports on the full-screen state.
//
// Qt's Wayland platform draws the window's frame into the window's own buffers. When the
// compositor reports that the full-screen state came or went, the frame goes or comes with it,
// and Qt takes buffers of the new size without the old contents; yet it repaints only what it
// knows to have changed. The window's own size often stays the same (the full-screen view asks
// for the screen's size before the state), so the panels that did not move would stay empty,
// black on the screen. So there, at each such report, every widget is repainted.
//
// Leaving the state, window systems give the window back the size it had when it entered it.
// The views that leave it (the compact view, the settings page) have a size of their own, which
// the program asks for at once; but Qt's Wayland platform answers the compositor's report with
// the old size over it, and weston's window manager for X11 applications applies the old size
// whenever it gets to it, often after the program's. Such a late return to the old size is
// answered by asking again for the size the program asked for.
class FullScreenFollower final : public QObject {
 public:
  explicit FullScreenFollower(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
  }

  static FullScreenFollower* of(QWidget* window) {
    for (QObject* child : window->children())
      if (auto* follower = dynamic_cast<FullScreenFollower*>(child)) return follower;
    return new FullScreenFollower(window);
  }

  // The first view is prepared before the window is shown and has a native window.
  void entering(QSize sizeBefore) {
    sizeBefore_ = sizeBefore;
    left_ = false;
    watch();
  }
  void leaving() {
    left_ = true;
    watch();
  }

 protected:
  // The window's own resize events tell the size the program asks for; the native window's,
  // which run before Qt takes them in, the size the window system gives it.
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == window_) {
      if (e->type() == QEvent::Resize && !e->spontaneous()) asked_ = window_->size();
      return false;
    }
    if (e->type() == QEvent::WindowStateChange && repaintsAtStateReports()) repaintAll();
    if (e->type() == QEvent::Resize) followResize(static_cast<QResizeEvent*>(e)->size());
    return false;
  }

 private:
  void watch() {
    if (watched_ || !window_->windowHandle()) return;
    watched_ = window_->windowHandle();
    watched_->installEventFilter(this);
  }

  static bool repaintsAtStateReports() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
  }

  void repaintAll() {
    for (QWidget* w : window_->findChildren<QWidget*>())
      w->update();
    window_->update();
  }

  // Only in the plain state: a window the user maximizes takes the window system's size.
  bool inPlainState() const {
    const QWindow* handle = window_->windowHandle();
    return handle && (handle->windowStates() & ~Qt::WindowActive) == Qt::WindowNoState;
  }

  void followResize(QSize given) {
    if (!left_ || given != sizeBefore_ || given == asked_ || !inPlainState()) return;
    QTimer::singleShot(0, this, [this] {
      if (left_ && inPlainState() && window_->size() != asked_) window_->resize(asked_);
    });
  }

  QWidget* window_;
  QPointer<QWindow> watched_;
  QSize sizeBefore_;
  QSize asked_;
  bool left_ = false;
};
}  // namespace

void enterFullScreen(QWidget* window, const QRect& screen) {
  if (window->windowState() & Qt::WindowFullScreen) return;
  window->setGeometry(screen);
  FullScreenFollower::of(window)->entering(screen.size());
  window->setWindowState(window->windowState() | Qt::WindowFullScreen);
}

void leaveFullScreen(QWidget* window) {
  if (!(window->windowState() & Qt::WindowFullScreen)) return;
  FullScreenFollower::of(window)->leaving();
  window->setWindowState(window->windowState() & ~Qt::WindowFullScreen);
}
