// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt_texts.h"

#include <QCoreApplication>
#include <QTranslator>

bool loadQtGermanTexts(QCoreApplication& app, const QString& folder) {
  // Installing a translator does not hand over ownership, so app as parent keeps it alive until
  // the end.
  auto* texts = new QTranslator(&app);
  if (!texts->load(QStringLiteral("qtbase_de"), folder) || !app.installTranslator(texts)) {
    delete texts;
    return false;
  }
  return true;
}
