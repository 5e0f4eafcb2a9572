// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>

#include "core/journal_format.h"

class OptionsStore;
class TForm2;

// The option "Verlauf der Bedenkzeit nach der Partie [V]": while no clock runs, V shows where the
// game's time went (Dlg_Verlauf). The game's line follows the history as it grew, take-backs
// included, so that what a take-back undid is not part of it.
class TimeHistory final : public QObject {
  Q_OBJECT

 public:
  TimeHistory(TForm2& form, const OptionsStore& options, QObject* parent);
  ~TimeHistory() override;

 private:
  bool darfZeigen() const;
  void zeigen();
  void recordAdded(int index);
  void tookBack(int index);
  // Where the history holds records that were not seen coming (a game taken up from its journal),
  // they are taken from it, with the take-backs between them.
  void abgleichen();

  TForm2& form_;
  const OptionsStore& options_;
  QList<JournalEvent> ereignisse_;  // the history's records and take-backs since the game began
  int records_ = 0;                 // records among them
};
