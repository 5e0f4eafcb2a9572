// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pgn_zeiten.h"

#include <cctype>

#include <QByteArrayView>
#include <algorithm>
#include <span>

#include "core/spielstand.h"

namespace {

// Reads a PGN file with one game and puts clock times into it, leaving the other bytes alone.
// Leser notes byte offsets: where each main-line move ends and where its clock commands lie.
// pgnMitZeiten checks the number of moves against the times, turns the offsets into a list of
// changes in file order and copies the bytes between them. The offsets hold only for the array
// that was read, so the same bytes must serve both steps. The first error ends the reading and
// empties the moves and commands.
const QString kBeschaedigt = QStringLiteral("Die PGN-Datei ist beschädigt: ");

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}
bool isLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
// The characters of a PGN symbol after its first: moves, move numbers and results.
bool isSymbolChar(char c) {
  // The point is left out, so that "12.e4" falls into the number 12, a point and the move e4.
  return isLetter(c) || isDigit(c) || c == '_' || c == '+' || c == '#' || c == '=' || c == ':' ||
         c == '/' || c == '-';
}
bool isFile(char c) {
  return c >= 'a' && c <= 'h';
}
bool isRank(char c) {
  return c >= '1' && c <= '8';
}
// Piece letters: the standard's English ones, and the German ones of a score typed by hand.
bool isPiece(char c) {
  return QByteArrayView("KQRBNPSLTD").contains(c);
}

// The result "*" is no symbol character; schritt takes it by itself.
bool isResult(QByteArrayView s) {
  return s == "1-0" || s == "0-1" || s == "1/2-1/2";
}

// A move in standard algebraic notation, as loosely as programs write it: castling, a null move,
// or an optional piece, origin file and rank, capture sign, the target square and a promotion;
// with check or mate signs.
bool isSan(QByteArrayView s) {
  while (!s.isEmpty() && (s.back() == '+' || s.back() == '#'))
    s.chop(1);
  if (s == "O-O" || s == "O-O-O" || s == "0-0" || s == "0-0-0" || s == "--" || s == "Z0")
    return true;
  // Piece letters are capitals and files small letters: "Bxc3" loses its B here, "bxc3" keeps its
  // b as the origin file.
  if (!s.isEmpty() && isPiece(s.front())) s = s.sliced(1);
  // A promotion: "e8=Q", "e8Q", "e8/Q".
  if (s.size() >= 3 && isPiece(s.back()) && !isRank(s.back())) {
    s.chop(1);
    if (!s.isEmpty() && (s.back() == '=' || s.back() == '/')) s.chop(1);
  }
  if (s.size() < 2 || !isFile(s[s.size() - 2]) || !isRank(s.back())) return false;
  // The rest is taken off from the back. "Nbxd7+" has become "bxd7" by now; d7, the x and the b go
  // in turn, and nothing is left over, so it is a move.
  s.chop(2);
  if (!s.isEmpty() && (s.back() == 'x' || s.back() == ':' || s.back() == '-')) s.chop(1);
  if (!s.isEmpty() && isRank(s.back())) s.chop(1);
  if (!s.isEmpty() && isFile(s.back())) s.chop(1);
  return s.isEmpty();
}

// A clock command's name at POS of a comment: "[%clk" or "[%emt", then no further letter.
bool commandAt(QByteArrayView text, qsizetype pos, const char* name) {
  const QByteArrayView n(name);
  return text.sliced(pos).startsWith(n) &&
         (pos + n.size() >= text.size() || !isLetter(text[pos + n.size()]));
}

// Reads one array once: position and flags run on through the steps and are not reset. The bytes
// are held by reference and must outlive the reader.
class Leser {
 public:
  explicit Leser(const QByteArray& bytes) : b_(bytes) {}

  PgnGelesen lesen() {
    if (b_.size() > kPgnLeseGrenze)
      return fehler(QStringLiteral("Die PGN-Datei ist größer als 16 MiB."));
    // The mark's three bytes are skipped, and anfang keeps the place, so that the first line still
    // counts as a line start and a new tag goes in after the mark.
    if (b_.startsWith("\xEF\xBB\xBF")) pos_ = g_.anfang = 3;
    if (const qsizetype lf = b_.indexOf('\n'); lf > 0 && b_[lf - 1] == '\r') g_.zeilenende = "\r\n";
    // Every step must move pos_ on or set an error, or this loop would not end.
    while (pos_ < b_.size() && g_.fehler.isEmpty())
      schritt();
    if (!g_.fehler.isEmpty()) return g_;
    if (tiefe_ > 0) {
      const QString text = QStringLiteral("Die Variante ab Zeile %1 endet nicht (es fehlt „)“).");
      return fehler(kBeschaedigt + text.arg(varianteZeile_));
    }
    // Reached by an empty file, or one with nothing but blanks, comments and escape lines.
    if (!partie_) return fehler(QStringLiteral("Die Datei enthält keine PGN-Partie."));
    return g_;
  }

 private:
  // The lists are emptied, so that no caller works with the moves read before the error.
  PgnGelesen fehler(const QString& text) {
    g_.fehler = text;
    g_.zuege.clear();
    g_.befehle.clear();
    return g_;
  }
  void stoerung(const QString& text) {
    fehler(kBeschaedigt + QStringLiteral("Zeile %1: ").arg(zeile_) + text);
  }

  char c() const { return b_[pos_]; }
  void weiter() {
    if (b_[pos_] == '\n') ++zeile_;
    ++pos_;
  }
  // May pass over weiter, since it stops before the line feed and so leaves none uncounted.
  void bisZeilenende() {
    while (pos_ < b_.size() && c() != '\n')
      ++pos_;
  }
  // The first test also guards the look back: at position 0 there is no byte before.
  bool amZeilenanfang() const { return pos_ == g_.anfang || b_[pos_ - 1] == '\n'; }

  // A token of the movetext begins: the game begins with it, or a second game does.
  bool zugtext() {
    // On false the error is set already, and the caller must return at once.
    if (ende_) {
      zweitePartie();
      return false;
    }
    partie_ = zugtext_ = true;
    return true;
  }
  void zweitePartie() {
    fehler(
        QStringLiteral("Die PGN-Datei enthält mehr als eine Partie; die Zeiten lassen sich nur "
                       "in eine Datei mit einer einzigen Partie eintragen."));
  }

  void schritt() {
    const char ch = c();
    // Has to come before the switch, where a percent sign is an unexpected character, as it still
    // is in the middle of a line.
    if (ch == '%' && amZeilenanfang()) return bisZeilenende();  // an escape line
    if (isBlank(ch)) return weiter();
    switch (ch) {
      case '{':
        return kommentar();
      case ';':
        return bisZeilenende();
      case '[':
        return tag();
      case '(':
        if (!zugtext()) return;
        if (tiefe_++ == 0) varianteZeile_ = zeile_;
        // A comment after a bracket belongs to no main-line move: in "e4 (d4) {[%clk 0:05:00]}"
        // the command is left as it stands, and e4 gets a comment of its own.
        offen_ = -1;
        return weiter();
      case ')':
        if (tiefe_ == 0) return stoerung(QStringLiteral("„)“ ohne „(“."));
        --tiefe_;
        offen_ = -1;
        return weiter();
      case '$':
        return nag();
      case '!':
      case '?':
        while (pos_ < b_.size() && (c() == '!' || c() == '?'))
          weiter();
        return;
      case '.':
        return weiter();
      case '*':
        weiter();
        return ergebnis();
      default:
        if (isLetter(ch) || isDigit(ch)) return symbol();
        return stoerung(unerwartet(ch));
    }
  }

  static QString unerwartet(char ch) {
    // Where char is signed, byte 0xE4 would be -28 and the message would show a wrong number.
    const auto u = static_cast<unsigned char>(ch);
    if (u > 0x20 && u < 0x7F)
      return QStringLiteral("unerwartetes Zeichen „%1“.").arg(QChar::fromLatin1(ch));
    return QStringLiteral("unerwartetes Byte 0x%1.").arg(int(u), 2, 16, QLatin1Char('0'));
  }

  void kommentar() {
    const int anfangZeile = zeile_;
    const qsizetype auf = pos_;
    const qsizetype zu = b_.indexOf('}', auf + 1);
    if (zu < 0) {
      const QString text = QStringLiteral("Der Kommentar ab Zeile %1 endet nicht (es fehlt „}“).");
      fehler(kBeschaedigt + text.arg(anfangZeile));
      return;
    }
    // Before the first move, inside variations and after the result offen_ is -1, and clock
    // commands there are not collected.
    if (offen_ >= 0) befehle(auf + 1, zu);
    // Goes byte by byte, so that line feeds inside the comment are counted.
    while (pos_ <= zu)
      weiter();
  }

  // The clock commands in the comment [von, bis) go with the open main-line move.
  void befehle(qsizetype von, qsizetype bis) {
    // The view starts at the file's first byte, which makes i a file offset, and ends before the
    // closing brace, so that no "]" beyond the comment is found.
    const QByteArrayView text(b_.constData(), bis);
    for (qsizetype i = von; i < bis; ++i) {
      if (text[i] != '[') continue;
      const bool clk = commandAt(text, i, "[%clk");
      if (!clk && !commandAt(text, i, "[%emt")) continue;
      const qsizetype ende = text.sliced(i).indexOf(']');
      // Without a "]" up to the brace no later command can end either.
      if (ende < 0) return;
      g_.befehle.append({offen_, i, i + ende + 1, clk});
      i += ende;
    }
  }

  void tag() {
    // Tested first, because inside a variation zugtext_ is set too and the message would speak of
    // a second game.
    if (tiefe_ > 0) return stoerung(QStringLiteral("ein Tag „[“ innerhalb einer Variante."));
    if (zugtext_ || ende_) return zweitePartie();
    partie_ = true;
    weiter();
    const auto leer = [this] {
      while (pos_ < b_.size() && isBlank(c()))
        weiter();
    };
    leer();
    const qsizetype name = pos_;
    while (pos_ < b_.size() && (isLetter(c()) || isDigit(c()) || c() == '_'))
      weiter();
    const QByteArrayView tagName(b_.constData() + name, pos_ - name);
    leer();
    if (tagName.isEmpty() || pos_ >= b_.size() || c() != '"') return tagKaputt();
    weiter();
    while (pos_ < b_.size() && c() != '"' && c() != '\n') {
      // An escaped quote does not end the value. A line feed is not skipped this way, as it must
      // end the loop and make the tag incomplete.
      if (c() == '\\' && pos_ + 1 < b_.size() && b_[pos_ + 1] != '\n') weiter();
      weiter();
    }
    if (pos_ >= b_.size() || c() != '"') return tagKaputt();
    weiter();
    leer();
    if (pos_ >= b_.size() || c() != ']') return tagKaputt();
    weiter();
    if (tagName == "TimeControl") g_.hatTimeControl = true;
    g_.nachLetztemTag = pos_;
  }
  void tagKaputt() { stoerung(QStringLiteral("Das Tag ist unvollständig.")); }

  // Leaves offen_ alone, so that in "e4 $1 {[%clk 0:05:00]}" the command still goes with e4.
  void nag() {
    if (!zugtext()) return;
    weiter();
    if (pos_ >= b_.size() || !isDigit(c())) return stoerung(QStringLiteral("„$“ ohne Nummer."));
    while (pos_ < b_.size() && isDigit(c()))
      weiter();
  }

  void ergebnis() {
    if (!zugtext()) return;
    if (tiefe_ > 0) return stoerung(QStringLiteral("ein Ergebnis innerhalb einer Variante."));
    offen_ = -1;
    // From here on a further tag or movetext token counts as a second game, while comments may
    // still follow.
    ende_ = true;
  }

  void symbol() {
    const qsizetype von = pos_;
    while (pos_ < b_.size() && isSymbolChar(c()))
      weiter();
    const QByteArrayView s(b_.constData() + von, pos_ - von);
    if (isResult(s)) return ergebnis();
    if (!zugtext()) return;
    // A move number closes the move before it as well, so a comment after the number goes with no
    // move.
    offen_ = -1;
    if (std::all_of(s.begin(), s.end(), isDigit)) return;  // a move number
    if (!isSan(s)) {
      const QString wort = QString::fromLatin1(s.first(std::min<qsizetype>(s.size(), 20)));
      return stoerung(QStringLiteral("„%1“ ist kein Zug.").arg(wort));
    }
    // Suffix annotations written onto the move belong to it.
    while (pos_ < b_.size() && (c() == '!' || c() == '?'))
      weiter();
    // Moves in a variation are checked like the others but not counted, and offen_ stays -1 for
    // them.
    if (tiefe_ > 0) return;
    g_.zuege.append(pos_);
    offen_ = int(g_.zuege.size()) - 1;
  }

  const QByteArray& b_;
  PgnGelesen g_;
  qsizetype pos_ = 0;
  int zeile_ = 1;
  int tiefe_ = 0;          // depth of variations
  int varianteZeile_ = 0;  // where the outermost open variation began
  int offen_ = -1;         // the main-line move whose comments follow, -1 for none
  bool partie_ = false;    // a game has begun: a tag or movetext
  bool zugtext_ = false;   // its movetext has begun
  bool ende_ = false;      // its result was read
};

QByteArray befehl(const char* name, std::int32_t seconds) {
  return QByteArray("[%") + name + ' ' +
         stundenText(std::max<std::int32_t>(seconds, 0)).toLatin1() + ']';
}

// Puts text in place of laenge bytes from anfang on: length 0 inserts, an empty text deletes. A
// list of these must ascend without overlap, as it is applied in one pass forward.
struct Aenderung {
  qsizetype anfang;
  qsizetype laenge;
  QByteArray text;
};

// The changes for one main-line move, in the order of the file: BEFEHLE are its clock commands.
void zeitenEintragen(const QByteArray& pgn, qsizetype nachSan, std::span<const PgnBefehl> befehle,
                     const PgnZeit& zeit, QList<Aenderung>& aenderungen) {
  const QByteArray clk = befehl("clk", zeit.clk);
  const QByteArray emt = befehl("emt", zeit.emt);
  if (befehle.empty()) {
    aenderungen.append({nachSan, 0, " {" + clk + ' ' + emt + '}'});
    return;
  }
  const bool hatClk =
      std::any_of(befehle.begin(), befehle.end(), [](const PgnBefehl& b) { return b.clk; });
  const bool hatEmt =
      std::any_of(befehle.begin(), befehle.end(), [](const PgnBefehl& b) { return !b.clk; });
  // The first command of a kind is replaced and further ones go. Where just one kind is present,
  // its first command takes both times: two %clk without %emt become one %clk with an %emt after
  // it, and the second %clk is dropped.
  bool clkGeschrieben = false;
  bool emtGeschrieben = false;
  for (const PgnBefehl& b : befehle) {
    // A second command of a kind goes. Between two bytes that are no blanks it leaves one, so
    // that they cannot join into a command of their own ("[%" before it, "clk …]" after it).
    const bool zusammen = b.anfang > 0 && b.ende < pgn.size() &&
                          !std::isspace(static_cast<unsigned char>(pgn[b.anfang - 1])) &&
                          !std::isspace(static_cast<unsigned char>(pgn[b.ende]));
    // The blank stays only where the command is dropped; the first of a kind overwrites it below.
    QByteArray text = zusammen ? QByteArray(1, ' ') : QByteArray();
    if (b.clk && !clkGeschrieben) {
      text = hatEmt ? clk : clk + ' ' + emt;
      clkGeschrieben = true;
      emtGeschrieben = emtGeschrieben || !hatEmt;
    } else if (!b.clk && !emtGeschrieben) {
      text = hatClk ? emt : clk + ' ' + emt;
      emtGeschrieben = true;
      clkGeschrieben = clkGeschrieben || !hatClk;
    }
    aenderungen.append({b.anfang, b.ende - b.anfang, text});
  }
}

}  // namespace

PgnGelesen pgnLesen(const QByteArray& bytes) {
  return Leser(bytes).lesen();
}

QList<PgnZeit> pgnZeiten(const QList<Halbzug>& line) {
  QList<PgnZeit> zeiten;
  // Leaving out the other kinds keeps entry i in step with main-line move i, on which pgnMitZeiten
  // relies.
  for (const Halbzug& h : line)
    if (h.kind == RecordKind::Zug)
      zeiten.append({h.seite == kWeiss ? h.restWeiss : h.restSchwarz, h.zeit});
  return zeiten;
}

PgnMitZeiten pgnMitZeiten(const QByteArray& bytes, const QList<PgnZeit>& zeiten,
                          const QString& timeControl) {
  const PgnGelesen g = pgnLesen(bytes);
  if (!g.fehler.isEmpty()) return {{}, g.fehler};
  // Equal counts are also what makes the index i valid for both lists below.
  if (g.zuege.size() != zeiten.size())
    return {{},
            QStringLiteral("Die Hauptvariante der PGN-Datei hat %1 Halbzüge, die Uhr hat %2 "
                           "gezählt. Es wurde nichts geschrieben.")
                .arg(g.zuege.size())
                .arg(zeiten.size())};
  // Filled in file order: a tag after the movetext is refused by the reader, so the tag change
  // comes before those of the moves.
  QList<Aenderung> aenderungen;
  if (!timeControl.isEmpty() && !g.hatTimeControl) {
    const QByteArray tag = "[TimeControl \"" + timeControl.toLatin1() + "\"]";
    if (g.nachLetztemTag >= 0)
      aenderungen.append({g.nachLetztemTag, 0, g.zeilenende + tag});
    else
      aenderungen.append({g.anfang, 0, tag + g.zeilenende + g.zeilenende});
  }
  qsizetype b = 0;
  // Commands lie in file order, so b only moves forward: with commands of moves 0, 0 and 2, move 0
  // gets two, move 1 an empty span and thus a new comment, move 2 one.
  for (int i = 0; i < zeiten.size(); ++i) {
    const qsizetype von = b;
    while (b < g.befehle.size() && g.befehle[b].zug == i)
      ++b;
    zeitenEintragen(bytes, g.zuege[i], std::span(g.befehle.constData() + von, b - von), zeiten[i],
                    aenderungen);
  }

  QByteArray out;
  // A new comment with one-digit hours takes 32 bytes, so 40 a move leaves some room; a longer
  // result just makes the array grow.
  out.reserve(bytes.size() + zeiten.size() * 40 + 64);
  qsizetype pos = 0;
  for (const Aenderung& a : aenderungen) {
    out.append(bytes.constData() + pos, a.anfang - pos);
    out += a.text;
    pos = a.anfang + a.laenge;
  }
  // The rest after the last change; without changes this is the whole file.
  out.append(bytes.constData() + pos, bytes.size() - pos);
  return {out, {}};
}
