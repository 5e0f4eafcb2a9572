// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/list_box.h"

#include "toolkit/boxes.h"

TListBox::TListBox(QWidget* parent) : QListWidget(parent) {
  // The history grows by a line per press for a whole game: keep each append cheap.
  setUniformItemSizes(true);
  connect(this, &QListWidget::itemClicked, this, [this] {
    if (OnClick) guarded(OnClick);
  });
}

void TListBox::add(const QString& line) {
  addItem(line);
}

QString TListBox::line(int i) const {
  const QListWidgetItem* it = item(i);
  return it ? it->text() : QString();
}
