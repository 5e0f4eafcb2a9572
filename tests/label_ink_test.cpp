// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFontInfo>
#include <string>
#include <vector>

#include "support/clock_fixture.h"
#include "support/ink.h"

// Every label shows its whole text inside its panel and apart from its neighbours, and every
// button and check box its whole caption: with the design's font family (group window) and with
// the wider family fontconfig substitutes where the Liberation fonts are missing (group
// window_other_font, OtherFont*).
class LabelInk : public ClockTest {
 protected:
  void expectInkClean(const char* where) {
    const std::vector<std::string> faults = inkFaults(f());
    EXPECT_TRUE(faults.empty()) << where << ":\n" << inkReport(faults);
  }

  void choosePreset(TButton* preset) {
    key(Qt::Key_Z);
    QTest::mouseClick(preset, Qt::LeftButton);
    QTest::mouseClick(f().Bt_Zeitvorgaben_Ende, Qt::LeftButton);
  }

  void viewsAndPages() {
    expectInkClean("start-up");
    key(Qt::Key_Tab);
    expectInkClean("compact view");
    key(Qt::Key_Tab);
    key(Qt::Key_W);
    expectInkClean("sides swapped");
    key(Qt::Key_Z);
    expectInkClean("settings page");
  }

  // The longest times the clock shows: 100 minutes, a game of more than 100 minutes, a time
  // run out, both sides, the take-back list.
  void longTimes() {
    choosePreset(f().Bt_Fischer_lang);
    expectInkClean("100 minutes");
    move();
    think(59 * 60 + 58);
    move();
    think(101 * 60);
    expectInkClean("a long game, Black's time run out");
    key(Qt::Key_W);
    expectInkClean("a long game, sides swapped");
    key(Qt::Key_R);
    expectInkClean("take-back panel");
  }

  void bigClocks() {
    setOption(&Options::grosseUhren, true);
    choosePreset(f().Bt_Fischer_lang);
    expectInkClean("big clocks, 100 minutes");
    move();
    think(59 * 60 + 58);
    move();
    think(101 * 60);
    expectInkClean("big clocks, a long game");
  }

  void hourglassAndBronstein() {
    choosePreset(f().Bt_Sanduhr_und_Bronstein);
    move();
    expectInkClean("hourglass with a Bronstein delay");
  }
};

TEST_F(LabelInk, ViewsAndPagesKeepEveryTextWhole) {
  viewsAndPages();
}

TEST_F(LabelInk, LongTimesKeepEveryDigit) {
  longTimes();
}

TEST_F(LabelInk, HourglassAndBronsteinNoticesKeepTheirText) {
  hourglassAndBronstein();
}

TEST_F(LabelInk, BigClocksKeepEveryDigit) {
  bigClocks();
}

class OtherFontLabelInk : public LabelInk {
 protected:
  void SetUp() override {
    LabelInk::SetUp();
    ASSERT_NE(QFontInfo(f().font()).family(), QStringLiteral("Liberation Sans"))
        << "run with the font configuration without the Liberation fonts";
  }
};

TEST_F(OtherFontLabelInk, ViewsAndPagesKeepEveryTextWhole) {
  viewsAndPages();
}

TEST_F(OtherFontLabelInk, LongTimesKeepEveryDigit) {
  longTimes();
}

TEST_F(OtherFontLabelInk, HourglassAndBronsteinNoticesKeepTheirText) {
  hourglassAndBronstein();
}

TEST_F(OtherFontLabelInk, BigClocksKeepEveryDigit) {
  bigClocks();
}
