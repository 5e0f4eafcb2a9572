// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QSize>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

// Size of the primary screen in pixels.
inline QSize ScreenSize() {
  return QGuiApplication::primaryScreen()->size();
}

// The full-screen view is the window system's full-screen state, asked for on the live window:
// no frame, the whole screen, the same on X11 and Wayland. The window is given the screen's
// geometry first, which is what that state gives it, so that the layout can go on at once and a
// window not yet shown is mapped at that place and size; the size the window system really
// gives it comes back as a resize.
void enterFullScreen(QWidget* window, const QRect& screen);

// Back to a window with a frame, which the caller then sizes and places; the window keeps the
// size it is given then, also where the window system gives it back the one it had before.
void leaveFullScreen(QWidget* window);

// The place nearest to `frameTopLeft` at which the window, with its frame as Qt knows it, lies in
// the part of its screen that the desktop's panels leave free (at its top-left where it is the
// larger).
inline QPoint insideAvailableArea(const QWidget* window, QPoint frameTopLeft) {
  const QRect area = window->screen()->availableGeometry();
  const QSize frame = window->frameGeometry().size();
  return {std::max(area.left(), std::min(frameTopLeft.x(), area.right() + 1 - frame.width())),
          std::max(area.top(), std::min(frameTopLeft.y(), area.bottom() + 1 - frame.height()))};
}

// Qt keeps the size of a window's frame from the window system's last report. Right after the
// window left the full-screen state that is still the frameless one, and a window placed then
// by the corner of its frame (Qt's move) would stand off by the frame once the window system
// reports the frame back. So the place is asked for once more at that report, kept inside the
// free part of the screen with the frame now known.
class FramePlacement final : public QObject {
 public:
  FramePlacement(QWidget* window, QPoint frameTopLeft)
      : QObject(window), window_(window), target_(frameTopLeft) {
    window->windowHandle()->installEventFilter(this);
  }

 protected:
  // Runs before Qt takes the report in; the place is asked for once Qt has.
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() != QEvent::Move && e->type() != QEvent::Resize) return false;
    watched->removeEventFilter(this);
    QTimer::singleShot(0, this, [this] {
      const QPoint place = insideAvailableArea(window_, target_);
      if (!(window_->windowState() & Qt::WindowFullScreen) && window_->pos() != place)
        window_->move(place);
      deleteLater();
    });
    return false;
  }

 private:
  QWidget* window_;
  QPoint target_;
};

// On X11 a window that has just left the full-screen state has no frame yet as far as Qt knows;
// the window manager frames it again and takes the place asked for as the frame's or as the
// window's, depending on whether it has framed it by then (xfwm4 never has, openbox sometimes).
inline bool frameNotYetReported(const QMargins& margins) {
  return margins.isNull() && QGuiApplication::platformName() == QLatin1String("xcb");
}

// A window that is not full screen is moved, as little as needed, into the part of its screen
// that the desktop's panels leave free, its frame included; where Qt does not know the frame yet,
// its place is asked for again once it does.
inline void keepInsideAvailableArea(QWidget* window) {
  const QPoint inside = insideAvailableArea(window, window->frameGeometry().topLeft());
  if (inside != window->frameGeometry().topLeft()) window->move(inside);
  const QObjectList children = window->children();  // a copy: the loop deletes children
  for (QObject* child : children)
    if (auto* earlier = dynamic_cast<FramePlacement*>(child)) delete earlier;
  if (!window->windowHandle()) return;
  const QMargins margins = window->windowHandle()->frameMargins();
  if (QPoint(margins.left(), margins.top()) != window->geometry().topLeft() - window->pos() ||
      frameNotYetReported(margins))
    new FramePlacement(window, window->pos());
}
