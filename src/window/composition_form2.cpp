// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/info_text.h"
#include "window/composition.h"
#include "window/game_colors.h"

namespace {

// Help text at the foot of the settings page.
constexpr const char kHelpText[] =
    "[Return]: Eingabe bestätigen und Exit           [ 0 ] : Keine Zeitvorgabe\n"
    "Eingaben ohne Doppelpunkt werden als Sekunden interpretiert und\n"
    "alles was vor einem Doppelpunkt steht, als Minuten!!\n"
    "Programm-Test:\n"
    "[F2] und [F3]  Schnellerer Zeitablauf           [F1] \"Normaler\" Ablauf der Zeit\n"
    "[F8] Schnelle \"automatisierte\" Zugfolge    [F9] Ausschalten dieser Funktion.";

// clang-format off
constexpr ComponentRow kRows[] = {
  // the window's panels
  {Kind::Panel, "Pn_Haupt", "Form2", 48, 8, 360, 448, fromRgb(0x74749E), "", {}, 0},
  {Kind::Panel, "Pn_WeissBig_oben", "Form2", -96, 32, 180, 80, kWhiteSideColor, "", {}, 0},
  {Kind::Panel, "Pn_SchwarzBig_oben", "Form2", 432, 56, 180, 80, kBlackSideColor, "", {}, 0},
  {Kind::Panel, "Pn_WeissBig_unten", "Form2", -96, 128, 180, 88, kWhiteSideColor, "", {}, 0},
  {Kind::Panel, "Pn_SchwarzBig_unten", "Form2", 432, 144, 180, 88, kBlackSideColor, "", {}, 0},
  {Kind::Panel, "Pn_Info", "Form2", 144, 480, 360, 448, fromRgb(0x42C442), "Pn_Info", {}, 0},
  {Kind::Panel, "Lb_Vorgabe1", "Form2", 184, 24, 640, 712, clSilver, "", {}, 0},

  // children of Pn_Haupt
  {Kind::Panel, "Pn_gelb", "Pn_Haupt", 8, 88, 346, 152, kGelbDesign, "", {}, 0},
  {Kind::Panel, "Pn_Vorgabe_Anzeige", "Pn_Haupt", 8, 244, 346, 112, clMoneyGreen, "", {}, 0},
  {Kind::Panel, "Pn_buttns", "Pn_Haupt", 8, 360, 346, 82, clMoneyGreen, "", {}, 0},
  {Kind::Panel, "Pn_Spieldauer_gesamt_gross", "Pn_Haupt", 8, 46, 346, 37, clMoneyGreen, "", {}, 0},
  {Kind::Panel, "Pn_Titelfeld", "Pn_Haupt", 8, 8, 346, 33, kTitleGreen, "", {}, 0},
  {Kind::Panel, "Pn_ZugRuecknahme", "Pn_Haupt", 296, 368, 346, 354, clTeal, "", {}, 0},

  // children of Pn_Titelfeld
  {Kind::Label, "Lb_Titel", "Pn_Titelfeld", 56, 3, 0, 0, clNone, "Z u g w a c h t ", {clBlue, 22, fsBold | fsItalic | fsUnderline}, 0},

  // children of Pn_Spieldauer_gesamt_gross
  {Kind::Label, "Lb_Spieldauer_gesamt_gross", "Pn_Spieldauer_gesamt_gross", 263, 4, 179, 28, clNone, "", {clMaroon, 24, fsBold}, Fill},
  {Kind::Label, "Lb_Zuege_bisher1", "Pn_Spieldauer_gesamt_gross", 8, 4, 0, 0, clNone, "Zug : ", {clBlue, 25, fsBold | fsItalic}, 0},
  {Kind::Label, "Lb_Zuege_gross", "Pn_Spieldauer_gesamt_gross", 72, 4, 0, 0, clNone, "", {clMaroon, 25, fsBold}, 0},
  {Kind::Label, "Lb_Zuege_bisher2", "Pn_Spieldauer_gesamt_gross", 112, 4, 0, 0, clNone, "Spieldauer: ", {clBlue, 25, fsBold | fsItalic}, 0},

  // children of Pn_gelb
  {Kind::Panel, "Pn_Weiss_Mitte", "Pn_gelb", 8, 5, 136, 140, kWhiteSideColor, "", {}, 0},
  {Kind::Panel, "Pn_Schwarz_Mitte", "Pn_gelb", 196, 5, 136, 140, kBlackSideColor, "", {}, 0},
  {Kind::Button, "Bt_wechsel", "Pn_gelb", 150, 16, 40, 25, clNone, "<[W]>", {}, 0},
  {Kind::Button, "Bt_Zugruecknahme", "Pn_gelb", 150, 48, 40, 25, clNone, "<-[R]", {}, 0},

  // children of Pn_Weiss_Mitte
  {Kind::Label, "Lb_G1", "Pn_Weiss_Mitte", 30, 1, 0, 0, clNone, "Weiß", {clBlue, 25, fsBold}, 0},
  {Kind::Label, "L_weiss_ges2", "Pn_Weiss_Mitte", 30, 26, 0, 0, clNone, "", {clBlue, 32, fsBold}, 0},
  {Kind::Label, "Lb_Spielzeit_aktuell_proZug_weiss", "Pn_Weiss_Mitte", 80, 64, 0, 0, clNone, "", {clBlue, 0, fsBold}, 0},
  {Kind::Panel, "Pn_W", "Pn_Weiss_Mitte", 5, 8, 20, 55, kReadyColor, "", {}, 0},
  {Kind::Memo, "MM_Zeitvorgabe_weiss", "Pn_Weiss_Mitte", -120, -24, 167, 41, kMoveTimeWarning, "Weiss: Zeit pro Zug\nist überschritten!", {}, 0},
  {Kind::Label, "Label15", "Pn_Weiss_Mitte", 3, 80, 0, 0, clNone, "Restzeit :", {clBlue, 0, 0}, 0},
  {Kind::Label, "Lb_Restzeit_weiss_klein", "Pn_Weiss_Mitte", 80, 80, 0, 0, clNone, "", {clBlue, 0, fsBold}, 0},
  {Kind::Label, "Label21", "Pn_Weiss_Mitte", 2, 112, 0, 0, clNone, "Züge bisher: ", {clBlue, 0, 0}, 0},
  {Kind::Label, "Lb_Zuege_weiss", "Pn_Weiss_Mitte", 80, 112, 0, 0, clNone, "", {clBlue, 0, fsBold}, 0},
  {Kind::Label, "Label23", "Pn_Weiss_Mitte", 2, 96, 0, 0, clNone, "Gesamtzeit:", {clBlue, 0, 0}, 0},
  {Kind::Label, "Lb_akt_Gesamtzeit_PH_weiss_mitte", "Pn_Weiss_Mitte", 80, 96, 0, 0, clNone, "", {clBlue, 0, fsBold}, 0},
  {Kind::Label, "Lb_Zugzeit_weiss", "Pn_Weiss_Mitte", 3, 64, 0, 0, clNone, "Zugzeit :", {clBlue, 0, 0}, 0},

  // children of Pn_Schwarz_Mitte
  {Kind::Label, "Lb_G2", "Pn_Schwarz_Mitte", 30, 4, 0, 0, clNone, "Schwarz", {clBlack, 25, fsBold}, 0},
  {Kind::Label, "L_schw_ges2", "Pn_Schwarz_Mitte", 30, 29, 0, 0, clNone, "", {clGreen, 32, fsBold}, 0},
  {Kind::Label, "Lb_Spielzeit_aktuell_proZug_schwarz", "Pn_Schwarz_Mitte", 80, 67, 0, 0, clNone, "", {clGreen, 0, fsBold}, 0},
  {Kind::Panel, "Pn_S", "Pn_Schwarz_Mitte", 5, 11, 20, 55, kReadyColor, "", {}, 0},
  {Kind::Memo, "MM_Zeitvorgabe_schwarz", "Pn_Schwarz_Mitte", 120, 8, 167, 41, kMoveTimeWarning, "Schwarz: Zeit pro Zug\nist überschritten!\n", {}, 0},
  {Kind::Label, "Label16", "Pn_Schwarz_Mitte", 4, 83, 0, 0, clNone, "Restzeit :", {clBlue, 0, 0}, 0},
  {Kind::Label, "Lb_Restzeit_schwarz_klein", "Pn_Schwarz_Mitte", 80, 83, 0, 0, clNone, "", {clBlue, 0, fsBold}, 0},
  {Kind::Label, "Label22", "Pn_Schwarz_Mitte", 2, 115, 0, 0, clNone, "Züge bisher: ", {clBlue, 0, 0}, 0},
  {Kind::Label, "Lb_Zuege_schwarz", "Pn_Schwarz_Mitte", 80, 115, 0, 0, clNone, "", {clBlue, 0, fsBold}, 0},
  {Kind::Label, "Label24", "Pn_Schwarz_Mitte", 2, 99, 0, 0, clNone, "Gesamtzeit:", {clBlue, 0, 0}, 0},
  {Kind::Label, "Lb_akt_Gesamtzeit_PH_schwarz_mitte", "Pn_Schwarz_Mitte", 80, 99, 0, 0, clNone, "", {clBlue, 0, fsBold}, 0},
  {Kind::Label, "Lb_Zugzeit_schwarz", "Pn_Schwarz_Mitte", 3, 67, 0, 0, clNone, "Zugzeit :", {clBlue, 0, 0}, 0},

  // children of Pn_Vorgabe_Anzeige
  {Kind::Label, "Label4", "Pn_Vorgabe_Anzeige", 9, 73, 0, 0, clNone, "Inkrement         :", {clBlue, 0, 0}, 0},
  {Kind::Label, "Lb_PH_2", "Pn_Vorgabe_Anzeige", 160, 28, 0, 0, clNone, "Phase 2", {clNone, 0, fsUnderline}, 0},
  {Kind::Label, "Lb_PH_3", "Pn_Vorgabe_Anzeige", 210, 28, 0, 0, clNone, "Phase 3", {clNone, 0, fsUnderline}, 0},
  {Kind::Label, "Lb_Ink_Ph1", "Pn_Vorgabe_Anzeige", 110, 73, 0, 0, clNone, "", {}, 0},
  {Kind::Label, "Lb_Ink_Ph2", "Pn_Vorgabe_Anzeige", 160, 73, 0, 0, clNone, "", {}, 0},
  {Kind::Label, "Lb_Ink_Ph3", "Pn_Vorgabe_Anzeige", 210, 73, 0, 0, clNone, "", {}, 0},
  {Kind::Label, "Lb_PH_1", "Pn_Vorgabe_Anzeige", 110, 28, 0, 0, clNone, "Phase 1", {clNone, 0, fsUnderline}, 0},
  {Kind::Label, "Label25", "Pn_Vorgabe_Anzeige", 9, 58, 0, 0, clNone, "Zeit                     :", {clBlue, 0, 0}, 0},
  {Kind::Label, "Label26", "Pn_Vorgabe_Anzeige", 9, 43, 0, 0, clNone, "Züge                   :", {clBlue, 0, 0}, 0},
  {Kind::Label, "Lb_Zue_Ph1", "Pn_Vorgabe_Anzeige", 110, 43, 0, 0, clNone, "", {}, 0},
  {Kind::Label, "Lb_Zt_Ph1", "Pn_Vorgabe_Anzeige", 110, 58, 0, 0, clNone, "", {}, 0},
  {Kind::Label, "Lb_Zt_Ph2", "Pn_Vorgabe_Anzeige", 160, 58, 0, 0, clNone, "", {}, 0},
  {Kind::Label, "Lb_Zue_Ph2", "Pn_Vorgabe_Anzeige", 160, 43, 0, 0, clNone, "", {}, 0},
  {Kind::Label, "Lb_Zue_Ph3", "Pn_Vorgabe_Anzeige", 210, 43, 0, 0, clNone, "", {}, 0},
  {Kind::Label, "Lb_Zt_Ph3", "Pn_Vorgabe_Anzeige", 210, 58, 0, 0, clNone, "", {}, 0},
  {Kind::Label, "Label27", "Pn_Vorgabe_Anzeige", 9, 28, 0, 0, clNone, "Spielphase         :", {clBlue, 0, 0}, 0},
  {Kind::Label, "Lb_Spielphaseanzeige", "Pn_Vorgabe_Anzeige", 9, 7, 0, 0, clNone, "Züge in dieser Spielphase: ", {clNavy, 0, 0}, 0},
  {Kind::Label, "Lb_maxzug", "Pn_Vorgabe_Anzeige", 168, 7, 0, 0, clNone, "---", {clBlue, 0, fsBold}, 0},
  {Kind::Label, "Lb_ZeitproZug", "Pn_Vorgabe_Anzeige", 197, 7, 0, 0, clNone, "Zeit pro Zug:", {clNavy, 0, 0}, 0},
  {Kind::Label, "Label46", "Pn_Vorgabe_Anzeige", 9, 92, 0, 0, clNone, "Restzeitübernahme:", {clBlue, 0, 0}, 0},
  {Kind::Label, "Lb_R_Ph2", "Pn_Vorgabe_Anzeige", 160, 92, 0, 0, clNone, "", {}, 0},
  {Kind::Label, "Lb_R_Ph3", "Pn_Vorgabe_Anzeige", 210, 92, 0, 0, clNone, "", {}, 0},
  {Kind::Label, "Lb_ZeitproZug_Wert", "Pn_Vorgabe_Anzeige", 280, 7, 0, 0, clNone, "", {clBlue, 0, fsBold}, 0},
  {Kind::Panel, "Pn_Bronstein", "Pn_Vorgabe_Anzeige", 264, 47, 55, 49, kBronsteinIdle, "", {}, 0},
  {Kind::Label, "Lb_PH_4", "Pn_Vorgabe_Anzeige", 264, 28, 0, 0, kBronsteinIdle, "Bronstein", {clNone, 0, fsUnderline}, 0},
  {Kind::Panel, "Pn_Sanduhr", "Pn_Vorgabe_Anzeige", 312, 24, 339, 114, kTitleGreen, "", {}, 0},

  // children of Pn_Bronstein
  {Kind::Label, "Lb_Bronstein_Zeit", "Pn_Bronstein", 10, 8, 0, 0, clNone, "", {}, 0},
  {Kind::Label, "Lb_Bronstein_zaehlen", "Pn_Bronstein", 10, 24, 0, 0, clNone, "0", {clNone, 0, fsBold}, 0},

  // children of Pn_Sanduhr
  {Kind::Label, "Label47", "Pn_Sanduhr", 14, 16, 0, 0, clNone, "\"Sanduhr-Modus\"", {clBlue, 17, fsBold}, 0},
  {Kind::Label, "Label48", "Pn_Sanduhr", 18, 48, 0, 0, clNone, "Größe des Zeitcontainers:", {clBlue, 15, fsBold}, 0},
  {Kind::Label, "Lb_Anzeige_Containergroesse", "Pn_Sanduhr", 216, 48, 0, 0, clNone, "", {clBlue, 15, fsBold}, 0},
  {Kind::Label, "Label55", "Pn_Sanduhr", 268, 48, 0, 0, clNone, "Min.", {clBlue, 15, fsBold}, 0},
  {Kind::Label, "Label20", "Pn_Sanduhr", 18, 71, 0, 0, clNone, "Wenn Sie eine \"Bronstein-Pause\" eingegeben haben,", {clBlue, 0, 0}, 0},
  {Kind::Label, "Label28", "Pn_Sanduhr", 18, 88, 0, 0, clNone, "dann gilt diese auch hier im \"Sanduhr-Modus\"", {clBlue, 0, 0}, 0},

  // children of Pn_buttns
  {Kind::Button, "BtStart", "Pn_buttns", 8, 3, 324, 29, clNone, "Start", {clBlue, 0, fsBold}, NoTabStop},
  {Kind::Button, "Bt_Neues_Spiel", "Pn_buttns", 8, 34, 104, 20, clNone, "Neues Spiel   [N]", {}, NoTabStop},
  {Kind::Button, "Bt_Pause", "Pn_buttns", 120, 32, 64, 20, clNone, "Pause  [P]", {}, NoTabStop},
  {Kind::Button, "Bt_Ende", "Pn_buttns", 240, 34, 92, 20, clNone, "Ende [Escape]", {}, NoTabStop},
  {Kind::Label, "Lb_Bre", "Pn_buttns", 176, 62, 0, 0, clNone, "shaped by Brenntaler  V:0.9.8_bp", {clBlue, 9, 0}, 0},
  {Kind::Button, "Bt_Screen", "Pn_buttns", 120, 56, 48, 20, clNone, "[TAB]", {}, 0},
  {Kind::Button, "Bt_Zeitvorgaben", "Pn_buttns", 8, 56, 104, 20, clNone, "Zeitvorgaben [Z]", {}, 0},
  {Kind::Button, "Bt_Info", "Pn_buttns", 200, 34, 37, 20, clNone, "Info", {}, NoTabStop},
  {Kind::Panel, "Pn_Pause", "Pn_buttns", 184, 32, 12, 20, kRunningColor, "", {}, 0},

  // children of Pn_ZugRuecknahme
  {Kind::Button, "Bt_Info_Ende1", "Pn_ZugRuecknahme", 168, 306, 120, 25, clNone, "Abbrechen", {}, 0},
  {Kind::Edit, "Ed_Rue", "Pn_ZugRuecknahme", 8, 376, 327, 17, clNone, "Ed_Rue", {clNone, 9, 0}, NeverOffered},
  {Kind::ListBox, "ListBx", "Pn_ZugRuecknahme", 8, 408, 340, 112, clNone, "", {clNone, 9, 0}, NeverOffered},
  {Kind::ListBox, "ListBo", "Pn_ZugRuecknahme", 16, 77, 319, 218, fromRgb(0xE8E893), "", {clNone, 0, fsFixedPitch}, 0},
  {Kind::Button, "Bt_Spiel_zuruecksetzen", "Pn_ZugRuecknahme", 18, 306, 131, 25, clNone, "Spiel zurücksetzen", {}, 0},
  {Kind::Label, "Label18", "Pn_ZugRuecknahme", 16, 8, 0, 0, clNone, "Zugrücknahme:", {clRed, 22, fsBold}, 0},
  {Kind::Label, "Label19", "Pn_ZugRuecknahme", 16, 40, 0, 0, clNone, "Bitte den gewünschten Spielstand anwählen", {clYellow, 0, 0}, 0},

  // children of Pn_WeissBig_oben
  {Kind::Label, "L_weiss_ges1", "Pn_WeissBig_oben", 15, 8, 184, 58, clNone, "", {clBlue, 27, fsBold}, Fill},
  {Kind::Label, "Lb_Bron_Pause1", "Pn_WeissBig_oben", 8, 64, 0, 0, clNone, "\"Bronstein-Pause !\"", {clRed, 0, fsBold}, 0},

  // children of Pn_SchwarzBig_oben
  {Kind::Label, "L_schwa_ges1", "Pn_SchwarzBig_oben", 15, 8, 184, 58, clNone, "", {clBlack, 26, fsBold}, Fill},
  {Kind::Label, "Lb_Bron_Pause2", "Pn_SchwarzBig_oben", 8, 64, 0, 0, clNone, "\"Bronstein-Pause !\"", {clRed, 0, fsBold}, 0},

  // children of Pn_WeissBig_unten
  {Kind::Label, "Lb_Rest_weiss_gross", "Pn_WeissBig_unten", 40, 32, 184, 35, clNone, "", {clRed, 23, fsBold}, Fill},
  {Kind::Label, "Label33", "Pn_WeissBig_unten", 8, 14, 0, 0, clNone, "Restzeit:", {clRed, 15, fsBold}, 0},
  {Kind::Label, "Lb_akt_Gesamtzeit_PH_weiss_links", "Pn_WeissBig_unten", 130, 8, 89, 15, clNone, "", {clGreen, 12, fsBold}, Fill},
  {Kind::Label, "Lb_Inkrprozug_weiss", "Pn_WeissBig_unten", 8, 66, 0, 0, clNone, "", {clBlue, 0, 0}, 0},
  {Kind::Label, "Lb_Inkr_Anz_weiss", "Pn_WeissBig_unten", 106, 66, 0, 0, clNone, "----", {clBlue, 0, 0}, 0},

  // children of Pn_SchwarzBig_unten
  {Kind::Label, "Lb_Rest_schwarz_gross", "Pn_SchwarzBig_unten", 40, 32, 184, 35, clNone, "", {clRed, 26, fsBold}, Fill},
  {Kind::Label, "Label34", "Pn_SchwarzBig_unten", 8, 14, 0, 0, clNone, "Restzeit:", {clRed, 15, fsBold}, 0},
  {Kind::Label, "Lb_akt_Gesamtzeit_PH_schwarz_rechts", "Pn_SchwarzBig_unten", 130, 8, 86, 15, clNone, "", {clGreen, 11, fsBold}, Fill},
  {Kind::Label, "Lb_Inkrprozug_schwarz", "Pn_SchwarzBig_unten", 8, 66, 0, 0, clNone, "", {clBlue, 0, 0}, 0},
  {Kind::Label, "Lb_Inkr_Anz_schwarz", "Pn_SchwarzBig_unten", 106, 66, 0, 0, clNone, "----", {clBlue, 0, 0}, 0},

  // children of Pn_Info
  {Kind::Memo, "Mm_Info", "Pn_Info", 8, 8, 336, 424, fromRgb(0xA8D8A8), kInfoText, {}, 0},
  {Kind::Button, "Bt_Info_Ende", "Pn_Info", 232, 392, 75, 25, clNone, "Schließen", {}, 0},

  // children of Lb_Vorgabe1
  {Kind::Panel, "Panel2", "Lb_Vorgabe1", 8, 48, 264, 112, clMedGray, "", {}, 0},
  {Kind::Label, "Label2", "Lb_Vorgabe1", 64, 16, 0, 0, clNone, "Einstellung der Warnstufen für \"Zugwacht\"", {clBlue, 20, fsBold}, 0},
  {Kind::Panel, "Panel3", "Lb_Vorgabe1", 8, 168, 264, 128, clMedGray, "", {}, 0},
  {Kind::Panel, "Panel4", "Lb_Vorgabe1", 8, 304, 264, 136, clMedGray, "", {}, 0},
  {Kind::Panel, "PN_Programmtests", "Lb_Vorgabe1", 8, 584, 619, 120, clMedGray, "", {}, 0},
  {Kind::Panel, "Pn_Spielvorgaben1", "Lb_Vorgabe1", 280, 72, 347, 79, clMedGray, "", {}, 0},
  {Kind::Panel, "Pn_Spielvorgaben2", "Lb_Vorgabe1", 280, 352, 347, 144, clMedGray, "", {}, 0},
  {Kind::Panel, "Pn_Spielvorgaben3", "Lb_Vorgabe1", 280, 160, 347, 184, clMedGray, "", {}, 0},
  {Kind::Panel, "Pn_Rahmen_Warnstufen_Ende", "Lb_Vorgabe1", 280, 528, 347, 50, kReadyColor, "Pn_Rahmen_Warnstufen_Ende", {}, 0},
  {Kind::Panel, "Panel7", "Lb_Vorgabe1", 8, 450, 264, 128, clMedGray, "", {}, 0},
  {Kind::Label, "Label56", "Lb_Vorgabe1", 280, 120, 0, 0, clNone, "", {clBlue, 0, fsBold}, 0},
  {Kind::Label, "Label57", "Lb_Vorgabe1", 280, 52, 0, 0, clNone, "Vorbereitete Spielmodi:", {clBlue, 0, fsBold}, 0},
  {Kind::Label, "Label29", "Lb_Vorgabe1", 280, 504, 0, 0, clNone, "Alle Parameter der Vorgaben sind einzeln modifizierbar", {clBlue, 0, 0}, 0},

  // children of Panel2
  {Kind::Edit, "Ed_Zuege__Vorgabe_Ph_1", "Panel2", 10, 32, 55, 21, clYellow, "40", {clBlue, 0, fsBold}, NoTabStop},
  {Kind::Edit, "Ed_Inkrement_Ph_1", "Panel2", 10, 85, 55, 21, clYellow, "00:00", {clBlue, 0, fsBold}, NoTabStop},
  {Kind::Label, "Label6", "Panel2", 80, 38, 0, 0, clNone, "Züge der Spielphase 1", {}, 0},
  {Kind::Label, "Label9", "Panel2", 80, 64, 0, 0, clNone, "vorgegebene Zeit", {}, 0},
  {Kind::Label, "Label12", "Panel2", 80, 91, 0, 0, clNone, "Inkrement in Sekunden", {}, 0},
  {Kind::Label, "Label1", "Panel2", 8, 8, 0, 0, clNone, "Einstellungen für die Spielphase 1", {clBlue, 0, fsBold}, 0},
  {Kind::Edit, "Ed_Zeit_erlaubt_Ph1", "Panel2", 10, 58, 55, 21, clYellow, "30:00", {clBlue, 0, fsBold}, NoTabStop},

  // children of Panel3
  {Kind::Edit, "Ed_Zuege_Vorgabe_Ph_2", "Panel3", 10, 48, 55, 21, clYellow, "20", {clBlue, 0, fsBold}, NoTabStop},
  {Kind::Edit, "Ed_Inkrement_Ph_2", "Panel3", 10, 101, 55, 21, clYellow, "00:00", {clBlue, 0, fsBold}, NoTabStop},
  {Kind::Label, "Label7", "Panel3", 80, 54, 0, 0, clNone, "Züge der Spielphase 2", {}, 0},
  {Kind::Label, "Label10", "Panel3", 80, 81, 0, 0, clNone, "vorgegebene Zeit", {}, 0},
  {Kind::Label, "Label13", "Panel3", 80, 107, 0, 0, clNone, "Inkrement in Sekunden", {}, 0},
  {Kind::Label, "Label5", "Panel3", 8, 8, 0, 0, clNone, "Einstellungen für die Spielphase 2", {clBlue, 0, fsBold}, 0},
  {Kind::CheckBox, "Chk_Dat_Ph1", "Panel3", 8, 21, 249, 26, clNone, "Übernahme der Restzeiten von Phase 1", {}, NoTabStop},
  {Kind::Edit, "Ed_Zeit_erlaubt_Ph2", "Panel3", 10, 75, 55, 21, clYellow, "5:00", {clBlue, 0, fsBold}, NoTabStop},

  // children of Panel4
  {Kind::Edit, "Ed_Zuege_Vorgabe_Ph_3", "Panel4", 10, 48, 55, 21, clYellow, "999", {clBlue, 0, fsBold}, NoTabStop},
  {Kind::Edit, "Ed_Inkrement_Ph_3", "Panel4", 10, 101, 55, 21, clYellow, "00:00", {clBlue, 0, fsBold}, NoTabStop},
  {Kind::Label, "Label8", "Panel4", 80, 54, 0, 0, clNone, "Züge der Spielphase 3", {}, 0},
  {Kind::Label, "Label11", "Panel4", 80, 80, 0, 0, clNone, "vorgegebene Zeit", {}, 0},
  {Kind::Label, "Label14", "Panel4", 80, 107, 0, 0, clNone, "Inkrement in Sekunden", {}, 0},
  {Kind::Label, "Label17", "Panel4", 8, 8, 0, 0, clNone, "Einstellungen für die Spielphase 3", {clBlue, 0, fsBold}, 0},
  {Kind::CheckBox, "Chk_Dat_Ph2", "Panel4", 8, 21, 249, 26, clNone, "Übernahme der Restzeiten von Phase 2", {}, NoTabStop},
  {Kind::Edit, "Ed_Zeit_erlaubt_Ph3", "Panel4", 10, 75, 55, 21, clYellow, "5:00", {clBlue, 0, fsBold}, NoTabStop},

  // children of Panel7
  {Kind::Label, "Label3", "Panel7", 8, 8, 0, 0, clNone, "Weitere Spielmodi und Einstellungen", {clBlue, 0, fsBold}, 0},
  {Kind::Edit, "Ed_Zeit__pro_Einzelzug_vorgegeben", "Panel7", 8, 28, 55, 21, clYellow, "4:00", {clBlue, 0, fsBold}, NoTabStop},
  {Kind::Label, "Label49", "Panel7", 80, 34, 0, 0, clNone, "Einzelzug: Zeitvorgabe", {}, 0},
  {Kind::Label, "Label50", "Panel7", 80, 91, 0, 0, clNone, "\"Sanduhr\" - Zeitkontingent", {}, 0},
  {Kind::Edit, "Ed_Bronstein__Zeitvorgabe", "Panel7", 8, 56, 55, 21, clYellow, "0:00", {clBlue, 0, fsBold}, NoTabStop},
  {Kind::Label, "Label51", "Panel7", 80, 62, 0, 0, clNone, "Bronstein-Bedenkzeit", {}, 0},
  {Kind::Edit, "Ed_Sanduhr__Zeitvorgabe", "Panel7", 8, 85, 55, 21, fromRgb(0xFFBF36), "0:00", {clBlue, 0, fsBold}, NoTabStop},
  {Kind::Label, "Label53", "Panel7", 8, 107, 0, 0, clNone, "(Eingabe > 0 startet den Sanduhr-Modus))", {clMaroon, 0, 0}, 0},

  // children of PN_Programmtests
  {Kind::Memo, "Memo2", "PN_Programmtests", 8, 8, 600, 104, fromRgb(0xC8AEAE), kHelpText, {}, ReadOnly},

  // ready-made time controls: a "*" button and its label per row, top to bottom in each box
  // children of Pn_Spielvorgaben1
  {Kind::Button, "Bt_Zugzeit_2Min", "Pn_Spielvorgaben1", 8, 13, 24, 15, clNone, "*", {}, 0},
  {Kind::Label, "Label42", "Pn_Spielvorgaben1", 40, 13, 0, 0, clNone, "2 Minuten / pro Zug (keine sonstigen Änderungen)", {}, 0},
  {Kind::Button, "Bt_Zugzeit_5Min", "Pn_Spielvorgaben1", 8, 34, 24, 15, clNone, "*", {}, 0},
  {Kind::Label, "Label43", "Pn_Spielvorgaben1", 40, 34, 0, 0, clNone, "5 Minuten / pro Zug  (keine sonstigen Änderungen)", {}, 0},
  {Kind::Button, "Bt_ohne_Zeitdruck", "Pn_Spielvorgaben1", 8, 57, 24, 15, clNone, "*", {}, 0},
  {Kind::Label, "Label44", "Pn_Spielvorgaben1", 40, 57, 0, 0, clNone, "Spiel ohne Zeitlimit  -- 5 Min/Zug", {}, 0},
  // children of Pn_Spielvorgaben3
  {Kind::Button, "Bt_Fischer_lang", "Pn_Spielvorgaben3", 8, 18, 24, 15, clNone, "*", {}, 0},
  {Kind::Label, "Label30", "Pn_Spielvorgaben3", 40, 18, 0, 0, clNone, "40:100 - 20:50 - 15:x  Inkrement: 30 \"Fischer lang\"", {}, 0},
  {Kind::Button, "Bt_Fischer_neu", "Pn_Spielvorgaben3", 8, 37, 24, 15, clNone, "*", {}, 0},
  {Kind::Label, "Label31", "Pn_Spielvorgaben3", 40, 37, 0, 0, clNone, "40:100 - x:50  Inkrement:30   \"Fischer neu\"", {}, 0},
  {Kind::Button, "Bt_90_plus15", "Pn_Spielvorgaben3", 8, 57, 24, 15, clNone, "*", {}, 0},
  {Kind::Label, "Label35", "Pn_Spielvorgaben3", 40, 57, 0, 0, clNone, "40:90 - x:15  Inkrement: 30", {}, 0},
  {Kind::Button, "Bt_100_plus30", "Pn_Spielvorgaben3", 8, 77, 24, 15, clNone, "*", {}, 0},
  {Kind::Label, "Label32", "Pn_Spielvorgaben3", 40, 77, 0, 0, clNone, "40:100 - x:30  Inkrement: 30", {}, 0},
  {Kind::Button, "Bt_120_60_30", "Pn_Spielvorgaben3", 8, 97, 24, 15, clNone, "*", {}, 0},
  {Kind::Label, "Label36", "Pn_Spielvorgaben3", 40, 97, 0, 0, clNone, "40:120 - x:60 -  x:30", {}, 0},
  {Kind::Button, "Bt_120_60_30_15Sek", "Pn_Spielvorgaben3", 8, 115, 24, 15, clNone, "*", {}, 0},
  {Kind::Label, "Label37", "Pn_Spielvorgaben3", 40, 117, 0, 0, clNone, "40:120 - x:60 -  x:15 Inkrement:30", {}, 0},
  {Kind::Button, "Bt_Vorgabe7", "Pn_Spielvorgaben3", 8, 137, 24, 15, clNone, "*", {}, 0},
  {Kind::Label, "Label38", "Pn_Spielvorgaben3", 40, 137, 0, 0, clNone, "x:90  Inkrement: 30", {}, 0},
  {Kind::Button, "Bt_Fischer_kurz", "Pn_Spielvorgaben3", 8, 157, 24, 15, clNone, "*", {}, 0},
  {Kind::Label, "Label39", "Pn_Spielvorgaben3", 40, 157, 0, 0, clNone, "40:90 - x:30  Inkrement:30  \"Fischer kurz\"", {}, 0},
  // children of Pn_Spielvorgaben2
  {Kind::Button, "Bt_Blitz_3", "Pn_Spielvorgaben2", 8, 8, 24, 15, clNone, "*", {}, 0},
  {Kind::Label, "Label40", "Pn_Spielvorgaben2", 40, 8, 0, 0, clNone, "Blitzschach: 3Min a 4 Sek", {}, 0},
  {Kind::Button, "Bt_Blitz_25", "Pn_Spielvorgaben2", 8, 26, 24, 15, clNone, "*", {}, 0},
  {Kind::Label, "Label41", "Pn_Spielvorgaben2", 40, 26, 0, 0, clNone, "Schnellschach  30Min", {}, 0},
  {Kind::Button, "Bt_Zuege_sonst", "Pn_Spielvorgaben2", 8, 44, 24, 15, clNone, "*", {}, 0},
  {Kind::Label, "Label52", "Pn_Spielvorgaben2", 40, 44, 0, 0, clNone, "Schnellschach  30Min  + Inkrement   20 Sekunden", {}, 0},
  {Kind::Button, "Bt_Bronstein", "Pn_Spielvorgaben2", 8, 72, 24, 15, clNone, "*", {}, 0},
  {Kind::Label, "Label45", "Pn_Spielvorgaben2", 40, 72, 0, 0, clNone, "Bronstein: 30Min + 1 Min", {}, 0},
  {Kind::Button, "Bt_Sanduhr_Vorgabe", "Pn_Spielvorgaben2", 8, 96, 24, 15, clNone, "*", {}, 0},
  {Kind::Label, "Label54", "Pn_Spielvorgaben2", 40, 96, 0, 0, clNone, "Sanduhr-Modus 15Min ", {}, 0},
  {Kind::Button, "Bt_Sanduhr_und_Bronstein", "Pn_Spielvorgaben2", 8, 113, 24, 15, clNone, "*", {}, 0},
  {Kind::Label, "Label58", "Pn_Spielvorgaben2", 40, 113, 0, 0, clNone, "Sanduhr-Modus 15Min + 2 Min \"Bronstein\" ", {}, 0},

  // children of Pn_Rahmen_Warnstufen_Ende
  {Kind::Button, "Bt_Zeitvorgaben_Ende", "Pn_Rahmen_Warnstufen_Ende", 4, 4, 337, 42, clNone, "Daten übernehmen und Seite schließen", {}, 0},
};
// clang-format on

// Texts that more than one component shows.
constexpr const char kBronsteinHint[] =
    "Bronstein-Modus:\n"
    "Jeder Spieler erhält zu Beginn eines jeden seiner Züge\n"
    "ein vorgegebenes Zeitkontingent bevor die eigentliche\n"
    "Bedenkzeit anläuft.";

// Shared by the increment fields of all three phases, so one edit changes the text in three
// places. The adjacent literals join into one string, so each line needs its own \n, and the lone
// "\n" gives the blank line before the note. By the rule the note states, an entry of 30 means
// thirty seconds and 1:30 means one minute and thirty. The same input rule is also written out in
// kHelpText, in ZW_PHASE_TIME_HINT and in the rows for the single-move, Bronstein and hourglass
// fields, and the first sentence is repeated in the Label4 row. A change of wording has to reach
// those copies too.
constexpr const char kIncrementHint[] =
    "Jeder Zug erhöht die vorgegebene Spielzeit eines\n"
    "Spielers  (\"Fischer-Modus\")\n"
    "\n"
    "Wichtig: Eingaben ohne Doppelpunkt werden als\n"
    "Sekunden interpretiert; alles was vor einem Doppelpunkt\n"
    "steht, als Minuten!!";

// The phase-time fields keep a hint text that differs only in the phase's ordinal.
#define ZW_PHASE_TIME_HINT(ordinal)                           \
  "Jedes Spiel kann in drei Phasen unterteilt werden.\n"      \
  "Die Eingabe hier ist die \"erlaubte\" und vorgegebene\n"   \
  "Zeit für die " ordinal                                     \
  " Spielphase.\n"                                            \
  "\n"                                                        \
  "Wichtig: Eingaben ohne Doppelpunkt werden als\n"           \
  "Sekunden interpretiert; alles was vor einem Doppelpunkt\n" \
  "steht, als Minuten!!"

// Rows are tied to components by name alone, so each name must match one in kRows exactly, down to
// the double underscore in Ed_Bronstein__Zeitvorgabe. The order here need not follow kRows: the
// phase-time fields come last although their panels precede the Bronstein field there. Those three
// rows are also the only ones whose last value is false. Their texts come from the macro, which
// splices the ordinal in by joining literals: "zweite" yields "Zeit für die zweite Spielphase."
// The argument must therefore be a string literal, not a variable. Pn_Bronstein and its heading
// Lb_PH_4 share one text, so both explain the mode alike.
constexpr HintRow kHints[] = {
    {"Bt_wechsel",
     "Beim Seitenwechsel einer Partie können Sie\n"
     "auch auf dem Bildschirm die \"Seiten wechseln\"\n"
     "\n"
     "Hotkey ist die [W]-Taste.",
     true},
    {"Bt_Zugruecknahme",
     "Hier können Sie die Zählung der Züge zurückstellen.\n"
     "Z.B. sinnvoll und notwendig bei einem versehentlichen\n"
     "Drücken der Leertaste\n"
     "\n"
     "Hotkey ist die [R]-Taste.",
     true},
    {"Label4",
     "Jeder Zug erhöht die vorgegebene Spielzeit eines\n"
     "Spielers  (\"Fischer-Modus\")",
     true},
    {"Pn_Bronstein", kBronsteinHint, true},
    {"Lb_PH_4", kBronsteinHint, true},
    {"Pn_Sanduhr",
     "Beim Sanduhr Modus wird eine feste Spielzeit vorgegeben.\n"
     "\n"
     "Die Bedenkzeit wird dabei dem aktiv am Zug befindlichen\n"
     "Spieler abgezogen, dem anderen Spieler gut geschrieben.\n"
     "... wie eine Sanduhr, die nach jedem Zug umgedreht wird.\n"
     "\n"
     "Die zusätzliche Eingabe einer \"Bronstein-Pause\" in den\n"
     "Voreinstellungen wirkt sich auch auf den \"Sanduhr-Modus\"\n"
     "aus,  wodurch sich ein interessanter Spielmodus ergibt!",
     true},
    {"BtStart",
     "Beenden Sie hier Ihren Zug. Die Schachuhr läuft dann für den Mitspieler.\n"
     "Starten Sie hier auch ein neues Spiel.\n"
     "Sie können dies auch mit der [Leertaste] oder der [Return-Taste] tun.\n"
     "Grundsätzlich ist es sowieso einfacher, \"Zugwacht\" mit der Tastatur\n"
     "zu steuern.\n"
     "\n"
     "Für den Zugwechsel gilt aber eine kleine Ausnahme:\n"
     "Wenn Sie im Vollbildmodus [TAB](!) den Mauszeiger auf die große leere\n"
     "Fläche legen, dann können Sie den Zugwechsel auch mit der linken oder\n"
     "auch rechten Maustaste anstoßen. \n"
     "In der Hektik einer Partie vielleicht recht nützlich! Und Sie legen den\n"
     "Schalter (=Maus) an den Platz Ihres Tisches, den Sie für am  besten halten.\n"
     "\n"
     "Tip: Die meisten Programmfunktionen können Sie am einfachsten mit\n"
     "der Tastatur steuern. Den Befehl dazu finden Sie in [eckigen Klammern] \n"
     "\n"
     "Hotkey ist die [LERR]- oder [ENTER]-Taste.",
     true},
    {"Bt_Neues_Spiel",
     "Starten Sie hier - nach einer Sicherheitsabfrage - \n"
     "eine neue Partie.\n"
     "Vor einer neuen Partie haben Sie auch die Möglichkeit,\n"
     "verschiedene Warnstufen und Spielmodi einzustellen.\n"
     "\n"
     "Hotkey ist die [N]-Taste.",
     true},
    {"Bt_Pause",
     "Spielpause!\n"
     "\n"
     "Hotkey ist die [P]-Taste.",
     true},
    {"Bt_Ende",
     "Beendigung des Programms \"Zugwacht\"\n"
     "(nach einer Sicherheitsabfrage)\n"
     "\n"
     "Hotkey ist die [ESCAPE]-Taste.",
     true},
    {"Bt_Screen",
     "Hier können Sie zwischen einer großen und\n"
     "bildschirmfüllenden Ansicht zu einer kleinen\n"
     "Ansicht wechseln.\n"
     "\n"
     "Hotkey ist die [TAB]-Taste.",
     true},
    {"Bt_Zeitvorgaben",
     "Hier können Sie verschiedene Warnstufen und \n"
     "Spielmodi einstellen.\n"
     "Beachten Sie bitte auch die Möglichkeit,\n"
     "\"vorgefertigte\" Spielmodi anzuwählen!",
     true},
    {"Bt_Info", "Kleine Info über \"Zugwacht\"", true},
    {"Ed_Inkrement_Ph_1", kIncrementHint, true},
    {"Ed_Inkrement_Ph_2", kIncrementHint, true},
    {"Ed_Inkrement_Ph_3", kIncrementHint, true},
    {"Ed_Zeit__pro_Einzelzug_vorgegeben",
     "Einzelzug-Zeitvorgabe:\n"
     "Sie können jedem Spieler eine gewisse Bedenkzeit\n"
     "pro Zug zuweisen (optional).\n"
     "\n"
     "Wichtig: Eingaben ohne Doppelpunkt werden als\n"
     "Sekunden interpretiert; alles was vor einem Doppelpunkt\n"
     "steht, als Minuten!!",
     true},
    {"Ed_Bronstein__Zeitvorgabe",
     "Bronstein-Modus:\n"
     "Jeder Spieler erhält zu Beginn eines jeden seiner Züge\n"
     "ein vorgegebenes Zeitkontingent bevor die eigentliche\n"
     "Bedenkzeit anläuft.\n"
     "\n"
     "Diese Eingabe ist auch im \"Sanduhr-Modus\" wirksam,\n"
     "wodurch sich ein interessanter Spielmodus ergibt!\n"
     "\n"
     "Wichtig: Eingaben ohne Doppelpunkt werden als\n"
     "Sekunden interpretiert; alles was vor einem Doppelpunkt\n"
     "steht, als Minuten!!",
     true},
    {"Ed_Sanduhr__Zeitvorgabe",
     "Eine Zeiteingabe > 0 Sekunden aktiviert den\n"
     "\"Sanduhr\"-Spielmodus.\n"
     "\n"
     "Dabei wird eine feste Spielzeit vorgegeben.\n"
     "Die Bedenkzeit wird dabei dem aktiv am Zug befindlichen\n"
     "Spieler abgezogen, dem anderen Spieler gut geschrieben.\n"
     "... wie eine Sanduhr, die nach jedem Zug umgedreht wird.\n"
     "Ein sehr interessanter Spielmodus!\n"
     "\n"
     "Wichtig: Eingaben ohne Doppelpunkt werden als\n"
     "Sekunden interpretiert; alles was vor einem Doppelpunkt\n"
     "steht, als Minuten!!",
     true},
    {"Ed_Zeit_erlaubt_Ph1", ZW_PHASE_TIME_HINT("erste"), false},
    {"Ed_Zeit_erlaubt_Ph2", ZW_PHASE_TIME_HINT("zweite"), false},
    {"Ed_Zeit_erlaubt_Ph3", ZW_PHASE_TIME_HINT("dritte"), false},
};

#undef ZW_PHASE_TIME_HINT

// clang-format off
constexpr TimerRow kTimers[] = {
    {"Time_gesamt", true, 1000},
    {"Timer_rot_Zugpause", true, 5000},
    {"Timer_zug", true, 1000},
    {"Timer_Zugfolge", false, 1050},
    {"Timer_Bronstein", false, 1000},
};
// clang-format on

}  // namespace

// The header's extern declaration gives this constant external linkage; without that include, a
// const at namespace scope would stay local to this source and form2.cpp could not link to it. The
// span owns nothing and takes its length from the static array, so a new row needs no count
// changed. Keep each parent's row ahead of its children: Pn_Haupt comes before Pn_gelb, which
// comes before Pn_Weiss_Mitte, and the top level names Form2, the object name the constructor sets
// before building. bindComponents looks components up by these names, so a renamed row needs the
// same change in ZW_FORM2_COMPONENTS, in its children's parent entries and in kHints.
const std::span<const ComponentRow> kForm2Rows{kRows};
// Handed to buildComposition in the same call as the component rows, so names in both tables have
// to agree by the time the window is built. Hints stand in a table of their own because few
// components have one, and the long texts would otherwise break up the one-line layout of kRows.
// To give another component a hint, add a row to kHints; the span picks up the new length by
// itself. The view stays valid for the whole run, since the array and the string literals it
// refers to have static storage.
const std::span<const HintRow> kForm2Hints{kHints};
// The TForm2 constructor walks this span and calls buildTimer for each row after the components
// are built and before bindComponents runs. That order matters: timers are not in the name table
// buildComposition returns, so bindComponents finds each with findChild among the window's direct
// children, and the lookup would come back null if the timer did not exist yet. A new timer needs
// a row in kTimers, an entry of the same name in ZW_FORM2_TIMERS and an OnTimer assignment in
// bindHandlers, as each of the present ones has.
const std::span<const TimerRow> kForm2Timers{kTimers};
