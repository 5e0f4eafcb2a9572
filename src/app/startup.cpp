// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup.h"

#include <QApplication>
#include <QDirIterator>
#include <QFont>
#include <QIcon>
#include <QStyleFactory>

#include "app/qt_texts.h"
#include "testaids/unit_test.h"
#include "window/unit_Schach2.h"

namespace {
// The desktop's icon theme first, so that a theme may restyle it; else the built-in one.
QIcon programIcon() {
  QIcon builtIn;
  QDirIterator png(QStringLiteral(":/icons/hicolor"), {QStringLiteral("*.png")}, QDir::Files,
                   QDirIterator::Subdirectories);
  while (png.hasNext())
    builtIn.addFile(png.next());
  return QIcon::fromTheme(QString::fromLatin1(kApplicationId), builtIn);
}
}  // namespace

void setProgramIdentity() {
  QCoreApplication::setApplicationName(QStringLiteral("Zugwacht"));
  QCoreApplication::setApplicationVersion(QStringLiteral(ZUGWACHT_VERSION));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
}

void initApplication(QApplication& app) {
  setProgramIdentity();
  loadQtGermanTexts(app);
  app.setWindowIcon(programIcon());
  app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  // A narrow sans-serif keeps the design's texts inside their panels; Qt falls back to the
  // system's sans-serif where it is missing.
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(12);
  app.setFont(font);
  // Closing the clock ends the program; the hidden test window does not keep it alive.
  app.setQuitOnLastWindowClosed(true);
}

Windows::Windows() : Form2(std::make_unique<TForm2>()), Form1(std::make_unique<TForm1>()) {
  Form2->show();
  Form2->activateWindow();  // also without a window manager that would give it the focus
}

Windows::~Windows() = default;
