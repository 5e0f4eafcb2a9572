// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QList>
#include <QString>

#include "core/zeitverlauf.h"

class QPushButton;
class QTableWidget;
class VerlaufGrafik;

// Where the game's time went: the chart, the table with one row per move number, and the game's
// times as CSV or written into the game's PGN. Escape and "Schließen" close it. Files are chosen
// in Qt's own file dialog, the same on every desktop.
class Dlg_Verlauf final : public QDialog {
  Q_OBJECT

 public:
  // LINIE is the game's line; TIMECONTROL its time control as a PGN tag's value, where it has one.
  Dlg_Verlauf(const QList<Halbzug>& linie, const QString& timeControl, QWidget* parent);

  VerlaufGrafik* Gr_Verlauf = nullptr;
  QTableWidget* Tb_Verlauf = nullptr;
  QPushButton* Bt_Verlauf_CSV = nullptr;
  QPushButton* Bt_Verlauf_PGN = nullptr;
  QPushButton* Bt_Verlauf_Schliessen = nullptr;

 private:
  void tabelleFuellen(const QList<VerlaufZeile>& zeilen);
  void alsCsvSpeichern();
  void zeitenInPgn();
  // The path chosen in a file dialog, or empty where it was cancelled.
  QString dateiWaehlen(bool speichern, const QString& titel, const QString& filter,
                       const QString& vorschlag);
  // Writes BYTES to PATH as a whole or not at all; false after telling the player why.
  bool schreiben(const QString& path, const QByteArray& bytes);

  QList<Halbzug> linie_;
  QString timeControl_;
  QString ordner_;  // the folder the last file was chosen in
};
