// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/screen_awake.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QTimer>
#include <QVariantMap>
#include <utility>

namespace {
const QString kScreenSaver = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kScreenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kPortalInhibit = QStringLiteral("org.freedesktop.portal.Inhibit");
const QString kPortalRequest = QStringLiteral("org.freedesktop.portal.Request");
constexpr uint kPortalIdle = 8;  // the portal's flag for "the session goes idle"

QString reason() {
  return QStringLiteral("Die Schachuhr läuft");
}

// The session bus, connected when first needed; a failed connection stays unconnected.
QDBusConnection bus() {
  return QDBusConnection::sessionBus();
}

// Gives an inhibition back; no answer is awaited, there is nothing to do if it fails.
void giveBack(std::optional<uint> cookie, const QString& request) {
  if (cookie) {
    QDBusMessage call = QDBusMessage::createMethodCall(kScreenSaver, kScreenSaverPath, kScreenSaver,
                                                       QStringLiteral("UnInhibit"));
    call << *cookie;
    bus().send(call);
  }
  if (!request.isEmpty())
    bus().send(
        QDBusMessage::createMethodCall(kPortal, request, kPortalRequest, QStringLiteral("Close")));
}

// What an answer to either Inhibit holds: a cookie ("u") or a request object ("o").
void giveBack(const QDBusMessage& answer) {
  if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().size() != 1) return;
  const QVariant held = answer.arguments().first();
  if (answer.signature() == QLatin1String("u")) giveBack(held.toUInt(), {});
  if (answer.signature() == QLatin1String("o")) giveBack({}, held.value<QDBusObjectPath>().path());
}
}  // namespace

ScreenAwake::ScreenAwake(QTimer* timer) : QObject(timer), timer_(timer) {
  follow();
}

// Program end, or the window closing: the screen may blank again. An answer still on its way
// is given back when it comes, if the application still runs; else the desktop ends the
// inhibition itself when the program leaves the bus.
ScreenAwake::~ScreenAwake() {
  release();
  if (!pending_) return;
  pending_->disconnect(this);
  pending_->setParent(QCoreApplication::instance());
  connect(pending_, &QDBusPendingCallWatcher::finished, QCoreApplication::instance(),
          [](QDBusPendingCallWatcher* w) {
            giveBack(w->reply());
            w->deleteLater();
          });
}

// The timer stops and starts again within one handler now and then (a new period); its state
// is read once the handler is done, so that such a restart asks the bus nothing.
void ScreenAwake::follow() {
  runningChanged_ = timer_->bindableActive().addNotifier([this] {
    QMetaObject::invokeMethod(
        this, [this] { setWanted(timer_->isActive()); }, Qt::QueuedConnection);
  });
}

void ScreenAwake::setWanted(bool on) {
  if (on == wanted_) return;
  wanted_ = on;
  if (pending_) return;  // the answer decides
  if (on)
    inhibit();
  else
    release();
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

void ScreenAwake::inhibit() {
  if (!bus().isConnected()) return;
  QDBusMessage call = QDBusMessage::createMethodCall(kScreenSaver, kScreenSaverPath, kScreenSaver,
                                                     QStringLiteral("Inhibit"));
  call << QCoreApplication::applicationName() << reason();
  watch(bus().asyncCall(call), &ScreenAwake::onScreenSaverReply);
}

void ScreenAwake::inhibitThroughPortal() {
  QDBusMessage call = QDBusMessage::createMethodCall(kPortal, kPortalPath, kPortalInhibit,
                                                     QStringLiteral("Inhibit"));
  call << QString() << kPortalIdle << QVariantMap{{QStringLiteral("reason"), reason()}};
  watch(bus().asyncCall(call), &ScreenAwake::onPortalReply);
}

void ScreenAwake::onScreenSaverReply(QDBusPendingCallWatcher* call) {
  const QDBusPendingReply<uint> reply = *call;
  if (!reply.isError())
    held(reply.value(), {});
  else if (wanted_)
    inhibitThroughPortal();  // no screen saver service, as in a sandbox: ask the portal
}

void ScreenAwake::onPortalReply(QDBusPendingCallWatcher* call) {
  const QDBusPendingReply<QDBusObjectPath> reply = *call;
  if (!reply.isError()) held({}, reply.value().path());
  // else neither service: the screen blanks as it always did
}

// An inhibition has come; the clock may have stopped while it was on its way.
void ScreenAwake::held(std::optional<uint> cookie, const QString& request) {
  cookie_ = cookie;
  request_ = request;
  if (!wanted_) release();
}

void ScreenAwake::release() {
  giveBack(std::exchange(cookie_, std::nullopt), std::exchange(request_, {}));
}
