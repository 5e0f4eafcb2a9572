// SPDX-License-Identifier: GPL-3.0-or-later
#include "time_odds/time_odds.h"

#include "core/zeitvorgabe.h"
#include "options/options_store.h"
#include "settings/settings_fields.h"
#include "toolkit/colors.h"
#include "toolkit/edit.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "window/unit_Schach2.h"

namespace {
// The window's label that names the row of White's field beside Black's field J. While Black's
// fields are shown, a label that also names the two columns takes its place.
constexpr TLabel* TForm2::*kRowLabels[kSchwarzFieldCount] = {&TForm2::Label9,  &TForm2::Label12,
                                                             &TForm2::Label10, &TForm2::Label13,
                                                             &TForm2::Label11, &TForm2::Label14};
// The clock face's cell that shows White's value of Black's setting J.
constexpr TLabel* TForm2::*kCells[kSchwarzFieldCount] = {&TForm2::Lb_Zt_Ph1, &TForm2::Lb_Ink_Ph1,
                                                         &TForm2::Lb_Zt_Ph2, &TForm2::Lb_Ink_Ph2,
                                                         &TForm2::Lb_Zt_Ph3, &TForm2::Lb_Ink_Ph3};
constexpr int kGap = 6;  // between White's field and Black's, and before the row's label
// Black's fields where they do not apply.
constexpr TColor kUnusedField = clSilver;
constexpr TColor kUnusedText = clGray;

const SettingsField& whiteOf(int j) {
  return kSettingsFields[fieldOf(kSchwarzSettings[j].weiss)];
}
bool isTime(int j) {
  return whiteOf(j).kind == FieldKind::Zeit;
}
int phaseOf(int j) {
  return j / 2 + 1;
}
// Short enough for the room right of Black's field, also in a wider font than the design's.
QString rowText(int j) {
  return isTime(j) ? QStringLiteral("Zeit: Weiß | Schwarz")
                   : QStringLiteral("Inkr.: Weiß | Schwarz");
}
QString hint(int j, bool hourglass) {
  if (hourglass)
    return QStringLiteral(
        "Im Sanduhr-Modus ohne Wirkung: beide Seiten beginnen mit dem\n"
        "Zeitkontingent.");
  return QStringLiteral(
             "%1 von Schwarz für die Spielphase %2 (Vorgabepartie).\n"
             "\n"
             "Wichtig: Eingaben ohne Doppelpunkt werden als\n"
             "Sekunden interpretiert; alles was vor einem Doppelpunkt\n"
             "steht, als Minuten!!")
      .arg(isTime(j) ? QStringLiteral("Zeit") : QStringLiteral("Inkrement"))
      .arg(phaseOf(j));
}

// Black's field J beside White's, in its look, with White's text.
TEdit* makeField(TEdit* white, int j) {
  auto* e = new TEdit(white->parentWidget());
  e->setObjectName(QString::fromLatin1(kSchwarzSettings[j].field));
  e->setFont(white->font());
  setFontColor(e, fontColor(white));
  setColor(e, whiteOf(j).idle);
  e->setFocusPolicy(white->focusPolicy());
  e->setGeometry(white->geometry().translated(white->width() + kGap, 0));
  e->setText(white->text());
  e->show();
  return e;
}

TLabel* makeRowLabel(const TLabel* windowLabel, const TEdit* black, int j) {
  auto* l = new TLabel(windowLabel->parentWidget());
  l->setObjectName(QStringLiteral("Lb_%1_Ph%2_Seiten")
                       .arg(isTime(j) ? QStringLiteral("Zeit") : QStringLiteral("Inkrement"))
                       .arg(phaseOf(j)));
  l->setFont(windowLabel->font());
  l->setAutoSizing(true);
  l->move(black->geometry().right() + 1 + kGap, windowLabel->y());
  l->setText(rowText(j));
  l->lower();
  l->show();
  return l;
}

// A cell over the window's, as wide as its column: both values drawn as large as fit there.
TLabel* makeCell(const TLabel* white, int columnWidth) {
  auto* c = new TLabel(white->parentWidget());
  c->setObjectName(white->objectName() + QStringLiteral("_beide"));
  c->setFont(white->font());
  c->setFill(true);
  c->setGeometry(white->x(), white->y(), columnWidth - 2, white->height());
  c->lower();
  c->hide();
  return c;
}

// Shows or hides a widget of the window only where that changes something, so that the window
// is left exactly as it was while nothing differs.
void setShown(QWidget* w, bool shown) {
  if (w->isHidden() == shown) w->setVisible(shown);
}
}  // namespace

TimeOdds::TimeOdds(TForm2& form, OptionsStore& options, QObject* parent)
    : QObject(parent), form_(form), options_(options) {
  connect(&options, &OptionsStore::changed, this, [this](const Options& before) {
    if (before.zeitJeSpieler != on()) switched();
  });
  connect(&form, &TForm2::newGame, this, [this] {
    followMode();
    showFace();
  });
  connect(&form, &TForm2::timeControlArriving, this, &TimeOdds::arriving);
}

TimeOdds::~TimeOdds() {
  removeFields();
  for (int j = 0; j < kSchwarzFieldCount; ++j) {
    setShown(form_.*kCells[j], true);
    delete cells_[std::size_t(j)];
  }
}

bool TimeOdds::on() const {
  return options_.on(&Options::zeitJeSpieler);
}

// Switching changes nothing in a game under way: Black's settings follow the fields at the
// settings' next reading, as every setting does.
void TimeOdds::switched() {
  if (on())
    showFields();
  else
    removeFields();
}

void TimeOdds::showFields() {
  if (fields_[0]) return;
  std::array<TEdit*, kSchwarzFieldCount> fields{};
  for (int j = 0; j < kSchwarzFieldCount; ++j) {
    TEdit* white = form_.*whiteOf(j).edit;
    TLabel* windowLabel = form_.*kRowLabels[j];
    TEdit* black = makeField(white, j);
    fields[std::size_t(j)] = black;
    fields_[std::size_t(j)] = black;
    rowLabels_[std::size_t(j)] = makeRowLabel(windowLabel, black, j);
    windowLabel->hide();
    whiteNames_[std::size_t(j)] = white->accessibleName();
    white->setAccessibleName(whiteNames_[std::size_t(j)] + QStringLiteral(" Weiß"));
    black->setAccessibleName(whiteNames_[std::size_t(j)] + QStringLiteral(" Schwarz"));
  }
  form_.setSchwarzFelder(fields);
  followMode();
}

void TimeOdds::removeFields() {
  if (!fields_[0]) return;
  form_.setSchwarzFelder({});
  for (int j = 0; j < kSchwarzFieldCount; ++j) {
    delete fields_[std::size_t(j)];
    delete rowLabels_[std::size_t(j)];
    (form_.*kRowLabels[j])->show();
    (form_.*whiteOf(j).edit)->setAccessibleName(whiteNames_[std::size_t(j)]);
  }
}

// Greyed, as a field out of use looks: the fields' palette holds their colours in every state.
// After each reading, which gives every field its idle colour.
void TimeOdds::followMode() {
  const bool hourglass = form_.S().Sanduhr_aktiv == 1;
  for (int j = 0; j < kSchwarzFieldCount; ++j)
    if (TEdit* e = fields_[std::size_t(j)]) {
      e->setEnabled(!hourglass);
      setColor(e, hourglass ? kUnusedField : whiteOf(j).idle);
      setFontColor(e, hourglass ? kUnusedText : fontColor(form_.*whiteOf(j).edit));
      e->setToolTip(hint(j, hourglass));
    }
}

void TimeOdds::showFace() {
  const Spielstand& s = form_.S();
  for (int j = 0; j < kSchwarzFieldCount; ++j) {
    const std::int32_t weiss = s.*kSchwarzSettings[j].weiss;
    const std::int32_t schwarz = s.*kSchwarzSettings[j].schwarz;
    const bool both = s.Sanduhr_aktiv == 0 && weiss != schwarz;
    QPointer<TLabel>& cell = cells_[std::size_t(j)];
    if (both && !cell)
      cell = makeCell(form_.*kCells[j], form_.Lb_Zt_Ph2->x() - form_.Lb_Zt_Ph1->x());
    if (both) {
      QString w;
      QString b;
      form_.Sek_Anzeige(weiss, w);
      form_.Sek_Anzeige(schwarz, b);
      cell->setText(w + QLatin1Char('/') + b);
      cell->setAccessibleName(
          QStringLiteral("Phase %1, %2: Weiß %3, Schwarz %4")
              .arg(phaseOf(j))
              .arg(isTime(j) ? QStringLiteral("Zeit") : QStringLiteral("Inkrement"), w, b));
    }
    if (cell) cell->setVisible(both);
    setShown(form_.*kCells[j], !both);
  }
}

// Black's own values need Black's fields to be put into.
void TimeOdds::arriving(const Zeitvorgabe& z) {
  if (z.schwarz && !on()) options_.setOption(&Options::zeitJeSpieler, true);
}
