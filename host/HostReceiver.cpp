/*
 * Takes the module's events off Qt's event system, prints one line for each, and stores a record
 * that the session can match later.
 */
#include "host/HostReceiver.h"

#include "host/EventItems.h"
#include "host/OutgoingFormats.h"
#include "host/OutgoingPayloads.h"
#include "plugin/BaseEvent.h"

HostReceiver::HostReceiver(FILE *out, QObject *parent)
    : QObject(parent)
    , m_out(out)
{
}

bool HostReceiver::event(QEvent *event)
{
    // This check is what makes the cast below valid; other events keep their QObject handling.
    if (event->type() != BaseEvent::EventType)
        return QObject::event(event);
    const auto *baseEvent = static_cast<const BaseEvent *>(event);
    Received item;
    item.command = baseEvent->command;
    item.receiverId = baseEvent->receiverId;
    item.senderId = baseEvent->senderId;
    item.async = baseEvent->async;
    bool known = false;
    const QStringList types = OutgoingFormats::itemTypes(baseEvent->command, &known);
    // An unknown command is not decoded at all. On a failed decode the hex dump replaces the items
    // printed so far.
    if (!known || !EventItems::decode(baseEvent->data, types, &item.items, &OutgoingPayloads::describeAndFree))
        item.items = QStringList{QStringLiteral("bytes:") + QString::fromLatin1(baseEvent->data.toHex())};
    // All five texts go into one arg call, so a %1 inside an item is not taken for a placeholder.
    // A posted i:5 may print as "recv 0x1008 to - from - posted i:5".
    const QString line = QStringLiteral("recv 0x%1 to %2 from %3 %4 %5\n")
                             .arg(QString::number(item.command, 16).toUpper(),
                                  item.receiverId.isEmpty() ? QStringLiteral("-") : item.receiverId,
                                  item.senderId.isEmpty() ? QStringLiteral("-") : item.senderId,
                                  item.async ? QStringLiteral("posted") : QStringLiteral("sync"),
                                  item.items.join(QLatin1Char(' ')));
    std::fputs(line.toUtf8().constData(), m_out);
    std::fflush(m_out);
    m_received << item;
    return true;
}
