// SPDX-License-Identifier: GPL-3.0-or-later
#include "time_history/pgn_dateien.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "core/journal_format.h"
#include "core/pgn_zeiten.h"
#include "core/zeitverlauf.h"

namespace {
// Combines a saved game's journal with a PGN file and returns the PGN with times, or an error
// answer. The command reads and checks the journal first, then reads the PGN, and stops at the
// first failure. Each step reports failure as a non-empty German text, which this helper turns
// into exit code 1 with a prefixed, newline-ended message and no output.
PgnZeitenAntwort scheitern(const QString& text) {
  return {1, {}, QStringLiteral("zugwacht: ") + text + u'\n'};
}

// Why a journal gives no game; empty where it reads cleanly.
QString journalFehler(const JournalContent& c, const QString& path) {
  if (c.format == 0) return QStringLiteral("%1 ist keine Partie von Zugwacht.").arg(path);
  if (c.format > kJournalFormat)
    return QStringLiteral(
               "Die Partie in %1 ist im Format %2 geschrieben, dieses Programm liest bis "
               "Format %3.")
        .arg(path)
        .arg(c.format)
        .arg(kJournalFormat);
  // A journal without a time control is refused even if no line is bad. At least one line is then
  // reported: 0 bad and 7 clean lines read as "1 von 8".
  if (c.damaged() || !c.hasZeitvorgabe)
    return QStringLiteral(
               "Die Partie in %1 ist beschädigt: %2 von %3 Zeilen lassen sich nicht "
               "lesen.")
        .arg(path)
        .arg(std::max(c.badLines, 1))
        .arg(std::max(c.badLines, 1) + c.cleanLines);
  return {};
}
}  // namespace

DateiInhalt dateiLesen(const QString& path, qsizetype limit) {
  if (!QFileInfo::exists(path)) return {{}, QStringLiteral("%1 gibt es nicht.").arg(path)};
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return {{}, QStringLiteral("%1 lässt sich nicht öffnen.").arg(path)};
  QByteArray bytes = file.read(limit + 1);
  // An empty result alone could also be an empty file, so the error state decides.
  if (file.error() != QFileDevice::NoError)
    return {{}, QStringLiteral("%1 lässt sich nicht lesen.").arg(path)};
  return {bytes, {}};
}

QString pgnMitZeitenPfad(const QString& path) {
  const QFileInfo info(path);
  // Only the last suffix is dropped: "runde.1.pgn" becomes "runde.1-mit-Zeiten.pgn".
  return info.dir().filePath(info.completeBaseName() + QStringLiteral("-mit-Zeiten.pgn"));
}

PgnZeitenAntwort pgnZeitenBefehl(const QString& partie, const QString& pgn) {
  const DateiInhalt journal = dateiLesen(partie, kJournalReadLimit);
  if (!journal.fehler.isEmpty()) return scheitern(journal.fehler);
  const JournalContent content = readJournal(journal.bytes);
  if (const QString fehler = journalFehler(content, partie); !fehler.isEmpty())
    return scheitern(fehler);
  const DateiInhalt partiePgn = dateiLesen(pgn, kPgnLeseGrenze);
  if (!partiePgn.fehler.isEmpty()) return scheitern(partiePgn.fehler);
  // The times come from the journal's events, the time control tag from its settings.
  const PgnMitZeiten mitZeiten =
      pgnMitZeiten(partiePgn.bytes, pgnZeiten(partieVerlauf(content.events)),
                   timeControlTag(content.zeitvorgabe));
  if (!mitZeiten.fehler.isEmpty()) return scheitern(pgn + QStringLiteral(": ") + mitZeiten.fehler);
  return {0, mitZeiten.pgn, {}};
}
