// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class BigClockPanels;
class ArbiterCorrection;
class GameJournal;
class LowTimeNotice;
class LowTimeTones;
class OptionsCommand;
class OptionsStore;
class RememberedTimeControl;
class ScreenAwake;
class TimeOdds;
class OneKeyPerSide;
class TForm2;
class TimeHistory;

// The clock as the program runs it: the window, the player's options, and what the options and
// the desktop add, each observing the window. The parts go before the window does.
class Clock final {
 public:
  Clock();
  ~Clock();
  Clock(const Clock&) = delete;
  Clock& operator=(const Clock&) = delete;

  TForm2& window() const { return *window_; }
  OptionsStore& options() const { return *options_; }
  GameJournal& journal() const { return *journal_; }
  ScreenAwake& screenAwake() const { return *screenAwake_; }
  // The start is done: the questions and notices of the start have been answered.
  bool started() const { return started_; }

 private:
  friend std::unique_ptr<Clock> openClock();
  // What the start has to tell or ask, over the clock once its first frame is on the screen.
  void askAtStart();

  std::unique_ptr<TForm2> window_;
  std::unique_ptr<OptionsStore> options_;
  std::unique_ptr<ScreenAwake> screenAwake_;
  std::unique_ptr<LowTimeNotice> lowTimeNotice_;
  std::unique_ptr<BigClockPanels> bigClocks_;
  std::unique_ptr<OneKeyPerSide> sideKeys_;
  std::unique_ptr<LowTimeTones> tones_;
  std::unique_ptr<ArbiterCorrection> correction_;
  std::unique_ptr<TimeOdds> timeOdds_;
  std::unique_ptr<GameJournal> journal_;
  std::unique_ptr<RememberedTimeControl> rememberedControl_;
  std::unique_ptr<OptionsCommand> optionsCommand_;
  std::unique_ptr<TimeHistory> timeHistory_;
  bool started_ = false;
};

// Opens the clock: the player's options from the options file (and the time control of the last
// run where they ask for it, in the settings fields before the first reading), the clock's first
// activation (settings read, full-screen view laid out, game reset) before it is first shown, so
// that it is mapped once, at its final place and size, and its first frame is the clock as the
// game starts. Once that frame is on the screen, what the start has to say comes over it: a
// damaged options file, and a game cut off by a crash, offered to be taken up. The program and
// every test open the clock this way.
std::unique_ptr<Clock> openClock();
