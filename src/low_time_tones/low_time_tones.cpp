// SPDX-License-Identifier: GPL-3.0-or-later
#include "low_time_tones/low_time_tones.h"

#include "desktop/tones.h"
#include "options/options_store.h"
#include "window/unit_Schach2.h"

LowTimeTones::LowTimeTones(TForm2& form, const OptionsStore& options, QObject* parent)
    : QObject(parent), options_(options) {
  connect(&options, &OptionsStore::changed, this, [this](const Options& before) {
    if (on() && !before.toene) Tones::prepare();
  });
  connect(&form, &TForm2::newGame, this, [this] { told_ = {}; });
  connect(&form, &TForm2::ticked, this, &LowTimeTones::tick);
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
