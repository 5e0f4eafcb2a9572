// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <functional>

#include "toolkit/keys.h"

class QEvent;
class QFocusEvent;
class QObject;

// The clock's controls keep Qt's behaviour except where the clock relies on something else:
// handlers as plain functions, clicks by the program that ignore the enabled state, mouse
// presses that never fall through to the window, and key and focus events in the clock's order
// (key-down, typed character, key-up; exit before enter).

using KeyHandler = std::function<void(Word& key)>;
using CharHandler = std::function<void(QChar& ch)>;
using Handler = std::function<void()>;

// Runs a key handler; true when it consumed the key by setting it to 0.
bool consumedBy(const KeyHandler& handler, Word key);

// A press of Tab or Backtab, which the controls that take it hand to their own key handling.
bool isTabPress(const QEvent* e);

// Focus changes that only come from another window opening (a message box) are not a change
// of the focused control: the clock's exit and enter handlers must not run for them.
bool isControlFocusChange(const QFocusEvent* e);

// Takes every handler off the clock's controls and timers under `root` and stops the timers.
// A window calls it first when it is destroyed: Qt still sends focus and key events while it
// takes the children apart, and by then the state the handlers work on is gone.
void detachHandlers(QObject* root);
