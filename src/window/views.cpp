#include "toolkit/controls.h"
#include "toolkit/screen.h"
#include "window/unit_Schach2.h"

namespace {
void setLeft(QWidget* w, int left) {
  w->move(left, w->y());
}
void setTop(QWidget* w, int top) {
  w->move(w->x(), top);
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
  resize(360, 450);
  move(50, 50);
  Pn_Haupt->move(0, 0);
  Pn_Haupt->resize(width(), height());
  setLeft(Lb_Vorgabe1, 3000);
  setLeft(Pn_WeissBig_oben, 2900);
  setLeft(Pn_SchwarzBig_oben, 3100);
  setLeft(Pn_WeissBig_unten, 3300);
  setLeft(Pn_SchwarzBig_unten, 3200);
  S().Kleinansicht = 1;
  setLeft(Pn_Info, 3400);
}

// The full-screen view: the clock face in the middle of the screen, the side clocks beside it.
void TForm2::Mittenposition() {
  setLeft(Lb_Vorgabe1, 3000);
  const QSize screen = ScreenSize();
  const int sw = screen.width();
  const int sh = screen.height();
  move(0, 0);
  resize(sw, sh);
  Pn_Haupt->move(sw - sw / 2 - Pn_Haupt->width() / 2, sh - sh / 2 - Pn_Haupt->height() / 2);
  if (S().Weiss_links == 1)
    Weiss_li();
  else
    Weiss_re();
  S().Kleinansicht = 0;
}

void TForm2::Wechsel() {
  if (S().Weiss_links == 1)
    Weiss_re();
  else
    Weiss_li();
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
}
