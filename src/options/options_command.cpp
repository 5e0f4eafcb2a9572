// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/options_command.h"

#include "options/options_dialog.h"
#include "options/options_file.h"
#include "options/options_store.h"
#include "toolkit/boxes.h"
#include "window/unit_Schach2.h"

OptionsCommand::OptionsCommand(TForm2& form, OptionsStore& options, QObject* parent)
    : QObject(parent), form_(form), options_(options) {
  form.setKeyAction('O', [this] { show(); });
}

OptionsCommand::~OptionsCommand() {
  form_.setKeyAction('O', {});
}

// The options may change while no clock runs, and after a flag, when the game is decided.
bool OptionsCommand::mayChange() const {
  const Spielstand& s = form_.S();
  return !form_.clockRuns() || s.Rest_weiss <= 0 || s.Rest_schwarz <= 0;
}

// While a clock runs the player is told when the options can be changed, as Z tells it.
void OptionsCommand::show() {
  if (!mayChange()) {
    ShowMessage(
        QStringLiteral("Die Optionen lassen sich ändern, solange keine Uhr läuft: vor dem "
                       "ersten Zug, in der Pause [P] oder nach Zeitablauf."));
    return;
  }
  Dlg_Optionen dialog(options_.options(), &form_);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  if (form_.isVisible()) form_.activateWindow();  // the keyboard back to the clock
  if (!accepted) return;
  const Options chosen = dialog.chosen();
  options_.set(chosen);
  if (!writeOptions(chosen, namedTextsOf(form_.Zeitvorgabe_lesen())))
    options_.tellWriteFailure();
  else
    OptionsStore::tellKeptAside();
}
