// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListWidget>
#include <QString>

#include "toolkit/handlers.h"

class TListBox final : public QListWidget {
  Q_OBJECT

 public:
  explicit TListBox(QWidget* parent);
  void add(const QString& line);
  // The text of line i; empty where there is none.
  QString line(int i) const;

  Handler OnClick;
};
