/*
 * Turns the UTF-8 texts of kInfoLines into QStrings, keeping their order.
 */
#include "app/info_text.h"

QStringList infoLines() {
  QStringList lines;
  lines.reserve(std::size(kInfoLines));
  for (const char* line : kInfoLines)
    lines.append(QString::fromUtf8(line));
  return lines;
}
