// SPDX-License-Identifier: GPL-3.0-or-later
#include <QListWidgetItem>

#include "core/move_record.h"
#include "support/clock_fixture.h"
#include "toolkit/colors.h"
#include "window/game_colors.h"

namespace {
const QString kRestoreNotice =
    QStringLiteral("Setzen Sie nun das Spiel mit der Leertaste fort!\r\n\r\n");
}  // namespace

// Take-back: the panel opened with R, a history line chosen with the mouse, the game restored.
class TakeBack : public ClockTest {
 protected:
  void chooseLine(int row) {
    QListWidget* list = f().ListBo;
    QListWidgetItem* item = list->item(row);
    ASSERT_NE(item, nullptr);
    list->scrollToItem(item);
    click(list->viewport(), list->visualItemRect(item).center());
  }
  // Restores the current record and answers its notice; returns the notice's text.
  QString restore() {
    BoxAnswers answers({QMessageBox::Ok});
    click(f().Bt_Spiel_zuruecksetzen);
    windowManagerReturnsFocus();
    return answers.texts().value(0);
  }
  MoveRecord record(int i) { return parseRecord(f().ListBx->line(i)); }
  bool panelShown() {
    return f().Pn_ZugRuecknahme->isVisible() &&
           f().Pn_ZugRuecknahme->geometry() == QRect(8, 88, f().Pn_Titelfeld->width(), 354);
  }
  bool clocksRunning() { return f().Time_gesamt->isActive() && f().Timer_zug->isActive(); }
};

// Before the first press there is nothing to restore; cancelling starts the two clock timers,
// so that only the game duration counts.
TEST_F(TakeBack, BeforeTheFirstPressTheListIsEmptyAndCancelStartsTheClocks) {
  key(Qt::Key_R);
  EXPECT_TRUE(panelShown());
  EXPECT_EQ(f().Pn_Titelfeld->width(), 346);
  EXPECT_EQ(f().ListBo->count(), 0);
  EXPECT_FALSE(f().Bt_Spiel_zuruecksetzen->isEnabled());
  EXPECT_FALSE(clocksRunning());

  click(f().Bt_Info_Ende1);
  EXPECT_EQ(f().Pn_ZugRuecknahme->x(), leftOf(ParkingPlace::Pn_ZugRuecknahme));
  EXPECT_TRUE(clocksRunning());
  think(3);
  EXPECT_EQ(s().Spieldauer, 3);
  EXPECT_EQ(s().Gesamt_weiss, 0);
  EXPECT_EQ(s().Am_Zug, 0);
}

// Without a choice the newest record is restored: the time since the last press is undone.
TEST_F(TakeBack, RestoreWithoutChoosingTakesTheNewestRecord) {
  move();
  think(5);
  move();
  think(3);
  ASSERT_EQ(s().Zugzeit_schwarz, 3);
  const MoveRecord newest = record(1);

  key(Qt::Key_R);
  ASSERT_TRUE(panelShown());
  ASSERT_TRUE(f().Bt_Spiel_zuruecksetzen->isEnabled());
  EXPECT_EQ(restore(), kRestoreNotice + "Schwarz zieht!    Zug: 1 -> Zeit: 0:05");
  MoveRecord now = recordOf(s());
  EXPECT_EQ(now.Am_Zug, 1);
  now.Am_Zug = newest.Am_Zug;
  EXPECT_EQ(now, newest);
  EXPECT_EQ(s().Zugzeit_weiss, 0);
  EXPECT_EQ(s().Zugzeit_schwarz, 0);
  EXPECT_EQ(f().Lb_Spielzeit_aktuell_proZug_schwarz->text(), "0:00");
  EXPECT_EQ(f().Lb_Rest_schwarz_gross->text(), "30:00");
  EXPECT_EQ(f().BtStart->text(), "Schwarz zieht!  -> [Leertaste]");
}

// Choosing an earlier line with the mouse restores its record; the clocks stand still until the
// next press, which hands the move to the side the notice names.
TEST_F(TakeBack, ChosenLineIsRestoredAndTheNextPressContinuesFromIt) {
  move();
  think(30);
  move();
  think(35);
  move();  // record 2: move 2, White to move, 65 s played
  think(10);
  move();
  think(10);
  move();
  ASSERT_EQ(f().ListBo->count(), 5);
  const MoveRecord chosen = record(2);
  ASSERT_EQ(chosen.Zugnummer, 2);
  ASSERT_EQ(chosen.Am_Zug, 1);
  ASSERT_EQ(chosen.Spieldauer, 65);
  const QString zuegeWeissShown = f().Lb_Zuege_weiss->text();

  key(Qt::Key_R);
  chooseLine(2);
  EXPECT_EQ(f().ListBo->currentRow(), 2);
  EXPECT_EQ(f().Ed_Rue->text(), f().ListBx->line(2));
  EXPECT_EQ(restore(), kRestoreNotice + "Weiß zieht!    Zug: 2 -> Zeit: 1:05");

  MoveRecord now = recordOf(s());
  EXPECT_EQ(now.Am_Zug, 2);
  now.Am_Zug = chosen.Am_Zug;
  EXPECT_EQ(now, chosen);
  EXPECT_EQ(f().BtStart->text(), "Weiß zieht!  -> [Leertaste]");
  EXPECT_FALSE(clocksRunning());
  EXPECT_EQ(f().Pn_ZugRuecknahme->x(), leftOf(ParkingPlace::Pn_ZugRuecknahme_nach_Ruecknahme));
  EXPECT_FALSE(f().Pn_ZugRuecknahme->isVisible());
  EXPECT_EQ(f().ListBo->count(), 5);
  EXPECT_EQ(f().ListBo->currentRow(), 2);
  EXPECT_EQ(f().Lb_Zuege_gross->text(), "2");
  EXPECT_EQ(f().Lb_Zuege_weiss->text(), zuegeWeissShown);  // not part of the refresh
  EXPECT_EQ(f().Lb_Spieldauer_gesamt_gross->text(), "1:05");

  key(Qt::Key_Space);
  EXPECT_EQ(s().Am_Zug, 1);
  EXPECT_TRUE(clocksRunning());
  EXPECT_EQ(f().ListBo->count(), 6);
  EXPECT_EQ(f().gewaehlte_Zeile(), 5);
}

// The clock keeps running while the panel is open; a press adds its line, selected and current.
TEST_F(TakeBack, APressWhileThePanelIsOpenAddsAndSelectsItsLine) {
  move();
  move();
  key(Qt::Key_R);
  chooseLine(0);
  ASSERT_EQ(f().Ed_Rue->text(), f().ListBx->line(0));
  think(4);
  EXPECT_EQ(s().Rest_schwarz, 1796);

  key(Qt::Key_Space);
  EXPECT_TRUE(panelShown());
  ASSERT_EQ(f().ListBo->count(), 3);
  EXPECT_EQ(f().ListBo->currentRow(), 2);
  EXPECT_TRUE(f().ListBo->item(2)->isSelected());
  EXPECT_EQ(f().Ed_Rue->text(), f().ListBx->line(2));
  EXPECT_EQ(s().Am_Zug, 1);
}

TEST_F(TakeBack, CancelDuringAPauseEndsIt) {
  move();
  key(Qt::Key_P);
  ASSERT_EQ(s().Pause_aktiv, 1);
  key(Qt::Key_R);
  click(f().Bt_Info_Ende1);
  EXPECT_EQ(s().Pause_aktiv, 0);
  EXPECT_EQ(color(f().Pn_Pause), clLime);
  EXPECT_EQ(color(f().Pn_gelb), kGelbDesign);
  EXPECT_TRUE(clocksRunning());
  EXPECT_EQ(f().Pn_ZugRuecknahme->x(), leftOf(ParkingPlace::Pn_ZugRuecknahme));
  EXPECT_FALSE(f().Pn_ZugRuecknahme->isVisible());
}

// A restore during a pause clears the flag but leaves the pause colours; P then starts a pause.
TEST_F(TakeBack, RestoreDuringAPauseLeavesThePauseColours) {
  move();
  move();
  key(Qt::Key_P);
  key(Qt::Key_R);
  restore();
  EXPECT_EQ(s().Pause_aktiv, 0);
  EXPECT_EQ(color(f().Pn_Pause), clRed);
  EXPECT_EQ(color(f().Pn_gelb), clRed);
  EXPECT_FALSE(clocksRunning());
  key(Qt::Key_P);
  EXPECT_EQ(s().Pause_aktiv, 1);
}

// A record that cannot be read is reported; the restore stops after zeroing the per-move times.
TEST_F(TakeBack, AnUnreadableRecordIsReportedAndChangesNothingElse) {
  move();
  think(6);
  move();
  think(2);
  MoveRecord before = recordOf(s());
  const QString startCaption = f().BtStart->text();
  key(Qt::Key_R);
  QString corrupted = f().Ed_Rue->text();
  const qsizetype field7 = 4 * 5 + 2 * 10;  // Gesamt_schwarz
  corrupted[field7 + 9] = u'x';
  f().Ed_Rue->setText(corrupted);

  BoxAnswers answers({QMessageBox::Ok});
  click(f().Bt_Spiel_zuruecksetzen);
  windowManagerReturnsFocus();
  EXPECT_EQ(answers.texts(),
            QStringList{"\"" + corrupted.mid(field7, 10) + "\" is an invalid integer"});
  EXPECT_EQ(f().Pn_ZugRuecknahme->x(), leftOf(ParkingPlace::Pn_ZugRuecknahme_nach_Ruecknahme));
  EXPECT_FALSE(f().Pn_ZugRuecknahme->isVisible());
  EXPECT_EQ(recordOf(s()), before);
  EXPECT_EQ(s().Zugzeit_weiss, 0);
  EXPECT_EQ(s().Zugzeit_schwarz, 0);
  EXPECT_TRUE(clocksRunning());
  EXPECT_EQ(f().BtStart->text(), startCaption);
}
