// SPDX-License-Identifier: GPL-3.0-or-later
#include <QResizeEvent>

#include "toolkit/boxes.h"
#include "toolkit/panel.h"
#include "toolkit/screen.h"
#include "window/parking.h"
#include "window/unit_Schach2.h"

namespace {
void setLeft(QWidget* w, int left) {
  w->move(left, w->y());
}
void setTop(QWidget* w, int top) {
  w->move(w->x(), top);
}

// The full-screen view is shown: the window is full screen and neither the compact view nor the
// settings page is laid out in it.
bool showsFullScreenView(TForm2& f) {
  return f.windowState() & Qt::WindowFullScreen && f.S().Kleinansicht == 0 &&
         f.Lb_Vorgabe1->isHidden();
}
}  // namespace

void TForm2::Bt_ScreenClick() {
  if (S().Kleinansicht == 0)
    Grundposition();
  else
    Mittenposition();
}

// The compact view: the window shrinks to the clock face, everything else is parked.
void TForm2::Grundposition() {
  leaveFullScreen(this);
  resize(360, 450);
  move(50, 50);
  keepInsideAvailableArea(this);
  unpark(Pn_Haupt, QPoint(0, 0));
  Pn_Haupt->resize(width(), height());
  park(Lb_Vorgabe1, ParkingPlace::Lb_Vorgabe1);
  park(Pn_WeissBig_oben, ParkingPlace::Pn_WeissBig_oben);
  park(Pn_SchwarzBig_oben, ParkingPlace::Pn_SchwarzBig_oben);
  park(Pn_WeissBig_unten, ParkingPlace::Pn_WeissBig_unten);
  park(Pn_SchwarzBig_unten, ParkingPlace::Pn_SchwarzBig_unten);
  S().Kleinansicht = 1;
  park(Pn_Info, ParkingPlace::Pn_Info);
}

// The full-screen view: the window system's full-screen state, laid out from the window's size.
void TForm2::Mittenposition() {
  park(Lb_Vorgabe1, ParkingPlace::Lb_Vorgabe1);
  enterFullScreen(this, QRect(QPoint(0, 0), ScreenSize()));
  layOutFullScreen(size());
  S().Kleinansicht = 0;
}

// The clock face in the middle of a full-screen window of the given size, the side clocks beside
// it. The side routines only place the side clocks (a swap in the compact view leaves them out of
// sight); this view is the one that shows them.
void TForm2::layOutFullScreen(QSize window) {
  const int sw = window.width();
  const int sh = window.height();
  unpark(Pn_Haupt,
         QPoint(sw - sw / 2 - Pn_Haupt->width() / 2, sh - sh / 2 - Pn_Haupt->height() / 2));
  if (S().Weiss_links == 1)
    Weiss_li();
  else
    Weiss_re();
  for (QWidget* side :
       {Pn_WeissBig_oben, Pn_WeissBig_unten, Pn_SchwarzBig_oben, Pn_SchwarzBig_unten})
    unpark(side, side->pos());
  Q_EMIT sideClocksPlaced(window);
}

// The side routines placed the pairs by their size beside the clock face.
void TForm2::sideClocksMoved() {
  if (S().Kleinansicht == 0 && !Pn_Haupt->isHidden()) Q_EMIT sideClocksPlaced(size());
}

// The full-screen view follows the size the window system gives the window: on a change of size,
// and when the window system itself puts the window into the full-screen state.
void TForm2::followWindowSize() {
  if (showsFullScreenView(*this)) guarded([this] { layOutFullScreen(size()); });
}

void TForm2::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  followWindowSize();
}

void TForm2::Wechsel() {
  if (S().Weiss_links == 1)
    Weiss_re();
  else
    Weiss_li();
  Q_EMIT sidesSwapped();
}

void TForm2::Bt_wechselClick() {
  Wechsel();
}

void TForm2::Weiss_li() {
  const QWidget* h = Pn_Haupt;
  Pn_Weiss_Mitte->move(8, 8);
  Pn_Schwarz_Mitte->move(196, 8);
  Pn_WeissBig_oben->move(h->x() - Pn_WeissBig_oben->width() - 5, h->y());
  Pn_SchwarzBig_oben->move(h->x() + h->width() + 5, h->y());
  setLeft(Pn_SchwarzBig_unten, Pn_SchwarzBig_oben->x());
  setLeft(Pn_WeissBig_unten, Pn_WeissBig_oben->x());
  setTop(Pn_WeissBig_unten, h->y() + Pn_WeissBig_oben->height());
  setTop(Pn_SchwarzBig_unten, h->y() + Pn_SchwarzBig_oben->height());
  S().Weiss_links = 1;
  sideClocksMoved();
}

// The small panels are deliberately not mirror images: White's stands at 181 on the right.
void TForm2::Weiss_re() {
  const QWidget* h = Pn_Haupt;
  Pn_Weiss_Mitte->move(181, 8);
  Pn_Schwarz_Mitte->move(8, 8);
  Pn_WeissBig_oben->move(h->x() + h->width() + 5, h->y());
  Pn_SchwarzBig_oben->move(h->x() - Pn_SchwarzBig_oben->width() - 5, h->y());
  setLeft(Pn_WeissBig_unten, Pn_WeissBig_oben->x());
  setLeft(Pn_SchwarzBig_unten, Pn_SchwarzBig_oben->x());
  setTop(Pn_WeissBig_unten, h->y() + Pn_WeissBig_oben->height());
  setTop(Pn_SchwarzBig_unten, h->y() + Pn_SchwarzBig_oben->height());
  S().Weiss_links = 0;
  sideClocksMoved();
}
