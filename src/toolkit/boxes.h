// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "core/convert.h"

class QMessageBox;
class QWidget;

// Results and styles of the clock's questions, in the Windows numbering it is written in.
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;
inline constexpr int MB_YESNO = 4;
inline constexpr int MB_ICONQUESTION = 32;

// The application's question box: caption, text, Yes/No and the question icon (style 36).
int MessageBox(QWidget* parent, const QString& text, const QString& caption, int style);
// The confirmation dialog with Yes and No; its caption is the toolkit's default.
int ConfirmationDialog(QWidget* parent, const QString& text);
// A plain notice with one OK button.
void ShowMessage(const QString& text);

// Shows a box modally and gives the focus back to the window it belongs to.
int runModal(QMessageBox& box);

// The general error report: a modal box with the failure's message. The program goes on.
void ShowErrorReport(const QString& message);

// Runs one event handler and shows a conversion failure that ends it, so that no exception
// unwinds through Qt's frames.
template <class F>
void guarded(F&& handler) {
  try {
    handler();
  } catch (const EConvertError& e) {
    ShowErrorReport(e.message());
  }
}
