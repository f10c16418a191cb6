#include "plugin/EventArgs.h"

#include "env/LogLine.h"
#include "plugin/BaseEvent.h"

#include <QIODevice>
#include <QtEndian>

#include <exception>

namespace {

// A text or byte array whose size field holds this is the null value.
constexpr quint32 kNullSize = 0xffffffffu;

QString commandText(const BaseEvent &event)
{
    return QStringLiteral("0x") + QString::number(event.command, 16);
}

} // namespace

EventArgs::EventArgs(const QByteArray &data)
    : m_data(data)
    , m_stream(m_data)
{
}

qint64 EventArgs::bytesLeft() const
{
    return m_stream.device() ? m_stream.device()->bytesAvailable() : 0;
}

void EventArgs::refuse(QDataStream::Status status)
{
    // setStatus keeps the first failure; the later reads then give nothing.
    m_stream.setStatus(status);
}

bool EventArgs::readSize(quint32 *count, qint64 minItemBytes, const char *what)
{
    *count = 0;
    if (!ok())
        return false;
    if (bytesLeft() < 4) {
        refuse(QDataStream::ReadPastEnd);
        return false;
    }
    m_stream >> *count;
    if (*count == kNullSize && minItemBytes == 1)
        return true;
    const qint64 left = bytesLeft();
    if (qint64(*count) * minItemBytes > left) {
        LOG_WARN << "event payload " << what << " claims " << qint64(*count) << " items of at least " << minItemBytes
                 << " bytes with " << left << " bytes left, refused";
        *count = 0;
        refuse(QDataStream::ReadCorruptData);
        return false;
    }
    return true;
}

QByteArray EventArgs::readRaw(quint32 bytes)
{
    try {
        QByteArray value(int(bytes), Qt::Uninitialized);
        if (m_stream.readRawData(value.data(), int(bytes)) == int(bytes))
            return value;
        refuse(QDataStream::ReadPastEnd);
    } catch (const std::exception &) {
        refuse(QDataStream::ReadCorruptData);
    }
    return QByteArray();
}

QString EventArgs::readText()
{
    quint32 bytes = 0;
    if (!readSize(&bytes, 1, "text") || bytes == kNullSize)
        return QString();
    if (bytes % 2 != 0) {
        LOG_WARN << "event payload text of odd length " << qint64(bytes) << " refused";
        refuse(QDataStream::ReadCorruptData);
        return QString();
    }
    const QByteArray raw = readRaw(bytes);
    if (!ok())
        return QString();
    try {
        // UTF-16 in the stream's byte order, big-endian as QDataStream writes it.
        QString value(raw.size() / 2, Qt::Uninitialized);
        for (int i = 0; i < value.size(); ++i)
            value[i] = QChar(qFromBigEndian<quint16>(raw.constData() + 2 * i));
        return value;
    } catch (const std::exception &) {
        refuse(QDataStream::ReadCorruptData);
        return QString();
    }
}

QByteArray EventArgs::readBytes()
{
    quint32 bytes = 0;
    if (!readSize(&bytes, 1, "byte array") || bytes == kNullSize)
        return QByteArray();
    return readRaw(bytes);
}

QStringList EventArgs::readTextList()
{
    // Every text takes at least its four size bytes.
    quint32 count = 0;
    if (!readSize(&count, 4, "text list"))
        return QStringList();
    QStringList value;
    try {
        value.reserve(int(count));
        for (quint32 i = 0; i < count; ++i) {
            QString text = readText();
            if (!ok())
                return QStringList();
            value.append(text);
        }
    } catch (const std::exception &) {
        refuse(QDataStream::ReadCorruptData);
        return QStringList();
    }
    return value;
}

int EventArgs::readInt()
{
    qint32 value = 0;
    if (ok())
        m_stream >> value;
    return ok() ? value : 0;
}

qint64 EventArgs::readInt64()
{
    qint64 value = 0;
    if (ok())
        m_stream >> value;
    return ok() ? value : 0;
}

bool EventArgs::readBool()
{
    bool value = false;
    if (ok())
        m_stream >> value;
    return ok() && value;
}

bool EventArgs::complete(const BaseEvent &event) const
{
    if (ok())
        return true;
    LOG_WARN << "event " << commandText(event) << " arguments unreadable, event dropped";
    return false;
}

void *EventArgs::readAddress(const BaseEvent &event)
{
    const qint64 address = readInt64();
    if (!ok()) {
        LOG_WARN << "event " << commandText(event) << " payload pointer unreadable, event dropped";
        return nullptr;
    }
    if (address == 0) {
        LOG_WARN << "event " << commandText(event) << " payload pointer is null, event dropped";
        return nullptr;
    }
    if (!event.pointers.isEmpty() && !event.pointers.contains(address)) {
        LOG_WARN << "event " << commandText(event) << " payload pointer not among the event's addresses, event dropped";
        return nullptr;
    }
    return reinterpret_cast<void *>(static_cast<quintptr>(address));
}

void EventArgs::setAnswer(BaseEvent &event, const QByteArray &bytes)
{
    event.data = bytes;
}

bool EventArgs::mayAnswerWithObject(const BaseEvent &event)
{
    if (!event.async)
        return true;
    LOG_WARN << "event " << commandText(event) << " was posted: no object answer, nobody would free it";
    return false;
}
