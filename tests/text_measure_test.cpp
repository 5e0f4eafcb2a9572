// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>

#include "toolkit/text_measure.h"

// Fill labels pick their font size from these measurements: every size must measure exactly
// as Qt's own font metrics do, or a label would draw its text one size off.
namespace {
QFont fontOf(const char* family, bool bold, bool italic, bool fixedPitch = false) {
  QFont f{QString::fromLatin1(family)};
  f.setPixelSize(12);
  f.setBold(bold);
  f.setItalic(italic);
  if (fixedPitch) {
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
  }
  return f;
}

const char* const kTexts[] = {"0:00", "30:00",         "-35791394:08", "1:11:11",
                              "Weiß", "Züge bisher: ", " 12 ",         "Zeit!",
                              "",     "\"Sanduhr\"",   "1\n2",         "a\tb"};
}  // namespace

TEST(TextMeasure, EverySizeMeasuresAsQtsFontMetrics) {
  const QFont fonts[] = {
      fontOf("Liberation Sans", true, false), fontOf("Liberation Sans", false, false),
      fontOf("Liberation Sans", true, true), fontOf("Monospace", false, false, true)};
  for (const QFont& font : fonts) {
    // Sizes in no order: whichever size the face was loaded at, the others are scaled copies.
    for (int px : {60, 3,  1,  2,  7,  11, 12, 13, 14, 15, 23, 24, 25,  26,
                   27, 29, 30, 31, 32, 49, 50, 51, 52, 53, 54, 80, 100, 117}) {
      QFont sized = font;
      sized.setPixelSize(px);
      const QFontMetrics fm(sized);
      for (const char* text : kTexts) {
        SCOPED_TRACE(font.toString().toStdString() + " at " + std::to_string(px) + ": " + text);
        const TextExtent e = measureText(font, px, QString::fromUtf8(text));
        EXPECT_EQ(e.advance, fm.horizontalAdvance(QString::fromUtf8(text)));
        EXPECT_EQ(e.height, fm.height());
      }
    }
  }
}

// A font Qt draws with extra spacing or in capitals is measured as Qt measures it too.
TEST(TextMeasure, SpacedAndCapitalisedFontsMeasureAsQtsFontMetrics) {
  QFont spaced = fontOf("Liberation Sans", true, false);
  spaced.setLetterSpacing(QFont::AbsoluteSpacing, 2);
  QFont capitals = fontOf("Liberation Sans", false, false);
  capitals.setCapitalization(QFont::AllUppercase);
  for (const QFont& font : {spaced, capitals}) {
    for (int px : {12, 31}) {
      QFont sized = font;
      sized.setPixelSize(px);
      SCOPED_TRACE(sized.toString().toStdString());
      const TextExtent e = measureText(font, px, QStringLiteral("12:34 Zeit"));
      EXPECT_EQ(e.advance, QFontMetrics(sized).horizontalAdvance(QStringLiteral("12:34 Zeit")));
      EXPECT_EQ(e.height, QFontMetrics(sized).height());
    }
  }
}
