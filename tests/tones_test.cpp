// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QListWidgetItem>
#include <functional>
#include <vector>

#include "core/low_time.h"
#include "desktop/tones.h"
#include "support/clock_fixture.h"

namespace {
constexpr Tone K = Tone::KnappeZeit;
constexpr Tone Z = Tone::Zeitablauf;

std::string names(const std::vector<Tone>& tones) {
  std::string out;
  for (Tone t : tones)
    out += t == K ? "KnappeZeit " : "Zeitablauf ";
  return out;
}

// Whether Qt Multimedia is mapped into this process.
bool multimediaLoaded() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  EXPECT_TRUE(maps.open(QIODevice::ReadOnly));
  return maps.readAll().contains("libQt6Multimedia");
}
}  // namespace

// Tones at low time and at the flag, as the clock asks the desktop for them: the tones go to a
// recording player instead of the sound server.
class Toene : public ClockTest {
 protected:
  void SetUp() override {
    ClockTest::SetUp();
    Tones::setPlayer([this](Tone t) { heard_.push_back(t); });
  }
  void TearDown() override {
    Tones::setPlayer({});
    ClockTest::TearDown();
  }
  // One clock second of the side to move, and what it sounded.
  std::vector<Tone> second() {
    heard_.clear();
    think(1);
    return heard_;
  }
  // Seconds of the side to move until its remaining time is REST; fails on any tone heard.
  void quietDownTo(std::int32_t rest, std::int32_t& side) {
    while (side > rest)
      ASSERT_EQ(names(second()), "") << "remaining time " << side;
  }
  void newGame() {
    BoxAnswers answers({QMessageBox::Yes});
    key(Qt::Key_N);
    ASSERT_EQ(answers.seen(), 1);
    windowManagerReturnsFocus();
  }

  std::vector<Tone> heard_;
};

// 2:00 for the game: the mark is 12 seconds. The low-time tone sounds on the tick that brings
// White to 12, once; the time-up tone on the tick that reaches zero; nothing while the time
// goes on into negative values, on a press, on a pause, or for the side whose clock stands.
TEST_F(Toene, LowTimeOnceAtTheMarkAndTimeUpAtZero) {
  settings({{f().Ed_Zeit_erlaubt_Ph1, "2:00"}});
  setOption(&Options::toene, true);
  move();
  quietDownTo(13, s().Rest_weiss);
  EXPECT_EQ(names(second()), "KnappeZeit ");
  EXPECT_EQ(s().Rest_weiss, 12);
  quietDownTo(1, s().Rest_weiss);
  EXPECT_EQ(names(second()), "Zeitablauf ");
  EXPECT_EQ(s().Rest_weiss, 0);
  heard_.clear();
  think(5);
  key(Qt::Key_P);  // pause
  key(Qt::Key_P);
  move();  // Black's clock: far from its mark
  think(30);
  EXPECT_EQ(names(heard_), "");
}

// Each side's mark comes from its own allowance. With an increment Black starts on the time less
// one increment and White has one more after the first move: while Black thinks, the two
// allowances, and so the two marks, differ.
TEST_F(Toene, EachSidesMarkFollowsItsOwnAllowance) {
  settings({{f().Ed_Zeit_erlaubt_Ph1, "5:00"}, {f().Ed_Inkrement_Ph_1, "60"}});
  setOption(&Options::toene, true);
  move();
  move();
  ASSERT_EQ(s().Am_Zug, 2);
  const std::int32_t mark = lowTimeMark(s().Erlaubt_schwarz);
  ASSERT_NE(mark, lowTimeMark(s().Erlaubt_weiss));
  quietDownTo(mark + 1, s().Rest_schwarz);
  EXPECT_EQ(names(second()), "KnappeZeit ");
  EXPECT_EQ(s().Rest_schwarz, mark);
}

// With tones off (the default) nothing is asked of the desktop, and Qt Multimedia is never
// loaded.
TEST_F(Toene, OffByDefaultAsksForNothing) {
  settings({{f().Ed_Zeit_erlaubt_Ph1, "0:30"}});
  move();
  think(40);
  ASSERT_LT(s().Rest_weiss, 0);
  setOption(&Options::toene, true);
  setOption(&Options::toene, false);
  move();
  think(40);
  EXPECT_EQ(names(heard_), "");
  EXPECT_FALSE(multimediaLoaded());
}

// The low-time tone sounds again for a side only once its time has risen above the mark.
class ToeneAgain;
struct AgainCase {
  const char* name;
  std::vector<std::pair<TEdit * TForm2::*, const char*>> fields;
  std::function<void(ToeneAgain&)> between;  // after White's first tone, up to White's clock
  std::vector<Tone> heard;                   // then, while White's time runs down to zero
};

class ToeneAgain : public Toene, public ::testing::WithParamInterface<AgainCase> {
 public:
  using Toene::f;
  using Toene::move;
  using Toene::newGame;
  using Toene::takeBackTo;
};

TEST_P(ToeneAgain, OnlyAfterTheTimeRoseAboveTheMark) {
  const AgainCase& c = GetParam();
  for (const auto& [edit, text] : c.fields)
    (f().*edit)->setText(QString::fromUtf8(text));
  f().Alle_Vorgaben_einlesen();
  setOption(&Options::toene, true);
  move();
  quietDownTo(13, s().Rest_weiss);
  ASSERT_EQ(names(second()), "KnappeZeit ");
  c.between(*this);
  ASSERT_EQ(s().Am_Zug, kWeiss);
  heard_.clear();
  think(s().Rest_weiss);
  ASSERT_EQ(s().Rest_weiss, 0);
  EXPECT_EQ(names(heard_), names(c.heard));
}

// White at the mark (12 of 120 s) presses, Black presses at once: White's clock runs again.
void bothMove(ToeneAgain& t) {
  t.move();
  t.move();
}

INSTANTIATE_TEST_SUITE_P(
    , ToeneAgain,
    ::testing::Values(
        // Nothing adds time: White stays at the mark and hears only the flag.
        AgainCase{"NoIncrement", {{&TForm2::Ed_Zeit_erlaubt_Ph1, "2:00"}}, bothMove, {Z}},
        // 12 + 30 = 42 s, above the new mark of 15 (a tenth of 120 + 30).
        AgainCase{"Increment",
                  {{&TForm2::Ed_Zeit_erlaubt_Ph1, "2:00"}, {&TForm2::Ed_Inkrement_Ph_1, "0:30"}},
                  bothMove,
                  {K, Z}},
        // One second above the mark is above it.
        AgainCase{"OneSecondIncrement",
                  {{&TForm2::Ed_Zeit_erlaubt_Ph1, "2:00"}, {&TForm2::Ed_Inkrement_Ph_1, "0:01"}},
                  bothMove,
                  {K, Z}},
        // Move 2 begins phase 2 with 0:40 (mark 10).
        AgainCase{"NewPhase",
                  {{&TForm2::Ed_Zeit_erlaubt_Ph1, "2:00"},
                   {&TForm2::Ed_Zuege__Vorgabe_Ph_1, "1"},
                   {&TForm2::Ed_Zeit_erlaubt_Ph2, "0:40"}},
                  bothMove,
                  {K, Z}},
        // The take-back restores White's 120 s of the first press.
        AgainCase{"TakeBack",
                  {{&TForm2::Ed_Zeit_erlaubt_Ph1, "2:00"}},
                  [](ToeneAgain& t) {
                    t.move();
                    t.takeBackTo(0);
                    t.move();
                  },
                  {K, Z}},
        // A new game starts White with 120 s again.
        AgainCase{"NewGame",
                  {{&TForm2::Ed_Zeit_erlaubt_Ph1, "2:00"}},
                  [](ToeneAgain& t) {
                    t.newGame();
                    t.move();
                  },
                  {K, Z}},
        // A new game of 0:08 (settings read anew) starts White below the mark: warned at once.
        AgainCase{"NewGameBelowTheMark",
                  {{&TForm2::Ed_Zeit_erlaubt_Ph1, "2:00"}},
                  [](ToeneAgain& t) {
                    t.f().Ed_Zeit_erlaubt_Ph1->setText(QStringLiteral("0:08"));
                    t.f().Alle_Vorgaben_einlesen();
                    t.move();
                  },
                  {K, Z}}),
    [](const ::testing::TestParamInfo<AgainCase>& i) { return std::string(i.param.name); });

// Hourglass mode: the mark is a tenth of the container (2:00: 12 s). White's thinking time
// flows to Black and Black's back to White; once White's time has flowed back above the mark,
// White hears the tone again on the way down.
TEST_F(Toene, HourglassWarnsAgainOnceTimeFlowedBack) {
  settings({{f().Ed_Sanduhr__Zeitvorgabe, "2:00"}});
  setOption(&Options::toene, true);
  move();
  quietDownTo(13, s().Rest_weiss);
  EXPECT_EQ(names(second()), "KnappeZeit ");
  move();
  think(10);  // Black: White 12 -> 22
  ASSERT_EQ(s().Rest_weiss, 22);
  move();
  quietDownTo(13, s().Rest_weiss);
  EXPECT_EQ(names(second()), "KnappeZeit ");
}

// Without a sound device the player hears it once in German, over the clock, and never while a
// clock runs: the box would take the next press. It comes at the next moment no clock runs.
TEST_F(Toene, NoSoundDeviceIsToldOnceWhenNoClockRuns) {
  setOption(&Options::toene, true);
  move();
  {
    BoxAnswers answers({QMessageBox::Ok});
    Tones::noDeviceFound();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(answers.seen(), 0);
    move();
    EXPECT_EQ(answers.seen(), 0);
    key(Qt::Key_P);
    ASSERT_EQ(answers.seen(), 1);
    EXPECT_EQ(answers.texts()[0],
              "Für die Töne ist kein Gerät zur Tonausgabe zu finden.\n"
              "Die Uhr bleibt stumm, bis eines angeschlossen ist.");
    windowManagerReturnsFocus();
    key(Qt::Key_P);
    key(Qt::Key_P);
    EXPECT_EQ(answers.seen(), 1);
  }
  // With tones off nothing is told.
  setOption(&Options::toene, false);
  BoxAnswers none({});
  Tones::noDeviceFound();
  EXPECT_EQ(none.seen(), 0);
}
