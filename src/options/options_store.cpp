// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/options_store.h"

#include <utility>

#include "options/options_file.h"
#include "toolkit/boxes.h"

// Holds the options in force, announces each real change with the values before it, and shows the
// messages about a failed write or a file kept aside.
OptionsStore::OptionsStore(QObject* parent) : QObject(parent) {}

void OptionsStore::set(const Options& options) {
  if (options == options_) return;
  // The new options are stored before the signal goes out, so a directly connected slot reads the
  // new state through on() and the old one from its argument.
  const Options before = std::exchange(options_, options);
  Q_EMIT changed(before);
}

void OptionsStore::setOption(bool Options::*option, bool on) {
  // Changed on a copy, so that set() can still compare with the old state.
  Options o = options_;
  o.*option = on;
  set(o);
}

void OptionsStore::tellKeptAside() {
  const QString aside = keptAsidePath();
  if (aside.isEmpty()) return;
  ShowMessage(QStringLiteral("Die beschädigte Optionsdatei bleibt erhalten als %1.").arg(aside));
}

void OptionsStore::tellWriteFailure() {
  if (writeFailureTold_) return;
  writeFailureTold_ = true;
  ShowMessage(QStringLiteral("Die Optionen können nicht gespeichert werden (%1).\r\n"
                             "Sie gelten bis zum Ende des Programms.")
                  .arg(optionsFilePath()));
}
