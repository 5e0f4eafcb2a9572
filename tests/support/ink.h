// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

class QWidget;

// What each shown label, button and check box of a window really puts on the screen, read from
// its own rendering: the ink of its text, with no colour of its own or of its parent (a button's
// and a check box's: what its caption adds to its rendering). Each finding is one line:
// - ink on its panel's border or beyond it (a digit cut off where the panel clips it);
// - ink partly under another control (a label wholly beneath a panel shown over it is hidden
//   by design);
// - ink on another label's ink;
// - a text wider, in the font it is drawn in, than the label's contents (drawn in part);
// - a button's or check box's caption drawn in part, cut at the control's borders.
std::vector<std::string> inkFaults(QWidget& window);

// The findings one to a line, for a test's failure message.
std::string inkReport(const std::vector<std::string>& faults);
