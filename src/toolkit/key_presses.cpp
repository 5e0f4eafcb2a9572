// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/key_presses.h"

#include <QKeyEvent>

// Stores a held key once even when auto-repeat presses it again, so one release clears it.
void KeyPresses::pressed(const QKeyEvent* e) {
  if (!keys_.contains(e->key())) keys_.append(e->key());
}

bool KeyPresses::released(const QKeyEvent* e) {
  return keys_.removeOne(e->key());
}
