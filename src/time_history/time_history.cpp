// SPDX-License-Identifier: GPL-3.0-or-later
#include "time_history/time_history.h"

#include "core/zeitverlauf.h"
#include "options/options_store.h"
#include "time_history/verlauf_dialog.h"
#include "toolkit/boxes.h"
#include "window/unit_Schach2.h"

// Keeps a list of events that mirrors the form's history and hands it to the modal time dialog
// when V is pressed. The form's signals drive it: an added record or a take-back appends an event,
// and a new game empties the list. Where the count of records disagrees with the history, the list
// is rebuilt from it instead. Take-back events do not raise that count.
TimeHistory::TimeHistory(TForm2& form, const OptionsStore& options, QObject* parent)
    : QObject(parent), form_(form), options_(options) {
  form.setKeyAction('V', [this] { zeigen(); });
  connect(&form, &TForm2::recordAdded, this, &TimeHistory::recordAdded);
  connect(&form, &TForm2::tookBack, this, &TimeHistory::tookBack);
  connect(&form, &TForm2::newGame, this, [this] {
    ereignisse_.clear();
    records_ = 0;
  });
}

TimeHistory::~TimeHistory() {
  form_.setKeyAction('V', {});
}

void TimeHistory::abgleichen() {
  if (records_ == form_.Verlauf().count()) return;
  ereignisse_ = ereignisseAus(form_.Verlauf());
  records_ = form_.Verlauf().count();
}

void TimeHistory::recordAdded(int index) {
  // With three records known, index 3 is the next one; another index means that some were missed,
  // and the rebuild already takes in this one.
  if (index != records_) return abgleichen();
  ereignisse_.append(ereignisAus(form_.Verlauf(), index));
  ++records_;
}

void TimeHistory::tookBack(int index) {
  if (records_ != form_.Verlauf().count())
    return abgleichen();  // it ends at the record taken back to
  ereignisse_.append({JournalKind::Ruecknahme, {}, {}, index});
}

// As the options: before the first press, in a pause, after a take-back and after a flag.
bool TimeHistory::darfZeigen() const {
  const Spielstand& s = form_.S();
  return !form_.clockRuns() || s.Rest_weiss <= 0 || s.Rest_schwarz <= 0;
}

void TimeHistory::zeigen() {
  if (!options_.on(&Options::verlauf)) return;
  if (!darfZeigen()) {
    ShowMessage(
        QStringLiteral("Der Verlauf lässt sich zeigen, solange keine Uhr läuft: vor dem ersten "
                       "Zug, in der Pause [P] oder nach Zeitablauf."));
    return;
  }
  // Without this, a history filled without signals would show as an empty or outdated game.
  abgleichen();
  Dlg_Verlauf dialog(partieVerlauf(ereignisse_), timeControlTag(form_.Zeitvorgabe_der_Partie()),
                     &form_);
  dialog.exec();
  if (form_.isVisible()) form_.activateWindow();  // the keyboard back to the clock
}
