// SPDX-License-Identifier: GPL-3.0-or-later
#include "correction/arbiter_correction.h"

#include "core/korrektur.h"
#include "correction/korrektur_dialog.h"
#include "options/options_store.h"
#include "window/unit_Schach2.h"

// Ties the K key of the clock window to the arbiter's correction. A paused game's values go into
// the dialog, and what comes back is compared with the state, applied and written down as one
// entry.
ArbiterCorrection::ArbiterCorrection(TForm2& form, const OptionsStore& options, QObject* parent)
    : QObject(parent), form_(form), options_(options) {
  form.setKeyAction('K', [this] { korrigieren(); });
}

ArbiterCorrection::~ArbiterCorrection() {
  // The key's action holds this object, so it must be gone before the object is.
  form_.setKeyAction('K', {});
}

void ArbiterCorrection::korrigieren() {
  Spielstand& s = form_.S();
  if (!options_.on(&Options::korrektur) || s.Pause_aktiv != 1 || s.Zugnummer <= 0) return;
  KorrekturDialog dialog(&form_, {s.Rest_weiss, s.Rest_schwarz, s.Zugnummer});
  if (const std::optional<Korrektur> k = dialog.ask()) {
    // Worded before the state is overwritten, while the old values are still there.
    const QStringList changes = korrekturAenderungen(s, *k);
    if (!changes.isEmpty()) {
      korrekturAnwenden(s, *k);
      form_.Korrektur_eintragen(QStringLiteral("Korrektur: ") + changes.join(QStringLiteral(", ")));
    }
  }
  // Hand the keyboard back to the clock, also where no window manager does.
  if (form_.isVisible()) form_.activateWindow();
}
