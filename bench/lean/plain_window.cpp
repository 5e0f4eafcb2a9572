// SPDX-License-Identifier: GPL-3.0-or-later
#include "plain_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/time_text.h"
#include "toolkit/colors.h"
#include "window/composition.h"
#include "window/game_colors.h"

namespace {
// A null pointer gives an empty string, so a row without a caption or parent needs no check by its
// caller.
QString text(const char* s) {
  return QString::fromUtf8(s ? s : "");
}

// Builds the widget for one row as a child of parent, which then owns it; list and combo boxes
// ignore the row's text. A new Kind needs a case here, because the constructor uses the result at
// once and the nullptr at the end would crash it.
QWidget* makeWidget(const ComponentRow& row, QWidget* parent) {
  const QString t = text(row.text);
  switch (row.kind) {
    case Kind::Panel: {
      // A panel with a caption shows it centred, as a framed label does.
      auto* panel = new QLabel(parent);
      panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
      panel->setAlignment(Qt::AlignCenter);
      panel->setText(t);
      return panel;
    }
    case Kind::Label: {
      auto* label = new QLabel(t, parent);
      // Fill labels centre their text vertically, the others keep it at the top; both start at the
      // left.
      label->setAlignment((row.flags & Fill) ? Qt::AlignLeft | Qt::AlignVCenter
                                             : Qt::AlignLeft | Qt::AlignTop);
      return label;
    }
    case Kind::Button:
      return new QPushButton(t, parent);
    case Kind::Edit:
      return new QLineEdit(t, parent);
    case Kind::Memo:
      return new QPlainTextEdit(t, parent);
    case Kind::ListBox:
      return new QListWidget(parent);
    case Kind::CheckBox:
      return new QCheckBox(t, parent);
    case Kind::ComboBox:
      return new QComboBox(parent);
  }
  return nullptr;
}

// Background and text colours through the palette, as plain widgets take them.
void paint(QWidget* w, TColor background, TColor textColor) {
  // Working on a copy of the present palette keeps whichever colour is passed as clNone, so
  // background and text can be set in separate calls.
  QPalette p = w->palette();
  if (background != clNone) {
    // Line edits and scroll areas (memo and list box here) draw their field with the Base role.
    // Other widgets use Window, which a plain child widget paints only with autoFillBackground on.
    const bool base = qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractScrollArea*>(w);
    p.setColor(base ? QPalette::Base : QPalette::Window, toQColor(background));
    w->setAutoFillBackground(!base);
  }
  if (textColor != clNone) {
    // Labels take their text colour from WindowText, edits and lists from Text, buttons from
    // ButtonText; setting all three spares a case for each widget type.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
      p.setColor(role, toQColor(textColor));
  }
  w->setPalette(p);
}

void setBackground(QWidget* w, TColor c) {
  paint(w, c, clNone);
}

// Where the clock's full-screen view on a 1366 x 768 screen puts the window's own panels; the
// others stay hidden, as the clock parks them.
struct Place {
  const char* name;
  int left, top;
};
constexpr Place kShown[] = {{"Pn_Haupt", 503, 160},
                            {"Pn_WeissBig_oben", 318, 160},
                            {"Pn_SchwarzBig_oben", 868, 160},
                            {"Pn_WeissBig_unten", 318, 240},
                            {"Pn_SchwarzBig_unten", 868, 240}};
// Components within them that the clock hides at the start of a game.
constexpr const char* kHidden[] = {"MM_Zeitvorgabe_weiss",
                                   "MM_Zeitvorgabe_schwarz",
                                   "Pn_ZugRuecknahme",
                                   "Pn_Sanduhr",
                                   "Lb_Bron_Pause1",
                                   "Lb_Bron_Pause2",
                                   "ListBx"};
// The clock draws the times of its fill labels as large as they fit their boxes; a plain label
// shows them at the pixel height the clock draws them with during the measured seconds.
struct Fitted {
  const char* name;
  int px;
};
constexpr Fitted kFitted[] = {{"Lb_Spieldauer_gesamt_gross", 25},
                              {"L_weiss_ges1", 52},
                              {"L_schwa_ges1", 52},
                              {"Lb_Rest_weiss_gross", 31},
                              {"Lb_Rest_schwarz_gross", 31},
                              {"Lb_akt_Gesamtzeit_PH_weiss_links", 13},
                              {"Lb_akt_Gesamtzeit_PH_schwarz_rechts", 13}};
}  // namespace

// Builds the widgets from kForm2Rows, then brings them into the state of a running game: panels
// placed and shown, some components hidden, some fonts enlarged.
PlainWindow::PlainWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QStringLiteral("Plain"));
  // The window enters itself first, so that rows naming Form2 as their parent find it.
  byName_.insert(objectName(), this);
  paint(this, kForm2Color, clNone);
  for (const ComponentRow& row : kForm2Rows) {
    // A parent's row must come before those of its children: an unknown name yields null here, and
    // the widget would become a separate window without an owner.
    QWidget* w = makeWidget(row, byName_.value(text(row.parent)));
    byName_.insert(text(row.name), w);
    w->setFont(rowFont(w->font(), row.font));
    paint(w, row.color, row.font.color);
    w->move(row.left, row.top);
    // A row without a width takes its size from its content, which is why the font is set before
    // this.
    if (row.width > 0)
      w->resize(row.width, row.height);
    else
      w->adjustSize();
  }
  // children() holds direct children only, so the components inside a panel keep their own
  // visibility and appear with it.
  for (QObject* child : children())
    if (auto* w = qobject_cast<QWidget*>(child)) w->hide();
  for (const Place& p : kShown) {
    widget(p.name)->move(p.left, p.top);
    widget(p.name)->show();
  }
  for (const char* name : kHidden)
    widget(name)->hide();
  // Changes only the size; family and weight stay as the row's font set them.
  for (const Fitted& f : kFitted) {
    QFont font = widget(f.name)->font();
    font.setPixelSize(f.px);
    widget(f.name)->setFont(font);
  }
  resize(1366, 768);
}

// Ends the program on an unknown name, so callers can use the result unchecked.
QWidget* PlainWindow::widget(const char* name) const {
  QWidget* w = byName_.value(QString::fromLatin1(name));
  if (!w) qFatal("no component %s", name);
  return w;
}

// The cast is unchecked: the name must belong to a Label or Panel row, both of which makeWidget
// builds as QLabel.
QLabel* PlainWindow::label(const char* name) const {
  return static_cast<QLabel*>(widget(name));
}

// Charges one second to the side to move and rewrites six labels: the game time and five of that
// side. Used time is derived from the rest, so 1790 seconds left show as 10 used.
void PlainWindow::second() {
  ++seconds_;
  ++moveSeconds_;
  const int side = whiteToMove_ ? 0 : 1;
  --rest_[side];
  label("Lb_Spieldauer_gesamt_gross")->setText(secondsToTimeText(seconds_));
  const QString used = secondsToTimeText(1800 - rest_[side]);
  const QString rest = secondsToTimeText(rest_[side]);
  const QString move = secondsToTimeText(moveSeconds_);
  if (whiteToMove_) {
    label("L_weiss_ges2")->setText(used);
    label("L_weiss_ges1")->setText(used);
    label("Lb_Restzeit_weiss_klein")->setText(rest);
    label("Lb_Rest_weiss_gross")->setText(rest);
    label("Lb_Spielzeit_aktuell_proZug_weiss")->setText(move);
  } else {
    label("L_schw_ges2")->setText(used);
    label("L_schwa_ges1")->setText(used);
    label("Lb_Restzeit_schwarz_klein")->setText(rest);
    label("Lb_Rest_schwarz_gross")->setText(rest);
    label("Lb_Spielzeit_aktuell_proZug_schwarz")->setText(move);
  }
}

// Turns the side first, so everything below sees the player who is now to move.
void PlainWindow::press() {
  whiteToMove_ = !whiteToMove_;
  const bool white = whiteToMove_;
  // The number rises only when the turn comes back to White: from White's move 1, one press leaves
  // 1 for Black and the next makes it 2.
  if (white) ++moves_;
  moveSeconds_ = 0;
  auto* start = static_cast<QPushButton*>(widget("BtStart"));
  setBackground(widget("Pn_gelb"), kHeldColor);
  start->setEnabled(false);
  paint(this, white ? kFormColorWhiteToMove : kFormColorBlackToMove, clNone);
  paint(widget("Lb_Spielzeit_aktuell_proZug_weiss"), clNone,
        white ? kMoverTextColor : kOtherTextColor);
  paint(widget("Lb_Spielzeit_aktuell_proZug_schwarz"), clNone,
        white ? kOtherTextColor : kMoverTextColor);
  start->setText(white ? QStringLiteral("am Zug ist Weiß    -> weiter mit [Enter][Leertaste]")
                       : QStringLiteral("am Zug ist Schwarz -> weiter mit [Enter][Leertaste]"));
  setBackground(widget("Pn_W"), white ? kRunningColor : kHeldColor);
  setBackground(widget("Pn_S"), white ? kHeldColor : kRunningColor);
  // The big panel of the waiting side returns to that side's own colour, whereas its small panel
  // above takes the held colour.
  setBackground(widget("Pn_WeissBig_unten"), white ? kRunningColor : kWhiteSideColor);
  setBackground(widget("Pn_SchwarzBig_unten"), white ? kBlackSideColor : kRunningColor);
  label("Lb_Zuege_gross")->setText(QString::number(moves_));
  // The move count goes to the side that has just pressed, the zeroed move time below to the side
  // now to move.
  label(white ? "Lb_Zuege_schwarz" : "Lb_Zuege_weiss")->setText(QString::number(moves_));
  label(white ? "Lb_Spielzeit_aktuell_proZug_weiss" : "Lb_Spielzeit_aktuell_proZug_schwarz")
      ->setText(secondsToTimeText(0));
  const QString line = QStringLiteral("%1  %2").arg(moves_, 5).arg(secondsToTimeText(seconds_), 10);
  static_cast<QLineEdit*>(widget("Ed_Rue"))->setText(line);
  auto* history = static_cast<QListWidget*>(widget("ListBo"));
  // The list grows by one row per press, and the newest row becomes the current one.
  history->addItem(line);
  history->setCurrentRow(history->count() - 1);
  // The end of the switch lock.
  setBackground(widget("Pn_gelb"), kReadyColor);
  start->setEnabled(true);
}

// Every key counts as a press, not just the space bar.
void PlainWindow::keyPressEvent(QKeyEvent* e) {
  e->accept();
  press();
}
