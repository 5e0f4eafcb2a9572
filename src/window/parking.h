// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPoint;
class QWidget;

// The Left values at which the window keeps panels and memos that are not in use. They are part
// of the layout: outside the window on the screens the clock was designed for.
enum class ParkingPlace : int {
  MM_Zeitvorgabe_weiss = 2000,
  MM_Zeitvorgabe_schwarz = 2100,
  Einzelzugwarnung_vorbei = 2000,  // either memo once its per-move warning is over
  Pn_Sanduhr = 2500,
  Pn_Haupt = 2700,
  Pn_WeissBig_oben = 2900,
  Lb_Vorgabe1 = 3000,
  Pn_SchwarzBig_oben = 3100,
  Pn_SchwarzBig_unten = 3200,
  Pn_WeissBig_unten = 3300,
  Pn_WeissBig_unten_hinter_Vorgaben = 2500,  // while the settings page is shown
  Pn_Info = 3400,
  Pn_ZugRuecknahme = 3500,
  Pn_ZugRuecknahme_nach_Ruecknahme = 3600,
};

// Moves a widget to its parking place and hides it: on a screen wider than the parking places
// it would otherwise stand inside the window, to be seen, clicked and read out. A hidden panel
// also costs nothing when its contents change. The focus does not wander into another control
// when it was inside: it is released, and the caller gives it to the control it wants.
void park(QWidget* w, ParkingPlace place);

// Brings a widget back into use at `topLeft` of its parent and shows it.
void unpark(QWidget* w, const QPoint& topLeft);
