// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLibraryInfo>
#include <QString>

class QCoreApplication;

// Puts Qt's own texts (context menus of the fields, standard buttons, command-line errors) into
// German whatever the machine's locale, since every text of the program is German. Reads
// qtbase_de from FOLDER, by default where Qt keeps its translations. Without that file Qt's
// English texts stay, which is no error. Returns whether the German texts were installed.
bool loadQtGermanTexts(QCoreApplication& app,
                       const QString& folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath));
