// SPDX-License-Identifier: GPL-3.0-or-later
#include "testaids/composition_form1.h"

namespace {

// clang-format off
constexpr ComponentRow kRows[] = {
  {Kind::Edit, "Eingabe", "Form1", 8, 8, 80, 21, clNone, "123:456", {}, 0},
  {Kind::Button, "Button2", "Form1", 104, 8, 75, 25, clNone, "Button2", {}, 0},
  {Kind::Edit, "Ed_Integer", "Form1", 48, 56, 80, 21, clNone, "Ed_Integer", {}, 0},
  {Kind::Edit, "Edit1", "Form1", 24, 88, 80, 21, clNone, "Edit1", {}, 0},
  {Kind::Edit, "Edit2", "Form1", 120, 88, 80, 21, clNone, "Edit2", {}, 0},
  {Kind::ListBox, "ListBx", "Form1", 216, 112, 368, 160, clNone, "", {}, 0},
  {Kind::Edit, "Edit3", "Form1", 40, 336, 103, 21, clNone, "Edit3", {}, 0},
  {Kind::Edit, "Edit4", "Form1", 149, 336, 101, 21, clNone, "Edit4", {}, 0},
  {Kind::Edit, "Edit5", "Form1", 252, 336, 80, 21, clNone, "Edit5", {}, 0},
  {Kind::Edit, "Edit6", "Form1", 352, 336, 80, 21, clNone, "Edit6", {}, 0},
  {Kind::Button, "Bt_Listbx_Test", "Form1", 46, 381, 75, 25, clNone, "Bt_Listbx_Test", {}, 0},
  {Kind::Button, "Bt_Clear", "Form1", 152, 381, 75, 25, clNone, "Bt_Clear", {}, 0},
  {Kind::ComboBox, "ComboBox1", "Form1", 296, 64, 100, 21, clNone, "", {}, 0},
  {Kind::Button, "Button1", "Form1", 408, 64, 75, 25, clNone, "Button1", {}, 0},
  {Kind::Button, "Bt_int_str", "Form1", 357, 312, 75, 25, clNone, "Bt_int_str", {}, 0},
  {Kind::Edit, "Edit7", "Form1", 0, 428, 653, 21, clNone, "Edit7", {}, 0},
};
// clang-format on

}  // namespace

// Describes the sixteen components of the test window as static rows of kind, name, parent, place,
// size and text, and publishes them as a read-only span. TForm1's constructor hands the span to
// buildComposition and then looks up each component by type and name, so a row's kind and name
// must agree with its entry in ZW_FORM1_COMPONENTS. The span owns nothing; it stays valid because
// the array behind it lives as long as the program.
const std::span<const ComponentRow> kForm1Rows{kRows};
