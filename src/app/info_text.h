#pragma once

#include <QStringList>
#include <array>
#include <cstddef>

// The text of the info panel's memo, one entry per line. The leading blanks of each line are
// part of its text, and so are the trailing blanks of lines 13 and 24.
inline constexpr const char* kInfoLines[24] = {
    "",
    "       Zugwacht",
    "",
    "        Einfache Schachuhr      (Version: 9.8.3)",
    "         ",
    "         ",
    "          ",
    "         ",
    "         ",
    "         ",
    "",
    "          ",
    "           ",
    "          \"Zugwacht\" liegt sowohl in einer \"Windows\"",
    "          als auch in einer \"Linux\"-Version vor.",
    "          Erstellt mit C++ und Qt 6 Widgets.",
    "",
    "          Viel Spaß!!",
    "          Das Zugwacht-Team, Berlin",
    "          Kontakt: zugwacht@example.org",
    "",
    "          Über Ihre konstruktive und wohlwollende Kritik",
    "          würde ich mich sehr freuen!  ... und erst recht,",
    "          wenn Ihnen \"Zugwacht\" gefällt!         ",
};

namespace info_text_detail {
constexpr std::size_t length(const char* s) {
  std::size_t n = 0;
  while (s[n] != '\0')
    ++n;
  return n;
}

// Bytes of all lines with a line break between each two, plus the closing zero.
constexpr std::size_t joinedSize() {
  std::size_t n = 0;
  for (const char* line : kInfoLines)
    n += length(line) + 1;
  return n;
}

constexpr std::array<char, joinedSize()> join() {
  std::array<char, joinedSize()> out{};
  std::size_t at = 0;
  for (std::size_t i = 0; i < std::size(kInfoLines); ++i) {
    if (i > 0) out[at++] = '\n';
    for (const char* c = kInfoLines[i]; *c != '\0'; ++c)
      out[at++] = *c;
  }
  out[at] = '\0';
  return out;
}

inline constexpr std::array<char, joinedSize()> kJoined = join();
}  // namespace info_text_detail

// The lines joined by line breaks: the memo's design text.
inline constexpr const char* kInfoText = info_text_detail::kJoined.data();

QStringList infoLines();
