// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <optional>

#include "core/korrektur.h"

class QLineEdit;
class QPushButton;

// The arbiter's correction in a pause: both remaining times as time texts and the move number,
// with a quick way to give either side two minutes. The fields are read as the settings fields
// are; OK closes the dialog only once every field is taken.
class KorrekturDialog final : public QDialog {
  Q_OBJECT

 public:
  KorrekturDialog(QWidget* parent, const Korrektur& current);

  // Opens the dialog; the correction OK took, or nothing where it was cancelled.
  std::optional<Korrektur> ask();

  QLineEdit* Ed_Korrektur_weiss = nullptr;
  QLineEdit* Ed_Korrektur_schwarz = nullptr;
  QLineEdit* Ed_Korrektur_Zug = nullptr;
  QPushButton* Bt_Korrektur_plus_weiss = nullptr;
  QPushButton* Bt_Korrektur_plus_schwarz = nullptr;
  QPushButton* Bt_Korrektur_OK = nullptr;
  QPushButton* Bt_Korrektur_Abbrechen = nullptr;

 private:
  std::optional<std::int32_t> zeit(QLineEdit* edit);
  std::optional<std::int32_t> zug(QLineEdit* edit);
  void addTwoMinutes(QLineEdit* edit);
  void takeOk();

  Korrektur taken_;
};
