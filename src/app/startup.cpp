#include "app/startup.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

#include "testaids/unit_test.h"
#include "window/unit_Schach2.h"

void initApplication(QApplication& app) {
  app.setApplicationName(QStringLiteral("Zugwacht"));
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
