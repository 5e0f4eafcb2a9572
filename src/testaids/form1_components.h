// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every component of the test window by kind and name, in the order of its composition table.
#define ZW_FORM1_COMPONENTS(X) \
  X(TEdit, Eingabe)            \
  X(TButton, Button2)          \
  X(TEdit, Ed_Integer)         \
  X(TEdit, Edit1)              \
  X(TEdit, Edit2)              \
  X(TListBox, ListBx)          \
  X(TEdit, Edit3)              \
  X(TEdit, Edit4)              \
  X(TEdit, Edit5)              \
  X(TEdit, Edit6)              \
  X(TButton, Bt_Listbx_Test)   \
  X(TButton, Bt_Clear)         \
  X(TComboBox, ComboBox1)      \
  X(TButton, Button1)          \
  X(TButton, Bt_int_str)       \
  X(TEdit, Edit7)
