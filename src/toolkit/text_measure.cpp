// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/text_measure.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QRawFont>
#include <QRectF>
#include <QSize>
#include <QTextLayout>
#include <QTextOption>

namespace {
QFont withPixelSize(QFont f, int px) {
  f.setPixelSize(px);
  return f;
}

// A length in Qt's 26.6 fixed point, rounded to whole pixels as QFontMetrics rounds.
int roundedFixed(qreal length) {
  return (qRound(length * 64) + 32) >> 6;
}

bool plainFont(const QFont& f) {
  return f.letterSpacing() == 0 && f.wordSpacing() == 0 && f.capitalization() == QFont::MixedCase &&
         f.kerning() && (f.stretch() == QFont::AnyStretch || f.stretch() == QFont::Unstretched);
}

bool plainLine(const QRawFont& face, const QString& text) {
  for (QChar c : text) {
    if (c.isSurrogate() || !c.isPrint() || !face.supportsCharacter(c)) return false;
  }
  return true;
}

// The size a face is loaded at: the default text size, which ordinary labels have most likely
// loaded already, else the size asked for.
int loadedSize(int px) {
  const int usual = QGuiApplication::font().pixelSize();
  return usual > 0 ? usual : px;
}

// The face of `font` at px: the loaded size itself, or a copy scaled to px. Copies are not kept:
// each holds tables of its own for shaping, and what is measured with them is kept by the
// callers.
QRawFont faceAt(const QFont& font, int px) {
  static QHash<QString, QRawFont> loaded;
  QRawFont& face = loaded[withPixelSize(font, 1).key()];
  if (!face.isValid()) face = QRawFont::fromFont(withPixelSize(font, loadedSize(px)));
  if (!face.isValid() || face.pixelSize() == px) return face;
  QRawFont copy = face;
  copy.setPixelSize(px);
  return copy;
}

int advanceOf(const QRawFont& face, const QString& text) {
  if (text.isEmpty()) return 0;
  QTextLayout layout(text);
  layout.setRawFont(face);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  return roundedFixed(line.horizontalAdvance());
}
}  // namespace

TextExtent measureText(const QFont& font, int px, const QString& text) {
  if (plainFont(font)) {
    const QRawFont face = faceAt(font, px);
    if (face.isValid() && plainLine(face, text))
      return {advanceOf(face, text), roundedFixed(face.ascent()) + roundedFixed(face.descent())};
  }
  const QFontMetrics fm(withPixelSize(font, px));
  return {fm.horizontalAdvance(text), fm.height()};
}

QSize plainLabelSize(const QFont& font, const QString& text) {
  const int px = font.pixelSize();
  if (px <= 0 || text.isEmpty() || !plainFont(font)) return {};
  const QRawFont face = faceAt(font, px);
  if (!face.isValid() || !plainLine(face, text)) return {};
  // As QLabel has its text laid out: one line, wide enough never to break, no leading above.
  QTextLayout layout(text);
  layout.setRawFont(face);
  QTextOption option;
  option.setWrapMode(QTextOption::ManualWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(0x01000000);
  layout.endLayout();
  const qreal height = (qRound(face.ascent() * 64) + qRound(face.descent() * 64)) / 64.0;
  return QRectF(0, 0, line.naturalTextWidth(), height).toAlignedRect().size();
}
