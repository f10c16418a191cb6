#include "plugin/EventArgs.h"

#include "env/LogLine.h"
#include "plugin/BaseEvent.h"

EventArgs::EventArgs(const QByteArray &data)
    : m_data(data)
    , m_stream(m_data)
{
}

QString EventArgs::readText()
{
    QString value;
    m_stream >> value;
    return value;
}

QStringList EventArgs::readTextList()
{
    QStringList value;
    m_stream >> value;
    return value;
}

int EventArgs::readInt()
{
    qint32 value = 0;
    m_stream >> value;
    return value;
}

qint64 EventArgs::readInt64()
{
    qint64 value = 0;
    m_stream >> value;
    return value;
}

bool EventArgs::readBool()
{
    bool value = false;
    m_stream >> value;
    return value;
}

void *EventArgs::readAddress(const BaseEvent &event)
{
    qint64 address = 0;
    m_stream >> address;
    if (m_stream.status() != QDataStream::Ok) {
        LOG_WARN << "event 0x" << QString::number(event.command, 16) << " payload pointer unreadable, event dropped";
        return nullptr;
    }
    if (address == 0) {
        LOG_WARN << "event 0x" << QString::number(event.command, 16) << " payload pointer is null, event dropped";
        return nullptr;
    }
    if (!event.pointers.isEmpty() && !event.pointers.contains(address)) {
        LOG_WARN << "event 0x" << QString::number(event.command, 16)
                 << " payload pointer not among the event's addresses, event dropped";
        return nullptr;
    }
    return reinterpret_cast<void *>(static_cast<quintptr>(address));
}
