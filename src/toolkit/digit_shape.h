// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QFont;
class QString;

// Times and counts are texts of digits and separators that change every second. Their shape is
// the text with its digits written alike; where a font gives every digit the same width, texts
// of one shape take the same room.

// The text written in its shape; empty when it has none.
QString digitShape(const QString& t);
bool sameShape(const QString& a, const QString& b);

// True when, in `font`, texts of the same shape are equally wide.
bool digitWidthsAlike(const QFont& font);
// True when texts of the same shape also get the same bounds for a label's size (a digit's ink
// may reach beyond its advance).
bool digitBoundsAlike(const QFont& font);
