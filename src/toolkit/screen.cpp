// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/screen.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <optional>

namespace {
// How a window is placed and sized around the full-screen state: one per window, a child of it
// made when first needed, with one filter on its native window for both of its tasks. The native
// window's events run through the filter before Qt takes them in.
//
// Following the full-screen state, from the first time the window enters or leaves it.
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
//
// Placing by the frame.
//
// Qt keeps the size of a window's frame from the window system's last report. Right after the
// window left the full-screen state that is still the frameless one, and a window placed then
// by the corner of its frame (Qt's move) would stand off by the frame once the window system
// reports the frame back. So the place is asked for once more at that report, kept inside the
// free part of the screen with the frame now known.
class WindowPlacement final : public QObject {
  Q_OBJECT

 public:
  static WindowPlacement* find(const QWidget* window) {
    return window->findChild<WindowPlacement*>(QString(), Qt::FindDirectChildrenOnly);
  }

  static WindowPlacement* of(QWidget* window) {
    WindowPlacement* placement = find(window);
    return placement ? placement : new WindowPlacement(window);
  }

  // The first view is prepared before the window is shown and has a native window.
  void entering(QSize sizeBefore) {
    follow();
    sizeBefore_ = sizeBefore;
    left_ = false;
    followNative();
  }

  void leaving() {
    follow();
    left_ = true;
    followNative();
  }

  // Asks for the frame's place once more at the window system's next report of the window's
  // place or size, in place of what was asked for before.
  void placeFrameAtNextReport(QPoint frameTopLeft) {
    watchNative();
    target_ = frameTopLeft;
  }

  // Also where the report has come and the place is about to be asked for.
  void dropFramePlacement() {
    target_.reset();
    ++placing_;
  }

 protected:
  // The window's own resize events tell the size the program asks for; the native window's the
  // size the window system gives it.
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == window_) {
      if (e->type() == QEvent::Resize && !e->spontaneous()) asked_ = window_->size();
      return false;
    }
    if (watched != native_) return false;
    if (target_ && (e->type() == QEvent::Move || e->type() == QEvent::Resize)) frameReported();
    if (!followsNative_) return false;
    if (e->type() == QEvent::WindowStateChange && repaintsAtStateReports()) repaintAll();
    if (e->type() == QEvent::Resize) followResize(static_cast<QResizeEvent*>(e)->size());
    return false;
  }

 private:
  explicit WindowPlacement(QWidget* window) : QObject(window), window_(window) {}

  void follow() {
    if (following_) return;
    following_ = true;
    window_->installEventFilter(this);
  }

  // The filter on the window's native window, moved to a new one where Qt made one.
  void watchNative() {
    QWindow* handle = window_->windowHandle();
    if (!handle || handle == native_) return;
    if (native_) native_->removeEventFilter(this);
    native_ = handle;
    followsNative_ = false;
    handle->installEventFilter(this);
  }

  void followNative() {
    watchNative();
    if (native_) followsNative_ = true;
  }

  // The place is asked for once Qt has taken the report in.
  void frameReported() {
    const QPoint target = *target_;
    target_.reset();
    const int round = ++placing_;
    QTimer::singleShot(0, this, [this, target, round] {
      if (round != placing_) return;
      const QPoint place = insideAvailableArea(window_, target);
      if (!(window_->windowState() & Qt::WindowFullScreen) && window_->pos() != place)
        window_->move(place);
    });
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
  QPointer<QWindow> native_;

  // Following the full-screen state; the native window from the first entering or leaving on
  // which it had one.
  bool following_ = false;
  bool followsNative_ = false;
  QSize sizeBefore_;
  QSize asked_;
  bool left_ = false;

  // Placing by the frame: the place to ask for at the next report, and the count of the places
  // asked for, which tells a dropped one.
  std::optional<QPoint> target_;
  int placing_ = 0;
};
}  // namespace

QSize ScreenSize() {
  return QGuiApplication::primaryScreen()->size();
}

void enterFullScreen(QWidget* window, const QRect& screen) {
  if (window->windowState() & Qt::WindowFullScreen) return;
  window->setGeometry(screen);
  WindowPlacement::of(window)->entering(screen.size());
  window->setWindowState(window->windowState() | Qt::WindowFullScreen);
}

void leaveFullScreen(QWidget* window) {
  if (!(window->windowState() & Qt::WindowFullScreen)) return;
  WindowPlacement::of(window)->leaving();
  window->setWindowState(window->windowState() & ~Qt::WindowFullScreen);
}

QPoint insideAvailableArea(const QWidget* window, QPoint frameTopLeft) {
  const QRect area = window->screen()->availableGeometry();
  const QSize frame = window->frameGeometry().size();
  return {std::max(area.left(), std::min(frameTopLeft.x(), area.right() + 1 - frame.width())),
          std::max(area.top(), std::min(frameTopLeft.y(), area.bottom() + 1 - frame.height()))};
}

bool frameNotYetReported(const QMargins& margins) {
  return margins.isNull() && QGuiApplication::platformName() == QLatin1String("xcb");
}

void keepInsideAvailableArea(QWidget* window) {
  const QPoint inside = insideAvailableArea(window, window->frameGeometry().topLeft());
  if (inside != window->frameGeometry().topLeft()) window->move(inside);
  if (WindowPlacement* placement = WindowPlacement::find(window)) placement->dropFramePlacement();
  if (!window->windowHandle()) return;
  const QMargins margins = window->windowHandle()->frameMargins();
  if (QPoint(margins.left(), margins.top()) != window->geometry().topLeft() - window->pos() ||
      frameNotYetReported(margins))
    WindowPlacement::of(window)->placeFrameAtNextReport(window->pos());
}

#include "screen.moc"
