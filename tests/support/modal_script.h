// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <utility>

// Runs SCRIPT on the modal dialog of type T (the arbiter's correction, the options, a file
// dialog, ...) once it is open, as a user meets it on the screen: found from a timer, since the
// code that opens it waits inside it. The script must close it; where it does not, the dialog is
// cancelled and the test fails.
template <class T>
class ModalScript final {
 public:
  explicit ModalScript(std::function<void(T&)> script) : script_(std::move(script)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* d = qobject_cast<T*>(QApplication::activeModalWidget());
      if (!d || !d->isVisible()) return;
      ++opened_;
      timer_.stop();
      script_(*d);
      if (d->isVisible()) {
        ADD_FAILURE() << "the dialog " << d->objectName().toStdString() << " was left open";
        d->reject();
      }
    });
    timer_.start(0);
  }
  ModalScript(const ModalScript&) = delete;
  ModalScript& operator=(const ModalScript&) = delete;
  int opened() const { return opened_; }

 private:
  std::function<void(T&)> script_;
  QTimer timer_;
  int opened_ = 0;
};
