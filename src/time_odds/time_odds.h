// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <array>

#include "core/settings_table.h"

class OptionsStore;
class TEdit;
class TForm2;
class TLabel;
struct Zeitvorgabe;

// The option "Eigene Zeitvorgabe für Schwarz (Vorgabepartie)": beside each of White's phase
// times and increments the settings page shows Black's, which the window reads into Black's
// settings, so that Black plays a time control of its own (time odds). Switched on, Black's
// fields start as copies of White's; in hourglass mode, which knows no phases, they are switched
// off. Wherever the game's control gives the two sides different values, the clock face shows
// both. A control that gives Black its own values (a game taken up from its journal) switches
// the option on for the run, so that the game goes on with the control it was played with.
class TimeOdds final : public QObject {
  Q_OBJECT

 public:
  TimeOdds(TForm2& form, OptionsStore& options, QObject* parent);
  ~TimeOdds() override;

 private:
  bool on() const;
  void switched();
  void showFields();
  void removeFields();
  // Black's fields are switched off in hourglass mode, which gives both sides one allowance.
  void followMode();
  // The clock face's cells of the phase times and increments: both sides' values where they
  // differ, else the window's own cell with White's value, which is then both sides'.
  void showFace();
  void arriving(const Zeitvorgabe& z);

  TForm2& form_;
  OptionsStore& options_;
  // Black's fields and the labels of their rows, in the order of kSchwarzSettings, while the
  // option is on; the labels name the columns and take the place of the window's row labels.
  std::array<QPointer<TEdit>, kSchwarzFieldCount> fields_;
  std::array<QPointer<TLabel>, kSchwarzFieldCount> rowLabels_;
  std::array<QString, kSchwarzFieldCount> whiteNames_;  // White's fields' accessible names
  // The clock face's cells that show both sides' values, each over the window's cell; made when
  // first needed, so that a clock that never plays odds is the plain one.
  std::array<QPointer<TLabel>, kSchwarzFieldCount> cells_;
};
