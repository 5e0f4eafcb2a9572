// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include "toolkit/text_shape.h"

// Times and counts are drawn from their glyphs and repainted only where they changed. Both rest
// on the font: whatever the font, the glyphs must land where Qt's own text drawing puts them,
// and the repainted area must hold every pixel in which two texts differ.
namespace {
QFont fontOf(const char* family, int px, bool bold = false, bool italic = false) {
  QFont f{QString::fromLatin1(family)};
  f.setPixelSize(px);
  f.setBold(bold);
  f.setItalic(italic);
  return f;
}

QList<QFont> fonts() {
  return {fontOf("Liberation Sans", 12),       fontOf("Liberation Sans", 12, true),
          fontOf("Liberation Sans", 25, true), fontOf("Liberation Sans", 31, true),
          fontOf("Liberation Sans", 52, true), fontOf("Liberation Sans", 17, true, true),
          fontOf("DejaVu Sans", 15),           fontOf("Monospace", 12)};
}

QImage blank() {
  QImage image(240, 90, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

QImage drawnByQt(const QFont& f, const QRectF& box, int flags, const QString& text) {
  QImage image = blank();
  QPainter p(&image);
  p.setFont(f);
  p.drawText(box, flags, text);
  return image;
}

QImage drawnFromGlyphs(const QPointF& lineTop, const QList<QGlyphRun>& runs) {
  QImage image = blank();
  QPainter p(&image);
  for (const QGlyphRun& run : runs)
    p.drawGlyphRun(lineTop, run);
  return image;
}

// Texts as the clock shows them, each followed by its successor of the same length.
const char* const kTexts[] = {"28:57", "28:56", "0:59",  "1:00",    "1:01",   "1:11",  "11:11",
                              "11:10", "10:09", "19:59", "20:00",   "-0:05",  "-1:05", "0",
                              "9",     "40",    "41",    "1:00:00", "0:59:59"};

// The window's other one-line texts.
const char* const kWords[] = {"Restzeit:", "Inkrement/Zug:", "Weiß", "Schwarz",    "Zugzeit :",
                              "Phase 1",   "Züge bisher:",   ":-(",  "V:0.9.8_bp", "Zug : "};
}  // namespace

TEST(TextShape, OnesKeepTheirShapeOnlyNextToAnotherOne) {
  const struct {
    const char* text;
    const char* shape;
  } cases[] = {{"0:51", "0:00"}, {"11:10", "11:00"}, {"1:11", "0:11"}, {"-1:05", "-0:00"},
               {"9", "0"},       {"Weiß", ""},       {":-(", ":-"},    {"", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const QString shape = digitShape(QString::fromUtf8(c.text));
    if (QByteArray(c.text) == ":-(")
      EXPECT_TRUE(shape.isEmpty());
    else
      EXPECT_EQ(shape, QString::fromUtf8(c.shape));
  }
  EXPECT_TRUE(sameShape(QStringLiteral("0:50"), QStringLiteral("0:51")));
  EXPECT_FALSE(sameShape(QStringLiteral("1:10"), QStringLiteral("1:11")));
  EXPECT_FALSE(sameShape(QStringLiteral("9:59"), QStringLiteral("10:00")));
  EXPECT_FALSE(sameShape(QStringLiteral(""), QStringLiteral("")));
}

// Top-aligned as plain labels draw, and centred in boxes whose top falls between pixels as the
// fill labels draw.
TEST(TextShape, GlyphRunsLandWhereQtDrawsTheText) {
  QStringList texts;
  for (const char* t : kTexts)
    texts << QString::fromLatin1(t);
  for (const char* w : kWords)
    texts << QString::fromUtf8(w);
  int drawn = 0;
  for (const QFont& f : fonts()) {
    const ShapeMetrics& m = ShapeMetrics::of(f);
    for (const QString& text : texts) {
      const QList<QGlyphRun> runs = m.line(text);
      if (runs.isEmpty() || m.lineWidth(text) > 230) continue;  // labels draw what fits
      ++drawn;
      SCOPED_TRACE((f.toString() + QStringLiteral(" / ") + text).toStdString());
      const QRectF top(3, 2, 230, 80);
      EXPECT_EQ(drawnFromGlyphs(top.topLeft(), runs),
                drawnByQt(f, top, Qt::AlignLeft | Qt::AlignTop, text));
      for (int height : {int(m.ascent() + m.descent()) + 1, int(m.ascent() + m.descent()) + 6}) {
        const QRect box(3, 2, 230, height);
        const qreal lineTop = box.y() + (box.height() - (m.ascent() + m.descent())) / 2;
        EXPECT_EQ(drawnFromGlyphs(QPointF(box.x(), lineTop), runs),
                  drawnByQt(f, box, Qt::AlignLeft | Qt::AlignVCenter, text))
            << "box height " << height;
      }
    }
  }
  EXPECT_GT(drawn, 100);  // the fonts at hand lay these texts out on one line: all were tried
}

TEST(TextShape, TextsQtMightPlaceOtherwiseAreLeftToQt) {
  const ShapeMetrics& m = ShapeMetrics::of(fonts().first());
  for (const char* t : {"&Ja", "a\tb", "zwei\nZeilen", ""})
    EXPECT_TRUE(m.line(QString::fromLatin1(t)).isEmpty()) << t;
  // Glyph runs carry no underline: a time or a word in an underlined font stays with Qt.
  QFont underlined = fonts().first();
  underlined.setUnderline(true);
  const ShapeMetrics& u = ShapeMetrics::of(underlined);
  EXPECT_TRUE(u.line(QStringLiteral("Phase 1")).isEmpty());
  EXPECT_TRUE(u.line(QStringLiteral("12:34")).isEmpty());
  EXPECT_TRUE(u.glyphRun(QStringLiteral("12:34")).isEmpty());
}

TEST(TextShape, ChangedInkHoldsEveryPixelInWhichTwoTextsDiffer) {
  for (const QFont& f : fonts()) {
    const ShapeMetrics& m = ShapeMetrics::of(f);
    for (size_t i = 0; i + 1 < std::size(kTexts); ++i) {
      const QString before = QString::fromLatin1(kTexts[i]);
      const QString after = QString::fromLatin1(kTexts[i + 1]);
      const QRect ink = m.changedInk(before, after);
      if (!sameShape(before, after)) {
        EXPECT_TRUE(ink.isEmpty());
        continue;
      }
      for (qreal x : {5.0, 5.25, 5.5}) {
        SCOPED_TRACE((f.toString() + QStringLiteral(" / ") + before + QStringLiteral(" -> ") +
                      after + QStringLiteral(" at ") + QString::number(x))
                         .toStdString());
        const QRectF box(x, 4.5, 230, 80);
        const QImage a = drawnByQt(f, box, Qt::AlignLeft | Qt::AlignTop, before);
        const QImage b = drawnByQt(f, box, Qt::AlignLeft | Qt::AlignTop, after);
        const QRect area = ink.translated(QPointF(x, 4.5 + m.ascent()).toPoint());
        long outside = 0;
        for (int py = 0; py < a.height(); ++py)
          for (int px = 0; px < a.width(); ++px)
            outside += a.pixel(px, py) != b.pixel(px, py) && !area.contains(px, py);
        EXPECT_EQ(outside, 0);
        EXPECT_NE(a, b);  // the texts do differ on screen
      }
    }
  }
}
