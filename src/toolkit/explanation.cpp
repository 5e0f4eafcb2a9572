// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/explanation.h"

// The text is set here, not by QLabel's constructor: a screen reader listening then would be
// given a plain label's interface, made while this was still only a QLabel, and Qt keeps it.
Explanation::Explanation(const QString& text, QWidget* explained, QWidget* parent)
    : QLabel(parent), explained_(explained) {
  setText(text);
  explained->setAccessibleDescription(text);
}
