// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/clock.h"

#include <QFileInfo>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <utility>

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
#include "time_history/time_history.h"
#include "time_odds/time_odds.h"
#include "toolkit/boxes.h"
#include "window/low_time_notice.h"
#include "window/unit_Schach2.h"

namespace {
// Runs an action once a window's first frame is on the screen: after the window system first
// reports it exposed, and after the paint that report brings.
class AfterFirstFrame final : public QObject {
 public:
  AfterFirstFrame(QWindow* window, std::function<void()> action)
      : QObject(window), action_(std::move(action)) {
    if (window->isExposed())
      run();
    else
      window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
      watched->removeEventFilter(this);
      run();
    }
    return false;
  }

 private:
  void run() {
    QTimer::singleShot(0, this, [this] {
      action_();
      deleteLater();
    });
  }
  std::function<void()> action_;
};

// The options file's problems, told once at start: the options they concern stay off.
void tellOptionsFileProblems() {
  const QStringList problems = optionsFileProblems();
  if (problems.isEmpty()) return;
  ShowMessage(problems.join(u'\n') +
              QStringLiteral("\n\nOK im Dialog „Optionen“ [O] schreibt die Datei neu."));
}
}  // namespace

Clock::Clock()
    : window_(std::make_unique<TForm2>()),
      options_(std::make_unique<OptionsStore>()),
      screenAwake_(std::make_unique<ScreenAwake>(nullptr)) {
  TForm2& w = *window_;
  QObject::connect(&w, &TForm2::clocksRunningChanged, screenAwake_.get(), &ScreenAwake::setWanted);
  lowTimeNotice_ = std::make_unique<LowTimeNotice>(w, nullptr);
  bigClocks_ = std::make_unique<BigClockPanels>(w, *options_, nullptr);
  sideKeys_ = std::make_unique<OneKeyPerSide>(w, *options_, nullptr);
  tones_ = std::make_unique<LowTimeTones>(w, *options_, nullptr);
  correction_ = std::make_unique<ArbiterCorrection>(w, *options_, nullptr);
  timeOdds_ = std::make_unique<TimeOdds>(w, *options_, nullptr);
  journal_ = std::make_unique<GameJournal>(w, *options_, nullptr);
  rememberedControl_ = std::make_unique<RememberedTimeControl>(w, *options_, nullptr);
  optionsCommand_ = std::make_unique<OptionsCommand>(w, *options_, nullptr);
  timeHistory_ = std::make_unique<TimeHistory>(w, *options_, nullptr);
}

// The parts in the reverse order of their making, the window last.
Clock::~Clock() {
  timeHistory_.reset();
  optionsCommand_.reset();
  rememberedControl_.reset();
  journal_.reset();
  timeOdds_.reset();
  correction_.reset();
  tones_.reset();
  sideKeys_.reset();
  bigClocks_.reset();
  lowTimeNotice_.reset();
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
  form.show();
  form.activateWindow();  // also without a window manager that would give it the focus
  new AfterFirstFrame(form.windowHandle(), [c = clock.get()] { c->askAtStart(); });
  return clock;
}

void Clock::askAtStart() {
  guarded(tellOptionsFileProblems);
  // Options in use that could not be stored: told before the player changes one.
  guarded([this] {
    if (QFileInfo::exists(optionsFilePath()) && !optionsFolderWritable())
      options_->tellWriteFailure();
  });
  guarded([this] { journal_->offerCutOffGame(); });
  started_ = true;
  guarded([this] { tones_->startDone(); });
}
