// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/zeitvorgabe.h"

#include <string_view>

#include "core/convert.h"
#include "core/time_text.h"

namespace {
constexpr bool kMoveCounts[] = {
#define ZW_IS_COUNT(F, Kind, Setting, Idle) std::string_view(#Kind) == "Zuege",
    ZW_SETTINGS_FIELDS(ZW_IS_COUNT)
#undef ZW_IS_COUNT
};
constexpr const char* kSettingNames[] = {
#define ZW_SETTING_NAME(F, Kind, Setting, Idle) #Setting,
    ZW_SETTINGS_FIELDS(ZW_SETTING_NAME)
#undef ZW_SETTING_NAME
};
// Earlier releases stored a setting under the object name of its field.
constexpr const char* kFieldNames[] = {
#define ZW_FIELD_NAME(F, Kind, Setting, Idle) #F,
    ZW_SETTINGS_FIELDS(ZW_FIELD_NAME)
#undef ZW_FIELD_NAME
};
struct CarryOver {
  const char* name;
  const char* earlierName;  // the check box's object name
  bool Zeitvorgabe::*flag;
};
constexpr CarryOver kCarryOvers[] = {
    {"Uebertrag_Ph2", "Chk_Dat_Ph1", &Zeitvorgabe::uebertragPh2},
    {"Uebertrag_Ph3", "Chk_Dat_Ph2", &Zeitvorgabe::uebertragPh3},
};

// The place in a control's values of the White setting beside Black's J.
std::size_t weissStelle(int j) {
  return fieldOf(kSchwarzSettings[j].weiss);
}

QString flagText(bool on) {
  return on ? QStringLiteral("true") : QStringLiteral("false");
}

// The setting NAME stands for, by this release's names or (EARLIER) the last release's; -1 for
// none.
int settingNamed(const QString& name, bool earlier) {
  for (int i = 0; i < kSettingsFieldCount; ++i)
    if (name == QLatin1String(earlier ? kFieldNames[i] : kSettingNames[i])) return i;
  return -1;
}

// Takes the entries that name Black's settings into WERTE.
void takeSchwarzTexts(SchwarzWerte& werte, const NamedTexts& texts) {
  for (const auto& [name, text] : texts)
    for (int j = 0; j < kSchwarzFieldCount; ++j)
      if (name == QLatin1String(kSchwarzSettings[j].name))
        if (const auto v = settingValue(int(weissStelle(j)), text)) werte[std::size_t(j)] = *v;
}

// Takes the entries of one naming into Z.
void takeNamedTexts(Zeitvorgabe& z, const NamedTexts& texts, bool earlier) {
  for (const auto& [name, text] : texts) {
    if (const int i = settingNamed(name, earlier); i >= 0) {
      if (const auto v = settingValue(i, text)) z.werte[std::size_t(i)] = *v;
      continue;
    }
    for (const CarryOver& c : kCarryOvers)
      if (name == QLatin1String(earlier ? c.earlierName : c.name) &&
          (text == flagText(true) || text == flagText(false)))
        z.*c.flag = text == flagText(true);
  }
}
}  // namespace

bool isMoveCountSetting(int i) {
  return i >= 0 && i < kSettingsFieldCount && kMoveCounts[i];
}

SchwarzWerte weissWerte(const Zeitvorgabe& z) {
  SchwarzWerte werte{};
  for (int j = 0; j < kSchwarzFieldCount; ++j)
    werte[std::size_t(j)] = z.werte[weissStelle(j)];
  return werte;
}

SchwarzWerte schwarzWerte(const Zeitvorgabe& z) {
  return z.schwarz.value_or(weissWerte(z));
}

void setSchwarz(Zeitvorgabe& z, const SchwarzWerte& werte) {
  if (werte == weissWerte(z))
    z.schwarz.reset();
  else
    z.schwarz = werte;
}

Zeitvorgabe zeitvorgabeOf(const Spielstand& s, bool uebertragPh2, bool uebertragPh3) {
  Zeitvorgabe z;
  for (int i = 0; i < kSettingsFieldCount; ++i)
    z.werte[std::size_t(i)] = s.*kFieldSettings[i];
  z.uebertragPh2 = uebertragPh2;
  z.uebertragPh3 = uebertragPh3;
  return z;
}

QString settingName(int i) {
  return QString::fromLatin1(kSettingNames[i]);
}

QString settingText(int i, std::int32_t value) {
  return isMoveCountSetting(i) ? QString::number(value) : secondsToTimeText(value);
}

std::optional<std::int32_t> settingValue(int i, const QString& text) {
  try {
    return isMoveCountSetting(i) ? StrToInt(text) : timeTextSeconds(trimBlanks(text));
  } catch (const EConvertError&) {
    return std::nullopt;
  }
}

NamedTexts namedTextsOf(const Zeitvorgabe& z) {
  NamedTexts texts;
  for (int i = 0; i < kSettingsFieldCount; ++i)
    texts.append({settingName(i), settingText(i, z.werte[std::size_t(i)])});
  for (const CarryOver& c : kCarryOvers)
    texts.append({QString::fromLatin1(c.name), flagText(z.*c.flag)});
  const SchwarzWerte schwarz = schwarzWerte(z);
  for (int j = 0; j < kSchwarzFieldCount; ++j)
    texts.append({QString::fromLatin1(kSchwarzSettings[j].name),
                  settingText(int(weissStelle(j)), schwarz[std::size_t(j)])});
  return texts;
}

// The last release's names first, so that this release's entries, where a file holds both (the
// last release's are kept for it), decide.
Zeitvorgabe withNamedTexts(Zeitvorgabe base, const NamedTexts& texts) {
  const std::optional<SchwarzWerte> own = base.schwarz;
  takeNamedTexts(base, texts, true);
  takeNamedTexts(base, texts, false);
  SchwarzWerte schwarz = own.value_or(weissWerte(base));
  takeSchwarzTexts(schwarz, texts);
  setSchwarz(base, schwarz);
  return base;
}
