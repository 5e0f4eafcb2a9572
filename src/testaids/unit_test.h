// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <cstdint>

#include "testaids/form1_components.h"
#include "toolkit/button.h"
#include "toolkit/combo_box.h"
#include "toolkit/edit.h"
#include "toolkit/list_box.h"

// The developer's workbench for the clock's text conversions. It is created hidden after the
// clock and the program never shows it.
class TForm1 final : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

#define ZW_MEMBER(Type, Name) Type* Name = nullptr;
  ZW_FORM1_COMPONENTS(ZW_MEMBER)
#undef ZW_MEMBER

  void EingabeEnter();
  void EingabeKeyPress(QChar& Key);
  void EingabeKeyUp(Word& Key);
  void Button2Click();
  void Bt_Listbx_TestClick();
  void Button1Click();
  void Bt_ClearClick();
  void Bt_int_strClick();

  // The workbench's own conversions: fixed-width fields with their fill characters, and the
  // time text without the colon check.
  static QString String10(const QString& s);
  static QString String5(const QString& s);
  static QString Integer10(std::int32_t i);
  static QString Integer5(std::int32_t i);
  static void Zeit_Input(QString& Text, std::int32_t& Sekunden);
};
