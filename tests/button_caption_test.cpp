// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include "toolkit/controls.h"

// Buttons draw their captions from glyphs laid out once. In every state a button can be in,
// they must look exactly as the style draws a plain push button.
namespace {
// Rendering the widget by itself lets two buttons at the same place be compared, and one fixed
// pixel format keeps the comparison to colours, without alpha.
QImage look(QPushButton& b) {
  return b.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Gives a TButton and a plain QPushButton the same state and compares their pictures pixel by
// pixel; a failed ASSERT leaves only this call, so the caller's loop goes on.
void expectLooksLikeStyle(const QString& text, QSize size, bool enabled, bool focused,
                          bool pressed) {
  QWidget window;
  window.resize(400, 120);
  TButton ours(&window);
  QPushButton plain(&window);
  for (QPushButton* b : {static_cast<QPushButton*>(&ours), &plain}) {
    b->setAutoDefault(false);
    b->setText(text);
    b->setGeometry(QRect(QPoint(10, 10), size));
    b->setEnabled(enabled);
    b->setDown(pressed);
  }
  window.show();
  if (focused) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ours.setFocus();
    ASSERT_TRUE(ours.hasFocus());
    // Only one widget can hold the focus, so this picture must be taken before the focus moves to
    // the plain button.
    const QImage mine = look(ours);
    plain.setFocus();
    EXPECT_EQ(mine, look(plain));
    return;
  }
  EXPECT_EQ(look(ours), look(plain));
}
}  // namespace

TEST(ButtonCaption, LooksAsTheStyleDrawsItInEveryState) {
  // "&Ja" carries a mnemonic, and the last caption has just 40 pixels of width.
  const struct {
    const char* text;
    QSize size;
  } buttons[] = {{"<[W]>", {40, 25}},
                 {"am Zug ist Weiß    -> weiter mit [Enter][Leertaste]", {324, 29}},
                 {"Neues Spiel  [N]", {100, 21}},
                 {"*", {22, 14}},
                 {"Spiel zurücksetzen", {131, 25}},
                 {"&Ja", {80, 25}},
                 {"zu lang für diesen Knopf", {40, 25}}};
  // Eight rounds for each caption, 56 in all; for a disabled button both focus values are false,
  // so its unfocused look is checked twice.
  for (const auto& b : buttons)
    for (bool enabled : {true, false})
      for (bool focused : {false, enabled})  // a disabled button takes no focus
        for (bool pressed : {false, true}) {
          SCOPED_TRACE(std::string(b.text) + (enabled ? "" : " disabled") +
                       (focused ? " focused" : "") + (pressed ? " pressed" : ""));
          expectLooksLikeStyle(QString::fromUtf8(b.text), b.size, enabled, focused, pressed);
        }
}
