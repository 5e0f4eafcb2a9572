// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdint>

#include "core/move_record.h"
#include "support/clock_fixture.h"

// A long game at the fastest test speed, with phases, increments, carry-over, a Bronstein
// delay, pauses, double presses and a stretch of automatic moves. After every press the game
// state must be consistent and the history in step with it.
class LongGame : public ClockTest {
 protected:
  struct Before {
    std::int32_t amZug;
    std::int32_t zugnummer;
    std::int32_t zugsperre;
  };

  Before before() { return {s().Am_Zug, s().Zugnummer, s().Zugsperre}; }

  // Deterministic choices, so that a failure can be replayed.
  int choose(int n) {
    seed_ = seed_ * 1103515245u + 12345u;
    return int((seed_ >> 16) % std::uint32_t(n));
  }

  // One tick of each clock timer; the side to move is charged outside a Bronstein delay.
  void clockTick() {
    if (s().Bronstein_Rest <= 0) ++charged_;
    tick(f().Time_gesamt);
    ++gameSeconds_;
    tick(f().Timer_zug);
  }
  void bronsteinTick() {
    if (f().Timer_Bronstein->isActive()) tick(f().Timer_Bronstein);
  }
  // One second of thinking: the three timers tick in an order that varies.
  void second() {
    const bool bronsteinFirst = choose(2) == 0;
    if (bronsteinFirst) bronsteinTick();
    clockTick();
    if (!bronsteinFirst) bronsteinTick();
  }

  void checkPress(const Before& b) {
    ++presses_;
    const Spielstand& st = s();
    const std::int32_t z1 = st.Zuege_Ph1;
    const std::int32_t all = z1 + st.Zuege_Ph2 + st.Zuege_Ph3;

    if (b.zugsperre == 1) {
      ASSERT_EQ(st.Am_Zug, b.amZug) << "a press within the lock switched";
      ASSERT_EQ(st.Zugnummer, b.zugnummer);
    } else {
      ASSERT_EQ(st.Am_Zug, b.amZug == 1 ? 2 : 1);
      ASSERT_EQ(st.Zugnummer, b.zugnummer + (st.Am_Zug == 1 ? 1 : 0));
      if (st.Zugnummer > all) {
        const std::int32_t rest = st.Am_Zug == 1 ? st.Rest_weiss : st.Rest_schwarz;
        const std::int32_t erlaubt = st.Am_Zug == 1 ? st.Erlaubt_weiss : st.Erlaubt_schwarz;
        ASSERT_EQ(rest, 999);
        ASSERT_EQ(erlaubt, 999);
      }
    }

    // The invariants of the game state.
    ASSERT_TRUE(st.Am_Zug == 1 || st.Am_Zug == 2);
    ASSERT_GE(st.Zugnummer, 1);
    if (st.Am_Zug == 1) {
      ASSERT_EQ(st.Zuege_weiss, st.Zugnummer - 1);
      ASSERT_EQ(st.Zuege_schwarz, st.Zugnummer - 1);
    } else {
      ASSERT_EQ(st.Zuege_weiss, st.Zugnummer);
      ASSERT_EQ(st.Zuege_schwarz, st.Zugnummer - 1);
    }
    ASSERT_GE(st.Spielphase, 1);
    ASSERT_LE(st.Spielphase, 4);
    if (st.Zugnummer <= z1) {
      ASSERT_EQ(st.Spielphase, 1);
    }
    if (st.Zugnummer > all) {
      ASSERT_EQ(st.Spielphase, 4);
    }
    if (st.Zugsperre == 1) {
      ASSERT_FALSE(f().BtStart->isEnabled());
      ASSERT_EQ(color(f().Pn_gelb), clRed);
    }
    if (st.Pause_aktiv == 1) {
      ASSERT_FALSE(f().Time_gesamt->isActive());
      ASSERT_FALSE(f().Timer_zug->isActive());
    }

    // The newest record and history line belong to the state after the press.
    ASSERT_EQ(f().ListBx->count(), presses_);
    ASSERT_EQ(f().ListBo->count(), presses_);
    ASSERT_EQ(f().gewaehlte_Zeile(), presses_ - 1);
    const QString record = f().ListBx->line(presses_ - 1);
    ASSERT_EQ(record, buildRecord(recordOf(st)));
    ASSERT_EQ(f().Ed_Rue->text(), record);
    QString shown;
    f().Sek_Anzeige(st.Spieldauer, shown);
    ASSERT_EQ(f().ListBo->line(presses_ - 1), historyLine(st.Zugnummer, st.Am_Zug, shown));
  }

  std::uint32_t seed_ = 20240611u;
  int presses_ = 0;
  std::int32_t gameSeconds_ = 0;
  std::int32_t charged_ = 0;
};

TEST_F(LongGame, SeveralHundredMovesKeepStateAndHistoryConsistent) {
  f().Chk_Dat_Ph1->setChecked(true);
  const std::pair<TEdit*, const char*> fields[] = {
      {f().Ed_Zuege__Vorgabe_Ph_1, "10"}, {f().Ed_Zuege_Vorgabe_Ph_2, "5"},
      {f().Ed_Zuege_Vorgabe_Ph_3, "200"}, {f().Ed_Zeit_erlaubt_Ph1, "60"},
      {f().Ed_Zeit_erlaubt_Ph2, "30"},    {f().Ed_Zeit_erlaubt_Ph3, "20"},
      {f().Ed_Inkrement_Ph_1, "5"},       {f().Ed_Inkrement_Ph_2, "3"},
      {f().Ed_Inkrement_Ph_3, "2"},       {f().Ed_Bronstein__Zeitvorgabe, "2"}};
  for (const auto& [edit, text] : fields)
    edit->setText(QString::fromLatin1(text));
  f().Alle_Vorgaben_einlesen();
  key(Qt::Key_F2);
  ASSERT_EQ(f().Time_gesamt->interval(), 25);

  // Presses by the space bar, with the players thinking in between.
  for (int i = 0; i < 600; ++i) {
    SCOPED_TRACE(testing::Message() << "press " << presses_ + 1);
    if (i > 0) {
      for (int t = choose(4); t > 0; --t)
        second();
      if (choose(12) == 0) {  // a short pause; a running Bronstein delay goes on
        key(Qt::Key_P);
        ASSERT_EQ(s().Pause_aktiv, 1);
        ASSERT_FALSE(f().Time_gesamt->isActive());
        if (f().Timer_Bronstein->isActive()) tick(f().Timer_Bronstein);
        key(Qt::Key_P);
        ASSERT_EQ(s().Pause_aktiv, 0);
      }
    }
    Before b = before();
    key(Qt::Key_Space);
    ASSERT_NO_FATAL_FAILURE(checkPress(b));
    if (choose(5) == 0) {  // a double press, refused by the lock
      b = before();
      key(Qt::Key_Space);
      ASSERT_NO_FATAL_FAILURE(checkPress(b));
    }
    tick(f().Timer_rot_Zugpause);
  }
  EXPECT_EQ(s().Spielphase, 4);

  // Automatic moves: at this speed the clock timers tick 42 times per automatic move, the lock
  // ends after the first of them, and the Bronstein timer ticks once.
  key(Qt::Key_F8);
  ASSERT_TRUE(f().Timer_Zugfolge->isActive());
  for (int i = 0; i < 60; ++i) {
    SCOPED_TRACE(testing::Message() << "automatic press " << presses_ + 1);
    for (int t = 0; t < 42; ++t) {
      clockTick();
      if (t == 0) tick(f().Timer_rot_Zugpause);
      if (t == 39) bronsteinTick();
    }
    const Before b = before();
    tick(f().Timer_Zugfolge);
    ASSERT_NO_FATAL_FAILURE(checkPress(b));
  }
  key(Qt::Key_F9);
  EXPECT_FALSE(f().Timer_Zugfolge->isActive());

  // Every second was counted once, and charged to a player only outside a Bronstein delay.
  EXPECT_EQ(s().Spieldauer, gameSeconds_);
  EXPECT_EQ(s().Gesamt_weiss + s().Gesamt_schwarz, charged_);

  // The whole history: line i of the visible list belongs to record i.
  ASSERT_EQ(f().ListBo->count(), f().ListBx->count());
  for (int i = 0; i < f().ListBx->count(); ++i) {
    const MoveRecord r = parseRecord(f().ListBx->line(i));
    QString shown;
    f().Sek_Anzeige(r.Spieldauer, shown);
    ASSERT_EQ(f().ListBo->line(i), historyLine(r.Zugnummer, r.Am_Zug, shown)) << "line " << i;
  }
}
