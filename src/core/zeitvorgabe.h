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

// A time control: the twelve settings in the order of the settings fields, and the carry-over of
// remaining time into phases 2 and 3. The one form of a time control: the presets, the control
// remembered across starts and the journal all use it, and the window writes it into its fields
// through one routine.
struct Zeitvorgabe {
  std::array<std::int32_t, kSettingsFieldCount> werte{};
  bool uebertragPh2 = false;
  bool uebertragPh3 = false;
  bool operator==(const Zeitvorgabe&) const = default;
};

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
// ("Uebertrag_Ph2", "Uebertrag_Ph3") as "true" or "false".
using NamedTexts = QList<QPair<QString, QString>>;
NamedTexts namedTextsOf(const Zeitvorgabe& z);
// The control BASE with every entry of TEXTS that names a setting and holds a value of it. The
// names the last release wrote (its fields' object names) are read as well; where both name a
// setting, this release's entry holds. Other entries are ignored.
Zeitvorgabe withNamedTexts(Zeitvorgabe base, const NamedTexts& texts);
