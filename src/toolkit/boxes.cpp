// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/boxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {
int askYesNo(QWidget* parent, const QString& caption, const QString& text, const char* name) {
  QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No, parent);
  box.setObjectName(QString::fromLatin1(name));
  box.button(QMessageBox::Yes)->setText(QStringLiteral("&Ja"));
  box.button(QMessageBox::No)->setText(QStringLiteral("&Nein"));
  box.setDefaultButton(QMessageBox::No);
  return runModal(box) == QMessageBox::Yes ? IDYES : IDNO;
}

// The window a notice belongs to: the active one, else the program's shown window. A box with
// an owner opens over it; where no window has the focus (a Wayland compositor that has not
// activated the window yet) an ownerless box would open wherever the window system likes.
QWidget* noticeOwner() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible() && top->windowType() == Qt::Window) return top;
  return nullptr;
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
                  noticeOwner());
  box.setObjectName(QStringLiteral("NoticeBox"));
  runModal(box);
}

void ShowErrorReport(const QString& message) {
  QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), message, QMessageBox::Ok,
                  noticeOwner());
  box.setObjectName(QStringLiteral("ErrorReport"));
  runModal(box);
}
