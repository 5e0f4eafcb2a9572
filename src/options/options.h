// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <iterator>

// What a player may switch on beyond the clock itself. Every option is off unless the player
// switched it on in the options dialog; without an options file the clock is the plain one.
struct Options {
  bool grosseUhren = false;
  bool seitentasten = false;
  bool toene = false;
  bool zeitvorgabeMerken = false;
  bool korrektur = false;
  bool partieSichern = false;
  bool verlauf = false;
  bool zeitJeSpieler = false;

  bool operator==(const Options&) const = default;
};

// One option as the dialog shows it and the options file keeps it (texts in UTF-8).
struct OptionRow {
  const char* objectName;   // the dialog's check box
  const char* text;         // the check box's caption
  const char* explanation;  // one line beneath it
  const char* key;          // its key in the options file
  bool Options::*member;
};

// Every option, in the order of the dialog. A new option is one more row here.
inline constexpr OptionRow kOptionRows[] = {
    {"Chk_Grosse_Uhren", "Große Uhren",
     "Die Uhren neben dem Zifferblatt füllen in der Vollbildansicht den freien Platz.",
     "GrosseUhren", &Options::grosseUhren},
    {"Chk_Seitentasten", "Eine Taste für jede Seite",
     "Nur wer am Zug ist, beendet ihn: Umschalt/Strg links oder rechts, oder seine Fensterhälfte.",
     "Seitentasten", &Options::seitentasten},
    {"Chk_Toene", "Töne bei knapper Zeit und Zeitablauf",
     "Ein Ton, wenn die Restzeit knapp wird, ein anderer, wenn sie abgelaufen ist.", "Toene",
     &Options::toene},
    {"Chk_Zeitvorgabe_merken", "Zeitvorgabe für den nächsten Start merken",
     "Das Programm startet das nächste Mal mit der zuletzt eingestellten Zeitvorgabe.",
     "ZeitvorgabeMerken", &Options::zeitvorgabeMerken},
    {"Chk_Korrektur", "Korrektur durch den Schiedsrichter in der Pause [K]",
     "In einer Pause stellt K beide Restzeiten und die Zugnummer neu, etwa +2:00 nach einem "
     "regelwidrigen Zug.",
     "Korrektur", &Options::korrektur},
    {"Chk_Partie_sichern", "Laufende Partie sichern und nach einem Absturz fortsetzen",
     "Jeder Zug wird sofort gespeichert; nach einem Absturz bietet der nächste Start die Partie "
     "an.",
     "PartieSichern", &Options::partieSichern},
    {"Chk_Verlauf", "Verlauf der Bedenkzeit nach der Partie [V]",
     "V zeigt, solange keine Uhr läuft, Zeit und Restzeit jedes Zuges; als CSV oder in die PGN "
     "der Partie.",
     "Verlauf", &Options::verlauf},
    {"Chk_Zeit_je_Spieler", "Eigene Zeitvorgabe für Schwarz (Vorgabepartie)",
     "Die Zeitvorgaben [Z] erhalten Felder für Zeit und Inkrement von Schwarz, etwa 5 gegen 30 "
     "Minuten.",
     "ZeitJeSpieler", &Options::zeitJeSpieler},
};

inline constexpr std::size_t kOptionCount = std::size(kOptionRows);
