// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/handlers.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "toolkit/boxes.h"
#include "toolkit/button.h"
#include "toolkit/check_box.h"
#include "toolkit/edit.h"
#include "toolkit/label.h"
#include "toolkit/list_box.h"
#include "toolkit/timer.h"

// Helpers behind the controls' event code: they run a key handler and read its answer from the key
// it may zero, pick out Tab presses and focus changes that count, and finally strip a widget tree
// of its handlers. A key of 0 never reaches a handler and counts as not consumed, so keys without
// a code go on to Qt.
bool consumedBy(const KeyHandler& handler, Word key) {
  if (!handler || key == 0) return false;
  guarded([&] { handler(key); });
  return key == 0;
}

bool isTabPress(const QEvent* e) {
  if (e->type() != QEvent::KeyPress) return false;
  const int k = static_cast<const QKeyEvent*>(e)->key();
  // Qt reports Shift+Tab as Key_Backtab.
  return k == Qt::Key_Tab || k == Qt::Key_Backtab;
}

bool isControlFocusChange(const QFocusEvent* e) {
  return e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
}

void detachHandlers(QObject* root) {
  // findChildren searches all levels below root but leaves out root itself.
  for (TButton* b : root->findChildren<TButton*>()) {
    b->OnClick = nullptr;
    b->OnEnter = nullptr;
    b->OnExit = nullptr;
    b->OnKeyUp = nullptr;
  }
  for (TEdit* e : root->findChildren<TEdit*>()) {
    e->OnEnter = nullptr;
    e->OnExit = nullptr;
    e->OnKeyDown = nullptr;
    e->OnKeyPress = nullptr;
    e->OnKeyUp = nullptr;
  }
  for (TLabel* l : root->findChildren<TLabel*>())
    l->OnClick = nullptr;
  for (TCheckBox* c : root->findChildren<TCheckBox*>())
    c->OnKeyDown = nullptr;
  for (TListBox* l : root->findChildren<TListBox*>())
    l->OnClick = nullptr;
  for (TTimer* t : root->findChildren<TTimer*>()) {
    t->stop();
    t->OnTimer = nullptr;
  }
}
