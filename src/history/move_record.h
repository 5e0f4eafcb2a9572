#pragma once

#include <QString>
#include <cstdint>

struct Spielstand;

// A number right-aligned in a field of `width` characters, filled on the left with `fill`;
// a longer text keeps only its last `width` characters.
QString fixedField(const QString& text, int width, QChar fill);
QString Integer5(std::int32_t value);
QString Integer10(std::int32_t value);

// The twelve values one press of start records, in the order of the record's fields.
struct MoveRecord {
  std::int32_t Zugnummer = 0;
  std::int32_t Am_Zug = 0;
  std::int32_t Zuege_weiss = 0;
  std::int32_t Zuege_schwarz = 0;
  std::int32_t Spieldauer = 0;
  std::int32_t Gesamt_weiss = 0;
  std::int32_t Gesamt_schwarz = 0;
  std::int32_t Erlaubt_weiss = 0;
  std::int32_t Erlaubt_schwarz = 0;
  std::int32_t Rest_weiss = 0;
  std::int32_t Rest_schwarz = 0;
  std::int32_t Bronstein_Rest = 0;

  bool operator==(const MoveRecord&) const = default;
};

inline constexpr int kRecordLength = 100;

MoveRecord recordOf(const Spielstand& s);
void assignRecord(Spielstand& s, const MoveRecord& r);

// The 100-character record: four fields of 5 and eight of 10 characters.
QString buildRecord(const MoveRecord& r);
// Reads a record back; throws EConvertError at the first field that is no number.
MoveRecord parseRecord(const QString& text);
// "Zug:    1 -> Weiss     (0:00)": move number, side to move, game time.
QString historyLine(std::int32_t zugnummer, std::int32_t amZug, const QString& spieldauerText);
