// SPDX-License-Identifier: GPL-3.0-or-later
#include <functional>
#include <initializer_list>
#include <string>

#include "support/clock_fixture.h"
#include "toolkit/screen.h"

// On the 1366 x 768 screen the clock was designed for, hiding the parked panels changes no
// place and no size: the window and every panel that is shown or parked stand as they always
// stood, and a panel is hidden exactly while it is parked.

class PanelPlaces;

namespace {
struct PlacesCase {
  const char* name;
  std::function<void(PanelPlaces&)> steps;
  const char* window;
  std::string panels;  // the places of the widgets below, in this order
};

QList<QWidget*> placedWidgets(TForm2& f) {
  return {f.Pn_Haupt,
          f.Pn_WeissBig_oben,
          f.Pn_WeissBig_unten,
          f.Pn_SchwarzBig_oben,
          f.Pn_SchwarzBig_unten,
          f.Lb_Vorgabe1,
          f.Pn_Info,
          f.Pn_ZugRuecknahme,
          f.Pn_Sanduhr,
          f.MM_Zeitvorgabe_weiss,
          f.MM_Zeitvorgabe_schwarz};
}

std::string joined(std::initializer_list<std::string> parts) {
  std::string text;
  for (const std::string& part : parts)
    text.append(text.empty() ? "" : " | ").append(part);
  return text;
}

std::string places(TForm2& f) {
  std::string text;
  for (const QWidget* w : placedWidgets(f))
    text.append(text.empty() ? "" : " | ").append(geo(w));
  return text;
}

// A widget at its parking place, with its own top and size ("y wxh").
std::string parked(ParkingPlace place, const char* topAndSize) {
  return std::to_string(leftOf(place)) + "," + topAndSize;
}

// Every parking place lies at or beyond the nearest one.
constexpr int kNearestParkingPlace = leftOf(ParkingPlace::MM_Zeitvorgabe_weiss);

// The clock face and its four side panels in the full-screen view, and the widgets that stay
// parked in most views.
const std::string kClockFace =
    "503,160 360x448 | 318,160 180x80 | 318,240 180x88 | 868,160 180x80 | 868,240 180x88";
const std::string kSettingsPageParked = parked(ParkingPlace::Lb_Vorgabe1, "24 640x712");
const std::string kInfoParked = parked(ParkingPlace::Pn_Info, "480 360x448");
const std::string kTakeBackParked = parked(ParkingPlace::Pn_ZugRuecknahme, "368 346x354");
const std::string kHourglassParked = parked(ParkingPlace::Pn_Sanduhr, "0 346x112");
const std::string kMemosParked = joined({parked(ParkingPlace::MM_Zeitvorgabe_weiss, "-24 167x41"),
                                         parked(ParkingPlace::MM_Zeitvorgabe_schwarz, "8 167x41")});
}  // namespace

class PanelPlaces : public ClockTest, public ::testing::WithParamInterface<PlacesCase> {
 protected:
  void SetUp() override {
    ClockTest::SetUp();
    ASSERT_EQ(ScreenSize(), QSize(1366, 768)) << "run with the 1366x768 screen configuration";
  }

 public:
  // What the steps of a case do.
  void press(Qt::Key k) { key(k); }
  void pressStart() { move(); }
  void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
  TForm2& window() { return f(); }
};

TEST_P(PanelPlaces, AsDesignedAndHiddenExactlyWhileParked) {
  GetParam().steps(*this);
  EXPECT_EQ(geo(&f()), GetParam().window);
  EXPECT_EQ(places(f()), GetParam().panels);
  const bool compact = s().Kleinansicht == 1;
  for (const QWidget* w : placedWidgets(f())) {
    const bool sidePanel = w->parentWidget() == &f() && w->width() == 180;
    const bool parked = w->x() >= kNearestParkingPlace || (compact && sidePanel);
    EXPECT_EQ(w->isHidden(), parked) << w->objectName().toStdString();
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Views, PanelPlaces, ::testing::Values(
  PlacesCase{"Start", [](PanelPlaces&) {},
    "0,0 1366x768",
    joined({kClockFace, kSettingsPageParked, kInfoParked, kTakeBackParked, kHourglassParked,
            kMemosParked})},
  PlacesCase{"Info", [](PanelPlaces& t) { t.click(t.window().Bt_Info); },
    "0,0 1366x768",
    joined({kClockFace, kSettingsPageParked, "503,160 360x448", kTakeBackParked, kHourglassParked,
            kMemosParked})},
  PlacesCase{"TakeBack", [](PanelPlaces& t) { t.pressStart(); t.press(Qt::Key_R); },
    "0,0 1366x768",
    joined({kClockFace, kSettingsPageParked, kInfoParked, "8,88 346x354", kHourglassParked,
            kMemosParked})},
  PlacesCase{"SettingsPage", [](PanelPlaces& t) { t.press(Qt::Key_Z); },
    "503,20 640x712",
    joined({parked(ParkingPlace::Pn_Haupt, "160 360x448"), "318,160 180x80",
            parked(ParkingPlace::Pn_WeissBig_unten_hinter_Vorgaben, "240 180x88"),
            "868,160 180x80 | 868,240 180x88", "0,0 640x712", kInfoParked, kTakeBackParked,
            kHourglassParked, kMemosParked})},
  PlacesCase{"Hourglass", [](PanelPlaces& t) {
      t.press(Qt::Key_Z);
      t.click(t.window().Bt_Sanduhr_Vorgabe);
      t.click(t.window().Bt_Zeitvorgaben_Ende); },
    "0,0 1366x768",
    joined({kClockFace, parked(ParkingPlace::Lb_Vorgabe1, "0 640x712"), kInfoParked,
            kTakeBackParked, "0,0 346x112", kMemosParked})},
  PlacesCase{"Compact", [](PanelPlaces& t) { t.press(Qt::Key_Tab); },
    "50,50 360x450",
    joined({"0,0 360x450", parked(ParkingPlace::Pn_WeissBig_oben, "160 180x80"),
            parked(ParkingPlace::Pn_WeissBig_unten, "240 180x88"),
            parked(ParkingPlace::Pn_SchwarzBig_oben, "160 180x80"),
            parked(ParkingPlace::Pn_SchwarzBig_unten, "240 180x88"), kSettingsPageParked,
            kInfoParked, kTakeBackParked, kHourglassParked, kMemosParked})},
  PlacesCase{"CompactSwapped", [](PanelPlaces& t) { t.press(Qt::Key_Tab); t.press(Qt::Key_W); },
    "50,50 360x450",
    joined({"0,0 360x450 | 365,0 180x80 | 365,80 180x88 | -185,0 180x80 | -185,80 180x88",
            kSettingsPageParked, kInfoParked, kTakeBackParked, kHourglassParked, kMemosParked})}),
  [](const ::testing::TestParamInfo<PlacesCase>& info) { return std::string(info.param.name); });
// clang-format on
