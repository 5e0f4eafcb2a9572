// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>
#include <QStringList>

// Multi-line text that wraps and has no scroll bars.
class TMemo final : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TMemo(QWidget* parent);
  QStringList lines() const;
  void setLines(const QStringList& lines);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
};
