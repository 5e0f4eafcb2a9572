// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>
#include <exception>
#include <string>

// A text that is not a signed 32-bit decimal number. It ends the handler that met it and is
// shown by the general error report; it never leaves our own code (see guarded() in
// toolkit/boxes.h).
class EConvertError final : public std::exception {
 public:
  explicit EConvertError(QString text);
  const QString& message() const { return message_; }
  const char* what() const noexcept override { return what_.c_str(); }

 private:
  QString message_;
  std::string what_;
};

// Leading blanks, an optional sign, then only decimal digits, within the signed 32-bit range.
std::int32_t StrToInt(const QString& text);
