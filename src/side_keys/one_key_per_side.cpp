// SPDX-License-Identifier: GPL-3.0-or-later
#include "side_keys/one_key_per_side.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <optional>

#include "options/options_store.h"
#include "toolkit/boxes.h"
#include "toolkit/button.h"
#include "window/unit_Schach2.h"

namespace {
// The X keysyms of the side keys; Qt reports them as the native virtual key on X11 and Wayland.
constexpr quint32 kShift_L = 0xffe1;
constexpr quint32 kShift_R = 0xffe2;
constexpr quint32 kControl_L = 0xffe3;
constexpr quint32 kControl_R = 0xffe4;

std::optional<OneKeyPerSide::Seite> sideOfKeysym(quint32 keysym) {
  if (keysym == kShift_L || keysym == kControl_L) return OneKeyPerSide::Seite::links;
  if (keysym == kShift_R || keysym == kControl_R) return OneKeyPerSide::Seite::rechts;
  return std::nullopt;
}

const QString kSpaceKeys = QStringLiteral("weiter mit [Enter][Leertaste]");
const QString kLeftKeys = QStringLiteral("[Umschalt][Strg] links");
const QString kRightKeys = QStringLiteral("[Umschalt][Strg] rechts");
}  // namespace

OneKeyPerSide::OneKeyPerSide(TForm2& form, const OptionsStore& options, QObject* parent)
    : QObject(parent), form_(form), options_(options), startClick_(form.BtStart->OnClick) {
  // Installed after the window's own filter, this one sees the keys first.
  qApp->installEventFilter(this);
  form.BtStart->OnClick = [this] {
    if (!binds()) startClick_();
  };
  connect(&options, &OptionsStore::changed, this, [this](const Options& before) {
    if (before.seitentasten != on()) renameCaption();
  });
  // A press shows the plain caption, a swap moves the side to move's key.
  const auto follow = [this] {
    if (on()) renameCaption();
  };
  connect(&form, &TForm2::recordAdded, this, follow);
  connect(&form, &TForm2::sidesSwapped, this, follow);
}

OneKeyPerSide::~OneKeyPerSide() {
  qApp->removeEventFilter(this);
  form_.BtStart->OnClick = startClick_;
}

bool OneKeyPerSide::on() const {
  return options_.on(&Options::seitentasten);
}

// Left Shift and Ctrl belong to the player whose clocks stand on the left, the right ones to the
// other; so do the halves of the window's bare surface.
bool OneKeyPerSide::eventFilter(QObject* watched, QEvent* e) {
  if (!on()) return false;
  if (e->type() == QEvent::KeyPress && form_.KeyPreview) {
    const auto* w = qobject_cast<QWidget*>(watched);
    const std::optional<Seite> side = sideOfKeysym(static_cast<QKeyEvent*>(e)->nativeVirtualKey());
    if (!w || w->window() != &form_ || !side) return false;
    guarded([&] { press(*side); });
    return true;
  }
  if (e->type() == QEvent::MouseButtonPress && watched == &form_) {
    const auto* m = static_cast<QMouseEvent*>(e);
    if (m->button() != Qt::LeftButton && m->button() != Qt::RightButton) return false;
    e->accept();
    guarded([&] { press(m->position().x() < form_.width() / 2.0 ? Seite::links : Seite::rechts); });
    return true;
  }
  return false;
}

// While a clock runs only the side whose clock runs ends its move. When none runs (the first
// press of a game, a pause, after a take-back) a side's key is the start button's press.
void OneKeyPerSide::press(Seite seite) {
  if (form_.clockRuns() && seite != sideOf(form_.S().Am_Zug)) return;
  form_.BtStartClick();
}

bool OneKeyPerSide::binds() const {
  return on() && form_.clockRuns();
}

OneKeyPerSide::Seite OneKeyPerSide::sideOf(std::int32_t player) const {
  return (player == kWeiss) == (form_.S().Weiss_links == 1) ? Seite::links : Seite::rechts;
}

QString OneKeyPerSide::caption(std::int32_t player) const {
  QString c = TForm2::startCaption(player);
  if (!on()) return c;
  return c.replace(kSpaceKeys, sideOf(player) == Seite::links ? kLeftKeys : kRightKeys);
}

// Only a caption that names the side to move with its key changes; others (the start, a
// take-back) stay.
void OneKeyPerSide::renameCaption() {
  const std::int32_t player = form_.S().Am_Zug;
  if (player != kWeiss && player != kSchwarz) return;
  const QString now = form_.BtStart->text();
  const QString plain = TForm2::startCaption(player);
  const QString who = plain.left(plain.size() - kSpaceKeys.size());
  const bool namesMover = now == plain || now == who + kLeftKeys || now == who + kRightKeys;
  if (namesMover && now != caption(player)) form_.BtStart->setText(caption(player));
}
