// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLabel>

#include "support/clock_fixture.h"
#include "toolkit/compose.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"

// Auto-size labels keep their size for a text of the same shape. Whether they measure or not,
// each text must get exactly the size QLabel's own measurement gives.
namespace {
QSize qtLabelSize(const QFont& font, const QString& text) {
  QLabel fresh;
  fresh.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  fresh.setMargin(0);
  fresh.setFont(font);
  fresh.setText(text);
  fresh.adjustSize();
  return fresh.size();
}

QFont fontOf(int px, bool bold, bool italic, bool underline = false) {
  QFont f{QStringLiteral("Liberation Sans")};
  f.setPixelSize(px);
  f.setBold(bold);
  f.setItalic(italic);
  f.setUnderline(underline);
  return f;
}

// Texts as the window has them: trailing and doubled blanks, umlauts, quotes, digits, and
// texts measured otherwise (a tab, two lines, markup).
const char* const kTexts[] = {"Zug : ",
                              "Spieldauer: ",
                              "Z u g w a c h t ",
                              "Restzeit :",
                              "Züge bisher: ",
                              "30:00",
                              "-35791394:08",
                              "---",
                              "\"Sanduhr-Modus\"",
                              "Größe",
                              "Phase 1",
                              "Inkrement         :",
                              "(0:00)",
                              "1",
                              "a\tb",
                              "zwei\nZeilen",
                              "<b>fett</b>",
                              "&Ende",
                              " x",
                              "Weiß"};
}  // namespace

TEST(LabelTextSize, EveryTextInEveryFontGetsQLabelsSize) {
  const QFont fonts[] = {fontOf(12, false, false),     fontOf(12, true, false),
                         fontOf(9, false, false),      fontOf(15, true, false),
                         fontOf(22, true, true, true), fontOf(25, true, true),
                         fontOf(32, true, false),      fontOf(17, true, false)};
  QWidget parent;
  for (const QFont& font : fonts) {
    for (const char* text : kTexts) {
      SCOPED_TRACE(font.toString().toStdString() + ": " + text);
      TLabel label(&parent);
      label.setFont(font);
      label.setAutoSizing(true);
      label.setText(QString::fromUtf8(text));
      EXPECT_EQ(label.size(), qtLabelSize(font, QString::fromUtf8(text)));
    }
  }
}

// A changed font height gives the label the size of its text in the new font.
TEST(LabelTextSize, ANewFontHeightSizesTheLabelAnew) {
  QWidget parent;
  TLabel label(&parent);
  label.setFont(fontOf(22, true, true, true));
  label.setAutoSizing(true);
  label.setText(QStringLiteral("Z u g w a c h t "));
  setFontHeight(&label, 26);
  EXPECT_EQ(label.size(), qtLabelSize(label.font(), label.text()));
}

// Every auto-size label of the clock, after start-up and on the settings page.
class WindowLabelSizes : public ClockTest {
 protected:
  void expectQLabelSizes() {
    for (TLabel* label : f().findChildren<TLabel*>()) {
      if (!label->autoSizing()) continue;
      SCOPED_TRACE(label->objectName().toStdString());
      EXPECT_EQ(label->size(), qtLabelSize(label->font(), label->text()));
    }
  }
};

TEST_F(WindowLabelSizes, AreQLabelsSizesForTheirTexts) {
  expectQLabelSizes();
  key(Qt::Key_Z);
  ASSERT_TRUE(f().Lb_Vorgabe1->isVisible());
  expectQLabelSizes();
}
