// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start_failure.h"

#include <QRegularExpression>
#include <cstdio>
#include <cstdlib>

namespace {

struct HeldBack {
  QtMsgType type;
  QByteArray category;  // the context's texts point into the caller's frame: a copy
  QString text;
};

// Qt takes a plain function as message handler, so holdBack finds its state here; both are valid
// only while a StartFailureReport lives, one at a time.
QtMessageHandler previousHandler = nullptr;
QList<HeldBack>* heldBack = nullptr;

// The first capture of PATTERN in one of the messages, or a null string.
QString found(const QStringList& messages, const QString& pattern) {
  // PATTERN needs a capture group, hence the parentheses around fixed phrases below: a null result
  // means that no message matched.
  const QRegularExpression re(pattern);
  for (const QString& m : messages)
    if (const auto match = re.match(m); match.hasMatch()) return match.captured(1);
  return {};
}

void sendOn() {
  for (const HeldBack& m : *heldBack)
    previousHandler(m.type, QMessageLogContext(nullptr, 0, nullptr, m.category.constData()),
                    m.text);
  heldBack->clear();
}

// Stores messages until a fatal one comes. If the collected texts explain a failed platform start,
// one German line replaces them all and the process ends with 1.
void holdBack(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    QStringList messages;
    for (const HeldBack& m : *heldBack)
      messages << m.text;
    messages << text;
    const QString german = startFailureText(messages);
    if (!german.isEmpty()) {
      std::fprintf(stderr, "zugwacht: %s\n", german.toLocal8Bit().constData());
      std::fflush(stderr);
      // Nothing of the half-made application is left to tidy up; the process just ends.
      std::_Exit(1);
    }
    // Another kind of fatal error: the earlier messages go out first, so that the order stays as
    // it was.
    sendOn();
    previousHandler(type, context, text);
    return;
  }
  heldBack->append({type, QByteArray(context.category), text});
}

}  // namespace

// The first test is the gate: without Qt's closing message the result is null and holdBack passes
// everything on. After it the specific causes come before the general ones.
QString startFailureText(const QStringList& messages) {
  if (found(messages, QStringLiteral("(no Qt platform plugin could be initialized)")).isNull())
    return {};
  const QString unknownPlatform =
      found(messages, QStringLiteral("Could not find the Qt platform plugin \"([^\"]*)\""));
  if (!unknownPlatform.isNull()) {
    // The lazy capture leaves out a final full stop: "offscreen, xcb." gives "offscreen, xcb".
    const QString available =
        found(messages, QStringLiteral("Available platform plugins are: ([^\\n]*?)\\.?\\s*$"));
    return QStringLiteral("Die Qt-Plattform „%1“ gibt es nicht. Vorhanden sind: %2.")
        .arg(unknownPlatform, available);
  }
  // Matches only if nothing but blanks follows "display", that is, an empty display name; with
  // ":5" at the end the next pattern captures ":5".
  if (!found(messages, QStringLiteral("(could not connect to display)\\s*$")).isNull())
    return QStringLiteral(
        "Kein X-Server erreichbar: DISPLAY ist nicht gesetzt (Option -display fehlt).");
  const QString display = found(messages, QStringLiteral("could not connect to display (\\S+)"));
  if (!display.isNull()) return QStringLiteral("Keine Verbindung zum X-Server „%1“.").arg(display);
  if (!found(messages, QStringLiteral("(wl_display)")).isNull())
    return QStringLiteral("Kein Wayland-Compositor erreichbar (WAYLAND_DISPLAY „%1“).")
        .arg(qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0")));
  const QString platform =
      found(messages, QStringLiteral("Could not load the Qt platform plugin \"([^\"]*)\""));
  if (!platform.isNull())
    return QStringLiteral("Die Qt-Plattform „%1“ ließ sich nicht starten.").arg(platform);
  return QStringLiteral("Keine Qt-Plattform ließ sich starten: kein Fenstersystem erreichbar.");
}

StartFailureReport::StartFailureReport() {
  // The list must exist before the handler is installed, since a message may arrive at once.
  heldBack = new QList<HeldBack>;
  previousHandler = qInstallMessageHandler(holdBack);
}

StartFailureReport::~StartFailureReport() {
  // The old handler comes back first, so that no new message is added to the list while it is sent
  // on and deleted.
  qInstallMessageHandler(previousHandler);
  sendOn();
  delete heldBack;
  heldBack = nullptr;
}
