// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/clock.h"

#include "big_clocks/big_clock_panels.h"
#include "correction/arbiter_correction.h"
#include "desktop/screen_awake.h"
#include "journal/game_journal.h"
#include "low_time_tones/low_time_tones.h"
#include "options/options_command.h"
#include "options/options_file.h"
#include "options/options_store.h"
#include "side_keys/one_key_per_side.h"
#include "time_control_memory/remembered_time_control.h"
#include "toolkit/boxes.h"
#include "window/unit_Schach2.h"

Clock::Clock()
    : window_(std::make_unique<TForm2>()),
      options_(std::make_unique<OptionsStore>()),
      screenAwake_(std::make_unique<ScreenAwake>(nullptr)) {
  TForm2& w = *window_;
  QObject::connect(&w, &TForm2::clocksRunningChanged, screenAwake_.get(), &ScreenAwake::setWanted);
  bigClocks_ = std::make_unique<BigClockPanels>(w, *options_, nullptr);
  sideKeys_ = std::make_unique<OneKeyPerSide>(w, *options_, nullptr);
  tones_ = std::make_unique<LowTimeTones>(w, *options_, nullptr);
  correction_ = std::make_unique<ArbiterCorrection>(w, *options_, nullptr);
  journal_ = std::make_unique<GameJournal>(w, *options_, nullptr);
  rememberedControl_ = std::make_unique<RememberedTimeControl>(w, *options_, nullptr);
  optionsCommand_ = std::make_unique<OptionsCommand>(w, *options_, nullptr);
}

// The parts in the reverse order of their making, the window last.
Clock::~Clock() {
  optionsCommand_.reset();
  rememberedControl_.reset();
  journal_.reset();
  correction_.reset();
  tones_.reset();
  sideKeys_.reset();
  bigClocks_.reset();
  screenAwake_.reset();
  options_.reset();
  window_.reset();
}

std::unique_ptr<Clock> openClock() {
  auto clock = std::make_unique<Clock>();
  TForm2& form = clock->window();
  clock->options().set(readOptions());
  guarded([&] { clock->rememberedControl_->putIntoFields(); });
  guarded([&form] { form.FormActivate(); });
  guarded([&] { clock->journal().offerCutOffGame(); });
  form.show();
  form.activateWindow();  // also without a window manager that would give it the focus
  return clock;
}
