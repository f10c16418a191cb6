/*
 * Exercises two parallel families of notice records, Duu and Ding: their lists are turned into
 * column texts and read back, their file items go through JSON, and whole records are copied and
 * sent between threads. Most checks run from data rows, where a family number picks the record
 * type and a template member applies the same assertions to it. Results are compared as flat text,
 * built by describeFiles for file lists and by FieldWalk::describe for whole records. initTestCase
 * registers the meta types first, because the string-connected signals and registeredNames look
 * the types up by name.
 */
#include "records/DingMsgData.h"
#include "records/DuuMsgData.h"
#include "records/NoticeListCodec.h"
#include "records/RecordMetaTypes.h"
#include "tests/records/RecordFields.h"
#include "tests/support/TestEnvironment.h"

#include <QThread>

// Carries the notice records to its own thread by string-connected signal
// (so the registered names are used) and back to the test's thread.
class NoticeCarrier : public QObject
{
    Q_OBJECT

public:
    NoticeCarrier()
    {
        // String signatures are matched only at run time, so the result is kept for the test to
        // check. The default connection type is decided at each emit: once the carrier has moved
        // to another thread, this connection queues its arguments instead of calling the slot
        // directly.
        connected = connect(this, SIGNAL(signal_carry(DuuMsgData, QList<DuuMsgData>, DingMsgData, QList<DingMsgData>)),
                            this, SLOT(slot_carry(DuuMsgData, QList<DuuMsgData>, DingMsgData, QList<DingMsgData>)));
    }

    bool connected = false;
    // Written on the carrier's thread and read by the test only after that thread has been waited
    // for, so it needs no lock.
    QThread *carriedOn = nullptr;

signals:
    void signal_carry(DuuMsgData, QList<DuuMsgData>, DingMsgData, QList<DingMsgData>);
    void signal_carried(DuuMsgData, QList<DuuMsgData>, DingMsgData, QList<DingMsgData>);

private slots:
    void slot_carry(DuuMsgData a, QList<DuuMsgData> b, DingMsgData c, QList<DingMsgData> d)
    {
        // The slot runs in the thread the carrier lives in, so this records where the delivery
        // really happened.
        carriedOn = QThread::currentThread();
        emit signal_carried(a, b, c, d);
    }
};

namespace {

// The rules hold word for word for both families; each check runs on both.
template<class Record, class FileItem>
QString describeFiles(const QList<FileItem> &items)
{
    // One item becomes "id|name|size|duration" and items are joined by ";", so a list of two reads
    // "old|o|1|0;c|d|5|0".
    QStringList parts;
    for (const FileItem &item : items)
        parts << QStringLiteral("%1|%2|%3|%4").arg(item.id, item.name).arg(item.size).arg(item.duration);
    return parts.join(QLatin1Char(';'));
}

// The duration defaults to 0, which is also what an item read from a file column ends up with.
template<class FileItem>
FileItem makeFile(const QString &id, const QString &name, qint64 size, int duration = 0)
{
    FileItem item;
    item.id = id;
    item.name = name;
    item.size = size;
    item.duration = duration;
    return item;
}

} // namespace

// QtTest runs the private slots in the order they are declared, with initTestCase ahead of them,
// and feeds each test from the slot of the same name ending in _data. A new test needs its
// declaration here as well as its body.
class TestNoticeRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void copiesCarryEveryField_data();
    void copiesCarryEveryField();
    void defaults();
    void fileList_write_data();
    void fileList_write();
    void fileList_read_data();
    void fileList_read();
    void audio_data();
    void audio();
    void ackList_write_data();
    void ackList_write();
    void ackList_read_data();
    void ackList_read();
    void unAckList_data();
    void unAckList();
    void separatorsInsideFieldsReadBack_data();
    void separatorsInsideFieldsReadBack();
    void itemJson_write_data();
    void itemJson_write();
    void itemJson_read_data();
    void itemJson_read();
    void queuedRoundTripBetweenThreads();
    void registeredNames();

private:
    // The template helpers stay outside the slots section, since moc cannot turn templates into
    // slots. A failing QCOMPARE returns only from the function it stands in, so the calling slot
    // carries on after a helper has failed.
    template<class Record, class FileItem>
    void checkFileListWrite(const QList<FileItem> &items, const QString &text);
    // FileItem occurs in no parameter here, so callers must name it; checkFileListWrite can deduce
    // it from its list.
    template<class Record, class FileItem>
    void checkFileListRead(const QString &text, const QString &expected);
    template<class Record>
    void checkAudio(int type, const QString &text, const QString &readBack);
    // The list "before" is what ackUserIds holds ahead of the read and "users" what it must hold
    // afterwards. itemCount counts only the entries parsed from the text.
    template<class Record, class AckItem>
    void checkAckRead(const QString &text, const QStringList &before, const QStringList &users, int itemCount);
};

void TestNoticeRecords::initTestCase()
{
    RecordMetaTypes::registerAll();
}

void TestNoticeRecords::copiesCarryEveryField_data()
{
    // The number selects a case in the test's switch, so a new row needs a matching case.
    QTest::addColumn<int>("record");
    QTest::newRow("DuuMsgData") << 0;
    QTest::newRow("DingMsgData") << 1;
    QTest::newRow("DuuMsgMethodData") << 2;
}

void TestNoticeRecords::copiesCarryEveryField()
{
    QFETCH(int, record);
    QString difference;
    // Starting from false makes a row number without a case fail instead of passing unnoticed.
    bool ok = false;
    switch (record) {
    case 0: ok = checkCopies<DuuMsgData>(&difference); break;
    case 1: ok = checkCopies<DingMsgData>(&difference); break;
    case 2: ok = checkCopies<DuuMsgMethodData>(&difference); break;
    }
    QVERIFY2(ok, qPrintable(difference));
}

void TestNoticeRecords::defaults()
{
    const DuuMsgData duu;
    const DingMsgData ding;
    // Matches a field whose value is a non-empty string, starts with a digit from 1 to 9 or a
    // minus sign, or is true. So x="" and x=0 pass as defaults, while x="a" and x=-1 do not.
    const QRegularExpression nonDefault(QStringLiteral("=(\"[^\"]|[1-9-]|true)"));
    QVERIFY2(!FieldWalk::describe(duu).contains(nonDefault), qPrintable(FieldWalk::describe(duu)));
    QVERIFY2(!FieldWalk::describe(ding).contains(nonDefault), qPrintable(FieldWalk::describe(ding)));
    QVERIFY(!FieldWalk::describe(DuuMsgSenderCount()).contains(nonDefault));
    QVERIFY(!FieldWalk::describe(DuuMsgExtraItem()).contains(nonDefault));
    QVERIFY(!FieldWalk::describe(DingMsgExtraItem()).contains(nonDefault));
}

void TestNoticeRecords::fileList_write_data()
{
    // 0 selects the Duu types and 1 the Ding types, here and in the other tests with this column.
    QTest::addColumn<int>("family");
    QTest::newRow("Duu") << 0;
    QTest::newRow("Ding") << 1;
}

// Puts the same items in fileList and picList, expects the same text from both, then reads that
// text into a fresh record. The items must have duration 0, because the column drops it and the
// read-back comparison includes it.
template<class Record, class FileItem>
void TestNoticeRecords::checkFileListWrite(const QList<FileItem> &items, const QString &text)
{
    Record record;
    record.fileList = items;
    record.picList = items;
    QCOMPARE(record.fileListColumnText(), text);
    QCOMPARE(record.picListColumnText(), text);
    Record back;
    back.setFileListFromColumn(text);
    back.setPicListFromColumn(text);
    // The extra parentheses keep the preprocessor from splitting the macro argument at the comma
    // between the template arguments.
    QCOMPARE((describeFiles<Record, FileItem>(back.fileList)), (describeFiles<Record, FileItem>(items)));
    QCOMPARE((describeFiles<Record, FileItem>(back.picList)), (describeFiles<Record, FileItem>(items)));
}

void TestNoticeRecords::fileList_write()
{
    QFETCH(int, family);
    // Commas part the fields of one file and colons part the files.
    const QString text = QStringLiteral("f1,a.txt,12:f2,b.png,300");
    if (family == 0)
        checkFileListWrite<DuuMsgData>(QList<DuuMsgFileItem>{makeFile<DuuMsgFileItem>("f1", "a.txt", 12),
                                                             makeFile<DuuMsgFileItem>("f2", "b.png", 300)},
                                       text);
    else
        checkFileListWrite<DingMsgData>(QList<DingMsgFileItem>{makeFile<DingMsgFileItem>("f1", "a.txt", 12),
                                                               makeFile<DingMsgFileItem>("f2", "b.png", 300)},
                                        text);
    // The duration is not written: a file item with one reads back with 0.
    DuuMsgData record;
    record.fileList.append(makeFile<DuuMsgFileItem>("f", "n", 1, 9));
    QCOMPARE(record.fileListColumnText(), QStringLiteral("f,n,1"));
}

void TestNoticeRecords::fileList_read_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    for (int family = 0; family < 2; ++family) {
        const char *name = family == 0 ? "Duu" : "Ding";
        // A piece needs exactly three fields. Here "a,b" has two and is dropped, while "c,d,5" is
        // still read and appended behind the existing item.
        QTest::addRow("%s: two pieces skipped", name) << family << "a,b:c,d,5" << "old|o|1|0;c|d|5|0";
        QTest::addRow("%s: four pieces skipped", name) << family << "a,b,c,d" << "old|o|1|0";
        // An unreadable size does not drop the item; it is kept with size 0.
        QTest::addRow("%s: size not a number", name) << family << "a,b,x" << "old|o|1|0;a|b|0|0";
        QTest::addRow("%s: empty text changes nothing", name) << family << "" << "old|o|1|0";
        // The text splits into five parts, four of them empty, and only "a,b,1" yields an item.
        QTest::addRow("%s: empty parts skipped", name) << family << "::a,b,1::" << "old|o|1|0;a|b|1|0";
    }
}

template<class Record, class FileItem>
void TestNoticeRecords::checkFileListRead(const QString &text, const QString &expected)
{
    Record record;
    // The item already present shows that reading a file column appends to the list and does not
    // replace it.
    record.fileList.append(makeFile<FileItem>("old", "o", 1));
    record.setFileListFromColumn(text);
    QCOMPARE((describeFiles<Record, FileItem>(record.fileList)), expected);
}

void TestNoticeRecords::fileList_read()
{
    QFETCH(int, family);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    if (family == 0)
        checkFileListRead<DuuMsgData, DuuMsgFileItem>(text, expected);
    else
        checkFileListRead<DingMsgData, DingMsgFileItem>(text, expected);
}

void TestNoticeRecords::audio_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("readBack");
    for (int family = 0; family < 2; ++family) {
        const char *name = family == 0 ? "Duu" : "Ding";
        QTest::addRow("%s: type 1 writes the clip", name) << family << 1 << "a1,clip.amr,2048,7" << "a1|clip.amr|2048|7";
        // The empty text written for type 2 is then read back and changes nothing, so the expected
        // value is the item checkAudio put there beforehand.
        QTest::addRow("%s: type 2 writes nothing", name) << family << 2 << "" << "old|o|1|2";
    }
}

// The type is set only on the record that writes. The reading record gets none, and its audio item
// is still filled from the four fields: id, name, size and duration.
template<class Record>
void TestNoticeRecords::checkAudio(int type, const QString &text, const QString &readBack)
{
    Record record;
    record.type = type;
    record.audio.id = QStringLiteral("a1");
    record.audio.name = QStringLiteral("clip.amr");
    record.audio.size = 2048;
    record.audio.duration = 7;
    QCOMPARE(record.audioColumnText(), text);

    Record back;
    back.audio.id = QStringLiteral("old");
    back.audio.name = QStringLiteral("o");
    back.audio.size = 1;
    back.audio.duration = 2;
    back.setAudioFromColumn(text);
    // A reference, so the last comparison sees the item as it stands after the two malformed
    // reads.
    const auto &a = back.audio;
    QCOMPARE(QStringLiteral("%1|%2|%3|%4").arg(a.id, a.name).arg(a.size).arg(a.duration), readBack);
    // Three or five pieces leave the item as it was.
    back.setAudioFromColumn(QStringLiteral("x,y,3"));
    back.setAudioFromColumn(QStringLiteral("x,y,3,4,5"));
    QCOMPARE(QStringLiteral("%1|%2|%3|%4").arg(a.id, a.name).arg(a.size).arg(a.duration), readBack);
}

void TestNoticeRecords::audio()
{
    QFETCH(int, family);
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(QString, readBack);
    if (family == 0)
        checkAudio<DuuMsgData>(type, text, readBack);
    else
        checkAudio<DingMsgData>(type, text, readBack);
}

void TestNoticeRecords::ackList_write_data()
{
    QTest::addColumn<int>("family");
    QTest::newRow("Duu") << 0;
    QTest::newRow("Ding") << 1;
}

void TestNoticeRecords::ackList_write()
{
    QFETCH(int, family);
    // An empty acknowledgement value is written as "0", which is why u1 appears as "u1,0".
    const QString expected = QStringLiteral("u1,0;u2,20");
    if (family == 0) {
        DuuMsgData record;
        record.ackUserIdList = {{QStringLiteral("u1"), QString()}, {QStringLiteral("u2"), QStringLiteral("20")}};
        QCOMPARE(record.ackListColumnText(), expected);
    } else {
        DingMsgData record;
        record.ackUserIdList = {{QStringLiteral("u1"), QString()}, {QStringLiteral("u2"), QStringLiteral("20")}};
        QCOMPARE(record.ackListColumnText(), expected);
    }
}

void TestNoticeRecords::ackList_read_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("users");
    QTest::addColumn<int>("itemCount");
    for (int family = 0; family < 2; ++family) {
        const char *name = family == 0 ? "Duu" : "Ding";
        // Users are ordered by descending value, so 10 comes before 9. Compared as text, "9" would
        // be the larger and u2 would lead.
        QTest::addRow("%s: numbers compare as numbers", name)
            << family << "u1,10;u2,9" << QStringList{} << QStringList{"u1", "u2"} << 2;
        // A container keyed by the value alone would lose one of the two; both must stay, in
        // column order.
        QTest::addRow("%s: equal values keep both users", name)
            << family << "u1,5;u2,5" << QStringList{} << QStringList{"u1", "u2"} << 2;
        // The 7 moves u3 to the front, and the two zeros keep the order they have in the text.
        QTest::addRow("%s: unacknowledged zeros keep every user", name)
            << family << "u1,0;u2,0;u3,7" << QStringList{} << QStringList{"u3", "u1", "u2"} << 3;
        // The new users are sorted among themselves, u4 with 2 before u3 with 1, and then placed
        // ahead of u1. The count stays 2 because u1 was not parsed from the text.
        QTest::addRow("%s: users go in front of the list", name)
            << family << "u3,1;u4,2" << QStringList{"u1"} << QStringList{"u4", "u3", "u1"} << 2;
        // The value 3 puts u2 first, ahead of both users whose values are not numbers.
        QTest::addRow("%s: texts after numbers", name)
            << family << "u1,b;u2,3;u3,a" << QStringList{} << QStringList{"u2", "u1", "u3"} << 3;
        // "u1" has no value, "u2,1,2" has three fields and the part between the two semicolons is
        // empty, which leaves only u3.
        QTest::addRow("%s: malformed parts skipped", name)
            << family << "u1;u2,1,2;;u3,4" << QStringList{} << QStringList{"u3"} << 1;
        QTest::addRow("%s: empty text changes nothing", name)
            << family << "" << QStringList{"u1"} << QStringList{"u1"} << 0;
    }
}

// Only ackUserIds is sorted; ackUserIdList keeps the column order, so it can write the same text
// again. The write-back check compares itemCount with the number of parts: the malformed row has 4
// parts against 1 item and the empty text 1 part against 0, so both skip it.
template<class Record, class AckItem>
void TestNoticeRecords::checkAckRead(const QString &text, const QStringList &before, const QStringList &users,
                                     int itemCount)
{
    Record record;
    record.ackUserIds = before;
    record.setAckListFromColumn(text);
    QCOMPARE(record.ackUserIds, users);
    QCOMPARE(record.ackUserIdList.size(), itemCount);
    // Read back, the list writes the text it came from (unless parts were skipped).
    if (itemCount == text.count(QLatin1Char(';')) + 1)
        QCOMPARE(record.ackListColumnText(), text);
}

void TestNoticeRecords::ackList_read()
{
    QFETCH(int, family);
    QFETCH(QString, text);
    QFETCH(QStringList, before);
    QFETCH(QStringList, users);
    QFETCH(int, itemCount);
    if (family == 0)
        checkAckRead<DuuMsgData, DuuMsgAckItem>(text, before, users, itemCount);
    else
        checkAckRead<DingMsgData, DingMsgAckItem>(text, before, users, itemCount);
}

void TestNoticeRecords::unAckList_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("list");
    QTest::newRow("two users") << "u1,u2" << QStringList{"u1", "u2"};
    QTest::newRow("one user") << "u1" << QStringList{"u1"};
    // Unlike the file and acknowledgement columns, this one keeps an empty part as an entry, so
    // the text can be rebuilt exactly.
    QTest::newRow("empty part kept") << "u1,,u2" << QStringList{"u1", "", "u2"};
}

void TestNoticeRecords::unAckList()
{
    QFETCH(QString, text);
    QFETCH(QStringList, list);
    DuuMsgData duu;
    // This entry must be gone after the read: a non-empty text replaces the list, where a file
    // column would append.
    duu.unAckUserIdList = QStringList{QStringLiteral("old")};
    duu.setUnAckListFromColumn(text);
    QCOMPARE(duu.unAckUserIdList, list);
    QCOMPARE(duu.unAckListColumnText(), text);
    // An empty text leaves the list as it was and does not clear it.
    duu.setUnAckListFromColumn(QString());
    QCOMPARE(duu.unAckUserIdList, list);

    DingMsgData ding;
    ding.setUnAckListFromColumn(text);
    QCOMPARE(ding.unAckUserIdList, list);
    QCOMPARE(ding.unAckListColumnText(), text);
}

void TestNoticeRecords::separatorsInsideFieldsReadBack_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::newRow("comma") << "f1" << "report, final.doc";
    QTest::newRow("colon") << "f:2" << "12:30 meeting.txt";
    QTest::newRow("semicolon") << "f;3" << "a;b.txt";
    // The id already looks like an escaped comma. It must come back as the four characters f%2C
    // and not as "f,", so a literal percent sign has to survive the round trip too.
    QTest::newRow("percent and escapes") << "f%2C" << "100% %3A done.txt";
    QTest::newRow("plain") << "f5" << "plain.txt";
}

void TestNoticeRecords::separatorsInsideFieldsReadBack()
{
    QFETCH(QString, id);
    QFETCH(QString, name);

    DuuMsgData record;
    // Needed for the audio part: with type 2, for one, the column text would be empty and there
    // would be nothing to read back.
    record.type = 1;
    // The second file shows that a separator inside the first one does not shift the boundary
    // between them.
    record.fileList = {makeFile<DuuMsgFileItem>(id, name, 5), makeFile<DuuMsgFileItem>("next", "n.txt", 6)};
    record.audio = makeFile<DuuMsgFileItem>(id, name, 7, 3);
    // The values 2 and 1 fix the expected order of ackUserIds, since the higher value comes first:
    // id, then name.
    record.ackUserIdList = {{id, QStringLiteral("2")}, {name, QStringLiteral("1")}};
    record.unAckUserIdList = QStringList{id, name};

    DuuMsgData back;
    back.setFileListFromColumn(record.fileListColumnText());
    back.setAudioFromColumn(record.audioColumnText());
    back.setAckListFromColumn(record.ackListColumnText());
    back.setUnAckListFromColumn(record.unAckListColumnText());
    QCOMPARE((describeFiles<DuuMsgData, DuuMsgFileItem>(back.fileList)),
             (describeFiles<DuuMsgData, DuuMsgFileItem>(record.fileList)));
    QCOMPARE(back.audio.id, id);
    QCOMPARE(back.audio.name, name);
    QCOMPARE(back.audio.duration, 3);
    QCOMPARE(back.ackUserIdList.size(), 2);
    QCOMPARE(back.ackUserIds, (QStringList{id, name}));
    QCOMPARE(back.unAckUserIdList, record.unAckUserIdList);

    // A field without separators or "%" is written as older rows hold it.
    if (!id.contains(QRegularExpression(QStringLiteral("[,:;%]"))) && !name.contains(QRegularExpression(QStringLiteral("[,:;%]"))))
        QCOMPARE(record.audioColumnText(), QStringLiteral("%1,%2,7,3").arg(id, name));
}

void TestNoticeRecords::itemJson_write_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<int>("duration");
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("audioJson");
    // The JSON is compared as exact text, so the alphabetical key order and the lack of spaces
    // count. Only the audio form carries the duration, as "du".
    QTest::newRow("default item") << "" << "" << qint64(0) << 0 << R"({"id":"","n":"","sz":0})"
                                  << R"({"du":0,"id":"","n":"","sz":0})";
    QTest::newRow("file item") << "f1" << "a.txt" << qint64(12) << 0 << R"({"id":"f1","n":"a.txt","sz":12})"
                               << R"({"du":0,"id":"f1","n":"a.txt","sz":12})";
    // The size is 2^53 + 1, which a double cannot hold; a detour through one would give
    // 9007199254740992.
    QTest::newRow("utf-8 and escapes") << "id\"1" << QStringLiteral("报告\\\n.doc") << qint64(9007199254740993LL) << 61
                                       << QStringLiteral("{\"id\":\"id\\\"1\",\"n\":\"报告\\\\\\n.doc\",\"sz\":9007199254740993}")
                                       << QStringLiteral("{\"du\":61,\"id\":\"id\\\"1\",\"n\":\"报告\\\\\\n.doc\",\"sz\":9007199254740993}");
}

void TestNoticeRecords::itemJson_write()
{
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(qint64, size);
    QFETCH(int, duration);
    QFETCH(QString, json);
    QFETCH(QString, audioJson);
    const DuuMsgFileItem duu = makeFile<DuuMsgFileItem>(id, name, size, duration);
    const DingMsgFileItem ding = makeFile<DingMsgFileItem>(id, name, size, duration);
    QCOMPARE(duu.toJson(), json);
    QCOMPARE(duu.toAudioJson(), audioJson);
    QCOMPARE(ding.toJson(), json);
    QCOMPARE(ding.toAudioJson(), audioJson);

    // The duration is not compared for this item, because the plain form does not contain it.
    DuuMsgFileItem back;
    QVERIFY(back.fromJson(json));
    QCOMPARE(back.id, id);
    QCOMPARE(back.name, name);
    QCOMPARE(back.size, size);
    DingMsgFileItem audioBack;
    QVERIFY(audioBack.fromAudioJson(audioJson));
    QCOMPARE(audioBack.duration, duration);
    // The audio form contains "sz", but fromAudioJson does not take it over: in the "file item"
    // row the text says 12 and the size stays at its default of 0.
    QCOMPARE(audioBack.size, qint64(0));
}

void TestNoticeRecords::itemJson_read_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<bool>("audio");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("expected");
    // Missing keys reset the fields this form reads, so id and name become empty and the size 0.
    // The duration keeps its 4 because the plain form does not read it.
    QTest::newRow("missing keys") << "{}" << false << true << "||0|4";
    // The audio form takes the 5 from "du" and ignores "sz", so the size stays 3.
    QTest::newRow("audio keys") << R"({"id":"a","n":"b","du":5,"sz":9})" << true << true << "a|b|3|5";
    // A number in quotes is not converted: the size becomes 0, not 12.
    QTest::newRow("number as text") << R"({"id":"a","n":"b","sz":"12"})" << false << true << "a|b|0|4";
    QTest::newRow("object as text") << R"({"id":{"x":1},"n":[1],"sz":{}})" << false << true << "||0|4";
    // Ids and names are more lenient than sizes: a plain number or a boolean is taken as its text,
    // while the objects and arrays of the row before give an empty one.
    QTest::newRow("number given as id") << R"({"id":42,"n":true,"sz":7})" << false << true << "42|true|7|4";
    // 1e300 does not fit an int, and the duration becomes 0.
    QTest::newRow("huge duration") << R"({"du":1e300})" << true << true << "||3|0";
    // When the read returns false the item must be left whole, even though the id could be made
    // out before the text breaks off.
    QTest::newRow("truncated") << R"({"id":"a","n":)" << false << false << "old|o|3|4";
    QTest::newRow("not JSON") << "id=a" << false << false << "old|o|3|4";
    // Valid JSON whose top level is not an object is refused as well, like the string in the next
    // row.
    QTest::newRow("array") << R"([{"id":"a"}])" << false << false << "old|o|3|4";
    QTest::newRow("string") << R"("text")" << true << false << "old|o|3|4";
    QTest::newRow("empty") << "" << false << false << "old|o|3|4";
    // A recursive parser without a depth limit could run out of stack on this many open brackets.
    QTest::newRow("deeply nested") << QString(100000, QLatin1Char('[')) << false << false << "old|o|3|4";
}

void TestNoticeRecords::itemJson_read()
{
    QFETCH(QString, json);
    QFETCH(bool, audio);
    QFETCH(bool, result);
    QFETCH(QString, expected);
    // The four starting values are all non-default, so the expected text can tell a field left
    // alone from one that was reset.
    DuuMsgFileItem item = makeFile<DuuMsgFileItem>("old", "o", 3, 4);
    QCOMPARE(audio ? item.fromAudioJson(json) : item.fromJson(json), result);
    QCOMPARE(QStringLiteral("%1|%2|%3|%4").arg(item.id, item.name).arg(item.size).arg(item.duration), expected);
}

void TestNoticeRecords::queuedRoundTripBetweenThreads()
{
    DuuMsgData duu;
    FieldWalk::fill(duu);
    DingMsgData ding;
    FieldWalk::fill(ding);

    QThread thread;
    NoticeCarrier carrier;
    QVERIFY(carrier.connected);
    // Must come before the emit: while the carrier lives in the test's thread, its slot would be
    // called directly and the registered names would go unused.
    carrier.moveToThread(&thread);
    thread.start();

    bool arrived = false;
    // Lives in the test's thread, so the lambda is queued back to it. That keeps the captured
    // locals and the QCOMPARE calls off the carrier's thread.
    QObject context;
    connect(&carrier, &NoticeCarrier::signal_carried, &context,
            [&](DuuMsgData a, QList<DuuMsgData> b, DingMsgData c, QList<DingMsgData> d) {
                QCOMPARE(FieldWalk::describe(a), FieldWalk::describe(duu));
                QCOMPARE(b.size(), 1);
                QCOMPARE(FieldWalk::describe(b.first()), FieldWalk::describe(duu));
                QCOMPARE(FieldWalk::describe(c), FieldWalk::describe(ding));
                QCOMPARE(d.size(), 1);
                QCOMPARE(FieldWalk::describe(d.first()), FieldWalk::describe(ding));
                // Reached only when every comparison above held. A failing QCOMPARE leaves the
                // lambda early, the flag stays false and the wait below fails as well.
                arrived = true;
            });
    emit carrier.signal_carry(duu, {duu}, ding, {ding});
    // Keeps the event loop running while it waits; a blocking wait would never let the queued
    // lambda run.
    QTRY_VERIFY(arrived);
    thread.quit();
    // The thread has to be finished before its QThread object goes out of scope, as destroying a
    // running one aborts the program.
    QVERIFY(thread.wait(5000));
    QCOMPARE(carrier.carriedOn, &thread);
}

void TestNoticeRecords::registeredNames()
{
    // The spellings must match those in the carrier's signal signatures, since queued delivery
    // finds the types by these names.
    for (const char *name : {"DuuMsgData", "QList<DuuMsgData>", "DingMsgData", "QList<DingMsgData>"})
        QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);
}

// The moc output is included below because both Q_OBJECT classes are declared in this source file
// and not in a header.
FRIENDMGR_TEST_MAIN(TestNoticeRecords)
#include "tst_noticerecords.moc"
