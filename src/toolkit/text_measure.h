// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QFont;
class QSize;
class QString;

// What QFontMetrics gives for a line of text in `font` at pixel height `px`: the text's
// horizontal advance and the font's height.
struct TextExtent {
  int advance = 0;
  int height = 0;
};

// Sizes of one face are measured on scaled copies of one size loaded for it: loading a size
// from the font database asks the system's font configuration each time, which costs far more
// than the measuring. Texts or fonts a copy cannot measure as Qt does (control
// characters, characters from other fonts, spacing or capitalisation) go through QFontMetrics.
TextExtent measureText(const QFont& font, int px, const QString& text);

// The size QLabel gives a plain one-line text in `font` at its own pixel height (no margin,
// indent or frame), measured the same way; an invalid size for anything this cannot measure as
// QLabel does.
QSize plainLabelSize(const QFont& font, const QString& text);
