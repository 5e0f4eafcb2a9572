// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup.h"

#include <QApplication>
#include <QDirIterator>
#include <QFont>
#include <QIcon>
#include <QIconEngine>
#include <QStyleFactory>

#include "app/qt_texts.h"
#include "testaids/unit_test.h"
#include "window/unit_Schach2.h"

namespace {
QIcon loadBuiltInIcon() {
  QIcon icon;
  QDirIterator png(QStringLiteral(":/icons/hicolor"), {QStringLiteral("*.png")}, QDir::Files,
                   QDirIterator::Subdirectories);
  while (png.hasNext())
    icon.addFile(png.next());
  return icon;
}

// The built-in icon, decoded when first asked for: a desktop that has the icon in its theme,
// or a platform that shows no window icons, never needs its images.
class BuiltInIconEngine final : public QIconEngine {
 public:
  void paint(QPainter* p, const QRect& r, QIcon::Mode mode, QIcon::State state) override {
    icon().paint(p, r, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    return icon().pixmap(size / scale, scale, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return icon().availableSizes(mode, state);
  }
  bool isNull() override { return false; }
  QString key() const override { return QStringLiteral("BuiltInIconEngine"); }
  QIconEngine* clone() const override { return new BuiltInIconEngine(*this); }

 private:
  const QIcon& icon() {
    if (icon_.isNull()) icon_ = loadBuiltInIcon();
    return icon_;
  }
  QIcon icon_;
};

// The desktop's icon theme first, so that a theme may restyle it; else the built-in one.
QIcon programIcon() {
  return QIcon::fromTheme(QString::fromLatin1(kApplicationId), QIcon(new BuiltInIconEngine));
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
