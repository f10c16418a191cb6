/*
 * Reads a session line by line, splits each line into words and runs the step named by the first
 * word, stopping at the first failure. Events go out to the plug-in's endpoint, and results are
 * checked in two places: "answer" reads the last synchronous event, kept in m_lastSync, and
 * "expect" searches the receiver's record. Verbs not handled here go to the registered host steps,
 * so those must be set before play() reaches them.
 */
#include "host/SessionPlayer.h"

#include "host/EventItems.h"
#include "host/HostReceiver.h"
#include "plugin/BaseEvent.h"
#include "plugin/HostContext.h"
#include "plugin/PluginInterface.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTextStream>

namespace {

const QString kHostId = QStringLiteral("{00000000-0000-0000-0000-00000000AAAA}");

// "0x129C" is read as hexadecimal and gives 4764, the same as the plain word "4764". Hex digits
// without the lower-case prefix are refused.
bool parseCommand(const QString &word, int *command)
{
    bool ok = false;
    *command = word.startsWith(QLatin1String("0x")) ? word.mid(2).toInt(&ok, 16) : word.toInt(&ok);
    return ok;
}

QString receiverOf(const QString &word)
{
    return word == QLatin1String("-") ? QString() : word;
}

// Items in the form the receiver prints them; a payload summary (p:) stands as written.
bool normalised(const QStringList &items, QStringList *out, QString *error)
{
    for (const QString &item : items) {
        if (item.startsWith(QLatin1String("p:"))) {
            *out << item;
            continue;
        }
        // Encoding and decoding again gives the item the decoder's own spelling, so expected and
        // received items can be compared as plain strings. The item itself serves as the type for
        // decode, which has to append, since one list gathers all items.
        QByteArray bytes;
        if (!EventItems::encode({item}, &bytes, error))
            return false;
        EventItems::decode(bytes, {item}, out);
    }
    return true;
}

} // namespace

SessionPlayer::SessionPlayer(PluginInterface *plugin, HostContext *context, HostReceiver *receiver, FILE *out)
    : m_plugin(plugin)
    , m_context(context)
    , m_receiver(receiver)
    , m_out(out)
{
}

// Defined here because the header only forward-declares BaseEvent, and the unique_ptr needs the
// full type to delete it.
SessionPlayer::~SessionPlayer() = default;

void SessionPlayer::setHostAction(const QString &name, HostAction action)
{
    m_hostActions.insert(name, std::move(action));
}

// step() tries its own verbs first, so a step registered as "answer" would not be reached.
// Registering a verb again replaces the earlier step.
void SessionPlayer::setHostStep(const QString &verb, HostStep step)
{
    m_hostSteps.insert(verb, std::move(step));
}

bool SessionPlayer::play(const QString &sessionPath)
{
    QFile file(sessionPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(m_out, "FAIL cannot open session %s\n", qPrintable(sessionPath));
        return false;
    }
    QTextStream in(&file);
    in.setCodec("UTF-8");
    int lineNumber = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        // Counted before blank and comment lines are skipped, so a failure reports the line's real
        // position in the file.
        ++lineNumber;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        QString error;
        const QStringList words = EventItems::splitWords(line, &error);
        // The empty check comes first because step() takes the first word without looking.
        if (words.isEmpty() || !step(words, &error)) {
            std::fprintf(m_out, "FAIL line %d: %s: %s\n", lineNumber, qPrintable(line), qPrintable(error));
            return false;
        }
    }
    std::fprintf(m_out, "session passed\n");
    return true;
}

bool SessionPlayer::step(const QStringList &words, QString *error)
{
    const QString &verb = words.first();
    if (verb == QLatin1String("name") || verb == QLatin1String("id")) {
        const QString actual = verb == QLatin1String("name") ? m_plugin->pluginName() : m_plugin->pluginId();
        std::fprintf(m_out, "%s %s\n", qPrintable(verb), qPrintable(actual));
        // The size test also keeps at(1) from being read when the line holds only the verb.
        if (words.size() != 2 || actual != words.at(1)) {
            *error = QStringLiteral("the plug-in answers ") + actual;
            return false;
        }
        return true;
    }
    if (verb == QLatin1String("loaded") && words.size() == 2) {
        m_context->setModuleLoaded(words.at(1), true);
        return true;
    }
    // With fewer than four words the line matches no branch here and ends as an unknown step,
    // unless the host registered "send".
    if (verb == QLatin1String("send") && words.size() >= 4) {
        const bool async = words.at(1) == QLatin1String("post");
        int command = 0;
        if (!parseCommand(words.at(2), &command)) {
            *error = QStringLiteral("bad command");
            return false;
        }
        QByteArray bytes;
        if (!EventItems::encode(words.mid(4), &bytes, error))
            return false;
        std::fprintf(m_out, "send 0x%X %s\n", unsigned(command), async ? "posted" : "sync");
        auto *event = new BaseEvent(command, bytes, receiverOf(words.at(3)), kHostId, {}, true, async);
        QObject *endpoint = m_plugin->eventReceiver();
        // Ownership differs: Qt deletes a posted event after delivery, while sendEvent leaves it
        // with the caller. A posted event also waits until events are next processed, for example
        // in expect().
        if (async) {
            QCoreApplication::postEvent(endpoint, event);
        } else {
            QCoreApplication::sendEvent(endpoint, event);
            // Kept so "answer" can read what the handler left in data. The previous synchronous
            // event is freed here; posted events in between do not disturb it.
            m_lastSync.reset(event);
        }
        return true;
    }
    if (verb == QLatin1String("answer")) {
        if (!m_lastSync) {
            *error = QStringLiteral("no synchronous event sent yet");
            return false;
        }
        QStringList expected;
        if (!normalised(words.mid(1), &expected, error))
            return false;
        QStringList actual;
        // The expected words double as the types to decode by. The event stays in place, so
        // several answer steps can check the same one.
        const bool fits = EventItems::decode(m_lastSync->data, words.mid(1), &actual);
        std::fprintf(m_out, "answer %s\n", qPrintable(actual.join(QLatin1Char(' '))));
        if (!fits || actual != expected) {
            *error = QStringLiteral("the answer differs");
            return false;
        }
        return true;
    }
    if (verb == QLatin1String("expect") && words.size() >= 4)
        return expect(words, error);
    if (verb == QLatin1String("host") && words.size() == 2) {
        // A missing name yields an empty function, which tests false.
        const HostAction action = m_hostActions.value(words.at(1));
        if (!action) {
            *error = QStringLiteral("the host has no action ") + words.at(1);
            return false;
        }
        std::fprintf(m_out, "host %s\n", qPrintable(words.at(1)));
        return action(error);
    }
    const HostStep hostStep = m_hostSteps.value(verb);
    if (hostStep)
        return hostStep(words.mid(1), error);
    *error = QStringLiteral("unknown step");
    return false;
}

// Matches command, receiver, delivery mode and items exactly, but not the order of arrival: an
// earlier unmatched event may be claimed by a later step.
bool SessionPlayer::expect(const QStringList &words, QString *error)
{
    int command = 0;
    if (!parseCommand(words.at(1), &command)) {
        *error = QStringLiteral("bad command");
        return false;
    }
    const QString receiverId = receiverOf(words.at(2));
    const bool async = words.at(3) == QLatin1String("posted");
    QStringList items;
    if (!normalised(words.mid(4), &items, error))
        return false;
    QDeadlineTimer deadline(2000);
    for (;;) {
        for (HostReceiver::Received &received : m_receiver->received()) {
            // An event satisfies one step only, so two identical expect lines need two events.
            if (!received.matched && received.command == command && received.receiverId == receiverId
                && received.async == async && received.items == items) {
                received.matched = true;
                return true;
            }
        }
        // Tested after the scan, so an event already recorded passes at once and those from the
        // last round of processing are still looked at.
        if (deadline.hasExpired())
            break;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    *error = QStringLiteral("the event did not come");
    return false;
}
