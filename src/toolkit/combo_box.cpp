// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/combo_box.h"

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
}

// Qt makes the first line of an empty list the current one and shows it in the edit row.
void TComboBox::add(const QString& line) {
  const QString text = currentText();
  addItem(line);
  setEditText(text);
}
