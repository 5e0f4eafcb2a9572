// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QRect>
#include <string>

#include "support/clock_fixture.h"
#include "toolkit/screen.h"

// On a screen wider than the parking places, a parked panel would stand inside the window. These
// tests run on a 3840 x 2160 screen: a parked panel keeps its Left value but is hidden, and comes
// back where the layout places it when it is used again.

namespace {
std::string pos(const QWidget* w) {
  return QStringLiteral("%1,%2").arg(w->x()).arg(w->y()).toStdString();
}

// A parked widget: at its Left value, hidden, and nothing of it under its own place.
::testing::AssertionResult parkedAt(const TForm2& f, const QWidget* w, ParkingPlace place) {
  if (w->x() != leftOf(place))
    return ::testing::AssertionFailure()
           << w->objectName().toStdString() << " at Left " << w->x() << ", not " << leftOf(place);
  if (w->isVisible())
    return ::testing::AssertionFailure() << w->objectName().toStdString() << " is visible";
  const QPoint middle = w->mapTo(&f, w->rect().center());
  const QWidget* under = f.childAt(middle);
  if (under && (under == w || w->isAncestorOf(under)))
    return ::testing::AssertionFailure()
           << under->objectName().toStdString() << " can be reached at its parking place";
  return ::testing::AssertionSuccess();
}

// A widget in use: shown at its place in its parent.
::testing::AssertionResult inUseAt(const QWidget* w, const std::string& where) {
  if (!w->isVisible())
    return ::testing::AssertionFailure() << w->objectName().toStdString() << " is hidden";
  if (pos(w) != where)
    return ::testing::AssertionFailure()
           << w->objectName().toStdString() << " at " << pos(w) << ", not " << where;
  return ::testing::AssertionSuccess();
}
}  // namespace

class WideScreen : public ClockTest {
 protected:
  void SetUp() override {
    ClockTest::SetUp();
    ASSERT_EQ(ScreenSize(), QSize(3840, 2160)) << "run with the 3840x2160 screen configuration";
  }

  void closeSettingsPage() { QTest::mouseClick(f().Bt_Zeitvorgaben_Ende, Qt::LeftButton); }
  void choosePreset(TButton* preset) {
    key(Qt::Key_Z);
    QTest::mouseClick(preset, Qt::LeftButton);
    closeSettingsPage();
  }
};

TEST_F(WideScreen, AtStartEveryPanelNotInUseIsParkedOutOfReach) {
  ASSERT_EQ(geo(&f()), "0,0 3840x2160");
  EXPECT_TRUE(parkedAt(f(), f().Lb_Vorgabe1, ParkingPlace::Lb_Vorgabe1));
  EXPECT_TRUE(parkedAt(f(), f().Pn_Info, ParkingPlace::Pn_Info));
  EXPECT_TRUE(parkedAt(f(), f().Pn_ZugRuecknahme, ParkingPlace::Pn_ZugRuecknahme));
  EXPECT_TRUE(parkedAt(f(), f().MM_Zeitvorgabe_weiss, ParkingPlace::MM_Zeitvorgabe_weiss));
  EXPECT_TRUE(parkedAt(f(), f().MM_Zeitvorgabe_schwarz, ParkingPlace::MM_Zeitvorgabe_schwarz));
  EXPECT_TRUE(parkedAt(f(), f().Pn_Sanduhr, ParkingPlace::Pn_Sanduhr));
  EXPECT_TRUE(inUseAt(f().Pn_Haupt, "1740,856"));
  EXPECT_TRUE(inUseAt(f().Pn_WeissBig_oben, "1555,856"));
  EXPECT_TRUE(inUseAt(f().Pn_WeissBig_unten, "1555,936"));
  EXPECT_TRUE(inUseAt(f().Pn_SchwarzBig_oben, "2105,856"));
  EXPECT_TRUE(inUseAt(f().Pn_SchwarzBig_unten, "2105,936"));
}

// During a game a click where a preset of the parked page lies is a click on the bare window:
// it switches the move and leaves the settings as they are.
TEST_F(WideScreen, AClickOnAParkedPresetsPlaceSwitchesAndChangesNoSetting) {
  const QPoint preset = f().Bt_Blitz_3->mapTo(&f(), QPoint(5, 5));
  ASSERT_TRUE(f().rect().contains(preset));
  EXPECT_EQ(f().childAt(preset), nullptr);
  move();
  const std::int32_t side = s().Am_Zug;
  const std::int32_t phaseTime = s().Zeit_Ph1;

  QTest::mouseClick(f().windowHandle(), Qt::LeftButton, Qt::NoModifier, preset);

  EXPECT_NE(s().Am_Zug, side);
  EXPECT_EQ(s().Zeit_Ph1, phaseTime);
  EXPECT_EQ(s().Einzelzug_Zeit, 240);
  EXPECT_EQ(f().Ed_Zeit_erlaubt_Ph1->text(), "30:00");
  EXPECT_EQ(f().Ed_Zuege__Vorgabe_Ph_1->text(), "40");
}

// The compact view parks the four side panels; a swap there keeps them out of sight, and the
// full-screen view brings them back beside the clock face.
TEST_F(WideScreen, CompactViewHidesTheSidePanelsAndTheFullScreenShowsThemAgain) {
  key(Qt::Key_Tab);
  EXPECT_EQ(geo(&f()), "50,50 360x450");
  EXPECT_TRUE(parkedAt(f(), f().Pn_WeissBig_oben, ParkingPlace::Pn_WeissBig_oben));
  EXPECT_TRUE(parkedAt(f(), f().Pn_SchwarzBig_oben, ParkingPlace::Pn_SchwarzBig_oben));
  EXPECT_TRUE(parkedAt(f(), f().Pn_SchwarzBig_unten, ParkingPlace::Pn_SchwarzBig_unten));
  EXPECT_TRUE(parkedAt(f(), f().Pn_WeissBig_unten, ParkingPlace::Pn_WeissBig_unten));
  EXPECT_TRUE(parkedAt(f(), f().Pn_Info, ParkingPlace::Pn_Info));

  key(Qt::Key_W);
  for (const QWidget* w : {f().Pn_WeissBig_oben, f().Pn_WeissBig_unten, f().Pn_SchwarzBig_oben,
                           f().Pn_SchwarzBig_unten})
    EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();

  key(Qt::Key_Tab);
  EXPECT_TRUE(inUseAt(f().Pn_Haupt, "1740,855"));
  EXPECT_TRUE(inUseAt(f().Pn_SchwarzBig_oben, "1555,855"));
  EXPECT_TRUE(inUseAt(f().Pn_SchwarzBig_unten, "1555,935"));
  EXPECT_TRUE(inUseAt(f().Pn_WeissBig_oben, "2105,855"));
  EXPECT_TRUE(inUseAt(f().Pn_WeissBig_unten, "2105,935"));
}

TEST_F(WideScreen, SettingsPageTakesThePlaceOfTheClockFaceAndIsParkedWhenClosed) {
  key(Qt::Key_Z);
  EXPECT_TRUE(inUseAt(f().Lb_Vorgabe1, "0,0"));
  EXPECT_EQ(geo(&f()), "1740,20 640x712");
  EXPECT_TRUE(parkedAt(f(), f().Pn_Haupt, ParkingPlace::Pn_Haupt));
  EXPECT_TRUE(
      parkedAt(f(), f().Pn_WeissBig_unten, ParkingPlace::Pn_WeissBig_unten_hinter_Vorgaben));
  EXPECT_TRUE(f().Ed_Zuege__Vorgabe_Ph_1->hasFocus());

  closeSettingsPage();
  EXPECT_TRUE(parkedAt(f(), f().Lb_Vorgabe1, ParkingPlace::Lb_Vorgabe1));
  EXPECT_TRUE(inUseAt(f().Pn_Haupt, "1740,856"));
  EXPECT_TRUE(inUseAt(f().Pn_WeissBig_unten, "1555,936"));
  EXPECT_TRUE(f().BtStart->hasFocus());

  // From the compact view the page returns to it, with the side panels still parked.
  key(Qt::Key_Tab);
  key(Qt::Key_Z);
  closeSettingsPage();
  EXPECT_TRUE(inUseAt(f().Pn_Haupt, "0,0"));
  EXPECT_TRUE(parkedAt(f(), f().Pn_WeissBig_unten, ParkingPlace::Pn_WeissBig_unten));
  EXPECT_TRUE(parkedAt(f(), f().Lb_Vorgabe1, ParkingPlace::Lb_Vorgabe1));
}

TEST_F(WideScreen, InfoAndTakeBackPanelsShowOverTheClockFaceAndAreParkedWhenClosed) {
  QTest::mouseClick(f().Bt_Info, Qt::LeftButton);
  EXPECT_TRUE(inUseAt(f().Pn_Info, "1740,856"));
  QTest::mouseClick(f().Bt_Info_Ende, Qt::LeftButton);
  EXPECT_TRUE(parkedAt(f(), f().Pn_Info, ParkingPlace::Pn_Info));

  move();
  key(Qt::Key_R);
  EXPECT_TRUE(inUseAt(f().Pn_ZugRuecknahme, "8,88"));
  EXPECT_EQ(geo(f().Pn_ZugRuecknahme), "8,88 346x354");
  QTest::mouseClick(f().Bt_Info_Ende1, Qt::LeftButton);
  EXPECT_TRUE(parkedAt(f(), f().Pn_ZugRuecknahme, ParkingPlace::Pn_ZugRuecknahme));

  key(Qt::Key_R);
  {
    BoxAnswers boxes({QMessageBox::Ok});
    QTest::mouseClick(f().Bt_Spiel_zuruecksetzen, Qt::LeftButton);
    EXPECT_EQ(boxes.seen(), 1);
  }
  EXPECT_TRUE(parkedAt(f(), f().Pn_ZugRuecknahme, ParkingPlace::Pn_ZugRuecknahme_nach_Ruecknahme));
}

// A per-move warning shows its memo for the first minute after the limit, then parks it.
TEST_F(WideScreen, PerMoveWarningAndHourglassPanelShowOnlyWhileInUse) {
  choosePreset(f().Bt_Blitz_3);
  ASSERT_EQ(s().Einzelzug_Zeit, 4);
  move();
  TMemo* memo = s().Am_Zug == 1 ? f().MM_Zeitvorgabe_weiss : f().MM_Zeitvorgabe_schwarz;
  tick(f().Timer_zug, 4);
  EXPECT_TRUE(inUseAt(memo, "4,4"));
  tick(f().Timer_zug, 60);
  EXPECT_TRUE(parkedAt(f(), memo, ParkingPlace::Einzelzugwarnung_vorbei));

  {
    BoxAnswers boxes({QMessageBox::Yes});
    key(Qt::Key_N);
  }
  choosePreset(f().Bt_Sanduhr_Vorgabe);
  EXPECT_TRUE(inUseAt(f().Pn_Sanduhr, "0,0"));
  choosePreset(f().Bt_Blitz_3);
  EXPECT_TRUE(parkedAt(f(), f().Pn_Sanduhr, ParkingPlace::Pn_Sanduhr));
}
