// SPDX-License-Identifier: GPL-3.0-or-later
#include "time_control_memory/remembered_time_control.h"

#include <QCoreApplication>
#include <cstdio>

#include "options/options_file.h"
#include "options/options_store.h"
#include "window/unit_Schach2.h"

// Saves the time control from the settings fields at two moments and puts it back on request.
// Constructing the object only connects the two saving signals; loading needs a separate call to
// putIntoFields. Both directions do nothing while the option is off.
RememberedTimeControl::RememberedTimeControl(TForm2& form, OptionsStore& options, QObject* parent)
    : QObject(parent), form_(form), options_(options) {
  connect(&form, &TForm2::settingsApplied, this, [this] { store(true); });
  connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { store(false); });
}

bool RememberedTimeControl::on() const {
  return options_.on(&Options::zeitvorgabeMerken);
}

void RememberedTimeControl::putIntoFields() {
  if (!on()) return;
  const NamedTexts stored = readTimeControl();
  // Setting a control also makes the form read all its settings again, so an empty store skips the
  // call.
  if (!stored.isEmpty())
    form_.Zeitvorgabe_setzen(withNamedTexts(form_.Zeitvorgabe_lesen(), stored));
}

void RememberedTimeControl::store(bool notice) {
  if (!on()) return;
  // A field whose text gives no value is stored with the game's current setting, which
  // Zeitvorgabe_lesen falls back to.
  if (writeTimeControl(namedTextsOf(form_.Zeitvorgabe_lesen()))) {
    if (notice) OptionsStore::tellKeptAside();
    return;
  }
  if (notice)
    options_.tellWriteFailure();
  else
    std::fprintf(stderr, "zugwacht: Die Zeitvorgabe kann nicht gespeichert werden (%s).\n",
                 optionsFilePath().toLocal8Bit().constData());
}
