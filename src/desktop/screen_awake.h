// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QDBusPendingCall;
class QDBusPendingCallWatcher;

// Keeps the screen from blanking while the game's clocks run: the desktop's screen saver is
// asked over the session bus (org.freedesktop.ScreenSaver), or the desktop portal where that
// service is missing. The game says when its clocks start and stop (setWanted); no call of
// this class waits on the bus: the bus is reached on a thread of its own, and every call is
// asynchronous. Without a bus, or with neither service, nothing happens.
class ScreenAwake final : public QObject {
  Q_OBJECT

 public:
  // Where the inhibition stands with the desktop.
  enum class State {
    Idle,        // nothing held, nothing asked
    Requesting,  // the bus being reached, or an inhibition asked for
    Inhibited,   // the desktop keeps the screen on
    Releasing,   // the inhibition being given back
    Failed,      // no session bus, or neither service: nothing is asked any more
  };
  Q_ENUM(State)

  explicit ScreenAwake(QObject* parent);
  // Gives an inhibition back; one still on its way is given back when its answer comes.
  ~ScreenAwake() override;

  // The clocks run (or stand). Changes within one handler count once, when it is done, so
  // that a stop and a start at once ask the desktop nothing.
  void setWanted(bool on);
  bool wanted() const { return wanted_; }
  State state() const { return state_; }

 private:
  struct Services;
  struct Handoff;
  // What the desktop holds for us: the screen saver's cookie, or the portal's request.
  struct Held {
    unsigned cookie = 0;
    QString portal;  // the portal's connection, which alone knows the request
    QString request;
  };
  enum class Service { Unknown, ScreenSaver, Portal };

  void settle();
  void request();
  void reachBus();
  void busReached(std::shared_ptr<Services> services);
  void inhibit();
  void onInhibitReply(QDBusPendingCallWatcher* call);
  void release();
  void onReleased(QDBusPendingCallWatcher* call);
  void fail(const QString& why);
  void watch(const QDBusPendingCall& call, void (ScreenAwake::*onReply)(QDBusPendingCallWatcher*));

  State state_ = State::Idle;
  bool wanted_ = false;
  bool settlePosted_ = false;
  Service service_ = Service::Unknown;          // decided by the first answer, for good
  std::shared_ptr<Services> services_;          // once the bus is reached
  std::shared_ptr<Handoff> handoff_;            // while it is being reached
  QDBusPendingCallWatcher* pending_ = nullptr;  // the call on its way
  Held held_;
};
