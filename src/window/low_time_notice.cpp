// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/low_time_notice.h"

#include "core/time_text.h"
#include "toolkit/label.h"
#include "window/announcements.h"
#include "window/unit_Schach2.h"

// Follows the window's signals: each tick of the side to move is tested against the low-time rule
// and may become an announcement on that side's small clock label, while a new game clears what
// was told.
LowTimeNotice::LowTimeNotice(TForm2& form, QObject* parent) : QObject(parent), form_(form) {
  connect(&form, &TForm2::newGame, this, [this] { told_ = {}; });
  connect(&form, &TForm2::ticked, this, &LowTimeNotice::tick);
}

// Only the mark is told here: the window announces a time that runs out itself.
void LowTimeNotice::tick(std::int32_t side, std::int32_t before, std::int32_t after,
                         std::int32_t allowance) {
  const bool weiss = side == kWeiss;
  // A reference, not a copy: a change made through it stays in told_ for this side's later ticks.
  bool& told = weiss ? told_.weiss : told_.schwarz;
  if (toneOfTick(told, before, after, allowance) != Tone::KnappeZeit) return;
  announce(weiss ? form_.Lb_Restzeit_weiss_klein : form_.Lb_Restzeit_schwarz_klein,
           QStringLiteral("%1: knappe Zeit, noch %2")
               .arg(weiss ? QStringLiteral("Weiß") : QStringLiteral("Schwarz"),
                    secondsToTimeText(after)));
}
