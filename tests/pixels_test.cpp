// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QImage>
#include <QString>

#include "support/clock_fixture.h"
#include "support/surface.h"
#include "toolkit/screen.h"

// The window must look exactly as in the reference images under tests/golden. Each view is
// checked twice: freshly rendered (grab) and as the window's surface holds it after only the
// updates the program asked for, which catches a region left unpainted or painted stale.
//
// After an intended change of the window's look, write new references with
//   ZUGWACHT_WRITE_REFERENCES=1 ctest -R 'Pixels\.Views'
namespace {
bool writingReferences() {
  return qEnvironmentVariableIsSet("ZUGWACHT_WRITE_REFERENCES");
}

QString referencePath(const QString& name) {
  return QStringLiteral(ZUGWACHT_GOLDEN_DIR "/%1.png").arg(name);
}

QImage opaque(const QImage& image) {
  return image.convertToFormat(QImage::Format_RGB32);
}

// Compares an image with its reference; a mismatch leaves the actual image in the build folder.
void expectReference(const QImage& actual, const QString& name, const QString& how) {
  const QImage image = opaque(actual);
  const QImage reference(referencePath(name));
  ASSERT_FALSE(reference.isNull()) << "missing reference " << referencePath(name).toStdString();
  const long diff = differingPixels(image, opaque(reference));
  if (diff == 0) return;
  QDir().mkpath(QStringLiteral(ZUGWACHT_PIXELS_OUT_DIR));
  const QString out = QStringLiteral(ZUGWACHT_PIXELS_OUT_DIR "/%1_%2.png").arg(name, how);
  image.save(out);
  ADD_FAILURE() << name.toStdString() << " (" << how.toStdString() << "): " << diff
                << " pixels differ from the reference; actual image in " << out.toStdString();
}
}  // namespace

class Pixels : public ClockTest {
 protected:
  // Lets every pending update reach the window's surface. Only posted events are delivered:
  // the clock's real timers must not add seconds of their own.
  static void flushUpdates() { QCoreApplication::sendPostedEvents(); }

  QImage surface() { return surfaceOf(*form_); }

  void expectLooksLike(const QString& view) {
    SCOPED_TRACE(view.toStdString());
    flushUpdates();
    const QString name =
        QStringLiteral("%1_%2x%3").arg(view).arg(ScreenSize().width()).arg(ScreenSize().height());
    const QImage rendered = renderingOf(*form_);
    // The reference images are drawn at device pixel ratio 1; at another ratio the surface is
    // compared with the fresh rendering alone.
    if (form_->devicePixelRatio() != 1) {
      EXPECT_EQ(differingPixels(surface(), rendered), 0);
      return;
    }
    if (writingReferences()) {
      ASSERT_TRUE(opaque(rendered).save(referencePath(name))) << name.toStdString();
      return;
    }
    expectReference(rendered, name, QStringLiteral("rendered"));
    expectReference(surface(), name, QStringLiteral("surface"));
  }

  // A game under way: moves with seconds ticking on both clocks, so every display has changed.
  void playSomeMoves() {
    for (int i = 0; i < 3; ++i) {
      move();
      tick(f().Time_gesamt, 7 + i);
      tick(f().Timer_zug, 7 + i);
    }
  }

  // The views every screen size shows: start-up, a game under way with sides swapped and a
  // pause, the compact view and back, the settings page.
  void checkAllViews() {
    expectLooksLike(QStringLiteral("start_up"));
    key(Qt::Key_Tab);
    expectLooksLike(QStringLiteral("compact"));
    key(Qt::Key_Tab);  // the clock face keeps the compact view's height
    expectLooksLike(QStringLiteral("back_from_compact"));
    key(Qt::Key_Z);
    expectLooksLike(QStringLiteral("settings_page"));
  }

  void checkGameViews() {
    playSomeMoves();
    expectLooksLike(QStringLiteral("game"));
    key(Qt::Key_W);
    tick(f().Time_gesamt, 3);
    expectLooksLike(QStringLiteral("game_swapped"));
    key(Qt::Key_Tab);
    expectLooksLike(QStringLiteral("game_compact"));
    key(Qt::Key_Tab);
    key(Qt::Key_R);
    expectLooksLike(QStringLiteral("game_take_back"));
  }
  // Each second repaints only what changed. Shown second by second, through moves, minute and hour
  // changes, the window's surface must always equal a fresh rendering.
  void expectSurfaceFollowsEverySecond() {
    settings({{f().Ed_Zeit_erlaubt_Ph1, "61:05"}});
    const auto expectSurfaceAsRendered = [&](int second) {
      flushUpdates();
      const long diff = differingPixels(surface(), renderingOf(*form_));
      EXPECT_EQ(diff, 0) << "after second " << second;
    };
    for (int second = 1; second <= 200; ++second) {
      if (second % 37 == 1) move();
      think(1);
      flushUpdates();
      if (second % 9 == 0) expectSurfaceAsRendered(second);
    }
    expectSurfaceAsRendered(200);
  }
};

TEST_F(Pixels, ViewsAtStartUpLookAsBefore) {
  checkAllViews();
}

TEST_F(Pixels, ViewsDuringAGameLookAsBefore) {
  checkGameViews();
}

using FullHdPixels = Pixels;

TEST_F(FullHdPixels, ViewsAtStartUpLookAsBefore) {
  checkAllViews();
}

TEST_F(FullHdPixels, ViewsDuringAGameLookAsBefore) {
  checkGameViews();
}

// The big clocks switched on and off again leave every view exactly as it was designed.
TEST_F(Pixels, BigClocksSwitchedOffLookAsNeverSwitchedOn) {
  setOption(&Options::grosseUhren, true);
  setOption(&Options::grosseUhren, false);
  expectLooksLike(QStringLiteral("start_up"));
  key(Qt::Key_Tab);
  setOption(&Options::grosseUhren, true);
  setOption(&Options::grosseUhren, false);
  expectLooksLike(QStringLiteral("compact"));
  setOption(&Options::grosseUhren, true);
  key(Qt::Key_Tab);
  setOption(&Options::grosseUhren, false);
  expectLooksLike(QStringLiteral("back_from_compact"));
}

TEST_F(FullHdPixels, BigClocksSwitchedOffLookAsNeverSwitchedOn) {
  setOption(&Options::grosseUhren, true);
  playSomeMoves();
  key(Qt::Key_W);
  key(Qt::Key_W);
  setOption(&Options::grosseUhren, false);
  expectLooksLike(QStringLiteral("game"));
}

// The big clocks repaint what changes: the window's surface follows a game as a fresh rendering.
TEST_F(FullHdPixels, BigClocksSurfaceFollowsAGame) {
  setOption(&Options::grosseUhren, true);
  for (int i = 0; i < 3; ++i) {
    playSomeMoves();
    key(Qt::Key_W);
    flushUpdates();
    EXPECT_EQ(differingPixels(surface(), renderingOf(*form_)), 0) << "after round " << i;
  }
}

TEST_F(Pixels, SurfaceFollowsEverySecondOfAGame) {
  expectSurfaceFollowsEverySecond();
}

TEST_F(FullHdPixels, SurfaceFollowsEverySecondOfAGame) {
  expectSurfaceFollowsEverySecond();
}

// A panel closed and shown again must reach the surface, not only a fresh rendering.
TEST_F(Pixels, TakeBackPanelReopenedIsOnTheSurface) {
  key(Qt::Key_R);
  click(f().Bt_Info_Ende1);
  key(Qt::Key_R);
  flushUpdates();
  EXPECT_EQ(differingPixels(surface(), renderingOf(*form_)), 0);
}
