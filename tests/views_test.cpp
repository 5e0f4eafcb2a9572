// SPDX-License-Identifier: GPL-3.0-or-later
#include <QRect>
#include <string>

#include "support/clock_fixture.h"
#include "toolkit/screen.h"

namespace {
// Places and sizes as text, so that a failure shows them readably.
std::string pos(const QWidget* w) {
  return QStringLiteral("%1,%2").arg(w->x()).arg(w->y()).toStdString();
}

// The window: the place of its frame on the screen and the size of its client area.
std::string window(const TForm2& f) {
  return geo(&f);
}

// Places of everything the view and side routines move, for comparing whole layouts.
std::string layout(const TForm2& f) {
  std::string text = window(f);
  text.append(" | ").append(geo(f.Pn_Haupt)).append(" |");
  for (const QWidget* w :
       {f.Pn_WeissBig_oben, f.Pn_WeissBig_unten, f.Pn_SchwarzBig_oben, f.Pn_SchwarzBig_unten,
        f.Pn_Weiss_Mitte, f.Pn_Schwarz_Mitte, f.Lb_Vorgabe1, f.Pn_Info})
    text.append(" ").append(pos(w));
  return text;
}

// True when none of the four large side panels can be seen in the window.
bool sidePanelsOutOfSight(const TForm2& f) {
  const QRect client(QPoint(0, 0), f.size());
  for (const QWidget* w :
       {f.Pn_WeissBig_oben, f.Pn_WeissBig_unten, f.Pn_SchwarzBig_oben, f.Pn_SchwarzBig_unten})
    if (client.intersects(w->geometry())) return false;
  return true;
}
}  // namespace

class Views : public ClockTest {
 protected:
  void SetUp() override {
    ClockTest::SetUp();
    ASSERT_EQ(ScreenSize(), QSize(1366, 768)) << "run with the 1366x768 screen configuration";
  }
};

TEST_F(Views, StartUpCentresTheClockFaceWithWhiteOnTheLeft) {
  EXPECT_EQ(window(f()), "0,0 1366x768");
  EXPECT_EQ(geo(f().Pn_Haupt), "503,160 360x448");
  EXPECT_EQ(pos(f().Pn_WeissBig_oben), "318,160");
  EXPECT_EQ(pos(f().Pn_WeissBig_unten), "318,240");
  EXPECT_EQ(pos(f().Pn_SchwarzBig_oben), "868,160");
  EXPECT_EQ(pos(f().Pn_SchwarzBig_unten), "868,240");
  EXPECT_EQ(pos(f().Pn_Weiss_Mitte), "8,8");
  EXPECT_EQ(pos(f().Pn_Schwarz_Mitte), "196,8");
  EXPECT_EQ(f().Lb_Vorgabe1->x(), leftOf(ParkingPlace::Lb_Vorgabe1));
  EXPECT_EQ(s().Kleinansicht, 0);
  EXPECT_EQ(s().Weiss_links, 1);
}

// Tab shows the compact view, the screen button brings back the full-screen view, in which the
// clock face now keeps the compact view's height 450 and so stands one pixel higher.
TEST_F(Views, CompactViewAndBackLeaveTheClockFaceOnePixelHigher) {
  key(Qt::Key_Tab);
  EXPECT_EQ(s().Kleinansicht, 1);
  EXPECT_EQ(window(f()), "50,50 360x450");
  EXPECT_EQ(geo(f().Pn_Haupt), "0,0 360x450");
  EXPECT_EQ(f().Lb_Vorgabe1->x(), leftOf(ParkingPlace::Lb_Vorgabe1));
  EXPECT_EQ(f().Pn_WeissBig_oben->x(), leftOf(ParkingPlace::Pn_WeissBig_oben));
  EXPECT_EQ(f().Pn_SchwarzBig_oben->x(), leftOf(ParkingPlace::Pn_SchwarzBig_oben));
  EXPECT_EQ(f().Pn_WeissBig_unten->x(), leftOf(ParkingPlace::Pn_WeissBig_unten));
  EXPECT_EQ(f().Pn_Info->x(), leftOf(ParkingPlace::Pn_Info));
  EXPECT_TRUE(sidePanelsOutOfSight(f()));

  QTest::mouseClick(f().Bt_Screen, Qt::LeftButton);
  EXPECT_EQ(s().Kleinansicht, 0);
  EXPECT_EQ(window(f()), "0,0 1366x768");
  EXPECT_EQ(geo(f().Pn_Haupt), "503,159 360x450");
  EXPECT_EQ(pos(f().Pn_WeissBig_oben), "318,159");
  EXPECT_EQ(pos(f().Pn_WeissBig_unten), "318,239");
  EXPECT_EQ(pos(f().Pn_SchwarzBig_oben), "868,159");
  EXPECT_EQ(pos(f().Pn_SchwarzBig_unten), "868,239");
  EXPECT_EQ(f().Lb_Vorgabe1->x(), leftOf(ParkingPlace::Lb_Vorgabe1));

  // From here on every round trip lands on the same layout.
  const std::string full = layout(f());
  key(Qt::Key_Tab);
  key(Qt::Key_Tab);
  EXPECT_EQ(layout(f()), full);
}

// Leaving the full-screen state, window systems give the window back its size from before,
// some of them (weston, also for X11 programs) after the compact view has asked for its own; the
// compact view asks for its size again then. Any other size the window is given stays.
TEST_F(Views, CompactViewKeepsItsSizeWhenTheWindowSystemGivesBackTheOldOneLate) {
  key(Qt::Key_Tab);
  ASSERT_EQ(window(f()), "50,50 360x450");
  // The native window sized as the window system sizes it; its report, and the program's answer,
  // pass on the next two turns of the event loop.
  const auto sizedByTheWindowSystem = [this](int width, int height) {
    f().windowHandle()->resize(width, height);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return QStringLiteral("%1x%2").arg(f().width()).arg(f().height()).toStdString();
  };
  EXPECT_EQ(sizedByTheWindowSystem(1366, 768), "360x450");
  EXPECT_EQ(sizedByTheWindowSystem(500, 400), "500x400");
}

TEST_F(Views, SwapPutsWhiteRightAndSwappingAgainRestoresTheLayout) {
  const std::string whiteLeft = layout(f());
  key(Qt::Key_W);
  EXPECT_EQ(s().Weiss_links, 0);
  EXPECT_EQ(pos(f().Pn_Weiss_Mitte), "181,8");
  EXPECT_EQ(pos(f().Pn_Schwarz_Mitte), "8,8");
  EXPECT_EQ(pos(f().Pn_WeissBig_oben), "868,160");
  EXPECT_EQ(pos(f().Pn_WeissBig_unten), "868,240");
  EXPECT_EQ(pos(f().Pn_SchwarzBig_oben), "318,160");
  EXPECT_EQ(pos(f().Pn_SchwarzBig_unten), "318,240");
  EXPECT_EQ(geo(f().Pn_Haupt), "503,160 360x448");

  QTest::mouseClick(f().Bt_wechsel, Qt::LeftButton);
  EXPECT_EQ(s().Weiss_links, 1);
  EXPECT_EQ(layout(f()), whiteLeft);
}

// The compact view shows the clock face alone whatever the sides; a swap there changes the
// small panels at once, and the large ones reappear on the right sides with the full screen.
TEST_F(Views, SwapInTheCompactViewMovesOnlyTheSmallPanelsIntoView) {
  key(Qt::Key_W);
  key(Qt::Key_Tab);
  EXPECT_EQ(window(f()), "50,50 360x450");
  EXPECT_TRUE(sidePanelsOutOfSight(f()));

  key(Qt::Key_W);
  EXPECT_EQ(s().Weiss_links, 1);
  EXPECT_EQ(pos(f().Pn_Weiss_Mitte), "8,8");
  EXPECT_EQ(pos(f().Pn_Schwarz_Mitte), "196,8");
  key(Qt::Key_W);
  EXPECT_EQ(s().Weiss_links, 0);
  EXPECT_EQ(pos(f().Pn_Weiss_Mitte), "181,8");
  EXPECT_EQ(pos(f().Pn_Schwarz_Mitte), "8,8");
  EXPECT_EQ(s().Kleinansicht, 1);
  EXPECT_EQ(window(f()), "50,50 360x450");
  EXPECT_EQ(geo(f().Pn_Haupt), "0,0 360x450");
  EXPECT_TRUE(sidePanelsOutOfSight(f()));

  key(Qt::Key_Tab);
  EXPECT_EQ(pos(f().Pn_WeissBig_oben), "868,159");
  EXPECT_EQ(pos(f().Pn_WeissBig_unten), "868,239");
  EXPECT_EQ(pos(f().Pn_SchwarzBig_oben), "318,159");
  EXPECT_EQ(pos(f().Pn_SchwarzBig_unten), "318,239");
  EXPECT_EQ(pos(f().Pn_Weiss_Mitte), "181,8");
}

class FullHdViews : public ClockTest {
 protected:
  void SetUp() override {
    ClockTest::SetUp();
    ASSERT_EQ(ScreenSize(), QSize(1920, 1080)) << "run with the 1920x1080 screen configuration";
  }
};

TEST_F(FullHdViews, ClockFaceIsCentredAndTheCompactViewKeepsItsPlace) {
  EXPECT_EQ(window(f()), "0,0 1920x1080");
  EXPECT_EQ(geo(f().Pn_Haupt), "780,316 360x448");
  EXPECT_EQ(pos(f().Pn_WeissBig_oben), "595,316");
  EXPECT_EQ(pos(f().Pn_WeissBig_unten), "595,396");
  EXPECT_EQ(pos(f().Pn_SchwarzBig_oben), "1145,316");
  EXPECT_EQ(pos(f().Pn_SchwarzBig_unten), "1145,396");

  key(Qt::Key_Tab);
  EXPECT_EQ(window(f()), "50,50 360x450");
  EXPECT_TRUE(sidePanelsOutOfSight(f()));
  key(Qt::Key_Tab);
  EXPECT_EQ(geo(f().Pn_Haupt), "780,315 360x450");
}
