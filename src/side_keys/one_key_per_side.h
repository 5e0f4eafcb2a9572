// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>

class OptionsStore;
class TForm2;

// The option "Eine Taste für jede Seite": while a clock runs, only the player to move ends the
// move, with left Shift or Ctrl, or a click on the window's left half, for the player whose
// clocks stand on the left; the right ones for the other. Space, Enter and the start button do
// nothing then. When no clock runs any of them is a press of start.
class OneKeyPerSide final : public QObject {
  Q_OBJECT

 public:
  enum class Seite { links, rechts };

  OneKeyPerSide(TForm2& form, const OptionsStore& options, QObject* parent);
  ~OneKeyPerSide() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  bool on() const;
  // A press of the side's key or half of the window.
  void press(Seite seite);
  // Space, Enter and the start button end no move while the side keys bind.
  bool binds() const;
  Seite sideOf(std::int32_t player) const;
  QString caption(std::int32_t player) const;
  // A caption that names how the side to move ends its move names it anew.
  void renameCaption();

  TForm2& form_;
  const OptionsStore& options_;
  std::function<void()> startClick_;  // the start button's own handler
};
