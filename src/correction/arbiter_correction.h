// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class OptionsStore;
class TForm2;

// The option "Korrektur durch den Schiedsrichter in der Pause": in a pause, K lets the arbiter
// set either side's remaining time and the move number. The game stays paused; the correction
// becomes a record of the history of its own, so that a take-back can go to the state before it
// or after it.
class ArbiterCorrection final : public QObject {
  Q_OBJECT

 public:
  ArbiterCorrection(TForm2& form, const OptionsStore& options, QObject* parent);
  ~ArbiterCorrection() override;

 private:
  void korrigieren();

  TForm2& form_;
  const OptionsStore& options_;
};
