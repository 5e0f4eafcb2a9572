// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup.h"

#include <QApplication>
#include <QDirIterator>
#include <QFont>
#include <QIcon>
#include <QIconEngine>
#include <QStyleFactory>
#include <QTimer>
#include <QWindow>

#include "app/clock.h"
#include "app/qt_texts.h"
#include "testaids/unit_test.h"
#include "toolkit/boxes.h"

namespace {
QIcon loadBuiltInIcon() {
  QIcon icon;
  QDirIterator png(QStringLiteral(":/icons/hicolor"), {QStringLiteral("*.png")}, QDir::Files,
                   QDirIterator::Subdirectories);
  while (png.hasNext())
    icon.addFile(png.next());
  return icon;
}

// The program's icon, looked up when first asked for: the desktop's icon theme first, so that a
// theme may restyle it, else the built-in one. A platform that shows no window icons never pays
// for the theme's search or the images.
class ProgramIconEngine final : public QIconEngine {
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
  QString key() const override { return QStringLiteral("ProgramIconEngine"); }
  QIconEngine* clone() const override { return new ProgramIconEngine(*this); }

 private:
  const QIcon& icon() {
    if (icon_.isNull()) {
      icon_ = QIcon::fromTheme(QString::fromLatin1(kApplicationId));
      if (icon_.isNull()) icon_ = loadBuiltInIcon();
    }
    return icon_;
  }
  QIcon icon_;
};

// On X11 a window takes every size of its icon, decoded, as soon as it exists on the screen.
// The windows get the icon once the first window is exposed and painted, so that none of
// that stands between the start and the first frame.
class IconAfterFirstFrame final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    const auto* window = qobject_cast<QWindow*>(watched);
    if (e->type() == QEvent::Expose && window && window->isExposed()) {
      qApp->removeEventFilter(this);
      // Queued: the exposed window paints before this runs.
      QTimer::singleShot(0, this, [this] {
        QGuiApplication::setWindowIcon(QIcon(new ProgramIconEngine));
        deleteLater();
      });
    }
    return false;
  }
};
}  // namespace

void setProgramIdentity() {
  QCoreApplication::setApplicationName(QStringLiteral("Zugwacht"));
  QCoreApplication::setApplicationVersion(QStringLiteral(ZUGWACHT_VERSION));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
}

void prepareApplication() {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
}

void initApplication(QApplication& app, bool styleChosenByUser) {
  setProgramIdentity();
  loadQtGermanTexts(app);
  app.installEventFilter(new IconAfterFirstFrame(&app));
  // The design places every control and text in pixels from the left: Qt's -reverse would
  // mirror the texts inside them and clip them.
  QGuiApplication::setLayoutDirection(Qt::LeftToRight);
  if (!styleChosenByUser) app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  // A narrow sans-serif keeps the design's texts inside their panels; Qt falls back to the
  // system's sans-serif where it is missing.
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(12);
  app.setFont(font);
  // Closing the clock ends the program; the hidden test window does not keep it alive.
  app.setQuitOnLastWindowClosed(true);
}

Windows::Windows() : clock(openClock()), Form1(std::make_unique<TForm1>()) {}

Windows::~Windows() = default;
