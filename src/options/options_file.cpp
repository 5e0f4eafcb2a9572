// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/options_file.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <cstdio>
#include <memory>
#include <optional>

namespace {
const QString kOptionsGroup = QStringLiteral("Optionen/");
const QString kTimeControlGroup = QStringLiteral("Zeitvorgabe");

QString optionKey(const OptionRow& row) {
  return kOptionsGroup + QString::fromLatin1(row.key);
}

bool isOptionKey(const QString& key) {
  for (const OptionRow& row : kOptionRows)
    if (key == optionKey(row)) return true;
  return false;
}

bool isTimeControlKey(const QString& key) {
  const QString prefix = kTimeControlGroup + u'/';
  return key.startsWith(prefix) && !key.mid(prefix.size()).contains(u'/');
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

// What is wrong with the file, or an empty text. Only this program writes it, so anything it
// would not have written (an entry it does not know, a value of another kind) is damage.
QString problemOf(const QSettings& file) {
  if (file.status() == QSettings::AccessError) return QStringLiteral("ist nicht lesbar");
  if (file.status() == QSettings::FormatError) return QStringLiteral("ist beschädigt");
  for (const QString& key : file.allKeys()) {
    const QVariant value = file.value(key);
    if (isOptionKey(key) && !flagOf(value))
      return QStringLiteral("hat bei %1 einen anderen Wert als true oder false").arg(key);
    if (isTimeControlKey(key) && value.typeId() != QMetaType::QString)
      return QStringLiteral("hat bei %1 keinen Text").arg(key);
    if (!isOptionKey(key) && !isTimeControlKey(key))
      return QStringLiteral("hat den unbekannten Eintrag %1").arg(key);
  }
  return {};
}

// The file as QSettings reads it; null where there is none, and where it is damaged, after one
// line on standard error. A damaged file leaves every option off and is not written to.
std::unique_ptr<QSettings> openForReading() {
  const QString path = optionsFilePath();
  if (!QFile::exists(path)) return nullptr;
  auto file = std::make_unique<QSettings>(path, QSettings::IniFormat);
  const QString problem = problemOf(*file);
  if (problem.isEmpty()) return file;
  std::fprintf(stderr, "zugwacht: Die Optionsdatei %s %s; alle Optionen bleiben aus.\n",
               path.toLocal8Bit().constData(), problem.toLocal8Bit().constData());
  return nullptr;
}

// The file to write to. A damaged one is replaced as a whole by what the player chose: QSettings
// would keep what it could not read, or refuse to write at all.
std::unique_ptr<QSettings> openForWriting() {
  const QString path = optionsFilePath();
  auto file = std::make_unique<QSettings>(path, QSettings::IniFormat);
  if (problemOf(*file).isEmpty()) return file;
  file.reset();
  QFile::remove(path);
  return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

void setTimeControl(QSettings& file, const TimeControlTexts& texts) {
  file.remove(kTimeControlGroup);
  for (const auto& [name, text] : texts)
    file.setValue(kTimeControlGroup + u'/' + name, text);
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
  Options options;
  if (const std::unique_ptr<QSettings> file = openForReading())
    for (const OptionRow& row : kOptionRows)
      options.*row.member = flagOf(file->value(optionKey(row))).value_or(false);
  return options;
}

TimeControlTexts readTimeControl() {
  TimeControlTexts texts;
  const std::unique_ptr<QSettings> file = openForReading();
  if (!file) return texts;
  file->beginGroup(kTimeControlGroup);
  for (const QString& key : file->childKeys())
    texts.append({key, file->value(key).toString()});
  return texts;
}

bool writeOptions(const Options& options, const TimeControlTexts& timeControl) {
  const std::unique_ptr<QSettings> file = openForWriting();
  for (const OptionRow& row : kOptionRows)
    file->setValue(optionKey(row), flagText(options.*row.member));
  setTimeControl(*file, options.zeitvorgabeMerken ? timeControl : TimeControlTexts());
  return synced(*file);
}

bool writeTimeControl(const TimeControlTexts& texts) {
  const std::unique_ptr<QSettings> file = openForWriting();
  setTimeControl(*file, texts);
  return synced(*file);
}
