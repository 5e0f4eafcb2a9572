// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/options_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "toolkit/explanation.h"

namespace {
// Builds the modal options dialog from kOptionRows, a check box and its explanation per row, and
// turns the boxes back into an Options value. The boxes start from the options passed in, and
// boxes_ keeps them in table order, so chosen() pairs box and row by index. Nothing is applied or
// written here: the caller reads chosen() once exec() has returned Accepted.
QPushButton* button(const char* name, const char* text, QWidget* parent) {
  auto* b = new QPushButton(QString::fromUtf8(text), parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setAccessibleName(b->text());
  // Push buttons in a QDialog are auto-default and take over Return when focused; with this off,
  // OK stays the default button.
  b->setAutoDefault(false);
  return b;
}

// The explanation stands beneath its check box, indented to the box's text.
QLabel* explanation(const OptionRow& row, QCheckBox* box, QWidget* parent) {
  auto* label = new Explanation(QString::fromUtf8(row.explanation), box, parent);
  label->setObjectName(QString::fromLatin1(row.objectName) + QStringLiteral("_Erklaerung"));
  // Taken from the box's own style: a 16 pixel indicator with 6 pixels of spacing gives a left
  // margin of 22.
  const int indent = box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) +
                     box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box);
  label->setContentsMargins(indent, 0, 0, 0);
  return label;
}
}  // namespace

Dlg_Optionen::Dlg_Optionen(const Options& current, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Dlg_Optionen"));
  setWindowTitle(QStringLiteral("Optionen"));
  setAccessibleName(windowTitle());
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  for (const OptionRow& row : kOptionRows) {
    auto* box = new QCheckBox(QString::fromUtf8(row.text), this);
    box->setObjectName(QString::fromLatin1(row.objectName));
    box->setChecked(current.*row.member);
    QLabel* line = explanation(row, box, this);
    box->setAccessibleName(box->text());
    layout->addWidget(box);
    layout->addWidget(line);
    layout->addSpacing(6);
    boxes_.append(box);
  }
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = button("Bt_Optionen_OK", "OK", this);
  ok->setDefault(true);
  buttons->addButton(ok, QDialogButtonBox::AcceptRole);
  buttons->addButton(button("Bt_Optionen_Abbrechen", "Abbrechen", this),
                     QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  // The dialog keeps the size its layout asks for and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // first() needs a non-empty list, so kOptionRows must keep at least one row.
  boxes_.first()->setFocus(Qt::OtherFocusReason);  // the keyboard starts at the first option
}

Options Dlg_Optionen::chosen() const {
  Options options;
  for (qsizetype i = 0; i < boxes_.size(); ++i)
    options.*kOptionRows[i].member = boxes_[i]->isChecked();
  return options;
}
