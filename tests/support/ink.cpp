// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ink.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QImage>
#include <QPushButton>
#include <QRect>
#include <QSignalBlocker>
#include <cmath>

#include "toolkit/button.h"
#include "toolkit/check_box.h"
#include "toolkit/colors.h"
#include "toolkit/label.h"

namespace {
std::string nameOf(const QWidget* w) {
  return w->objectName().toStdString();
}

std::string text(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4")
      .arg(r.x())
      .arg(r.y())
      .arg(r.width())
      .arg(r.height())
      .toStdString();
}

// The labels the window shows: every ancestor up to the window shown, a text to draw.
std::vector<TLabel*> shownLabels(QWidget& window) {
  std::vector<TLabel*> labels;
  for (TLabel* l : window.findChildren<TLabel*>())
    if (l->isVisibleTo(&window) && !l->text().isEmpty()) labels.push_back(l);
  return labels;
}

// A control rendered without the window's background, at the screen's device pixel ratio.
QImage rendered(QWidget* w) {
  const double ratio = w->devicePixelRatioF();
  QImage image(w->size() * ratio, QImage::Format_ARGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  w->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
  return image;
}

// The pixels of a label's rendering that its text coloured, in the label's own (logical)
// coordinates. A label with a colour of its own paints its box: its ink is what differs from it.
std::vector<QPoint> inkOf(TLabel* label) {
  const double ratio = label->devicePixelRatioF();
  const QImage image = rendered(label);
  const TColor own = color(label);
  const QRgb background = own == clNone ? 0 : toQColor(own).rgb();
  std::vector<QPoint> ink;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const bool inked = own == clNone ? qAlpha(row[x]) > 0 : row[x] != background;
      if (!inked) continue;
      const QPoint p(int(std::floor(x / ratio)), int(std::floor(y / ratio)));
      if (ink.empty() || ink.back() != p) ink.push_back(p);
    }
  }
  return ink;
}

// Controls that paint their whole box: a panel or label with a colour, a push button.
bool hides(const QWidget* w) {
  return w->testAttribute(Qt::WA_OpaquePaintEvent) || w->autoFillBackground() ||
         qobject_cast<const QPushButton*>(w);
}

// True when the label's ink at `p` of the window is seen: nothing that paints its box lies over
// it there (labels without a colour and check boxes let it show through).
bool seenAt(const QWidget& window, const TLabel* label, QPoint p) {
  for (const QWidget* w = window.childAt(p); w && !w->isAncestorOf(label); w = w->parentWidget())
    if (w != label && hides(w)) return false;
  return true;
}
// The font a button or check box draws its caption in.
QFont captionFont(const QAbstractButton* b) {
  if (const auto* button = qobject_cast<const TButton*>(b)) return button->drawnFont();
  if (const auto* box = qobject_cast<const TCheckBox*>(b)) return box->drawnFont();
  return b->font();
}

// The width, in logical pixels, of what a button's or check box's caption puts on the screen: the
// columns in which its rendering differs from its rendering without the caption.
int captionInkWidth(QAbstractButton* b) {
  const QImage with = rendered(b);
  const QString caption = b->text();
  QImage without;
  {
    const QSignalBlocker quiet(b);
    b->setText(QString());
    without = rendered(b);
    b->setText(caption);
  }
  int left = with.width(), right = -1;
  for (int y = 0; y < with.height(); ++y) {
    const auto* a = reinterpret_cast<const QRgb*>(with.constScanLine(y));
    const auto* z = reinterpret_cast<const QRgb*>(without.constScanLine(y));
    for (int x = 0; x < with.width(); ++x)
      if (a[x] != z[x]) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
  }
  return right < left ? 0 : int(std::ceil((right - left + 1) / b->devicePixelRatioF()));
}

// Each shown button and check box puts its whole caption on the screen: as wide as its text in
// the font it is drawn in (a pixel of antialiasing either side aside), not cut at its borders.
void captionFaults(QWidget& window, std::vector<std::string>& faults) {
  for (QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
    if (!b->isVisibleTo(&window) || b->text().isEmpty()) continue;
    const int whole = QFontMetrics(captionFont(b)).tightBoundingRect(b->text()).width();
    const int drawn = captionInkWidth(b);
    if (drawn + 2 < whole)
      faults.push_back(nameOf(b) + ": caption \"" + b->text().toStdString() + "\" cut to " +
                       std::to_string(drawn) + " of its " + std::to_string(whole) + " pixels in " +
                       text(b->geometry()));
  }
}
}  // namespace

std::vector<std::string> inkFaults(QWidget& window) {
  std::vector<std::string> faults;
  const std::vector<TLabel*> labels = shownLabels(window);
  // Which label inked each pixel of the window first; 0: none.
  std::vector<int> owner(size_t(window.width()) * size_t(window.height()), 0);
  for (size_t i = 0; i < labels.size(); ++i) {
    TLabel* l = labels[i];
    const QWidget* panel = l->parentWidget();
    const QRect inside = panel->contentsRect();
    const QFontMetrics fm(l->drawnFont());
    if (fm.horizontalAdvance(l->text()) > l->contentsRect().width())
      faults.push_back(nameOf(l) + ": \"" + l->text().toStdString() + "\" is wider than its box " +
                       text(l->geometry()));
    bool onBorder = false;
    int seen = 0, hidden = 0;
    const QWidget* cover = nullptr;
    const TLabel* overlapped = nullptr;
    for (const QPoint& own : inkOf(l)) {
      if (!inside.contains(l->mapToParent(own))) {
        onBorder = true;
        continue;
      }
      const QPoint inWindow = l->mapTo(&window, own);
      if (!window.rect().contains(inWindow)) continue;
      if (!seenAt(window, l, inWindow)) {
        ++hidden;
        cover = window.childAt(inWindow);
        continue;
      }
      ++seen;
      int& first = owner[size_t(inWindow.y()) * size_t(window.width()) + size_t(inWindow.x())];
      if (first == 0)
        first = int(i) + 1;
      else if (first != int(i) + 1 && !overlapped)
        overlapped = labels[size_t(first) - 1];
    }
    if (onBorder)
      faults.push_back(nameOf(l) + ": ink of \"" + l->text().toStdString() +
                       "\" on or beyond the border of " + nameOf(panel));
    // A label wholly beneath a panel shown over it is hidden by design; in part, it is cut.
    if (hidden > 0 && seen > 0)
      faults.push_back(nameOf(l) + ": ink of \"" + l->text().toStdString() + "\" partly under " +
                       nameOf(cover));
    if (overlapped) faults.push_back(nameOf(l) + ": ink on the ink of " + nameOf(overlapped));
  }
  captionFaults(window, faults);
  return faults;
}

std::string inkReport(const std::vector<std::string>& faults) {
  std::string all;
  for (const std::string& f : faults)
    all += "  " + f + "\n";
  return all;
}
