// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include "toolkit/boxes.h"
#include "toolkit/button.h"
#include "toolkit/check_box.h"
#include "toolkit/edit.h"
#include "toolkit/handlers.h"
#include "toolkit/label.h"
#include "toolkit/list_box.h"
#include "toolkit/memo.h"
#include "toolkit/panel.h"
#include "toolkit/timer.h"
#include "window/accessibility.h"
#include "window/announcements.h"
#include "window/composition.h"
#include "window/unit_Schach2.h"

TForm2::TForm2(QWidget* parent) : QWidget(parent), Spielstand_(std::make_unique<Spielstand>()) {
  installScreenReaderSupport();
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QStringLiteral("Zugwacht"));
  move(kForm2Left, kForm2Top);
  resize(kForm2Width, kForm2Height);
  setFormColor(kForm2Color);
  const QHash<QString, QWidget*> byName = buildComposition(this, kForm2Rows, kForm2Hints);
  for (const TimerRow& row : kForm2Timers)
    buildTimer(this, row);
  bindComponents(byName);
  ListBx->setVisible(false);  // lies below the take-back panel's edge: never seen
  // The record field lies below that edge too. Without echo, writing the record on every
  // press leaves out laying out a text nobody sees; its text stays the record.
  Ed_Rue->setEchoMode(QLineEdit::NoEcho);
  bindHandlers();
  nameForScreenReaders(byName);
  makeAnnouncers(this);
  qApp->installEventFilter(this);
  connect(qApp, &QGuiApplication::focusWindowChanged, this, &TForm2::onFocusWindowChanged);
}

// The handlers and the filters work on the game state, which goes before Qt deletes the
// children: everything that could still reach it is cut off here, in one place.
TForm2::~TForm2() {
  qApp->removeEventFilter(this);
  disconnect(qApp, nullptr, this, nullptr);
  detachHandlers(this);
}

// The components by the names the composition gave them, without a search of the window's
// tree for each.
void TForm2::bindComponents(const QHash<QString, QWidget*>& byName) {
#define ZW_BIND(Type, Name)                                        \
  Name = qobject_cast<Type*>(byName.value(QStringLiteral(#Name))); \
  Q_ASSERT_X(Name, #Name, "component missing from the composition");
  ZW_FORM2_COMPONENTS(ZW_BIND)
#undef ZW_BIND
#define ZW_BIND_TIMER(Name)                                                     \
  Name = findChild<TTimer*>(QStringLiteral(#Name), Qt::FindDirectChildrenOnly); \
  Q_ASSERT_X(Name, #Name, "timer missing from the composition");
  ZW_FORM2_TIMERS(ZW_BIND_TIMER)
#undef ZW_BIND_TIMER
}

void TForm2::bindHandlers() {
  Bt_Ende->OnClick = [this] { Bt_EndeClick(); };
  Bt_Info->OnClick = [this] { Bt_InfoClick(); };
  Bt_Info_Ende->OnClick = [this] { Bt_Info_EndeClick(); };
  Bt_Screen->OnClick = [this] { Bt_ScreenClick(); };
  Bt_wechsel->OnClick = [this] { Bt_wechselClick(); };
  Bt_Neues_Spiel->OnClick = [this] { Bt_Neues_SpielClick(); };
  BtStart->OnClick = [this] { BtStartClick(); };
  Bt_Pause->OnClick = [this] { Bt_PauseClick(); };
  Time_gesamt->OnTimer = [this] { Time_gesamtTimer(); };
  Timer_zug->OnTimer = [this] { Timer_zugTimer(); };
  Timer_Bronstein->OnTimer = [this] { Timer_BronsteinTimer(); };
  Timer_rot_Zugpause->OnTimer = [this] { Timer_rot_ZugpauseTimer(); };
  Timer_Zugfolge->OnTimer = [this] { Timer_ZugfolgeTimer(); };
  Bt_Zeitvorgaben->OnClick = [this] { Bt_ZeitvorgabenClick(); };
  Bt_Zeitvorgaben_Ende->OnClick = [this] { Bt_Zeitvorgaben_EndeClick(); };
  Bt_Zeitvorgaben_Ende->OnEnter = [this] { Bt_Zeitvorgaben_EndeEnter(); };
  Bt_Zeitvorgaben_Ende->OnExit = [this] { Bt_Zeitvorgaben_EndeExit(); };
  Bt_Zeitvorgaben_Ende->OnKeyUp = [this](Word& Key) { Bt_Zeitvorgaben_EndeKeyUp(Key); };
  Chk_Dat_Ph1->OnKeyDown = [this](Word& Key) { Chk_Dat_Ph1KeyDown(Key); };
  Chk_Dat_Ph2->OnKeyDown = [this](Word& Key) { Chk_Dat_Ph2KeyDown(Key); };
  Bt_Zugruecknahme->OnClick = [this] { Bt_ZugruecknahmeClick(); };
  ListBo->OnClick = [this] { ListBoClick(); };
  Bt_Spiel_zuruecksetzen->OnClick = [this] { Bt_Spiel_zuruecksetzenClick(); };
  Bt_Info_Ende1->OnClick = [this] { Bt_Info_Ende1Click(); };
  bindSettingsFieldHandlers();
  bindPresetHandlers();
}

// The window's activation runs the clock's activation routine again only when the focus comes
// back from the program's own test window. Message boxes, other programs and the window's first
// activation do not: the first view is prepared before the window is shown (openClock), and a
// press before the window system reports the window active has already started the game.
bool TForm2::event(QEvent* e) {
  if (e->type() == QEvent::WindowStateChange && e->spontaneous()) followWindowSize();
  if (e->type() == QEvent::WindowActivate) {
    bool fromTestWindow = false;
    for (const QWidget* top : QApplication::topLevelWidgets())
      fromTestWindow |= lastOtherFocusWindow_ && top->windowHandle() == lastOtherFocusWindow_ &&
                        top->inherits("TForm1");
    if (fromTestWindow) {
      lastOtherFocusWindow_.clear();
      guarded([this] { FormActivate(); });
    }
    // Where the control that had the focus went with its panel (a restore parks the take-back
    // panel before its message), Qt would pick the first control in tab order; a screen reader
    // then starts at the start button, which names the side to move, instead.
    if (!focusWidget() && BtStart->isVisibleTo(this)) BtStart->setFocus(Qt::OtherFocusReason);
  }
  return QWidget::event(e);
}

void TForm2::onFocusWindowChanged(QWindow* now) {
  if (now != windowHandle()) lastOtherFocusWindow_ = now;
}

bool TForm2::isOwnKeyEvent(QObject* watched, QEvent* e) const {
  if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) return false;
  const auto* w = qobject_cast<QWidget*>(watched);
  return w && w->window() == this;
}

// Key preview: every key meant for this window reaches FormKeyDown first and is consumed, Tab
// and held (repeating) keys included.
bool TForm2::eventFilter(QObject* watched, QEvent* e) {
  if (!KeyPreview || !isOwnKeyEvent(watched, e)) return false;
  if (e->type() == QEvent::KeyPress) {
    const auto* keyEvent = static_cast<QKeyEvent*>(e);
    Word key = vkFromEvent(keyEvent);
    guarded([&] { FormKeyDown(key); });
  }
  return true;
}

void TForm2::closeEvent(QCloseEvent* e) {
  bool canClose = true;
  guarded([&] { FormCloseQuery(canClose); });
  if (canClose)
    e->accept();
  else
    e->ignore();
}

void TForm2::mousePressEvent(QMouseEvent* e) {
  e->accept();
  guarded([&] { FormMouseDown(e->button()); });
}

void TForm2::paintEvent(QPaintEvent*) {
  QPainter p(this);
  paintBackground(p, this);
}
