// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/correction_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QLineEdit* field(QWidget* parent, const char* name, const QString& text, const QString& spoken) {
  // The parent owns the widget, so nothing here deletes it. The accessible name is what a screen
  // reader speaks for the field.
  auto* e = new QLineEdit(text, parent);
  e->setObjectName(QString::fromLatin1(name));
  e->setAccessibleName(spoken);
  return e;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, const QString& spoken) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setAccessibleName(spoken);
  // Push buttons in a dialog are auto-default unless told otherwise, and Enter would then press
  // the focused one. With this off, Enter in a field goes to OK, the default set in the
  // constructor.
  b->setAutoDefault(false);
  return b;
}
}  // namespace

KorrekturDialog::KorrekturDialog(QWidget* parent, const QString& weiss, const QString& schwarz,
                                 const QString& zug)
    : QDialog(parent) {
  setObjectName(QStringLiteral("Dlg_Korrektur"));
  setWindowTitle(QStringLiteral("Korrektur"));
  setAccessibleName(QStringLiteral("Korrektur durch den Schiedsrichter"));
  setModal(true);

  // Qt's Tab order follows the order of creation, so Tab visits the three fields before the
  // buttons.
  Ed_Korrektur_weiss = field(this, "Ed_Korrektur_weiss", weiss, QStringLiteral("Restzeit Weiß"));
  Ed_Korrektur_schwarz =
      field(this, "Ed_Korrektur_schwarz", schwarz, QStringLiteral("Restzeit Schwarz"));
  Ed_Korrektur_Zug = field(this, "Ed_Korrektur_Zug", zug, QStringLiteral("Zugnummer"));
  Bt_Korrektur_plus_weiss = button(this, "Bt_Korrektur_plus_weiss", QStringLiteral("+2:00 Weiß"),
                                   QStringLiteral("Zwei Minuten mehr für Weiß"));
  Bt_Korrektur_plus_schwarz =
      button(this, "Bt_Korrektur_plus_schwarz", QStringLiteral("+2:00 Schwarz"),
             QStringLiteral("Zwei Minuten mehr für Schwarz"));
  Bt_Korrektur_OK = button(this, "Bt_Korrektur_OK", QStringLiteral("OK"), QStringLiteral("OK"));
  Bt_Korrektur_OK->setDefault(true);
  Bt_Korrektur_Abbrechen = button(this, "Bt_Korrektur_Abbrechen", QStringLiteral("Abbrechen"),
                                  QStringLiteral("Abbrechen"));

  auto* grid = new QGridLayout;
  // One entry per grid row. The move number has no plus button, so its null pointer leaves the
  // third column empty.
  const struct {
    const char* text;
    QLineEdit* edit;
    QPushButton* plus;
  } rows[] = {{"Restzeit &Weiß:", Ed_Korrektur_weiss, Bt_Korrektur_plus_weiss},
              {"Restzeit &Schwarz:", Ed_Korrektur_schwarz, Bt_Korrektur_plus_schwarz},
              {"&Zugnummer:", Ed_Korrektur_Zug, nullptr}};
  int row = 0;
  for (const auto& r : rows) {
    auto* label = new QLabel(QString::fromUtf8(r.text), this);
    // The buddy turns the letter after the ampersand into a shortcut that focuses the field: W, S
    // and Z, which must stay distinct.
    label->setBuddy(r.edit);
    grid->addWidget(label, row, 0);
    grid->addWidget(r.edit, row, 1);
    if (r.plus) grid->addWidget(r.plus, row, 2);
    ++row;
  }
  auto* buttons = new QDialogButtonBox(this);
  // The roles let the box arrange the buttons in the platform's usual order.
  buttons->addButton(Bt_Korrektur_OK, QDialogButtonBox::AcceptRole);
  buttons->addButton(Bt_Korrektur_Abbrechen, QDialogButtonBox::RejectRole);
  // OK is judged by the window, which closes the dialog only when every field is taken.
  connect(Bt_Korrektur_Abbrechen, &QPushButton::clicked, this, &QDialog::reject);

  // Built on the dialog, this becomes its top layout and takes ownership of grid, which was
  // created without a parent.
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(buttons);
}
