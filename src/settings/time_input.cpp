// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/time_text.h"
#include "toolkit/boxes.h"
#include "window/unit_Schach2.h"

void TForm2::Sek_Anzeige(std::int32_t Sekunden, QString& Text) const {
  Text = secondsToTimeText(Sekunden);
}

// Reads a typed time text into seconds and replaces it by its normalised form. A failed
// conversion leaves the trimmed text behind and the seconds untouched.
void TForm2::Zeit_Input(QString& Text, std::int32_t& Sekunden) {
  if (Doppelpunkt_Zeichen(Text, u':') > 1) {
    ShowMessage(oneColonOnlyText());
    Text = QStringLiteral("00:00");
  }
  Text = trimBlanks(Text);
  Sekunden = timeTextSeconds(Text);
  Sek_Anzeige(Sekunden, Text);
}

int TForm2::Doppelpunkt_Zeichen(const QString& Text, QChar Zeichen) const {
  return countChar(Text, Zeichen);
}
