// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/screen_awake.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>
#include <QThread>
#include <QVariantMap>
#include <chrono>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "portal_inhibit_interface.h"
#include "portal_request_interface.h"
#include "screen_saver_interface.h"

// Why the screen may blank after all. Warnings only by default; the rest with
// QT_LOGGING_RULES="zugwacht.screen-awake.info=true".
Q_LOGGING_CATEGORY(lcScreenAwake, "zugwacht.screen-awake", QtWarningMsg)

namespace {
const QString kScreenSaver = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kScreenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
constexpr uint kPortalIdle = 8;  // the portal's flag for "the session goes idle"
// An inhibition is asked for without a time limit (libdbus's "infinite"): an answer that
// comes after any limit still holds an inhibition, which must be given back.
constexpr int kNoTimeLimit = std::numeric_limits<int>::max();

QString reason() {
  return QStringLiteral("Die Schachuhr läuft");
}
}  // namespace

// The session bus and the services' interfaces. Connecting, and building an interface (which
// asks the bus for the service's owner), wait for the bus daemon: both happen on the thread
// that reaches the bus, never on the window's.
struct ScreenAwake::Services {
  explicit Services(const QDBusConnection& connection) : bus(connection) {
    if (!bus.isConnected()) return;
    screenSaver = std::make_unique<ScreenSaverInterface>(kScreenSaver, kScreenSaverPath, bus);
    portal = std::make_unique<PortalInhibitInterface>(kPortal, kPortalPath, bus);
    screenSaver->setTimeout(kNoTimeLimit);
    portal->setTimeout(kNoTimeLimit);
  }
  void moveToThread(QThread* thread) {
    if (screenSaver) screenSaver->moveToThread(thread);
    if (portal) portal->moveToThread(thread);
  }
  // Gives an inhibition back.
  QDBusPendingCall giveBack(const Held& held) const {
    if (held.request.isEmpty()) return screenSaver->UnInhibit(held.cookie);
    // Addressed to the portal's own connection: the interface needs no owner looked up.
    return PortalRequestInterface(held.portal, held.request, bus).Close();
  }
  // What an answer to either Inhibit holds: a cookie or a request.
  static std::optional<Held> heldBy(const QDBusMessage& answer) {
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().size() != 1) return {};
    const QVariant value = answer.arguments().first();
    if (answer.signature() == QLatin1String("u")) return Held{value.toUInt(), {}, {}};
    if (answer.signature() == QLatin1String("o"))
      return Held{0, answer.service(), value.value<QDBusObjectPath>().path()};
    return {};
  }

  QDBusConnection bus;
  std::unique_ptr<ScreenSaverInterface> screenSaver;
  std::unique_ptr<PortalInhibitInterface> portal;
};

// The thread that reaches the bus hands its result over only while its owner lives, and says
// when it is done.
struct ScreenAwake::Handoff {
  std::mutex mutex;
  std::condition_variable doneChanged;
  ScreenAwake* owner = nullptr;
  bool done = false;
};

ScreenAwake::ScreenAwake(QObject* parent) : QObject(parent) {}

ScreenAwake::~ScreenAwake() {
  if (handoff_) {
    std::unique_lock lock(handoff_->mutex);
    handoff_->owner = nullptr;  // the bus is still being reached: nothing was asked
    // A thread still inside Qt's D-Bus code when the program ends races with Qt's own end; a
    // bus that answers at all lets it finish at once. One that hangs is left to it.
    handoff_->doneChanged.wait_for(lock, std::chrono::milliseconds(500),
                                   [&handoff = *handoff_] { return handoff.done; });
  }
  if (state_ == State::Inhibited) services_->giveBack(held_);
  if (state_ != State::Requesting || !pending_) return;
  // An answer still on its way is given back when it comes, while the application runs;
  // else the desktop ends the inhibition itself when the program leaves the bus.
  pending_->disconnect(this);
  pending_->setParent(QCoreApplication::instance());
  connect(pending_, &QDBusPendingCallWatcher::finished, QCoreApplication::instance(),
          [services = services_](QDBusPendingCallWatcher* call) {
            if (const std::optional<Held> held = Services::heldBy(call->reply()))
              services->giveBack(*held);
            call->deleteLater();
          });
}

void ScreenAwake::setWanted(bool on) {
  wanted_ = on;
  if (std::exchange(settlePosted_, true)) return;
  QMetaObject::invokeMethod(this, &ScreenAwake::settle, Qt::QueuedConnection);
}

// Brings what the desktop holds in line with what the game wants. While a call is on its way,
// its answer decides.
void ScreenAwake::settle() {
  settlePosted_ = false;
  if (state_ == State::Idle && wanted_)
    request();
  else if (state_ == State::Inhibited && !wanted_)
    release();
}

void ScreenAwake::request() {
  state_ = State::Requesting;
  if (services_)
    inhibit();
  else
    reachBus();
}

// Connecting waits for the bus daemon without a limit: a thread of its own does it.
void ScreenAwake::reachBus() {
  handoff_ = std::make_shared<Handoff>();
  handoff_->owner = this;
  std::thread([handoff = handoff_, window = thread()] {
    auto services = std::make_shared<Services>(QDBusConnection::sessionBus());
    const std::lock_guard lock(handoff->mutex);
    if (handoff->owner) {
      services->moveToThread(window);
      QMetaObject::invokeMethod(
          handoff->owner, [owner = handoff->owner, services] { owner->busReached(services); },
          Qt::QueuedConnection);
    }
    services.reset();  // nothing of Qt's D-Bus is left to this thread
    handoff->done = true;
    handoff->doneChanged.notify_all();
  }).detach();
}

void ScreenAwake::busReached(std::shared_ptr<Services> services) {
  handoff_.reset();
  services_ = std::move(services);
  if (!services_->bus.isConnected()) return fail(QStringLiteral("no session bus"));
  if (wanted_)
    inhibit();
  else
    state_ = State::Idle;
}

void ScreenAwake::inhibit() {
  state_ = State::Requesting;
  if (service_ == Service::Portal)
    watch(
        services_->portal->Inhibit(QString(), kPortalIdle, {{QStringLiteral("reason"), reason()}}),
        &ScreenAwake::onInhibitReply);
  else
    watch(services_->screenSaver->Inhibit(QCoreApplication::applicationName(), reason()),
          &ScreenAwake::onInhibitReply);
}

void ScreenAwake::onInhibitReply(QDBusPendingCallWatcher* call) {
  const std::optional<Held> held = Services::heldBy(call->reply());
  if (!held) {
    const QString error = call->error().message();
    if (service_ == Service::Unknown) {
      // No screen saver service, as in a sandbox: the portal, from now on.
      qCInfo(lcScreenAwake) << "no screen saver:" << error << "- asking the desktop portal";
      service_ = Service::Portal;
      state_ = State::Idle;
      return settle();
    }
    if (service_ == Service::Portal) return fail(QStringLiteral("no desktop portal: ") + error);
    qCWarning(lcScreenAwake) << "the screen saver refused:" << error;
    state_ = State::Idle;
    return;
  }
  if (service_ == Service::Unknown) service_ = Service::ScreenSaver;
  held_ = *held;
  state_ = State::Inhibited;
  settle();  // the clocks may have stopped while the answer was on its way
}

void ScreenAwake::release() {
  state_ = State::Releasing;
  watch(services_->giveBack(std::exchange(held_, {})), &ScreenAwake::onReleased);
}

void ScreenAwake::onReleased(QDBusPendingCallWatcher* call) {
  if (call->isError())
    qCWarning(lcScreenAwake) << "the inhibition was not given back:" << call->error().message();
  state_ = State::Idle;
  settle();  // the clocks may have started again
}

void ScreenAwake::fail(const QString& why) {
  qCInfo(lcScreenAwake) << "the screen may blank:" << why;
  state_ = State::Failed;
}

void ScreenAwake::watch(const QDBusPendingCall& call,
                        void (ScreenAwake::*onReply)(QDBusPendingCallWatcher*)) {
  pending_ = new QDBusPendingCallWatcher(call, this);
  connect(pending_, &QDBusPendingCallWatcher::finished, this,
          [this, onReply](QDBusPendingCallWatcher* w) {
            pending_ = nullptr;
            w->deleteLater();
            (this->*onReply)(w);
          });
}
