// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// The arbiter's correction in a pause: both remaining times as time texts and the move number,
// with a quick way to give either side two minutes. A laid-out dialog of its own; the window
// reads and applies its fields.
class KorrekturDialog final : public QDialog {
  Q_OBJECT

 public:
  KorrekturDialog(QWidget* parent, const QString& weiss, const QString& schwarz,
                  const QString& zug);

  QLineEdit* Ed_Korrektur_weiss = nullptr;
  QLineEdit* Ed_Korrektur_schwarz = nullptr;
  QLineEdit* Ed_Korrektur_Zug = nullptr;
  QPushButton* Bt_Korrektur_plus_weiss = nullptr;
  QPushButton* Bt_Korrektur_plus_schwarz = nullptr;
  QPushButton* Bt_Korrektur_OK = nullptr;
  QPushButton* Bt_Korrektur_Abbrechen = nullptr;
};
