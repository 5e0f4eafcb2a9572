// SPDX-License-Identifier: GPL-3.0-or-later
#include "correction/korrektur_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/convert.h"
#include "core/int32.h"
#include "core/time_text.h"
#include "toolkit/boxes.h"

namespace {
// Shows the two remaining times and the move number as editable texts and turns them back into
// numbers. Each +2:00 button rewrites its own field through zeit, the reader OK uses too, so a
// time is judged alike on both paths. takeOk reads the fields in turn and keeps the result in
// taken_ before it accepts; ask hands that out once exec returns. The game's state is not touched
// here: applying the result is left to the caller.
constexpr std::int32_t kZweiMinuten = 120;

QLineEdit* field(QWidget* parent, const char* name, const QString& text, const QString& spoken) {
  auto* e = new QLineEdit(text, parent);
  e->setObjectName(QString::fromLatin1(name));
  e->setAccessibleName(spoken);
  return e;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, const QString& spoken) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setAccessibleName(spoken);
  // Else a button with the focus would become the default one, and Enter would press it instead of
  // OK.
  b->setAutoDefault(false);
  return b;
}
}  // namespace

KorrekturDialog::KorrekturDialog(QWidget* parent, const Korrektur& current) : QDialog(parent) {
  const QString weiss = secondsToTimeText(current.restWeiss);
  const QString schwarz = secondsToTimeText(current.restSchwarz);
  const QString zug = QString::number(current.zugnummer);
  setObjectName(QStringLiteral("Dlg_Korrektur"));
  setWindowTitle(QStringLiteral("Korrektur"));
  setAccessibleName(QStringLiteral("Korrektur durch den Schiedsrichter"));
  setModal(true);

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
  // The move number has no quick button, so its third column stays empty.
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
    // The & in the label's text makes an Alt shortcut; the buddy is the field that gets the focus
    // by it.
    label->setBuddy(r.edit);
    grid->addWidget(label, row, 0);
    grid->addWidget(r.edit, row, 1);
    if (r.plus) grid->addWidget(r.plus, row, 2);
    ++row;
  }
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(Bt_Korrektur_OK, QDialogButtonBox::AcceptRole);
  buttons->addButton(Bt_Korrektur_Abbrechen, QDialogButtonBox::RejectRole);
  connect(Bt_Korrektur_Abbrechen, &QPushButton::clicked, this, &QDialog::reject);
  // OK goes to takeOk, not straight to accept, so that a refused field keeps the dialog open. The
  // box's own accepted and rejected signals stay unconnected; the roles only place the buttons.
  connect(Bt_Korrektur_OK, &QPushButton::clicked, this, &KorrekturDialog::takeOk);
  connect(Bt_Korrektur_plus_weiss, &QPushButton::clicked, this,
          [this] { addTwoMinutes(Ed_Korrektur_weiss); });
  connect(Bt_Korrektur_plus_schwarz, &QPushButton::clicked, this,
          [this] { addTwoMinutes(Ed_Korrektur_schwarz); });

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(buttons);
}

std::optional<Korrektur> KorrekturDialog::ask() {
  if (exec() != QDialog::Accepted) return std::nullopt;
  return taken_;
}

// A remaining time is read as a settings field's time and shown normalised. A text it refuses (a
// number it cannot convert, more than one colon) is answered with the settings fields' message.
std::optional<std::int32_t> KorrekturDialog::zeit(QLineEdit* edit) {
  const QString text = edit->text();
  if (countChar(text, u':') > 1) {
    ShowMessage(oneColonOnlyText());
    return std::nullopt;
  }
  try {
    const std::int32_t seconds = timeTextSeconds(trimBlanks(text));
    // The field now shows the time as it was understood, even if a later field is refused.
    edit->setText(secondsToTimeText(seconds));
    return seconds;
  } catch (const EConvertError& e) {
    ShowErrorReport(e.message());
    return std::nullopt;
  }
}

// The move number is read as the move-count settings are, and must be one a record holds.
std::optional<std::int32_t> KorrekturDialog::zug(QLineEdit* edit) {
  std::int32_t zug = 0;
  try {
    zug = StrToInt(edit->text());
  } catch (const EConvertError& e) {
    ShowErrorReport(e.message());
    return std::nullopt;
  }
  // Both bounds are allowed: 1 passes, 0 is refused. Unlike a time, the text stays as it was
  // typed.
  if (zug < 1 || zug > kHoechsteZugnummer) {
    ShowMessage(
        QStringLiteral("Die Zugnummer muss zwischen 1 und %1 liegen.").arg(kHoechsteZugnummer));
    return std::nullopt;
  }
  return zug;
}

// Adds to what the field holds now, typed changes included: 90 seconds become 210, and a second
// press makes 330. For a refused text zeit has already shown the message, and nothing is added.
void KorrekturDialog::addTwoMinutes(QLineEdit* edit) {
  if (const auto seconds = zeit(edit))
    edit->setText(secondsToTimeText(wrapAdd(*seconds, kZweiMinuten)));
}

// Stops at the first refused field, so that one press brings one message, and taken_ is written
// only when all three values are there.
void KorrekturDialog::takeOk() {
  const auto weiss = zeit(Ed_Korrektur_weiss);
  if (!weiss) return;
  const auto schwarz = zeit(Ed_Korrektur_schwarz);
  if (!schwarz) return;
  const auto zugnummer = zug(Ed_Korrektur_Zug);
  if (!zugnummer) return;
  taken_ = {*weiss, *schwarz, *zugnummer};
  accept();
}
