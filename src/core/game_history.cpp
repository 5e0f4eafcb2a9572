// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game_history.h"

// Keeps records and a current index; add() reads current() before the index moves, so `before`
// names the record left behind.
int GameHistory::add(RecordKind kind, const QString& record, const QString& line) {
  entries_.append({kind, record, line, current()});
  current_ = count() - 1;
  return current_;
}

void GameHistory::clear() {
  entries_.clear();
  current_ = -1;
}

void GameHistory::choose(int index) {
  if (index >= 0 && index < count()) current_ = index;
}
