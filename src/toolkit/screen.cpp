// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/screen.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <optional>
#include <utility>

namespace {
// The window's frame as Qt knows it.
QMargins frameOf(const QWidget* window) {
  const QRect inner = window->geometry();
  const QRect outer = window->frameGeometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

// Asks for the window's place and size so that its frame, asked for at `frameTopLeft` around a
// window of `size`, stands as frameInside places it on the window's screen. Both in one request:
// Qt's move alone would send the size last reported with it, and its resize the place.
void placeFrame(QWidget* window, QPoint frameTopLeft, QSize size) {
  const QMargins frame = frameOf(window);
  const QScreen* screen = window->screen();
  const QRect placed = frameInside(QRect(frameTopLeft, size.grownBy(frame)),
                                   screen->availableGeometry(), screen->geometry());
  const QRect inner = placed.marginsRemoved(frame);
  if (inner != window->geometry()) window->setGeometry(inner);
}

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
//
// On their way to the program's requests, window managers report the place and size the window
// had before it entered the full-screen state, and a report of that size is answered by asking
// again (above). But Qt's move sends the size last reported with the place, and its resize the
// place last reported with the size: an answer given while the old geometry was the last report
// Qt had taken in asked for the old place again (on a busy machine the settings page stood at
// 0,0, where the window was before it first went full screen). So the place the program asked
// for is kept until the window is full screen again, and each answer asks for the place and the
// size together.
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
    place_.reset();
    placeAtNextReport_ = false;
    ++placing_;
    followNative();
  }

  void leaving() {
    follow();
    left_ = true;
    followNative();
  }

  // The program placed the window's frame at `frameTopLeft`; where Qt did not know the frame
  // then, the place is asked for once more at the window system's next report of the window's
  // place or size. A place asked for before and not yet asked for again is dropped.
  void placed(QPoint frameTopLeft, bool again) {
    follow();
    watchNative();
    place_ = frameTopLeft;
    placeAtNextReport_ = again;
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
    if (placeAtNextReport_ && (e->type() == QEvent::Move || e->type() == QEvent::Resize)) {
      placeAtNextReport_ = false;
      placeAgain();
    }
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

  // The place and size the program asked for are asked for again once Qt has taken the report
  // in, unless the program has placed the window anew by then.
  void placeAgain() {
    const int round = ++placing_;
    QTimer::singleShot(0, this, [this, round] {
      if (round != placing_ || !place_ || (window_->windowState() & Qt::WindowFullScreen)) return;
      placeFrame(window_, *place_, asked_.isValid() ? asked_ : window_->size());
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
    if (place_) return placeAgain();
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

  // Placing by the frame: the place the program asked for since the window left the full-screen
  // state, whether to ask for it again at the next report, and the count of the places asked
  // for, which tells a dropped one.
  std::optional<QPoint> place_;
  bool placeAtNextReport_ = false;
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

namespace {
// One axis of frameInside: the start and length of a frame asked for at `start`, `length` long,
// with the free part of the screen from `areaStart` to `areaEnd` and the screen from
// `screenStart` to `screenEnd`.
std::pair<int, int> fitAxis(int start, int length, int areaStart, int areaEnd, int screenStart,
                            int screenEnd) {
  const int placed = std::max(areaStart, std::min(start, areaEnd - length));
  const int past = placed + length - screenEnd;
  const int cut = std::clamp(past, 0, std::max(0, areaStart - screenStart));
  return {placed, length - cut};
}
}  // namespace

QRect frameInside(const QRect& frame, const QRect& area, const QRect& screen) {
  const auto [x, width] = fitAxis(frame.x(), frame.width(), area.x(), area.x() + area.width(),
                                  screen.x(), screen.x() + screen.width());
  const auto [y, height] = fitAxis(frame.y(), frame.height(), area.y(), area.y() + area.height(),
                                   screen.y(), screen.y() + screen.height());
  return {x, y, width, height};
}

bool frameNotYetReported(const QMargins& margins) {
  return margins.isNull() && QGuiApplication::platformName() == QLatin1String("xcb");
}

void keepInsideAvailableArea(QWidget* window) {
  placeFrame(window, window->pos(), window->size());
  if (!window->windowHandle()) return;
  const QMargins margins = window->windowHandle()->frameMargins();
  const bool frameUnknown =
      QPoint(margins.left(), margins.top()) != window->geometry().topLeft() - window->pos() ||
      frameNotYetReported(margins);
  WindowPlacement::of(window)->placed(window->pos(), frameUnknown);
}

#include "screen.moc"
