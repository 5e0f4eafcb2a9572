// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class OptionsStore;
class TForm2;

// The key O: the options dialog, while no clock runs (else a message says when). OK takes the
// options into effect at once and writes them, with the time control where it is to be
// remembered; Abbrechen changes nothing.
class OptionsCommand final : public QObject {
  Q_OBJECT

 public:
  OptionsCommand(TForm2& form, OptionsStore& options, QObject* parent);
  ~OptionsCommand() override;

 private:
  bool mayChange() const;
  void show();

  TForm2& form_;
  OptionsStore& options_;
};
