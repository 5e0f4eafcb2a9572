// SPDX-License-Identifier: GPL-3.0-or-later
// The module zugwacht_tones: the clock's tones through Qt Multimedia. The program loads it only
// when tones are wanted (desktop/tones.cpp) and calls its two C functions.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>
#include <array>

#include "core/tone.h"

namespace {
// The sounds, built from the project's own WAV files, in the order of Tone.
constexpr std::array kSources = {"qrc:/tones/knappe_zeit.wav", "qrc:/tones/zeitablauf.wav"};

// Lives in the player's thread: opening the sound server's stream and starting a sound may wait
// on the server, which the clock's thread never does.
class Sounds final : public QObject {
 public:
  void load() {
    for (std::size_t i = 0; i < kSources.size(); ++i) {
      effects_[i] = new QSoundEffect(this);
      effects_[i]->setSource(QUrl(QString::fromLatin1(kSources[i])));
    }
  }
  void play(int tone) {
    if (tone < 0 || tone >= int(effects_.size()) || !effects_[tone]) return;
    effects_[tone]->play();
  }

 private:
  std::array<QSoundEffect*, kSources.size()> effects_{};
};

// Owned by the application: ends its thread before the application goes.
class Player final : public QObject {
 public:
  Player() : QObject(QCoreApplication::instance()), worker_(new QThread) {
    worker_->setObjectName(QStringLiteral("zugwacht-tones"));
    sounds_->moveToThread(worker_);
    // Deleted in its own thread as that thread ends; a deferred delete posted there while the
    // application itself is being destroyed would never be delivered.
    connect(worker_, &QThread::finished, [s = sounds_] { delete s; });
    worker_->start(QThread::LowPriority);
    QMetaObject::invokeMethod(sounds_, [s = sounds_] { s->load(); });
  }
  ~Player() override;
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
  worker_->quit();
  // A sound server that no longer answers may hold the thread: then it is left to the end
  // of the process rather than holding the program's end.
  if (worker_->wait(QDeadlineTimer(2000))) delete worker_;
}
}  // namespace

extern "C" {
Q_DECL_EXPORT void zugwacht_tones_prepare() {
  if (!player && QCoreApplication::instance()) player = new Player;
}

Q_DECL_EXPORT void zugwacht_tones_play(int tone) {
  zugwacht_tones_prepare();
  if (player) player->play(tone);
}
}
