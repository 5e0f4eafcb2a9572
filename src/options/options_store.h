// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include "options/options.h"

// The player's options while the program runs: every part that an option switches reads its
// switch here and follows `changed`. Reading and writing the options file is the caller's.
class OptionsStore final : public QObject {
  Q_OBJECT

 public:
  explicit OptionsStore(QObject* parent = nullptr);

  const Options& options() const { return options_; }
  bool on(bool Options::*option) const { return options_.*option; }
  // Takes the options into effect at once; told where they differ from before.
  void set(const Options& options);
  void setOption(bool Options::*option, bool on);

  // The options file could not be written: told once a run, the options hold for the run.
  void tellWriteFailure();
  // Where the last write kept a damaged options file aside, if it did: the player is told.
  static void tellKeptAside();

 Q_SIGNALS:
  void changed(const Options& before);

 private:
  Options options_;
  bool writeFailureTold_ = false;
};
