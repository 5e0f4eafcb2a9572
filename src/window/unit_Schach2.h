// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "core/low_time.h"
#include "core/preset.h"
#include "core/settings_table.h"
#include "core/spielstand.h"
#include "options/options.h"
#include "options/options_file.h"
#include "toolkit/colors.h"
#include "toolkit/keys.h"
#include "window/big_clocks.h"
#include "window/form2_components.h"

class JournalWriter;
class QKeyEvent;
class QLineEdit;
class QWindow;
class ScreenAwake;
struct JournalContent;
enum class JournalKind;
// The controls are reached through pointers; each file includes the headers of what it uses.
class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TLabel;
class TListBox;
class TMemo;
class TPanel;
class TTimer;

// The main window: the whole clock. Every routine of the clock is a method of this class; the
// bodies live in the folders of their modules.
class TForm2 final : public QWidget {
  Q_OBJECT

 public:
  explicit TForm2(QWidget* parent = nullptr);
  ~TForm2() override;

  Spielstand& S() { return *Spielstand_; }
  const Spielstand& S() const { return *Spielstand_; }

  // Key preview: while on, the window's key handler sees every key before the focused control.
  bool KeyPreview = true;

#define ZW_MEMBER(Type, Name) Type* Name = nullptr;
  ZW_FORM2_COMPONENTS(ZW_MEMBER)
#undef ZW_MEMBER
#define ZW_TIMER_MEMBER(Name) TTimer* Name = nullptr;
  ZW_FORM2_TIMERS(ZW_TIMER_MEMBER)
#undef ZW_TIMER_MEMBER

  // Background colour of the window.
  TColor FormColor() const {
    return ::color(this);
  }
  // The window paints its colour itself (paintEvent): Qt's own background beneath it would be
  // painted for nothing on every change.
  void setFormColor(TColor c) {
    ::setColor(this, c);
    setAttribute(Qt::WA_OpaquePaintEvent, c != clNone);
  }

  // --- start-up, shutdown, info panel (app/) ---
  void FormCloseQuery(bool& CanClose);
  void Bt_EndeClick();
  void Programmende();
  void Bt_InfoClick();
  void Bt_Info_EndeClick();

  // --- views and side swap (window/views.cpp) ---
  void Bt_ScreenClick();
  void Grundposition();
  void Mittenposition();
  void Wechsel();
  void Bt_wechselClick();
  void Weiss_li();
  void Weiss_re();
  // The full-screen view's layout inside a window of the given size.
  void layOutFullScreen(QSize window);

  // --- big clocks, an option, off by default (window/big_clocks.cpp) ---
  // On: the full-screen view shows the side clocks as large as the room beside the clock face
  // allows. Off: the design sizes, exactly. Follows the option's switch.
  void grosseUhrenSwitched();
  // Fits the side clocks to a full-screen window of this size; nothing while the option is off.
  void Grosse_Uhren_einpassen(QSize Fenster);

  // --- keyboard and mouse (window/keys_mouse.cpp) ---
  void FormKeyDown(Word& Key);
  void FormMouseDown(Qt::MouseButton Button);
  void Info_umschalten();
  void Ansage();
  // One key per side: a press of the left or the right side's key or half of the window.
  enum class Seite { links, rechts };
  void Seitentaste(Seite seite);

  // --- reset, activation, new game (engine/reset.cpp) ---
  void Voreinstellungsparameter_zu_Spielbeginn_zeigen_und_zuweisen();
  void Sanduhr_Aktivieren();
  void Sanduhr_Deaktivieren();
  void FormActivate();
  void Bt_Neues_SpielClick();

  // --- move switch (engine/switch_standard.cpp) ---
  void BtStartClick();
  void Start_Button();
  void Start_Butt_Sanduhr();
  void Timer_rot_ZugpauseTimer();

  // --- ticks and display refresh (engine/ticks.cpp) ---
  void Time_gesamtTimer();
  void Timer_zugTimer();
  void Timer_BronsteinTimer();
  void Zeiten_inString_zur_Laufzeit_Auswerten_Anzeigen();
  void Farbwarnung_anzeigen();
  void Kleine_rote_Einzelzugwarnung();

  // --- tones at low time and at the flag (engine/tones.cpp) ---
  // Off by default; switched on, a tick may sound a tone and Qt Multimedia is loaded.
  void toeneSwitched();

  // --- pause (engine/pause.cpp) ---
  void Bt_PauseClick();
  void Pause_Beginn();
  void Pause_Ende();

  // --- time text (settings/time_input.cpp) ---
  void Sek_Anzeige(std::int32_t Sekunden, QString& Text) const;
  void Zeit_Input(QString& Text, std::int32_t& Sekunden);
  int Doppelpunkt_Zeichen(const QString& Text, QChar Zeichen) const;

  // --- settings fields (settings/settings_fields.cpp) ---
#define ZW_FIELD_HANDLERS(F, ...) \
  void F##Enter();                \
  void F##Exit();                 \
  void F##KeyDown(Word& Key);     \
  void F##KeyPress(QChar& Key);   \
  void F##KeyUp(Word& Key);
  ZW_SETTINGS_FIELDS(ZW_FIELD_HANDLERS)
#undef ZW_FIELD_HANDLERS
  void Proc_Zeit_erlaubt_Ph1();
  void Proc_Zeit_erlaubt_Ph2();
  void Proc_Zeit_erlaubt_Ph3();
  void Proc_Inkrement_Ph_1();
  void Proc_Inkrement_Ph_2();
  void Proc_Inkrement_Ph_3();
  void Proc_Zeit_pro_Einzelzug_vorgegeben();
  void Proc_Bronstein_Zeit();
  void Proc_Sanduhr_Zeit();
  void Alle_Vorgaben_einlesen();

  // --- settings page (settings/settings_page.cpp) ---
  void Bt_ZeitvorgabenClick();
  void Eingabenposition();
  void Bt_Zeitvorgaben_EndeClick();
  void Bt_Zeitvorgaben_EndeEnter();
  void Bt_Zeitvorgaben_EndeExit();
  void Bt_Zeitvorgaben_EndeKeyUp(Word& Key);
  void Chk_Dat_Ph1KeyDown(Word& Key);
  void Chk_Dat_Ph2KeyDown(Word& Key);

  // --- options (options/form2_options.cpp) ---
  // Takes the options into effect at once; writes nothing. Each feature reads its option from
  // options() and is told when its option was switched.
  void applyOptions(const Options& o);
  // Switches one option as the dialog's OK does; writes nothing.
  void setOption(bool Options::*option, bool on);
  const Options& options() const {
    return options_;
  }
  // The key O: the options dialog, only while no clock runs.
  void Optionen_zeigen();
  // The time control of the settings fields, stored while the option asks for it. A failure is
  // told once in a notice, or at the program's end (NOTICE false) on standard error only.
  void Zeitvorgabe_sichern(bool notice = true);
  // Puts stored texts into the settings fields as if typed; a refused one keeps the field's
  // text. Before the first activation, so that the first reading takes them.
  void Zeitvorgabe_einsetzen(const TimeControlTexts& texts);

  // --- move records (history/history.cpp) ---
  void Gesamtstring_bauen_u_Listboxen_eintragen();
  void gemerkten_Spielstand_uebernehmen();

  // --- ready-made time controls (settings/presets.cpp) ---
#define ZW_PRESET_HANDLER(Button, ...) void Button##Click();
  ZW_PRESETS(ZW_PRESET_HANDLER)
#undef ZW_PRESET_HANDLER

  // --- take-back (history/take_back.cpp) ---
  void Bt_ZugruecknahmeClick();
  void ListBoClick();
  void Bt_Spiel_zuruecksetzenClick();
  void Bt_Info_Ende1Click();
  // The keyboard's way through the panel: whether it is seen, and Up, Down, Home or End
  // choosing a line as a click on it does.
  bool Zugruecknahme_gezeigt() const;
  void Zeile_waehlen(Word Key);
  // The history line the panel opens on: the line of the current record.
  int gewaehlte_Zeile() const;

  // --- options for tournament games, off by default ---
  // With options().korrektur, K in a pause opens the arbiter's correction
  // (history/correction.cpp). With options().partieSichern, the running game is journaled to the
  // disk and offered again after a crash (journal/game_journal.cpp); this follows its switch.
  void partieSichernSwitched();

  // --- arbiter's correction (history/correction.cpp) ---
  void Korrektur_in_der_Pause();

  // --- journal of the running game (journal/game_journal.cpp) ---
  // At start: a journal left behind by a game that was cut off is offered to be taken up.
  void Partie_nach_Absturz_anbieten();
  // The writer of the journal while the option is on, else null.
  JournalWriter* Journal() const {
    return journal_.get();
  }

  // --- test speeds and automatic moves (testaids/test_speeds.cpp) ---
  void Normalzeit();
  void Schnell_();
  void Rasend_Schnell();
  void Zugfolge__schnell();
  void Zugfolge___schnell_aus();
  void Timer_ZugfolgeTimer();

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void bindComponents(const QHash<QString, QWidget*>& byName);
  void bindHandlers();
  void bindSettingsFieldHandlers();
  void onFocusWindowChanged(QWindow* now);
  void followWindowSize();
  bool isOwnKeyEvent(QObject* watched, QEvent* e) const;

  // One key per side (window/keys_mouse.cpp).
  bool sideKeyDown(const QKeyEvent* e);
  bool sideHalfDown(Qt::MouseButton button, qreal x);
  bool clockRuns() const;
  bool sideKeysBind() const;
  Seite sideOf(std::int32_t player) const;
  QString startCaption(std::int32_t player) const;
  void renameStartCaption(const QString& before);

  // The options file (options/form2_options.cpp).
  bool optionsMayChange() const;
  void tellOptionsFileFailure();
  bool takeStoredText(int i, const QString& text);
  TimeControlTexts timeControlTexts() const;

  void bindPresetHandlers();
  void applyPreset(const Preset& p);

  // Pieces shared by the two move switches.
  void switchToWhite();
  void switchToBlack();
  bool acceptSwitchPress();
  void startClocks();
  void showSideToMove(std::int32_t side);
  void showMoveCounters();
  void Toene_zum_Takt(std::int32_t restWeissVorher, std::int32_t restSchwarzVorher);

  // Shared bodies of the settings fields' handlers, by place in the arrow-key chain.
  int fieldIndex(const TEdit* edit) const;
  void fieldEnter(int i);
  void fieldExit(int i);
  void fieldKeyDown(int i, Word& Key);
  void fieldKeyPress(int i, QChar& Key);
  void fieldKeyUp(int i, Word& Key);
  void evaluateTimeField(TEdit* TForm2::*edit);
  void readSettingsField(int i);

  std::vector<ScaledPanel>& grosseUhrenPanels();
  void grosseUhrenNachfuehren();
  // The history gets a record and its line, which become the current ones.
  void addToHistory(const QString& record, const QString& line);
  int currentRecordIndex() const;

  // The correction's fields read as the settings fields are; nothing where a text is refused.
  std::optional<std::int32_t> korrekturZeit(QLineEdit* edit);
  std::optional<std::int32_t> korrekturZug(QLineEdit* edit);
  void addTwoMinutes(QLineEdit* edit);
  bool applyKorrektur(QLineEdit* weiss, QLineEdit* schwarz, QLineEdit* zug);

  void journalRecord(JournalKind kind, const QString& record, const QString& line);
  void journalTakeBack();
  void beginJournal();
  void journalGameOver();
  void tellJournalFailure(const QString& what);
  void restoreGame(const JournalContent& content, bool resumeFile, const QString& archiveName);

  std::unique_ptr<Spielstand> Spielstand_;
  Options options_;
  bool optionsFileFailureTold_ = false;
  std::vector<ScaledPanel> grosseUhrenPanels_;  // read from the design when first used
  LowTimeTold lowTimeTold_;
  int gewaehlteZeile_ = -1;  // the history line of the current record (gewaehlte_Zeile)
  int announcedPhase_ = 1;   // the game phase screen readers were last told of; a game starts in 1
  QPointer<QWindow> lastOtherFocusWindow_;
  ScreenAwake* screenAwake_ = nullptr;  // told when the game's clocks start and stop

  bool journalRunning_ = false;      // the running game has its journal on the disk
  bool journalFailureTold_ = false;  // the player hears once that the game is not saved
  std::unique_ptr<JournalWriter> journal_;
};
