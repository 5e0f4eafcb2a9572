// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "core/settings_table.h"
#include "core/spielstand.h"

// Black's phase times and increments, in the order of kSchwarzSettings.
using SchwarzWerte = std::array<std::int32_t, kSchwarzFieldCount>;

// A time control: the twelve settings in the order of the settings fields, the carry-over of
// remaining time into phases 2 and 3, and Black's own times and increments where a game gives
// odds. The one form of a time control: the presets, the control remembered across starts and
// the journal all use it, and the window writes it into its fields through one routine.
struct Zeitvorgabe {
  std::array<std::int32_t, kSettingsFieldCount> werte{};
  bool uebertragPh2 = false;
  bool uebertragPh3 = false;
  // Black's values where they differ from White's; none where Black plays White's control, so
  // that a control has one form only. Set through setSchwarz.
  std::optional<SchwarzWerte> schwarz;
  bool operator==(const Zeitvorgabe&) const = default;
};

// White's values in the places of Black's.
SchwarzWerte weissWerte(const Zeitvorgabe& z);
// The values Black plays with: its own, or White's.
SchwarzWerte schwarzWerte(const Zeitvorgabe& z);
// Gives Black these values; where they are White's, Black keeps none of its own.
void setSchwarz(Zeitvorgabe& z, const SchwarzWerte& werte);

// The twelve settings of the game state with the carry-overs of the check boxes: the control
// as both sides play it where Black has none of its own.
Zeitvorgabe zeitvorgabeOf(const Spielstand& s, bool uebertragPh2, bool uebertragPh3);

// True for the settings that are move counts, false for those that are times.
bool isMoveCountSetting(int i);

// The setting's own name ("Zuege_Ph1", "Zeit_Ph1", ...), by which a stored control keys it.
QString settingName(int i);
// A setting as its field shows it: a move count as a number, a time as a time text.
QString settingText(int i, std::int32_t value);
// A setting's value from its text; nothing where the text is no value of that setting.
std::optional<std::int32_t> settingValue(int i, const QString& text);

// A time control as named texts, for a file: each setting by its name, then the two carry-overs
// ("Uebertrag_Ph2", "Uebertrag_Ph3") as "true" or "false", then Black's values by their names
// ("Zeit_Ph1_schwarz", ...), White's where Black has none of its own: a file then never keeps
// Black's values of an earlier control.
using NamedTexts = QList<QPair<QString, QString>>;
NamedTexts namedTextsOf(const Zeitvorgabe& z);
// The control BASE with every entry of TEXTS that names a setting and holds a value of it. The
// names the last release wrote (its fields' object names) are read as well; where both name a
// setting, this release's entry holds. Other entries are ignored. Black's values that the texts
// leave out stay BASE's: its own, or White's as the texts give them.
Zeitvorgabe withNamedTexts(Zeitvorgabe base, const NamedTexts& texts);
