// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/digit_shape.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QRect>
#include <QString>

namespace {
const QString kSeparators = QStringLiteral(":- ");

// The shape of the character at i: a digit written as 0, but for a 1 next to another 1,
// which fonts tend to kern against each other; a null character for anything but digits and
// separators, which have no shape.
QChar shapeAt(const QString& t, qsizetype i) {
  const QChar c = t[i];
  if (c == QLatin1Char('1')) {
    const bool pair = (i > 0 && t[i - 1] == c) || (i + 1 < t.size() && t[i + 1] == c);
    return pair ? c : QLatin1Char('0');
  }
  if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) return QLatin1Char('0');
  return kSeparators.contains(c) ? c : QChar();
}

// Every digit beside every digit and between separators: a font that gives this text and its
// shape the same width gives every text and its shape the same width.
QString digitMix() {
  QString mix;
  for (char a = '0'; a <= '9'; ++a) {
    for (char b = '0'; b <= '9'; ++b)
      mix.append(QLatin1Char(a)).append(QLatin1Char(b));
    for (QChar separator : kSeparators)
      mix.append(separator).append(QLatin1Char(a)).append(separator);
  }
  return mix;
}

// What `decide` says of a font, worked out once per font.
template <typename Decide>
bool knownFor(QHash<QString, bool>& known, const QFont& font, Decide decide) {
  const QString key = font.key();
  const auto it = known.constFind(key);
  if (it != known.cend()) return *it;
  const bool answer = decide(QFontMetrics(font));
  known.insert(key, answer);
  return answer;
}
}  // namespace

QString digitShape(const QString& t) {
  QString shape(t.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < t.size(); ++i) {
    shape[i] = shapeAt(t, i);
    if (shape[i].isNull()) return QString();
  }
  return shape;
}

bool sameShape(const QString& a, const QString& b) {
  if (a.size() != b.size() || a.isEmpty()) return false;
  for (qsizetype i = 0; i < a.size(); ++i) {
    const QChar shape = shapeAt(a, i);
    if (shape.isNull() || shape != shapeAt(b, i)) return false;
  }
  return true;
}

bool digitWidthsAlike(const QFont& font) {
  static QHash<QString, bool> known;
  return knownFor(known, font, [](const QFontMetrics& fm) {
    const QString mix = digitMix();
    return fm.horizontalAdvance(mix) == fm.horizontalAdvance(digitShape(mix));
  });
}

bool digitBoundsAlike(const QFont& font) {
  static QHash<QString, bool> known;
  return digitWidthsAlike(font) && knownFor(known, font, [](const QFontMetrics& fm) {
           const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs;
           const QRect zeros = fm.boundingRect(QRect(), flags, QStringLiteral("00"));
           for (char d = '1'; d <= '9'; ++d) {
             const QString digit = QString(QLatin1Char(d));
             if (fm.boundingRect(QRect(), flags, QStringLiteral("0") + digit) != zeros ||
                 fm.boundingRect(QRect(), flags, digit + QStringLiteral("0")) != zeros)
               return false;
           }
           return true;
         });
}
