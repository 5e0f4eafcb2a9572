// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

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
