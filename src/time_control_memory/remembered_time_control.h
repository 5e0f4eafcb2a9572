// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class OptionsStore;
class TForm2;

// The option "Zeitvorgabe für den nächsten Start merken": the time control is stored when the
// settings page closes and when the program ends, and is in the settings fields at the next
// start. Switching the option off forgets it (the options file is written without it).
class RememberedTimeControl final : public QObject {
  Q_OBJECT

 public:
  RememberedTimeControl(TForm2& form, OptionsStore& options, QObject* parent);

  // Puts the stored control into the settings fields; before the first activation, so that the
  // first reading takes it. Entries that hold no value of their setting leave it as it is.
  void putIntoFields();

 private:
  bool on() const;
  // Stores the fields' control. A failure is told once in a notice, or at the program's end
  // (NOTICE false) on standard error only.
  void store(bool notice);

  TForm2& form_;
  OptionsStore& options_;
};
