// SPDX-License-Identifier: GPL-3.0-or-later
#include "time_history/verlauf_dialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/pgn_zeiten.h"
#include "time_history/pgn_dateien.h"
#include "time_history/verlauf_grafik.h"
#include "toolkit/boxes.h"

namespace {
// Shows a game's line as chart and table and exports its times as CSV or into a PGN file. Both
// views and both exports are derived from the one line the dialog keeps, so they agree with each
// other. An export runs in a fixed order: a file dialog gives the path and remembers its folder,
// the bytes are made, and one common routine writes them and reports a failure. An empty path
// means cancelled and ends the export silently.
QPushButton* knopf(const char* name, const QString& text, QWidget* parent) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setAccessibleName(text);
  // A dialog's buttons are auto-default unless told otherwise: the focused one would take Enter.
  // This way Enter stays with the one default button, and Space presses the focused one.
  b->setAutoDefault(false);
  return b;
}

QString startordner() {
  const QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // The documents folder may be unset or missing; the home folder then takes its place.
  return QFileInfo(dokumente).isDir() ? dokumente : QDir::homePath();
}
}  // namespace

Dlg_Verlauf::Dlg_Verlauf(const QList<Halbzug>& linie, const QString& timeControl, QWidget* parent)
    : QDialog(parent), linie_(linie), timeControl_(timeControl), ordner_(startordner()) {
  setObjectName(QStringLiteral("Dlg_Verlauf"));
  setWindowTitle(QStringLiteral("Verlauf der Bedenkzeit"));
  setAccessibleName(windowTitle());
  setModal(true);
  setSizeGripEnabled(true);

  Gr_Verlauf = new VerlaufGrafik(verlaufReihen(linie_), this);
  Tb_Verlauf = new QTableWidget(this);
  Tb_Verlauf->setObjectName(QStringLiteral("Tb_Verlauf"));
  Tb_Verlauf->setAccessibleName(QStringLiteral("Tabelle: Zeit und Restzeit je Zug"));
  tabelleFuellen(verlaufZeilen(linie_));

  Bt_Verlauf_CSV = knopf("Bt_Verlauf_CSV", QStringLiteral("Als CSV speichern…"), this);
  Bt_Verlauf_PGN = knopf("Bt_Verlauf_PGN", QStringLiteral("Zeiten in PGN eintragen…"), this);
  Bt_Verlauf_Schliessen = knopf("Bt_Verlauf_Schliessen", QStringLiteral("Schließen"), this);
  Bt_Verlauf_Schliessen->setDefault(true);
  connect(Bt_Verlauf_CSV, &QPushButton::clicked, this, &Dlg_Verlauf::alsCsvSpeichern);
  connect(Bt_Verlauf_PGN, &QPushButton::clicked, this, &Dlg_Verlauf::zeitenInPgn);
  connect(Bt_Verlauf_Schliessen, &QPushButton::clicked, this, &QDialog::reject);

  auto* knoepfe = new QHBoxLayout;
  knoepfe->addWidget(Bt_Verlauf_CSV);
  knoepfe->addWidget(Bt_Verlauf_PGN);
  knoepfe->addStretch();
  knoepfe->addWidget(Bt_Verlauf_Schliessen);
  auto* layout = new QVBoxLayout(this);
  // Spare height goes to chart and table two to one.
  layout->addWidget(Gr_Verlauf, 2);
  layout->addWidget(Tb_Verlauf, 1);
  layout->addLayout(knoepfe);
  Bt_Verlauf_Schliessen->setFocus(Qt::OtherFocusReason);
}

void Dlg_Verlauf::tabelleFuellen(const QList<VerlaufZeile>& zeilen) {
  const QStringList spalten = verlaufSpalten();
  Tb_Verlauf->setColumnCount(int(spalten.size()));
  Tb_Verlauf->setHorizontalHeaderLabels(spalten);
  // The cells must exist before setItem, which does not place an item outside the table. The table
  // owns the items placed.
  Tb_Verlauf->setRowCount(int(zeilen.size()));
  Tb_Verlauf->verticalHeader()->hide();
  Tb_Verlauf->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Tb_Verlauf->setSelectionBehavior(QAbstractItemView::SelectRows);
  for (int r = 0; r < zeilen.size(); ++r) {
    const QStringList texte = verlaufTexte(zeilen[r]);
    for (int c = 0; c < texte.size(); ++c) {
      auto* item = new QTableWidgetItem(texte[c]);
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      Tb_Verlauf->setItem(r, c, item);
    }
  }
  Tb_Verlauf->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

QString Dlg_Verlauf::dateiWaehlen(bool speichern, const QString& titel, const QString& filter,
                                  const QString& vorschlag) {
  // Without a suggested name the dialog opens in the folder itself; with one, the name is already
  // filled in there.
  QFileDialog dialog(this, titel, vorschlag.isEmpty() ? ordner_ : QDir(ordner_).filePath(vorschlag),
                     filter);
  dialog.setObjectName(QStringLiteral("Dlg_Verlauf_Datei"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // A name typed without an ending gets one: "Partie" is saved as "Partie.csv".
  if (speichern) dialog.setDefaultSuffix(QStringLiteral("csv"));
  const bool gewaehlt = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
  activateWindow();  // the keyboard back to this dialog, also where no window manager does
  if (!gewaehlt) return {};
  const QString path = dialog.selectedFiles().constFirst();
  // Remembered after a choice only, so a cancelled dialog leaves the next one's starting folder as
  // it was.
  ordner_ = QFileInfo(path).absolutePath();
  return path;
}

bool Dlg_Verlauf::schreiben(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  // The bytes go to a temporary file that commit() renames onto the path. After a short write
  // commit() is not reached, and an existing file keeps its old content.
  if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
    return true;
  ShowMessage(QStringLiteral("%1 lässt sich nicht schreiben.").arg(path));
  return false;
}

// The file dialog asks before it replaces a file.
void Dlg_Verlauf::alsCsvSpeichern() {
  const QString path =
      dateiWaehlen(true, QStringLiteral("Verlauf als CSV speichern"),
                   QStringLiteral("CSV-Dateien (*.csv)"), QStringLiteral("Verlauf.csv"));
  if (path.isEmpty()) return;
  if (schreiben(path, verlaufCsv(verlaufZeilen(linie_))))
    ShowMessage(QStringLiteral("Der Verlauf steht in %1.").arg(path));
}

// The PGN with the times goes beside the chosen file under a name of its own; the chosen file is
// never written, also where the new name leads to it.
void Dlg_Verlauf::zeitenInPgn() {
  const QString pfad =
      dateiWaehlen(false, QStringLiteral("PGN-Datei der Partie wählen"),
                   QStringLiteral("PGN-Dateien (*.pgn *.PGN);;Alle Dateien (*)"), QString());
  if (pfad.isEmpty()) return;
  // A named pipe or a device would hold the clock at its opening.
  if (!QFileInfo(pfad).isFile())
    return ShowMessage(QStringLiteral("%1 ist keine gewöhnliche Datei.").arg(pfad));
  // Reading and converting each stop at the first error, so nothing is written before the complete
  // new PGN is in memory.
  const DateiInhalt pgn = dateiLesen(pfad, kPgnLeseGrenze);
  if (!pgn.fehler.isEmpty()) return ShowMessage(pgn.fehler);
  const PgnMitZeiten mitZeiten = pgnMitZeiten(pgn.bytes, pgnZeiten(linie_), timeControl_);
  if (!mitZeiten.fehler.isEmpty()) return ShowMessage(mitZeiten.fehler);

  const QString ziel = pgnMitZeitenPfad(pfad);
  const QFileInfo zielInfo(ziel);
  // exists() follows links and is false for one whose target is missing, so isSymLink() is asked
  // as well; such a link also needs the player's consent.
  if (zielInfo.exists() || zielInfo.isSymLink()) {
    // Canonical paths have links resolved: a link under the new name that points to the chosen
    // file compares equal to it, although the two names differ.
    if (zielInfo.canonicalFilePath() == QFileInfo(pfad).canonicalFilePath())
      return ShowMessage(
          QStringLiteral("%1 führt zur gewählten Datei selbst; sie bleibt, wie sie ist.")
              .arg(ziel));
    if (MessageBox(this, QStringLiteral("%1 gibt es schon. Ersetzen?").arg(ziel),
                   QStringLiteral("Sicherheitsabfrage"), MB_YESNO | MB_ICONQUESTION) != IDYES)
      return;
  }
  if (schreiben(ziel, mitZeiten.pgn))
    ShowMessage(QStringLiteral("Die Partie mit den Zeiten steht in %1.").arg(ziel));
}
