// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Where the window system cannot be reached or the platform cannot be loaded, Qt ends the start
// through qFatal, with English advice to reinstall, and the process aborts (a core dump where
// those are kept). While it lives, this guard holds back Qt's messages: a start that fails that
// way ends with a German line on standard error that names what is wrong and exit code 1; once
// the start has gone well, the messages held back go out as usual.
class StartFailureReport final {
 public:
  StartFailureReport();
  ~StartFailureReport();
  StartFailureReport(const StartFailureReport&) = delete;
  StartFailureReport& operator=(const StartFailureReport&) = delete;
};

// The German line for a failed start, from the messages Qt gave on the way (its last, fatal,
// one included); empty when they do not tell of a failed start of the window system.
QString startFailureText(const QStringList& messages);
