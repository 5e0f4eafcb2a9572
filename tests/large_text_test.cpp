// SPDX-License-Identifier: GPL-3.0-or-later
#include <QGuiApplication>
#include <QScreen>

#include "support/clock_fixture.h"

// A desktop with larger text: run on a 1366 x 768 screen of 144 dpi (150 %) as its own group,
// and at 96 dpi with the other window tests. The design is placed in pixels; the clock keeps
// them whole and every view inside the screen.
class LargeText : public ClockTest {
 protected:
  QRect screen() { return f().screen()->availableGeometry(); }
  static QRect onScreen(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }
};

TEST_F(LargeText, EveryViewLiesInsideTheScreen) {
  EXPECT_EQ(f().devicePixelRatio(), 1);
  EXPECT_EQ(geo(&f()), "0,0 1366x768");
  EXPECT_TRUE(screen().contains(onScreen(f().Pn_WeissBig_unten)));
  EXPECT_TRUE(screen().contains(onScreen(f().Pn_SchwarzBig_unten)));

  key(Qt::Key_Z);
  EXPECT_TRUE(screen().contains(f().frameGeometry())) << geo(&f());
  EXPECT_TRUE(screen().contains(onScreen(f().Lb_Vorgabe1)));
  EXPECT_TRUE(screen().contains(onScreen(f().Bt_Zeitvorgaben_Ende)));

  click(f().Bt_Zeitvorgaben_Ende);
  key(Qt::Key_Tab);
  EXPECT_TRUE(screen().contains(f().frameGeometry())) << geo(&f());
  EXPECT_EQ(f().size(), QSize(360, 450));
}

// With Black's own fields (time odds) the settings page still lies inside the screen, and each
// of Black's fields and the labels of their rows inside its phase's box.
TEST_F(LargeText, TheSettingsPageWithBlacksFieldsFitsToo) {
  setOption(&Options::zeitJeSpieler, true);
  key(Qt::Key_Z);
  EXPECT_TRUE(screen().contains(f().frameGeometry())) << geo(&f());
  int added = 0;
  for (QWidget* panel : {f().Panel2, f().Panel3, f().Panel4})
    for (const QWidget* w : panel->findChildren<QWidget*>())
      if (w->objectName().endsWith("_schwarz") || w->objectName().endsWith("_Seiten")) {
        ++added;
        EXPECT_TRUE(panel->contentsRect().contains(w->geometry())) << geo(w);
        EXPECT_TRUE(screen().contains(onScreen(w))) << geo(w);
      }
  EXPECT_EQ(added, 12);
}
