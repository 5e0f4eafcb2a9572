// SPDX-License-Identifier: GPL-3.0-or-later
// The module zugwacht_tones: the clock's tones through Qt Multimedia. The program loads it only
// when tones are wanted (desktop/tones.cpp) and calls its C functions.
#include <QAudioDevice>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>
#include <array>
#include <atomic>

#include "core/tone.h"

namespace {
// The sounds, built from the project's own WAV files, in the order of Tone.
constexpr std::array kSources = {"qrc:/tones/knappe_zeit.wav", "qrc:/tones/zeitablauf.wav"};

using Report = void (*)(int found);

// What Qt Multimedia and the sound server's library say in the tones' thread (in English, about a
// missing server or device) is the program's to tell: the player hears it in German. It reaches
// standard error only where the user asks for it:
// QT_LOGGING_RULES="zugwacht.tones.warning=true".
Q_LOGGING_CATEGORY(lcTones, "zugwacht.tones", QtCriticalMsg)

std::atomic<QThread*> tonesThread = nullptr;
QtMessageHandler passOn = nullptr;

void filterMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  const bool fromTones = QThread::currentThread() == tonesThread.load();
  if (fromTones && type != QtFatalMsg && !lcTones().isEnabled(type)) return;
  if (passOn) passOn(type, context, text);
}

// Lives in the player's thread: opening the sound server's stream and starting a sound may wait
// on the server, which the clock's thread never does.
class Sounds final : public QObject {
 public:
  // Looks for a sound device and tells the program what it found; the sounds are made only where
  // there is one, so that without a device Qt Multimedia opens no stream.
  void look(Report report) {
    const bool found = !QMediaDevices::audioOutputs().isEmpty();
    if (found && !effects_[0]) load();
    if (report) report(found ? 1 : 0);
  }
  void play(int tone) {
    if (!effects_[0]) look(nullptr);  // a device plugged in since
    if (tone < 0 || tone >= int(effects_.size()) || !effects_[tone]) return;
    effects_[tone]->play();
  }

 private:
  void load() {
    for (std::size_t i = 0; i < kSources.size(); ++i) {
      effects_[i] = new QSoundEffect(this);
      effects_[i]->setSource(QUrl(QString::fromLatin1(kSources[i])));
    }
  }
  std::array<QSoundEffect*, kSources.size()> effects_{};
};

// Owned by the application: ends its thread before the application goes.
class Player final : public QObject {
 public:
  Player() : QObject(QCoreApplication::instance()), worker_(new QThread) {
    worker_->setObjectName(QStringLiteral("zugwacht-tones"));
    tonesThread = worker_;
    passOn = qInstallMessageHandler(filterMessages);
    sounds_->moveToThread(worker_);
    // Deleted in its own thread as that thread ends, so that Qt Multimedia lets go of what it
    // holds there; a deferred delete posted there while the application itself is being destroyed
    // would never be delivered.
    connect(worker_, &QThread::finished, [s = sounds_] { delete s; });
    worker_->start(QThread::LowPriority);
  }
  ~Player() override;
  void look(Report report) {
    QMetaObject::invokeMethod(sounds_, [s = sounds_, report] { s->look(report); });
  }
  void play(int tone) {
    QMetaObject::invokeMethod(sounds_, [s = sounds_, tone] { s->play(tone); });
  }

 private:
  QThread* worker_;
  Sounds* sounds_ = new Sounds;
};

Player* player = nullptr;

Player::~Player() {
  player = nullptr;
  tonesThread = nullptr;
  worker_->quit();
  // A sound server that no longer answers may hold the thread: then it is left to the end
  // of the process rather than holding the program's end.
  if (worker_->wait(QDeadlineTimer(2000))) delete worker_;
}
}  // namespace

extern "C" {
// Makes the player ready and looks for a sound device; `report` is called on the tones' thread
// with 1 where one was found, else 0.
Q_DECL_EXPORT void zugwacht_tones_prepare(Report report) {
  if (!player && QCoreApplication::instance()) player = new Player;
  if (player) player->look(report);
}

Q_DECL_EXPORT void zugwacht_tones_play(int tone) {
  if (!player) zugwacht_tones_prepare(nullptr);
  if (player) player->play(tone);
}
}
