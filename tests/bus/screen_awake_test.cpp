// SPDX-License-Identifier: GPL-3.0-or-later
// The screen kept awake while the clock runs, against stand-ins for the desktop's services on
// a private session bus (CTest starts each test under dbus-run-session).
#include <signal.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QElapsedTimer>
#include <QProcess>
#include <QVariantMap>

#include "desktop/screen_awake.h"
#include "support/clock_fixture.h"

namespace {

const QString kScreenSaver = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kScreenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");

// One inhibition the stand-in holds: who asked and why.
struct Inhibition {
  QString app;
  QString reason;
  uint flags = 0;
};

// The desktop's screen saver. While holdReplies is set, Inhibit answers only when the test says
// so, as a slow desktop would.
class ScreenSaverStub final : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

 public:
  explicit ScreenSaverStub(QDBusConnection bus) : bus_(std::move(bus)) {}
  QMap<uint, Inhibition> held;
  int inhibits = 0;
  int releases = 0;
  bool holdReplies = false;
  QList<QDBusMessage> heldReplies;

  // Answers the calls whose replies were held back.
  void answer() {
    for (const QDBusMessage& call : std::exchange(heldReplies, {}))
      bus_.send(call.createReply(QVariant::fromValue(uint(call.arguments()[2].toUInt()))));
  }

 public Q_SLOTS:
  uint Inhibit(const QString& app, const QString& reason) {
    const uint cookie = ++inhibits;
    held.insert(cookie, {app, reason});
    if (holdReplies) {
      setDelayedReply(true);
      QDBusMessage call = message();
      call.setArguments(call.arguments() << cookie);
      heldReplies << call;
    }
    return cookie;
  }
  void UnInhibit(uint cookie) {
    ++releases;
    held.remove(cookie);
  }
  // Answered after every call that was sent before it: the test's barrier.
  void Sync() {}

 private:
  QDBusConnection bus_;
};

class PortalRequestStub;

// The desktop portal's Inhibit; each inhibition is a request object that Close ends.
class PortalStub final : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Inhibit")

 public:
  explicit PortalStub(QDBusConnection bus) : bus_(std::move(bus)) {}
  QMap<QString, Inhibition> held;

 public Q_SLOTS:
  QDBusObjectPath Inhibit(const QString& window, uint flags, const QVariantMap& options);

 private:
  QDBusConnection bus_;
  int next_ = 0;
};

class PortalRequestStub final : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Request")

 public:
  PortalRequestStub(PortalStub* portal, QString path)
      : QObject(portal), portal_(portal), path_(std::move(path)) {}

 public Q_SLOTS:
  void Close() {
    portal_->held.remove(path_);
    deleteLater();  // its path goes with it
  }

 private:
  PortalStub* portal_;
  QString path_;
};

QDBusObjectPath PortalStub::Inhibit(const QString&, uint flags, const QVariantMap& options) {
  const QString path =
      QStringLiteral("/org/freedesktop/portal/desktop/request/1_1/t%1").arg(++next_);
  held.insert(path, {{}, options.value(QStringLiteral("reason")).toString(), flags});
  bus_.registerObject(path, new PortalRequestStub(this, path), QDBusConnection::ExportAllSlots);
  return QDBusObjectPath(path);
}

// The stand-ins for the desktop's services on a connection of their own, so that every call of
// the clock travels over the bus as on a desktop.
class StandIns {
 public:
  explicit StandIns(QDBusConnection bus) : bus_(bus), screenSaver_(bus), portal_(bus) {}
  ~StandIns() {
    for (const QString& name : {kScreenSaver, kPortal})
      bus_.unregisterService(name);
    bus_.unregisterObject(kScreenSaverPath);
    bus_.unregisterObject(kPortalPath);
  }
  void serve() {
    ASSERT_TRUE(bus_.isConnected());
    ASSERT_TRUE(
        bus_.registerObject(kScreenSaverPath, &screenSaver_, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(bus_.registerObject(kPortalPath, &portal_, QDBusConnection::ExportAllSlots));
  }
  void offer(const QString& service) { ASSERT_TRUE(bus_.registerService(service)); }

  QDBusConnection bus_;
  ScreenSaverStub screenSaver_;
  PortalStub portal_;
};

// The clock on the private session bus of dbus-run-session.
class ScreenAwakeBus : public ClockTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run under dbus-run-session";
    standIns_.serve();
    ClockTest::SetUp();
  }
  void offer(const QString& service) { standIns_.offer(service); }
  ScreenAwake& screenAwake() { return clock_->screenAwake(); }

  // Everything the clock has sent so far has reached the stand-ins: it has sent what it will
  // (or waits for an answer held back), and a call after it on the same connection came back.
  void settle() {
    QCoreApplication::processEvents();
    ASSERT_TRUE(QTest::qWaitFor([&] {
      const ScreenAwake::State state = screenAwake().state();
      return (state != ScreenAwake::State::Requesting && state != ScreenAwake::State::Releasing) ||
             !screenSaver_.heldReplies.isEmpty();
    }));
    const QDBusMessage sync = QDBusMessage::createMethodCall(
        standIns_.bus_.baseService(), kScreenSaverPath, kScreenSaver, QStringLiteral("Sync"));
    QDBusPendingCallWatcher watcher(QDBusConnection::sessionBus().asyncCall(sync));
    ASSERT_TRUE(QTest::qWaitFor([&] { return watcher.isFinished(); }));
    ASSERT_FALSE(watcher.isError()) << watcher.error().message().toStdString();
    QCoreApplication::processEvents();
  }
  bool inhibitedBySaver() {
    return QTest::qWaitFor([&] { return screenSaver_.held.size() == 1; });
  }

  StandIns standIns_{
      QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("stand-ins"))};
  ScreenSaverStub& screenSaver_ = standIns_.screenSaver_;
  PortalStub& portal_ = standIns_.portal_;
};

TEST_F(ScreenAwakeBus, HeldWhileTheClockRunsAndReleasedWheneverItStops) {
  offer(kScreenSaver);
  settle();
  EXPECT_TRUE(screenSaver_.held.isEmpty()) << "a clock that has not started keeps nothing awake";

  key(Qt::Key_Space);  // the first press starts the game
  ASSERT_TRUE(inhibitedBySaver());
  const Inhibition inhibition = screenSaver_.held.first();
  EXPECT_EQ(inhibition.app, QStringLiteral("Zugwacht"));
  EXPECT_FALSE(inhibition.reason.isEmpty());
  move();
  move();
  settle();
  EXPECT_EQ(screenSaver_.inhibits, 1) << "the moves of a running game ask only once";

  key(Qt::Key_P);  // pause
  ASSERT_TRUE(QTest::qWaitFor([&] { return screenSaver_.held.isEmpty(); }));
  key(Qt::Key_P);  // the game goes on
  ASSERT_TRUE(inhibitedBySaver());

  {
    const BoxAnswers yes({QMessageBox::Yes});
    key(Qt::Key_N);  // new game
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return screenSaver_.held.isEmpty(); }));
  settle();
  EXPECT_EQ(screenSaver_.inhibits, 2) << "a new game stops the clocks without asking anew";
  key(Qt::Key_Z);  // the settings page
  ASSERT_TRUE(f().Lb_Vorgabe1->isVisible());
  settle();
  EXPECT_TRUE(screenSaver_.held.isEmpty());
  click(f().Bt_Zeitvorgaben_Ende);

  key(Qt::Key_Space);
  ASSERT_TRUE(inhibitedBySaver());
  closeClock();  // the program ends
  EXPECT_TRUE(QTest::qWaitFor([&] { return screenSaver_.held.isEmpty(); }));
  EXPECT_EQ(screenSaver_.releases, screenSaver_.inhibits);
}

// A pause pressed before the desktop has answered: the inhibition is given back when it comes.
TEST_F(ScreenAwakeBus, AStopBeforeTheAnswerGivesTheInhibitionBack) {
  offer(kScreenSaver);
  screenSaver_.holdReplies = true;
  key(Qt::Key_Space);
  ASSERT_TRUE(QTest::qWaitFor([&] { return screenSaver_.heldReplies.size() == 1; }));
  key(Qt::Key_P);
  settle();
  EXPECT_EQ(screenSaver_.held.size(), 1) << "nothing to give back before the answer";
  screenSaver_.answer();
  EXPECT_TRUE(QTest::qWaitFor([&] { return screenSaver_.held.isEmpty(); }));
  EXPECT_EQ(screenSaver_.inhibits, 1);
}

// The program ends before the desktop has answered: the inhibition is given back all the same.
TEST_F(ScreenAwakeBus, AnEndBeforeTheAnswerGivesTheInhibitionBack) {
  offer(kScreenSaver);
  screenSaver_.holdReplies = true;
  key(Qt::Key_Space);
  ASSERT_TRUE(QTest::qWaitFor([&] { return screenSaver_.heldReplies.size() == 1; }));
  closeClock();
  screenSaver_.answer();
  EXPECT_TRUE(QTest::qWaitFor([&] { return screenSaver_.held.isEmpty(); }));
  EXPECT_EQ(screenSaver_.releases, 1);
}

// The desktop holds the inhibition when the program ends: the end gives it back.
TEST_F(ScreenAwakeBus, TheEndGivesTheInhibitionBack) {
  offer(kScreenSaver);
  key(Qt::Key_Space);
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return screenAwake().state() == ScreenAwake::State::Inhibited; }));
  closeClock();
  EXPECT_TRUE(QTest::qWaitFor([&] { return screenSaver_.held.isEmpty(); }));
  EXPECT_EQ(screenSaver_.releases, 1);
}

// In a sandbox only the desktop portal is there: it keeps the screen awake instead, from then
// on, even where a screen saver turns up later.
TEST_F(ScreenAwakeBus, ThePortalWhereTheScreenSaverIsMissing) {
  offer(kPortal);
  key(Qt::Key_Space);
  ASSERT_TRUE(QTest::qWaitFor([&] { return portal_.held.size() == 1; }));
  EXPECT_EQ(portal_.held.first().flags, 8u) << "the flag for an idle session";
  EXPECT_FALSE(portal_.held.first().reason.isEmpty());
  key(Qt::Key_P);
  EXPECT_TRUE(QTest::qWaitFor([&] { return portal_.held.isEmpty(); }));
  offer(kScreenSaver);
  key(Qt::Key_P);
  ASSERT_TRUE(QTest::qWaitFor([&] { return portal_.held.size() == 1; }));
  settle();
  EXPECT_EQ(screenSaver_.inhibits, 0) << "the choice of the portal stands";
  closeClock();
  EXPECT_TRUE(QTest::qWaitFor([&] { return portal_.held.isEmpty(); }));
}

// A desktop with neither service: the clock runs as always.
TEST_F(ScreenAwakeBus, NeitherServiceIsNoError) {
  key(Qt::Key_Space);
  settle();
  tick(f().Time_gesamt, 3);
  EXPECT_EQ(s().Spieldauer, 3);
  key(Qt::Key_P);
  settle();
  EXPECT_TRUE(screenSaver_.held.isEmpty());
  EXPECT_TRUE(portal_.held.isEmpty());
  EXPECT_EQ(screenAwake().state(), ScreenAwake::State::Failed);
}

// The clock on a bus of its own whose daemon the test stops and continues, as on a desktop
// whose bus hangs.
class ScreenAwakeStoppedBus : public ClockTest {
 protected:
  void SetUp() override {
    daemon_.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--session"), QStringLiteral("--nofork"),
                   QStringLiteral("--print-address")});
    ASSERT_TRUE(daemon_.waitForReadyRead(10000)) << "dbus-daemon did not start";
    const QByteArray address = daemon_.readLine().trimmed();
    // The clock reaches the session bus only at its first press: this one.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    standIns_ = std::make_unique<StandIns>(
        QDBusConnection::connectToBus(QString::fromUtf8(address), QStringLiteral("stand-ins")));
    standIns_->serve();
    ClockTest::SetUp();
  }
  void TearDown() override {
    proceed();
    ClockTest::TearDown();
    standIns_.reset();
    daemon_.terminate();
    daemon_.waitForFinished();
  }
  void stop() { ASSERT_EQ(::kill(pid_t(daemon_.processId()), SIGSTOP), 0); }
  void proceed() {
    if (daemon_.state() == QProcess::Running) ::kill(pid_t(daemon_.processId()), SIGCONT);
  }
  // Milliseconds a real key press takes, with what its handler leaves to do once it is done.
  qint64 timedKey(Qt::Key k) {
    QElapsedTimer timer;
    timer.start();
    key(k);
    QCoreApplication::processEvents();
    return timer.elapsed();
  }
  ScreenAwake::State state() { return clock_->screenAwake().state(); }

  QProcess daemon_;
  std::unique_ptr<StandIns> standIns_;
};

// A generous bound: a press that waits on the bus waits seconds, or for good.
constexpr qint64 kPressMs = 200;

// The daemon stops before the first press: neither the press nor a pause waits for it. The
// inhibition asked for once it goes on answers after the clock has stopped, and is given back.
TEST_F(ScreenAwakeStoppedBus, NoPressWaitsAndALateAnswerIsGivenBack) {
  standIns_->offer(kScreenSaver);
  ScreenSaverStub& saver = standIns_->screenSaver_;
  saver.holdReplies = true;
  stop();
  EXPECT_LT(timedKey(Qt::Key_Space), kPressMs) << "the first press waited for the bus";
  EXPECT_TRUE(f().Time_gesamt->isActive());
  proceed();
  ASSERT_TRUE(QTest::qWaitFor([&] { return saver.heldReplies.size() == 1; }));
  stop();
  EXPECT_LT(timedKey(Qt::Key_P), kPressMs) << "the pause waited for the bus";
  EXPECT_FALSE(f().Time_gesamt->isActive());
  proceed();
  saver.answer();
  EXPECT_TRUE(QTest::qWaitFor([&] { return saver.held.isEmpty(); }));
  EXPECT_EQ(saver.releases, 1);
  EXPECT_TRUE(QTest::qWaitFor([&] { return state() == ScreenAwake::State::Idle; }));
}

// The same through the portal, whose inhibition is given back while the daemon is stopped.
TEST_F(ScreenAwakeStoppedBus, NoPressWaitsThroughThePortal) {
  standIns_->offer(kPortal);
  PortalStub& portal = standIns_->portal_;
  stop();
  EXPECT_LT(timedKey(Qt::Key_Space), kPressMs) << "the first press waited for the bus";
  proceed();
  ASSERT_TRUE(QTest::qWaitFor([&] { return state() == ScreenAwake::State::Inhibited; }));
  EXPECT_EQ(portal.held.size(), 1);
  stop();
  EXPECT_LT(timedKey(Qt::Key_P), kPressMs) << "the pause waited for the bus";
  EXPECT_LT(timedKey(Qt::Key_P), kPressMs) << "the game going on waited for the bus";
  proceed();
  EXPECT_TRUE(QTest::qWaitFor([&] { return state() == ScreenAwake::State::Inhibited; }));
  EXPECT_EQ(portal.held.size(), 1);
}

// Without a session bus at all: the bus address points nowhere.
class ScreenAwakeNoBus : public ClockTest {
 protected:
  void SetUp() override {
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/zugwacht-bus");
    ClockTest::SetUp();
  }
};

TEST_F(ScreenAwakeNoBus, TheClockRunsAsAlways) {
  key(Qt::Key_Space);
  QCoreApplication::processEvents();
  EXPECT_FALSE(QDBusConnection::sessionBus().isConnected());
  EXPECT_TRUE(f().Time_gesamt->isActive());
  tick(f().Time_gesamt, 2);
  EXPECT_EQ(s().Spieldauer, 2);
  key(Qt::Key_P);
  QCoreApplication::processEvents();
  EXPECT_FALSE(f().Time_gesamt->isActive());
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return clock_->screenAwake().state() == ScreenAwake::State::Failed; }));
}

}  // namespace

#include "screen_awake_test.moc"
