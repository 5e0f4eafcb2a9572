// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include "options/options.h"

// The options file: $XDG_CONFIG_HOME/Zugwacht/Zugwacht.conf (~/.config/Zugwacht/Zugwacht.conf),
// where QSettings keeps the settings of the organisation and application "Zugwacht". Looked up
// anew on every call, so that a changed XDG_CONFIG_HOME applies at once.
QString optionsFilePath();

// Reads the options. Without a file every option is off. An unreadable or damaged file (also
// one with an entry this program does not write, or a value of another kind than it writes)
// leaves every option off and is told in one line on standard error. Never writes.
Options readOptions();

// The texts of a time control: each control's name with its text.
using TimeControlTexts = QList<QPair<QString, QString>>;

// Writes every option and, in the same write, the time control to remember: none while
// "zeitvorgabeMerken" is off, which forgets a stored one. A damaged file is replaced. Synced
// before this returns; false when it could not be written.
bool writeOptions(const Options& options, const TimeControlTexts& timeControl);

// The stored time control; only entries that hold a text. Never writes.
TimeControlTexts readTimeControl();

// Stores the time control, synced; false when it could not be written.
bool writeTimeControl(const TimeControlTexts& texts);
