// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QProperty>
#include <QString>
#include <optional>

class QDBusPendingCall;
class QDBusPendingCallWatcher;
class QTimer;

// Keeps the screen from blanking while a timer runs: the desktop's screen saver is asked over
// the session bus (org.freedesktop.ScreenSaver), or the desktop portal where that service is
// missing. Every call is asynchronous, so that a key press never waits on the bus. Without a
// bus, or with neither service, nothing happens.
class ScreenAwake final : public QObject {
  Q_OBJECT

 public:
  // Lives as long as TIMER, its parent, and follows its running state.
  explicit ScreenAwake(QTimer* timer);
  ~ScreenAwake() override;

 private:
  void follow();
  void setWanted(bool on);
  void inhibit();
  void inhibitThroughPortal();
  void onScreenSaverReply(QDBusPendingCallWatcher* call);
  void onPortalReply(QDBusPendingCallWatcher* call);
  void held(std::optional<uint> cookie, const QString& request);
  void release();
  void watch(const QDBusPendingCall& call, void (ScreenAwake::*onReply)(QDBusPendingCallWatcher*));

  QTimer* timer_;
  QPropertyNotifier runningChanged_;
  bool wanted_ = false;
  QDBusPendingCallWatcher* pending_ = nullptr;  // an inhibit call on its way
  // What the desktop holds for us: the screen saver's cookie, or the portal's request object.
  std::optional<uint> cookie_;
  QString request_;
};
