// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/options_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <cstdio>
#include <memory>
#include <optional>

namespace {
const QString kOptionsGroup = QStringLiteral("Optionen/");
const QString kTimeControlGroup = QStringLiteral("Zeitvorgabe");

// Where the last write moved a damaged file.
QString keptAside;

QString optionKey(const OptionRow& row) {
  return kOptionsGroup + QString::fromLatin1(row.key);
}

// A flag as this program writes it: the text "true" or "false", nothing else.
std::optional<bool> flagOf(const QVariant& value) {
  if (value.typeId() != QMetaType::QString) return std::nullopt;
  if (value.toString() == QStringLiteral("true")) return true;
  if (value.toString() == QStringLiteral("false")) return false;
  return std::nullopt;
}

// Flags are written as the texts they are read as: QSettings hands a value written in this run
// back as it was written, without the file between.
QString flagText(bool on) {
  return on ? QStringLiteral("true") : QStringLiteral("false");
}

enum class FileState { Missing, NotAFile, Unreadable, Damaged, Sound };

// The options file as it stands on the disk now. The entries are read from a copy under a name
// of its own: QSettings keeps what it read of a file by its name for the whole run and, for a
// file it finds unchanged, does not report again that it is damaged.
struct Snapshot {
  FileState state = FileState::Missing;
  std::unique_ptr<QTemporaryFile> copy;
  std::unique_ptr<QSettings> entries;  // only where the state is Sound
};

std::unique_ptr<QTemporaryFile> copyOf(const QByteArray& bytes) {
  auto copy = std::make_unique<QTemporaryFile>();
  if (!copy->open() || copy->write(bytes) != bytes.size() || !copy->flush()) return nullptr;
  return copy;
}

FileState stateOf(const QSettings& entries) {
  switch (entries.status()) {
    case QSettings::NoError:
      return FileState::Sound;
    case QSettings::AccessError:
      return FileState::Unreadable;
    case QSettings::FormatError:
      return FileState::Damaged;
  }
  return FileState::Damaged;
}

// Without room for the copy the file itself is read, which is right but for a damaged file read
// before in this run.
Snapshot snapshot() {
  Snapshot s;
  const QString path = optionsFilePath();
  const QFileInfo info(path);
  if (!info.exists()) return s;
  // A pipe would hold the program at its opening, waiting for a writer; a device or a folder is
  // no options file either. It is never opened.
  if (!info.isFile()) {
    s.state = FileState::NotAFile;
    return s;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    s.state = FileState::Unreadable;
    return s;
  }
  s.copy = copyOf(file.readAll());
  s.entries = std::make_unique<QSettings>(s.copy ? s.copy->fileName() : path, QSettings::IniFormat);
  s.entries->allKeys();  // a damaged section shows in the status only once it is parsed
  s.state = stateOf(*s.entries);
  if (s.state != FileState::Sound) s.entries.reset();
  return s;
}

QStringList problemsOf(const Snapshot& s) {
  const QString path = optionsFilePath();
  if (s.state == FileState::NotAFile)
    return {QStringLiteral("%1 ist keine gewöhnliche Datei und bleibt, wie es ist; alle Optionen "
                           "bleiben aus und werden nicht gespeichert.")
                .arg(path)};
  if (s.state == FileState::Unreadable)
    return {QStringLiteral("Die Optionsdatei %1 ist nicht lesbar; alle Optionen bleiben aus.")
                .arg(path)};
  if (s.state == FileState::Damaged)
    return {
        QStringLiteral("Die Optionsdatei %1 ist beschädigt; alle Optionen bleiben aus.").arg(path)};
  QStringList problems;
  if (!s.entries) return problems;
  for (const OptionRow& row : kOptionRows) {
    const QString key = optionKey(row);
    if (s.entries->contains(key) && !flagOf(s.entries->value(key)))
      problems << QStringLiteral(
                      "Die Optionsdatei %1 hat bei %2 einen anderen Wert als true oder "
                      "false; diese Option bleibt aus.")
                      .arg(path, key);
  }
  return problems;
}

// The first of Zugwacht.conf.beschaedigt, Zugwacht.conf.beschaedigt-2, ... that names nothing.
QString freeNameAside(const QString& path) {
  const QString first = path + QStringLiteral(".beschaedigt");
  QString name = first;
  for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
    name = first + u'-' + QString::number(n);
  return name;
}

// The file to write to, or null where it cannot be. An unreadable or damaged file is moved aside
// first: QSettings would write over it what it could read of it, and the player's file is kept.
std::unique_ptr<QSettings> openForWriting() {
  keptAside.clear();
  const QString path = optionsFilePath();
  const FileState state = snapshot().state;
  if (state == FileState::NotAFile) return nullptr;
  if (state == FileState::Unreadable || state == FileState::Damaged) {
    const QString aside = freeNameAside(path);
    if (!QFile::rename(path, aside)) return nullptr;
    keptAside = aside;
  }
  return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

// This program's entries only: the group's others, a later release's, stay as they are.
void setTimeControl(QSettings& file, const TimeControlTexts& texts) {
  for (const auto& [name, text] : texts)
    file.setValue(kTimeControlGroup + u'/' + name, text);
}

void forgetTimeControl(QSettings& file, const TimeControlTexts& texts) {
  for (const auto& entry : texts)
    file.remove(kTimeControlGroup + u'/' + entry.first);
}

// Written through to the disk (QSettings writes a new file and renames it over the old one).
bool synced(QSettings& file) {
  file.sync();
  return file.status() == QSettings::NoError;
}
}  // namespace

QString optionsFilePath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/Zugwacht/Zugwacht.conf");
}

Options readOptions() {
  const Snapshot s = snapshot();
  for (const QString& problem : problemsOf(s))
    std::fprintf(stderr, "zugwacht: %s\n", problem.toLocal8Bit().constData());
  Options options;
  if (s.entries)
    for (const OptionRow& row : kOptionRows)
      options.*row.member = flagOf(s.entries->value(optionKey(row))).value_or(false);
  return options;
}

QStringList optionsFileProblems() {
  return problemsOf(snapshot());
}

bool optionsFolderWritable() {
  QTemporaryFile probe(QFileInfo(optionsFilePath()).absolutePath() +
                       QStringLiteral("/.Zugwacht.conf.XXXXXX"));
  return probe.open();
}

TimeControlTexts readTimeControl() {
  TimeControlTexts texts;
  const Snapshot s = snapshot();
  if (!s.entries) return texts;
  s.entries->beginGroup(kTimeControlGroup);
  for (const QString& key : s.entries->childKeys()) {
    const QVariant value = s.entries->value(key);
    if (value.typeId() == QMetaType::QString) texts.append({key, value.toString()});
  }
  return texts;
}

bool writeOptions(const Options& options, const TimeControlTexts& timeControl) {
  const std::unique_ptr<QSettings> file = openForWriting();
  if (!file) return false;
  for (const OptionRow& row : kOptionRows)
    file->setValue(optionKey(row), flagText(options.*row.member));
  if (options.zeitvorgabeMerken)
    setTimeControl(*file, timeControl);
  else
    forgetTimeControl(*file, timeControl);
  return synced(*file);
}

bool writeTimeControl(const TimeControlTexts& texts) {
  const std::unique_ptr<QSettings> file = openForWriting();
  if (!file) return false;
  setTimeControl(*file, texts);
  return synced(*file);
}

QString keptAsidePath() {
  return keptAside;
}
