// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "options/options.h"

// The options file: $XDG_CONFIG_HOME/Zugwacht/Zugwacht.conf (~/.config/Zugwacht/Zugwacht.conf),
// where QSettings keeps the settings of the organisation and application "Zugwacht". Looked up
// anew on every call, so that a changed XDG_CONFIG_HOME applies at once.
//
// Entries this program does not know (a later release's, say) are read past and kept when it
// writes the file. The file is never deleted: one that cannot be read or is damaged as a whole is
// moved aside before a write, and the write goes to a new file.
QString optionsFilePath();

// Reads the options. Without a file every option is off; so is every option where the file
// cannot be read or is damaged as a whole, and each option whose value is not the text "true" or
// "false". Each problem is told in one line on standard error. Never writes.
Options readOptions();

// What reading the options file finds wrong now, in German, one text per problem, none where
// nothing is: an unreadable or damaged file, or an option whose value is not true or false
// (naming the option's key). For a notice to the player.
QStringList optionsFileProblems();

// Whether a new options file can be written beside the present one (QSettings writes a new file
// there and renames it over the old): false where the folder is read-only. Leaves nothing behind.
bool optionsFolderWritable();

// The texts of a time control: each control's name with its text.
using TimeControlTexts = QList<QPair<QString, QString>>;

// Writes every option and, in the same write, the time control to remember. While
// "zeitvorgabeMerken" is off, the control's entries are removed instead, which forgets a stored
// one (its names come from `timeControl`, so a later release's entries stay). An unreadable or
// damaged file is first moved aside (see keptAsidePath); where it cannot be, nothing is written.
// Synced before this returns; false when it could not be written.
bool writeOptions(const Options& options, const TimeControlTexts& timeControl);

// The stored time control; only entries that hold a text. Never writes.
TimeControlTexts readTimeControl();

// Stores the time control as writeOptions does, synced; false when it could not be written.
bool writeTimeControl(const TimeControlTexts& texts);

// Where the last write of this run (writeOptions or writeTimeControl) moved an unreadable or
// damaged options file: Zugwacht.conf.beschaedigt beside it, or Zugwacht.conf.beschaedigt-2, -3,
// ... where that name is taken. An empty text where that write moved none.
QString keptAsidePath();
