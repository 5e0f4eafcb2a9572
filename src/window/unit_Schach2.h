// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

#include <functional>

#include "core/game_history.h"
#include "core/preset.h"
#include "core/settings_table.h"
#include "core/spielstand.h"
#include "core/zeitvorgabe.h"
#include "toolkit/colors.h"
#include "toolkit/keys.h"
#include "window/form2_components.h"

class QWindow;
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

// The main window: the clock. Every routine of the clock is a method of this class; the bodies
// live in the folders of their modules. What the options add observes the game through the
// signals below; the window knows none of them.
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

  // --- keyboard and mouse (window/keys_mouse.cpp) ---
  void FormKeyDown(Word& Key);
  void FormMouseDown(Qt::MouseButton Button);
  void Info_umschalten();
  void Ansage();
  // A key the key table leaves free runs ACTION (an option's key); an empty one frees it again.
  void setKeyAction(Word key, std::function<void()> action);
  // A game's clock runs: started, and neither paused nor stopped by a take-back.
  bool clockRuns() const;
  // The start button's caption while PLAYER is to move.
  static QString startCaption(std::int32_t player);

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
  // Black's own fields of phase times and increments (in the order of kSchwarzSettings), which an
  // option puts on the settings page; all null takes them away. While they are there they behave
  // as White's fields do, follow them in the arrow-key chain, are read into Black's settings and
  // are part of the time control the fields hold. Without them Black plays White's control.
  void setSchwarzFelder(const std::array<TEdit*, kSchwarzFieldCount>& felder);
  const std::array<TEdit*, kSchwarzFieldCount>& schwarzFelder() const {
    return schwarzFelder_;
  }
  // The settings fields in the order of the arrow-key chain.
  std::vector<TEdit*> settingsChain() const;

  // --- settings page (settings/settings_page.cpp) ---
  void Bt_ZeitvorgabenClick();
  void Eingabenposition();
  void Bt_Zeitvorgaben_EndeClick();
  void Bt_Zeitvorgaben_EndeEnter();
  void Bt_Zeitvorgaben_EndeExit();
  void Bt_Zeitvorgaben_EndeKeyUp(Word& Key);
  void Chk_Dat_Ph1KeyDown(Word& Key);
  void Chk_Dat_Ph2KeyDown(Word& Key);

  // --- the time control of the settings fields (settings/zeitvorgabe.cpp) ---
  // The control the fields hold; a field that holds no value of its setting counts with the
  // setting as last read.
  Zeitvorgabe Zeitvorgabe_lesen() const;
  // The control the game under way plays, as the settings were last read, Black's own among
  // them: the fields may tell another since (Black's taken away or given anew by an option).
  Zeitvorgabe Zeitvorgabe_der_Partie() const;
  // Writes a control into the fields and the carry-over boxes and reads the settings, as if it
  // had been typed.
  void Zeitvorgabe_setzen(const Zeitvorgabe& z);

  // --- move records (history/history.cpp) ---
  void Gesamtstring_bauen_u_Listboxen_eintragen();
  void gemerkten_Spielstand_uebernehmen();
  // The game's history: every record with its line and kind, and the current one.
  const GameHistory& Verlauf() const {
    return history_;
  }
  // The game state was corrected in a pause: shown, and recorded as a record of its own with
  // LINE in the take-back list.
  void Korrektur_eintragen(const QString& line);
  // A saved game taken up again, once its time control is in the settings: its history, and
  // the clock as a take-back to its record CURRENT leaves it, standing until the next press;
  // with the state STAND (a record of CURRENT's move, at a later second) where there is one.
  void Partie_wiederherstellen(const QList<HistoryEntry>& entries, int current,
                               const QString& stand);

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

  // --- test speeds and automatic moves (testaids/test_speeds.cpp) ---
  void Normalzeit();
  void Schnell_();
  void Rasend_Schnell();
  void Zugfolge__schnell();
  void Zugfolge___schnell_aus();
  void Timer_ZugfolgeTimer();

 Q_SIGNALS:
  // A press of start added the history's record at INDEX (also a press that only ended a pause),
  // or a correction did.
  void recordAdded(int index);
  // A take-back made the history's record at INDEX the game state again.
  void tookBack(int index);
  // The clock was brought to the start of a game; the history is empty, the game it held over.
  void newGame();
  // One second of game time for SIDE, the side to move: its remaining time went from BEFORE to
  // AFTER, with ALLOWANCE granted for its phase so far.
  void ticked(std::int32_t side, std::int32_t before, std::int32_t after, std::int32_t allowance);
  // The game's clocks started or stopped.
  void clocksRunningChanged(bool running);
  // A pause began, with the clock face showing it, or ended.
  void pausedChanged(bool paused);
  // The full-screen view placed the side clocks beside the clock face in a window of SIZE.
  void sideClocksPlaced(QSize size);
  // The settings page closed with its settings read.
  void settingsApplied();
  // A time control is about to be written into the settings fields and read: a preset, the
  // remembered control, or the control of a game taken up again.
  void timeControlArriving(const Zeitvorgabe& z);
  // The sides were swapped.
  void sidesSwapped();
  // The player confirmed the program's end.
  void ending();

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

  void bindPresetHandlers();
  void applyPreset(const Preset& p);

  // Pieces shared by the two move switches.
  void switchToWhite();
  void switchToBlack();
  bool acceptSwitchPress();
  void startClocks();
  void showSideToMove(std::int32_t side);
  void showMoveCounters();
  // Tells whether the game's clocks run, where that changed.
  void setClocksRunning(bool running);

  // Shared bodies of the settings fields' handlers.
  int fieldIndex(const TEdit* edit) const;
  void bindFieldHandlers(TEdit* e);
  void fieldEnter(TEdit* e);
  void fieldExit(TEdit* e);
  void fieldKeyDown(TEdit* e, Word& Key);
  void fieldKeyPress(TEdit* e, QChar& Key);
  void fieldKeyUp(TEdit* e, Word& Key);
  void evaluateTimeField(TEdit* TForm2::*edit);
  void evaluateTimeField(TEdit* e, std::int32_t Spielstand::*setting, TColor idle);
  void readSettingsField(int i);
  void readSchwarzSettings();

  // The side clocks were placed; told where the full-screen view shows them.
  void sideClocksMoved();
  // The history gets a record and its line, which become the current ones. Returns its index.
  int addToHistory(RecordKind kind, const QString& record, const QString& line);
  // The history and its lists emptied.
  void clearHistory();

  std::unique_ptr<Spielstand> Spielstand_;
  std::array<TEdit*, kSchwarzFieldCount> schwarzFelder_{};
  GameHistory history_;
  QHash<Word, std::function<void()>> keyActions_;
  int announcedPhase_ = 1;  // the game phase screen readers were last told of; a game starts in 1
  bool clocksRunning_ = false;
  QPointer<QWindow> lastOtherFocusWindow_;
};
