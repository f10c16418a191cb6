#pragma once
// Reads a command's arguments out of a BaseEvent's bytes, and encodes
// arguments or answers into bytes, with QDataStream's default version and
// byte order. Payload pointers travel as qint64 addresses; a reader hands one
// out only when the stream read it whole, it is not null and, where the
// sender listed its addresses in the event, it is one of them.

#include <QByteArray>
#include <QDataStream>
#include <QString>
#include <QStringList>

class BaseEvent;

class EventArgs
{
public:
    explicit EventArgs(const QByteArray &data);

    QString readText();
    QStringList readTextList();
    int readInt();
    qint64 readInt64();
    bool readBool();

    // The payload object the next item addresses, or null (logged) when the
    // item is missing, malformed, zero or not among the event's addresses.
    template<class T>
    T *readPayload(const BaseEvent &event) { return static_cast<T *>(readAddress(event)); }

    bool ok() const { return m_stream.status() == QDataStream::Ok; }

    template<class... Args>
    static QByteArray encode(const Args &...args)
    {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        (stream << ... << args);
        return bytes;
    }

    template<class T>
    static qint64 addressOf(T *object) { return static_cast<qint64>(reinterpret_cast<quintptr>(object)); }

private:
    void *readAddress(const BaseEvent &event);

    QByteArray m_data;
    QDataStream m_stream;
};
