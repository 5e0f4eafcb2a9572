// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QList>

#include "options/options.h"

class QCheckBox;

// The options dialog: one check box per option with a line that explains it, OK and Abbrechen.
// Escape cancels. A normal laid-out dialog; the clock's own window is placed by pixels.
class Dlg_Optionen final : public QDialog {
  Q_OBJECT

 public:
  Dlg_Optionen(const Options& current, QWidget* parent);

  // The options as the check boxes stand.
  Options chosen() const;

 private:
  QList<QCheckBox*> boxes_;  // in the order of kOptionRows
};
