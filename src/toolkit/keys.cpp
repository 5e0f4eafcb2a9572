// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/keys.h"

#include <QKeyEvent>

// Translates Qt key codes to virtual-key codes: letters, digits and function keys by range, the
// rest by a switch. A result of 0 means no code, and consumedBy then skips the handler.
Word vkFromQtKey(int k) {
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return Word(k);  // same codes as the capital letters
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return Word(k);
  // Function keys are consecutive in both sets, so the offset carries over: Key_F3 is 2 past
  // Key_F1 and gives 0x70 + 2 = 0x72, VK_F3.
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return Word(VK_F1 + (k - Qt::Key_F1));
  switch (k) {
    case Qt::Key_Backspace:
      return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return VK_TAB;
    case Qt::Key_Return:
    // Key_Enter is the keypad's; handlers see one code for both.
    case Qt::Key_Enter:
      return VK_RETURN;
    case Qt::Key_Shift:
      return VK_SHIFT;
    case Qt::Key_Control:
      return VK_CONTROL;
    case Qt::Key_Alt:
      return VK_MENU;
    case Qt::Key_Escape:
      return VK_ESCAPE;
    case Qt::Key_Space:
      return VK_SPACE;
    case Qt::Key_PageUp:
      return 0x21;
    case Qt::Key_PageDown:
      return 0x22;
    case Qt::Key_End:
      return VK_END;
    case Qt::Key_Home:
      return VK_HOME;
    case Qt::Key_Left:
      return VK_LEFT;
    case Qt::Key_Up:
      return VK_UP;
    case Qt::Key_Right:
      return VK_RIGHT;
    case Qt::Key_Down:
      return VK_DOWN;
    case Qt::Key_Insert:
      return 0x2D;
    case Qt::Key_Delete:
      return VK_DELETE;
    default:
      return 0;
  }
}

Word vkFromEvent(const QKeyEvent* e) {
  return vkFromQtKey(e->key());
}
