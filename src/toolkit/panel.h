// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFrame>
#include <QString>

// Panel with a raised one-pixel border and an optional centred caption. Once it has a colour it
// covers its whole box, so nothing beneath it is repainted when it changes.
class TPanel final : public QFrame {
  Q_OBJECT

 public:
  explicit TPanel(QWidget* parent);
  QString caption() const { return caption_; }
  void setCaption(const QString& text);

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  QString caption_;
  QColor background_;  // invalid while the panel has no colour
};
