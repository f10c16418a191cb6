// The event payload reader on any bytes. The first byte's low four bits say
// how many of the next bytes name the items to read (text, text list, byte
// array, int, int64, flag, payload pointer); the rest is the payload. No read
// may throw or allocate more than the payload's size calls for; where every
// item was read whole, Qt's own reader of the same bytes agrees with it; a
// payload pointer is handed out only when it is the one the event lists.

#include "plugin/BaseEvent.h"
#include "plugin/EventArgs.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QDataStream>
#include <QVariant>
#include <QVector>

namespace {

enum Item { Text, TextList, Bytes, Int, Int64, Flag, Pointer, ItemCount };

QVariant readOurs(EventArgs &args, int item, const BaseEvent &event, qint64 listed)
{
    switch (item) {
    case Text: return args.readText();
    case TextList: return args.readTextList();
    case Bytes: return args.readBytes();
    case Int: return args.readInt();
    case Int64: return args.readInt64();
    case Flag: return args.readBool();
    default: {
        void *payload = args.readPayload<void>(event);
        FuzzSupport::check(!payload || EventArgs::addressOf(payload) == listed, "only the listed pointer is handed out");
        return EventArgs::addressOf(payload);
    }
    }
}

QVariant readQts(QDataStream &stream, int item)
{
    switch (item) {
    case Text: { QString v; stream >> v; return v; }
    case TextList: { QStringList v; stream >> v; return v; }
    case Bytes: { QByteArray v; stream >> v; return v; }
    case Int: { qint32 v = 0; stream >> v; return v; }
    case Int64: { qint64 v = 0; stream >> v; return v; }
    case Flag: { bool v = false; stream >> v; return v; }
    default: { qint64 v = 0; stream >> v; return v; }
    }
}

qint64 sizeOf(const QVariant &value)
{
    if (value.type() == QVariant::StringList) {
        qint64 total = 0;
        for (const QString &text : value.toStringList())
            total += 4 + 2 * text.size();
        return total;
    }
    if (value.type() == QVariant::String)
        return 2 * value.toString().size();
    if (value.type() == QVariant::ByteArray)
        return value.toByteArray().size();
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::prepare();
    if (size < 1)
        return 0;
    const size_t count = data[0] & 0x0f;
    if (size < 1 + count)
        return 0;
    const QByteArray payload = FuzzSupport::bytes(data + 1 + count, size - 1 - count);
    qint64 local = 0;
    const qint64 listed = EventArgs::addressOf(&local);
    const BaseEvent event(0x1001, payload, QString(), QString(), {listed}, true, true);

    EventArgs ours(payload);
    QVector<int> items;
    QVector<QVariant> values;
    qint64 total = 0;
    for (size_t i = 0; i < count; ++i) {
        items << data[1 + i] % ItemCount;
        values << readOurs(ours, items.last(), event, listed);
        total += sizeOf(values.last());
    }
    FuzzSupport::check(total <= payload.size(), "what is read never exceeds the bytes");
    if (!ours.ok()) {
        FuzzSupport::check(!ours.complete(event), "a failed read is not complete");
        FuzzSupport::check(ours.readText().isNull() && ours.readTextList().isEmpty() && ours.readInt() == 0,
                           "reads after a failure give nothing");
        return 0;
    }
    // Every item was there whole: Qt reads the same values.
    QDataStream theirs(payload);
    for (int i = 0; i < items.size(); ++i) {
        const QVariant qt = readQts(theirs, items.at(i));
        if (items.at(i) == Pointer)
            continue;
        FuzzSupport::check(qt == values.at(i), "Qt's reader agrees",
                           QStringLiteral("item %1 of type %2").arg(i).arg(items.at(i)));
    }
    FuzzSupport::check(theirs.status() == QDataStream::Ok, "Qt reads it whole too");

    QString text;
    QStringList list;
    int number = 0;
    bool flag = false;
    EventArgs(payload).readAll(event, text, list, number, flag);
    return 0;
}
