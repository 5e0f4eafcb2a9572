// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QPointer>

// A line of text beneath a control that explains it. It is the control's description for a
// screen reader, read when the control gets the focus, and never again as loose text of the
// dialog around it.
class Explanation final : public QLabel {
  Q_OBJECT

 public:
  Explanation(const QString& text, QWidget* explained, QWidget* parent);
  QWidget* explained() const { return explained_; }

 private:
  QPointer<QWidget> explained_;
};
