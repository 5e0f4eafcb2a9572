// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// What a record of the history stands for: a press of start, or an arbiter's correction.
enum class RecordKind { Zug, Korrektur };

// One record of the history: its kind, the 100-character move record, the line the take-back
// list shows for it and the record the game stood at when it was made (the one before it, or an
// earlier one a take-back went back to; -1 for the first).
struct HistoryEntry {
  RecordKind kind = RecordKind::Zug;
  QString record;
  QString line;
  int before = -1;
  bool operator==(const HistoryEntry&) const = default;
};

// The game's history: every record in the order it was made, and the current one (the record a
// take-back restores). The take-back list and the hidden record lists show it; whoever needs the
// game's course (the journal, a review) reads it here, never from the widgets.
class GameHistory {
 public:
  // A new record after the current one; it becomes the current one. Returns its index.
  int add(RecordKind kind, const QString& record, const QString& line);
  // An empty history: the game it held is over.
  void clear();
  // The record at INDEX becomes the current one.
  void choose(int index);

  int count() const { return int(entries_.size()); }
  const HistoryEntry& at(int index) const { return entries_[index]; }
  // The current record's index; -1 while the history is empty.
  int current() const { return current_ < count() ? current_ : count() - 1; }

 private:
  QList<HistoryEntry> entries_;
  int current_ = -1;
};
