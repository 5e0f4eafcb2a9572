// SPDX-License-Identifier: GPL-3.0-or-later
#include "low_time_tones/low_time_tones.h"

#include <QApplication>
#include <QTimer>

#include "desktop/tones.h"
#include "options/options_store.h"
#include "toolkit/boxes.h"
#include "window/unit_Schach2.h"

LowTimeTones::LowTimeTones(TForm2& form, const OptionsStore& options, QObject* parent)
    : QObject(parent), form_(form), options_(options) {
  connect(&options, &OptionsStore::changed, this, [this](const Options& before) {
    if (on() && !before.toene) Tones::prepare();
    if (!on()) noDeviceWaits_ = false;
  });
  connect(&form, &TForm2::newGame, this, [this] { told_ = {}; });
  connect(&form, &TForm2::ticked, this, &LowTimeTones::tick);
  connect(&form, &TForm2::clocksRunningChanged, this, [this](bool running) {
    if (!running) tellNoDevice();
  });
  Tones::setNoDeviceReport([this] { noDevice(); });
}

LowTimeTones::~LowTimeTones() {
  Tones::setNoDeviceReport({});
}

void LowTimeTones::startDone() {
  started_ = true;
  tellNoDevice();
}

bool LowTimeTones::on() const {
  return options_.on(&Options::toene);
}

void LowTimeTones::tick(std::int32_t side, std::int32_t before, std::int32_t after,
                        std::int32_t allowance) {
  if (!on()) return;
  bool& told = side == kWeiss ? told_.weiss : told_.schwarz;
  if (const std::optional<Tone> tone = toneOfTick(told, before, after, allowance))
    Tones::play(*tone);
}

// The player looks for a device each time tones are switched on, and is told each time none is
// found.
void LowTimeTones::noDevice() {
  if (!on()) return;
  noDeviceWaits_ = true;
  tellNoDevice();
}

// Over the clock once it is on the screen, and never in the middle of a game: a box would take
// the next press. A question or message still open is answered first.
void LowTimeTones::tellNoDevice() {
  if (!noDeviceWaits_ || !started_ || form_.clockRuns()) return;
  if (QApplication::activeModalWidget()) {
    QTimer::singleShot(500, this, &LowTimeTones::tellNoDevice);
    return;
  }
  noDeviceWaits_ = false;
  ShowMessage(
      QStringLiteral("Für die Töne ist kein Gerät zur Tonausgabe zu finden.\n"
                     "Die Uhr bleibt stumm, bis eines angeschlossen ist."));
}
