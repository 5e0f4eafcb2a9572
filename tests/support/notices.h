// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QStringList>
#include <QWidget>

// What a screen reader hears of a window's notices: the notices that came since the last call,
// oldest first, read as the accessibility bridge reads them for a reader, which takes them.
// Without an active bridge (Qt's offscreen platform) a notice is taken only when read here, and
// one not read is replaced by the next.
inline QStringList heardNotices(QWidget* window) {
  QStringList heard;
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(window);
  for (int i = 0; i < iface->childCount(); ++i) {
    QAccessibleInterface* child = iface->child(i);
    if (child->role() == QAccessible::Notification && !child->state().invisible)
      heard.append(child->text(QAccessible::Name));
  }
  return heard;
}
