#pragma once
// Reads a command's arguments out of a BaseEvent's bytes, and encodes
// arguments or answers into bytes, with QDataStream's default version and
// byte order. Payload pointers travel as qint64 addresses; a reader hands one
// out only when the stream read it whole, it is not null and, where the
// sender listed its addresses in the event, it is one of them.
//
// The bytes come from other modules: no count or length in them is trusted.
// A text, byte array or list that claims more than the bytes left is refused
// (logged, the stream marked corrupt) before anything is allocated for it,
// and no read throws. A case reads its items with readAll(), which answers
// whether every one was there whole; on false it drops the event.

#include <QByteArray>
#include <QDataStream>
#include <QString>
#include <QStringList>

class BaseEvent;

class EventArgs
{
public:
    explicit EventArgs(const QByteArray &data);

    // Single items: a missing or refused item reads as the empty or zero
    // value and leaves ok() false from then on.
    QString readText();
    QStringList readTextList();
    QByteArray readBytes();
    int readInt();
    qint64 readInt64();
    bool readBool();

    // The payload object the next item addresses, or null (logged) when the
    // item is missing, malformed, zero or not among the event's addresses.
    template<class T>
    T *readPayload(const BaseEvent &event) { return static_cast<T *>(readAddress(event)); }

    // Reads the items in order into the variables given (QString,
    // QStringList, QByteArray, int, qint64, bool, or a pointer to a payload
    // type). True when every item was there whole and every pointer passed
    // readPayload's checks; otherwise logs that the event is dropped and
    // answers false, and the caller frees nothing and sends nothing.
    template<class... Items>
    bool readAll(const BaseEvent &event, Items &...items)
    {
        bool pointersOk = true;
        (readItem(event, items, pointersOk), ...);
        return complete(event) && pointersOk;
    }

    // True when every item read so far was there whole; logs the drop of the
    // event otherwise.
    bool complete(const BaseEvent &event) const;

    bool ok() const { return m_stream.status() == QDataStream::Ok; }
    // True when every byte has been read.
    bool atEnd() const { return bytesLeft() == 0; }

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

    // Answer in place: the event's bytes now hold the one value.
    template<class T>
    static void answer(BaseEvent &event, const T &value) { setAnswer(event, encode(value)); }
    // Answer in place with the address of a heap copy of the result, which the
    // requester frees. A posted event has no requester waiting for its answer:
    // nothing is allocated and its bytes stay as they are (logged).
    template<class T>
    static void answerWithCopy(BaseEvent &event, const T &result)
    {
        if (mayAnswerWithObject(event))
            setAnswer(event, encode(addressOf(new T(result))));
    }

private:
    static void setAnswer(BaseEvent &event, const QByteArray &bytes);
    static bool mayAnswerWithObject(const BaseEvent &event);
    void *readAddress(const BaseEvent &event);
    qint64 bytesLeft() const;
    // Reads a 32-bit size; false (logged, stream marked corrupt) when it is
    // missing or when count items of minItemBytes each would not fit in what
    // is left.
    bool readSize(quint32 *count, qint64 minItemBytes, const char *what);
    void refuse(QDataStream::Status status);
    // The next bytes, or a null array (the stream marked) when they are not all there.
    QByteArray readRaw(quint32 bytes);

    void readItem(const BaseEvent &, QString &item, bool &) { item = readText(); }
    void readItem(const BaseEvent &, QStringList &item, bool &) { item = readTextList(); }
    void readItem(const BaseEvent &, QByteArray &item, bool &) { item = readBytes(); }
    void readItem(const BaseEvent &, int &item, bool &) { item = readInt(); }
    void readItem(const BaseEvent &, qint64 &item, bool &) { item = readInt64(); }
    void readItem(const BaseEvent &, bool &item, bool &) { item = readBool(); }
    template<class T>
    void readItem(const BaseEvent &event, T *&item, bool &pointersOk)
    {
        item = ok() ? readPayload<T>(event) : nullptr;
        pointersOk = pointersOk && item;
    }

    QByteArray m_data;
    QDataStream m_stream;
};
