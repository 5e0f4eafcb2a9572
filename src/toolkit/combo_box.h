// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>
#include <QString>

class TComboBox final : public QComboBox {
  Q_OBJECT

 public:
  explicit TComboBox(QWidget* parent);
  // Appends a line to the list; the text in the edit row stays what it was.
  void add(const QString& line);
};
