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
// large panels fill the room between the screen's edge and the clock face, the remaining time the
// largest figure in them. Run on 1366 x 768 (BigClocks), 1920 x 1080 (FullHdBigClocks),
// 3840 x 2160 (WideBigClocks) and 3840 x 2160 at scale 2 (ScaledBigClocks, 1920 x 1080 for the
// window).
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

  // A side's pair fills its room, the used time above the remaining time, every control inside
  // its panel; the remaining time is drawn at least as large as the used time.
  void expectPairFills(TPanel* oben, TPanel* unten, TLabel* gesamt, TLabel* rest,
                       const QRect& room) {
    SCOPED_TRACE(oben->objectName().toStdString() + " in room " +
                 QStringLiteral("%1..%2").arg(room.left()).arg(room.right()).toStdString());
    ASSERT_TRUE(oben->isVisible() && unten->isVisible());
    EXPECT_EQ(unten->x(), oben->x());
    EXPECT_EQ(unten->width(), oben->width());
    EXPECT_EQ(unten->y(), oben->y() + oben->height());
    EXPECT_EQ(oben->geometry().united(unten->geometry()), room) << geo(oben) << " / " << geo(unten);
    for (TPanel* p : {oben, unten})
      for (const QWidget* w : p->findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        EXPECT_TRUE(p->rect().contains(w->geometry()))
            << w->objectName().toStdString() << " " << geo(w) << " in " << geo(p);
      }
    EXPECT_GE(rest->fittedPixelSize(), gesamt->fittedPixelSize());
  }

  // Both pairs beside the clock face, White's on the side Weiss_links names, both as large; no
  // text cut or run into another. Returns the remaining time's font height.
  int expectBothPairsFill() {
    const QRect h = f().Pn_Haupt->geometry();
    const QRect left(0, 0, h.left() - 5, f().height());
    const QRect right(h.right() + 6, 0, f().width() - (h.right() + 6), f().height());
    const bool whiteLeft = s().Weiss_links == 1;
    expectPairFills(f().Pn_WeissBig_oben, f().Pn_WeissBig_unten, f().L_weiss_ges1,
                    f().Lb_Rest_weiss_gross, whiteLeft ? left : right);
    expectPairFills(f().Pn_SchwarzBig_oben, f().Pn_SchwarzBig_unten, f().L_schwa_ges1,
                    f().Lb_Rest_schwarz_gross, whiteLeft ? right : left);
    EXPECT_EQ(f().Pn_WeissBig_unten->size(), f().Pn_SchwarzBig_unten->size())
        << "both players' clocks equally large";
    const std::vector<std::string> faults = inkFaults(f());
    EXPECT_TRUE(faults.empty()) << inkReport(faults);
    return f().Lb_Rest_weiss_gross->fittedPixelSize();
  }

  // Switched on in the full-screen view: Pn_Haupt stays, both pairs fill their rooms; the
  // remaining time's font height as a share of the screen's, with texts as long as a game of
  // hours gives them (h:mm:ss remaining, m:ss used).
  double switchOnAndMeasure() {
    settings({{f().Ed_Zeit_erlaubt_Ph1, "120:00"}});
    move();
    think(5);
    const std::string face = geo(f().Pn_Haupt);
    setOption(&Options::grosseUhren, true);
    EXPECT_TRUE(options().grosseUhren);
    EXPECT_EQ(geo(f().Pn_Haupt), face);
    const int rest = expectBothPairsFill();
    const double share = double(rest) / f().height();
    std::cout << "[ measured ] " << ScreenSize().width() << "x" << ScreenSize().height()
              << ": Pn_WeissBig_unten " << geo(f().Pn_WeissBig_unten) << ", Lb_Rest_weiss_gross "
              << f().Lb_Rest_weiss_gross->text().toStdString() << " at " << rest << " px ("
              << share * 100 << " % of the height), L_weiss_ges1 "
              << f().L_weiss_ges1->text().toStdString() << " at "
              << f().L_weiss_ges1->fittedPixelSize() << " px\n";
    return share;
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

// The remaining time at least 15 % of the screen's height, on a small screen as large as the
// narrower room allows.
TEST_F(BigClocks, FillTheRoomBesideTheClockFace) {
  EXPECT_GT(switchOnAndMeasure(), 0.15);
}

TEST_F(FullHdBigClocks, FillTheRoomBesideTheClockFace) {
  EXPECT_GE(switchOnAndMeasure(), 0.15);
}

TEST_F(WideBigClocks, FillTheRoomBesideTheClockFace) {
  EXPECT_GE(switchOnAndMeasure(), 0.15);
}

TEST_F(ScaledBigClocks, FillTheRoomBesideTheClockFace) {
  ASSERT_EQ(f().devicePixelRatio(), 2);
  EXPECT_GE(switchOnAndMeasure(), 0.15);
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

// A pause shows on the big clocks: the side to move's remaining-time panel takes the clock face's
// pause colour until the pause ends; without the option it keeps the running colour, as designed.
TEST_F(BigClocks, APauseShowsOnTheSideToMovesPanel) {
  move();  // White's clock runs
  key(Qt::Key_P);
  EXPECT_EQ(color(f().Pn_WeissBig_unten), clLime);
  key(Qt::Key_P);
  setOption(&Options::grosseUhren, true);
  key(Qt::Key_P);
  EXPECT_EQ(color(f().Pn_WeissBig_unten), color(f().Pn_Pause));
  EXPECT_EQ(color(f().Pn_Pause), clRed);
  EXPECT_EQ(fontColor(f().Lb_Rest_weiss_gross), clWhite);
  EXPECT_EQ(color(f().Pn_SchwarzBig_unten), clSilver);
  key(Qt::Key_P);
  EXPECT_EQ(color(f().Pn_WeissBig_unten), clLime);
  EXPECT_EQ(fontColor(f().Lb_Rest_weiss_gross), clRed);
  // Switched on in a pause it shows at once, switched off it is gone.
  key(Qt::Key_P);
  setOption(&Options::grosseUhren, false);
  EXPECT_EQ(color(f().Pn_WeissBig_unten), clLime);
  setOption(&Options::grosseUhren, true);
  EXPECT_EQ(color(f().Pn_WeissBig_unten), clRed);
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
