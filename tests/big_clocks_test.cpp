// SPDX-License-Identifier: GPL-3.0-or-later
#include <QMessageBox>
#include <algorithm>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "support/clock_fixture.h"
#include "support/ink.h"
#include "toolkit/screen.h"

// Big clocks (the option "Große Uhren", off by default): in the full-screen view each side's two
// large panels grow as one into the room between the screen's edge and the clock face. Run on
// 1366 x 768 (BigClocks), 1920 x 1080 (FullHdBigClocks), 3840 x 2160 (WideBigClocks) and
// 3840 x 2160 at scale 2 (ScaledBigClocks, 1920 x 1080 for the window).
namespace {

// What a side panel or a control in it looks like: place, size, font height and, for a fill
// label, the size it draws its text in.
struct Look {
  QRect geometry;
  int px = 0;
  int fitted = 0;
  bool operator==(const Look&) const = default;
};

void PrintTo(const Look& l, std::ostream* os) {
  *os << l.geometry.x() << "," << l.geometry.y() << " " << l.geometry.width() << "x"
      << l.geometry.height() << " font " << l.px << " fitted " << l.fitted;
}

std::map<std::string, Look> looksOf(const std::vector<TPanel*>& panels) {
  std::map<std::string, Look> looks;
  for (const TPanel* p : panels) {
    looks[p->objectName().toStdString()] = {p->geometry(), 0, 0};
    for (const QWidget* w : p->findChildren<QWidget*>()) {
      const auto* l = qobject_cast<const TLabel*>(w);
      looks[w->objectName().toStdString()] = {w->geometry(), w->font().pixelSize(),
                                              l && l->fill() ? l->fittedPixelSize() : 0};
    }
  }
  return looks;
}
}  // namespace

class BigClocks : public ClockTest {
 protected:
  std::vector<TPanel*> sidePanels() {
    return {f().Pn_WeissBig_oben, f().Pn_WeissBig_unten, f().Pn_SchwarzBig_oben,
            f().Pn_SchwarzBig_unten};
  }

  // A side's pair: one block, as large as its room allows, centred in it, with its contents in
  // the design's proportions; `factor` is the scale it came out at.
  void expectPairFills(TPanel* oben, TPanel* unten, const QRect& room, double& factor) {
    SCOPED_TRACE(oben->objectName().toStdString() + " in room " +
                 QStringLiteral("%1..%2").arg(room.left()).arg(room.right()).toStdString());
    ASSERT_TRUE(oben->isVisible() && unten->isVisible());
    EXPECT_EQ(unten->x(), oben->x());
    EXPECT_EQ(unten->width(), oben->width());
    EXPECT_EQ(unten->y(), oben->y() + oben->height());
    const QRect pair = oben->geometry().united(unten->geometry());
    EXPECT_TRUE(room.contains(pair)) << geo(oben) << " / " << geo(unten);
    EXPECT_LE(std::abs((pair.left() - room.left()) - (room.right() - pair.right())), 1);
    EXPECT_LE(std::abs((pair.top() - room.top()) - (room.bottom() - pair.bottom())), 1);
    EXPECT_TRUE(room.width() - pair.width() <= 1 || room.height() - pair.height() <= 1)
        << "room left over on both sides of " << geo(oben) << " / " << geo(unten);
    factor = pair.width() / 180.0;
    EXPECT_NEAR(pair.height() / 168.0, factor, 1.0 / 168 + 0.01);
  }

  // Both pairs beside the clock face; White's on the side Weiss_links names.
  double expectBothPairsFill() {
    const QRect h = f().Pn_Haupt->geometry();
    const QRect left(0, 0, h.left() - 5, f().height());
    const QRect right(h.right() + 6, 0, f().width() - (h.right() + 6), f().height());
    const bool whiteLeft = s().Weiss_links == 1;
    double white = 0, black = 0;
    expectPairFills(f().Pn_WeissBig_oben, f().Pn_WeissBig_unten, whiteLeft ? left : right, white);
    expectPairFills(f().Pn_SchwarzBig_oben, f().Pn_SchwarzBig_unten, whiteLeft ? right : left,
                    black);
    EXPECT_EQ(white, black) << "both players' clocks equally large";
    const std::vector<std::string> faults = inkFaults(f());
    EXPECT_TRUE(faults.empty()) << inkReport(faults);
    return white;
  }

  // Every control of the side panels at `factor` times its design `before`: places and boxes
  // to the pixel, font heights rounded, fill labels filling their boxes as before.
  void expectContentsScaled(const std::map<std::string, Look>& before, double factor) {
    for (TPanel* p : sidePanels())
      for (const QWidget* w : p->findChildren<QWidget*>()) {
        const Look& design = before.at(w->objectName().toStdString());
        SCOPED_TRACE(w->objectName().toStdString() + " designed " +
                     ::testing::PrintToString(design));
        EXPECT_NEAR(w->x(), design.geometry.x() * factor, 1.0);
        EXPECT_NEAR(w->y(), design.geometry.y() * factor, 1.0);
        EXPECT_NEAR(w->font().pixelSize(), design.px * factor, 1.0);
        if (design.fitted > 0) {
          EXPECT_NEAR(w->width(), design.geometry.width() * factor, 1.0);
          EXPECT_NEAR(w->height(), design.geometry.height() * factor, 1.0);
          EXPECT_NEAR(static_cast<const TLabel*>(w)->fittedPixelSize(), design.fitted * factor,
                      design.fitted * factor * 0.1 + 1);
        }
      }
  }

  // Switched on in the full-screen view: Pn_Haupt stays, both pairs fill their rooms.
  double switchOnAndMeasure() {
    const std::string face = geo(f().Pn_Haupt);
    const auto before = looksOf(sidePanels());
    setOption(&Options::grosseUhren, true);
    EXPECT_TRUE(options().grosseUhren);
    EXPECT_EQ(geo(f().Pn_Haupt), face);
    const double factor = expectBothPairsFill();
    expectContentsScaled(before, factor);
    std::cout << "[ measured ] " << ScreenSize().width() << "x" << ScreenSize().height()
              << " factor " << factor << ": Pn_WeissBig_unten " << geo(f().Pn_WeissBig_unten)
              << ", Lb_Rest_weiss_gross font " << f().Lb_Rest_weiss_gross->fittedPixelSize()
              << " px, L_weiss_ges1 font " << f().L_weiss_ges1->fittedPixelSize() << " px\n";
    return factor;
  }

  void expectFullHdSizes() {
    ASSERT_EQ(f().size(), QSize(1920, 1080));
    switchOnAndMeasure();
    EXPECT_NEAR(f().Pn_WeissBig_unten->width(), 770, 10);
    EXPECT_GT(f().Lb_Rest_weiss_gross->fittedPixelSize(), 60);
  }

  // The side swap, the compact view and back, the settings page and a new game, with the option
  // on: every full-screen layout fills the rooms again, the compact view is the usual one.
  void followViews() {
    setOption(&Options::grosseUhren, true);
    key(Qt::Key_Z);
    EXPECT_FALSE(f().Pn_Haupt->isVisible());
    QTest::mouseClick(f().Bt_Zeitvorgaben_Ende, Qt::LeftButton);
    expectBothPairsFill();
    key(Qt::Key_W);
    EXPECT_EQ(s().Weiss_links, 0);
    expectBothPairsFill();
    move();
    think(75);
    key(Qt::Key_Tab);
    EXPECT_EQ(geo(&f()), "50,50 360x450");
    EXPECT_EQ(geo(f().Pn_Haupt), "0,0 360x450");
    for (TPanel* p : sidePanels())
      EXPECT_FALSE(p->isVisible()) << p->objectName().toStdString();
    key(Qt::Key_W);  // swapped back in the compact view
    key(Qt::Key_Tab);
    EXPECT_EQ(s().Weiss_links, 1);
    expectBothPairsFill();
    key(Qt::Key_W);
    {
      BoxAnswers yes({QMessageBox::Yes});
      key(Qt::Key_N);
    }
    EXPECT_EQ(s().Weiss_links, 1);
    expectBothPairsFill();
  }

  // Switched on in the compact view, the clocks grow when the full-screen view returns.
  void switchOnInCompactView() {
    key(Qt::Key_Tab);
    setOption(&Options::grosseUhren, true);
    EXPECT_EQ(geo(f().Pn_Haupt), "0,0 360x450");
    key(Qt::Key_Tab);
    expectBothPairsFill();
  }

  // Off gives every side panel and control its design place, size and font back, in whichever
  // view and on whichever side it is switched off.
  void offRestoresTheDesign() {
    const auto design = looksOf(sidePanels());
    setOption(&Options::grosseUhren, true);
    setOption(&Options::grosseUhren, false);
    EXPECT_EQ(looksOf(sidePanels()), design);
    key(Qt::Key_Tab);  // back from the compact view the clock face is one pixel higher
    key(Qt::Key_Tab);
    const auto backFromCompact = looksOf(sidePanels());
    setOption(&Options::grosseUhren, true);
    key(Qt::Key_W);
    key(Qt::Key_Tab);
    setOption(&Options::grosseUhren, false);
    key(Qt::Key_Tab);
    key(Qt::Key_W);
    EXPECT_EQ(looksOf(sidePanels()), backFromCompact);
  }
};

using FullHdBigClocks = BigClocks;
using WideBigClocks = BigClocks;
using ScaledBigClocks = BigClocks;

TEST_F(BigClocks, FillTheRoomBesideTheClockFace) {
  EXPECT_GT(switchOnAndMeasure(), 2.5);
}

TEST_F(FullHdBigClocks, FillTheRoomBesideTheClockFace) {
  expectFullHdSizes();
}

TEST_F(WideBigClocks, FillTheRoomBesideTheClockFace) {
  EXPECT_GT(switchOnAndMeasure(), 9.0);
}

TEST_F(ScaledBigClocks, FillTheRoomBesideTheClockFace) {
  ASSERT_EQ(f().devicePixelRatio(), 2);
  expectFullHdSizes();
}

TEST_F(BigClocks, FollowTheSideSwapCompactViewSettingsPageAndNewGame) {
  followViews();
}

TEST_F(FullHdBigClocks, FollowTheSideSwapCompactViewSettingsPageAndNewGame) {
  followViews();
}

TEST_F(ScaledBigClocks, FollowTheSideSwapCompactViewSettingsPageAndNewGame) {
  followViews();
}

TEST_F(BigClocks, SwitchedOnInTheCompactViewGrowInTheFullScreenView) {
  switchOnInCompactView();
}

TEST_F(BigClocks, OffRestoresTheDesignExactly) {
  offRestoresTheDesign();
}

TEST_F(FullHdBigClocks, OffRestoresTheDesignExactly) {
  offRestoresTheDesign();
}
