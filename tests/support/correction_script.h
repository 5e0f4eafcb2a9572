// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <functional>
#include <utility>

#include "correction/korrektur_dialog.h"

// Runs `script` on the arbiter's correction dialog once it is open, as a user meets it on the
// screen. The script must close it; where it does not, the dialog is cancelled and the test fails.
class DialogScript final {
 public:
  explicit DialogScript(std::function<void(KorrekturDialog&)> script) : script_(std::move(script)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* d = qobject_cast<KorrekturDialog*>(QApplication::activeModalWidget());
      if (!d || !d->isVisible()) return;
      ++opened_;
      timer_.stop();
      script_(*d);
      if (d->isVisible()) {
        ADD_FAILURE() << "the correction dialog was left open";
        d->reject();
      }
    });
    timer_.start(0);
  }
  DialogScript(const DialogScript&) = delete;
  DialogScript& operator=(const DialogScript&) = delete;
  int opened() const { return opened_; }

 private:
  std::function<void(KorrekturDialog&)> script_;
  QTimer timer_;
  int opened_ = 0;
};
