// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/text_measure.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QRawFont>
#include <QTextLayout>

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

// One face: the size first loaded from the font database, and scaled copies of it.
struct Face {
  QRawFont loaded;
  QHash<int, QRawFont> copies;
};

constexpr int kCopiesKept = 4;

// The size a face is loaded at: the default text size, which ordinary labels have most likely
// loaded already, else the size asked for.
int loadedSize(int px) {
  const int usual = QGuiApplication::font().pixelSize();
  return usual > 0 ? usual : px;
}

QRawFont faceAt(const QFont& font, int px) {
  static QHash<QString, Face> faces;
  Face& face = faces[withPixelSize(font, 1).key()];
  if (!face.loaded.isValid()) face.loaded = QRawFont::fromFont(withPixelSize(font, loadedSize(px)));
  if (!face.loaded.isValid() || face.loaded.pixelSize() == px) return face.loaded;
  const auto it = face.copies.constFind(px);
  if (it != face.copies.cend()) return *it;
  if (face.copies.size() >= kCopiesKept) face.copies.clear();
  QRawFont copy = face.loaded;
  copy.setPixelSize(px);
  face.copies.insert(px, copy);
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
