// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QWidget>

#include "toolkit/label.h"

// Fill and auto-size labels remember what they measured. Whatever they remember, each text
// must get exactly the size a fresh measurement gives.
namespace {
bool fitsAt(const TLabel& label, int px) {
  QFont f = label.font();
  f.setPixelSize(px);
  const QFontMetrics fm(f);
  return fm.horizontalAdvance(label.text()) <= label.width() && fm.height() <= label.height();
}

QFont fontOf(const char* family, bool bold, bool italic, int px = 20) {
  QFont f{QString::fromLatin1(family)};
  f.setPixelSize(px);
  f.setBold(bold);
  f.setItalic(italic);
  return f;
}

// Times as the clock shows them: texts of the same shape follow one another, then change shape.
const char* const kTimes[] = {"0:00", "1:11", "7:47",  "0:00",  "59:59",   "11:11",    "10:00",
                              ":-(",  "8:08", "-1:11", "-9:99", "1:00:00", "11:11:11", "0:01:59",
                              "4:44", "0:04", "4:00",  "1:14",  ""};
}  // namespace

// Labels of the same box but different fonts never share a fitted size by mistake.
TEST(FillLabelFit, EveryFontAndTextGetsTheLargestSizeThatFits) {
  QWidget parent;
  const QFont fonts[] = {fontOf("Liberation Sans", true, false),
                         fontOf("Liberation Sans", false, false),
                         fontOf("Liberation Sans", true, true), fontOf("Monospace", false, false)};
  QList<TLabel*> labels;
  for (const QFont& f : fonts) {
    auto* label = new TLabel(&parent);
    label->setFill(true);
    label->setFont(f);
    label->resize(120, 40);
    labels.append(label);
  }
  for (const char* text : kTimes) {
    for (TLabel* label : labels) {
      SCOPED_TRACE(std::string(text) + " in " + label->font().toString().toStdString());
      label->setText(QString::fromUtf8(text));
      const int px = label->fittedPixelSize();
      EXPECT_TRUE(px == 1 || fitsAt(*label, px)) << px;
      EXPECT_FALSE(px < 2 * label->height() && fitsAt(*label, px + 1)) << px;
    }
  }
}

// A box of another size or a new font is measured anew for a text already fitted.
TEST(FillLabelFit, NewBoxOrFontFitsTheSameTextAnew) {
  QWidget parent;
  TLabel label(&parent);
  label.setFill(true);
  label.setFont(fontOf("Liberation Sans", true, false));
  label.resize(120, 40);
  label.setText(QStringLiteral("12:34"));
  const int narrow = label.fittedPixelSize();
  label.resize(240, 80);
  const int wide = label.fittedPixelSize();
  EXPECT_GT(wide, narrow);
  EXPECT_TRUE(fitsAt(label, wide));
  EXPECT_FALSE(fitsAt(label, wide + 1));
  label.setFont(fontOf("Monospace", false, false));
  const int mono = label.fittedPixelSize();
  EXPECT_TRUE(fitsAt(label, mono));
  EXPECT_FALSE(fitsAt(label, mono + 1));
}

// An auto-size label has the size adjustSize gives its text, whether it measured or not.
TEST(AutoSizeLabel, EveryTextGetsTheSizeOfAFreshMeasurement) {
  QWidget parent;
  for (const QFont& f :
       {fontOf("Liberation Sans", true, false), fontOf("Monospace", false, true)}) {
    TLabel label(&parent);
    label.setFont(f);
    label.setAutoSizing(true);
    for (const char* text : kTimes) {
      if (!*text) continue;  // a fresh label sizes an empty text unlike one that had a text
      SCOPED_TRACE(std::string(text) + " in " + f.toString().toStdString());
      label.setText(QString::fromUtf8(text));
      TLabel fresh(&parent);
      fresh.setFont(f);
      fresh.setText(QString::fromUtf8(text));
      fresh.adjustSize();
      EXPECT_EQ(label.size(), fresh.size());
    }
  }
}
