// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/boxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "toolkit/convert.h"

namespace {
int askYesNo(QWidget* parent, const QString& caption, const QString& text, const char* name) {
  QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No, parent);
  box.setObjectName(QString::fromLatin1(name));
  box.button(QMessageBox::Yes)->setText(QStringLiteral("&Ja"));
  box.button(QMessageBox::No)->setText(QStringLiteral("&Nein"));
  box.setDefaultButton(QMessageBox::No);
  return runModal(box) == QMessageBox::Yes ? IDYES : IDNO;
}
}  // namespace

int runModal(QMessageBox& box) {
  QWidget* const owner = box.parentWidget() ? box.parentWidget()->window() : nullptr;
  const int result = box.exec();
  // Hand the keyboard back to the window that asked, also where no window manager does.
  if (owner && owner->isVisible()) owner->activateWindow();
  return result;
}

int MessageBox(QWidget* parent, const QString& text, const QString& caption, int style) {
  Q_ASSERT(style == (MB_YESNO | MB_ICONQUESTION));  // the only style the clock asks with
  (void)style;
  return askYesNo(parent, caption, text, "QuestionBox");
}

int ConfirmationDialog(QWidget* parent, const QString& text) {
  return askYesNo(parent, QStringLiteral("Bestätigung"), text, "ConfirmationDialog");
}

void ShowMessage(const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok,
                  QApplication::activeWindow());
  box.setObjectName(QStringLiteral("NoticeBox"));
  runModal(box);
}

void ShowErrorReport(const QString& message) {
  QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), message, QMessageBox::Ok,
                  QApplication::activeWindow());
  box.setObjectName(QStringLiteral("ErrorReport"));
  runModal(box);
}
