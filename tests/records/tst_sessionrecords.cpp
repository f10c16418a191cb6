/*
 * Checks the range, session and session group records: how range text is parsed and written back,
 * when a range counts as null, how far it expands into numbers, which differences equality sees
 * and what survives a copy. Many checks are table-driven: a slot ending in _data fills rows, and
 * the slot with the same stem runs once per row. The record metatypes are registered before the
 * other slots run, and the last two slots rely on that. One of those sends filled records from the
 * test's thread to a worker thread and back, then compares what returns with what was sent.
 */
#include "records/RecordMetaTypes.h"
#include "records/SeqRange.h"
#include "records/SessionData.h"
#include "tests/records/RecordFields.h"
#include "tests/support/TestEnvironment.h"

#include <QThread>

using RangePairs = QList<QPair<qint64, qint64>>;
// The alias hides the comma in the template arguments, which the macro would otherwise take for
// two arguments. The declaration lets QTest columns and QFETCH carry the list inside a QVariant.
Q_DECLARE_METATYPE(RangePairs)

// Carries the session records to its own thread by string-connected signal
// (so the registered names are used) and back to the test's thread.
class SessionCarrier : public QObject
{
    Q_OBJECT

public:
    SessionCarrier()
    {
        // The default connection type is resolved at each emit, not here, so the link can be made
        // before the object moves. Once the object lives on another thread, an emit from the
        // test's thread is queued, and Qt must then find each argument type by its written name in
        // order to copy it.
        connected = connect(this, SIGNAL(signal_carry(SessionData, QList<SessionData>, SessionSettingData, CSessionGroupData)),
                            this, SLOT(slot_carry(SessionData, QList<SessionData>, SessionSettingData, CSessionGroupData)));
    }

    // Tells whether connect matched both signatures. A wrong string still compiles and fails only
    // at run time, so the test checks this before it starts the thread.
    bool connected = false;
    // Written on the worker thread without a lock, so read it only after that thread has been
    // waited for.
    QThread *carriedOn = nullptr;

signals:
    void signal_carry(SessionData, QList<SessionData>, SessionSettingData, CSessionGroupData);
    void signal_carried(SessionData, QList<SessionData>, SessionSettingData, CSessionGroupData);

private slots:
    // Runs on the thread the object lives on and emits from there, so the records cross a thread
    // boundary a second time on the way back.
    void slot_carry(SessionData a, QList<SessionData> b, SessionSettingData c, CSessionGroupData d)
    {
        carriedOn = QThread::currentThread();
        emit signal_carried(a, b, c, d);
    }
};

class TestSessionRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void parseRangeText_data();
    void parseRangeText();
    void joinRangeText_data();
    void joinRangeText();
    void singleRangeFromText_data();
    void singleRangeFromText();
    void isNull_data();
    void isNull();
    void toNumberList_data();
    void toNumberList();
    void toNumberList_hugeRangeIsBounded_data();
    void toNumberList_hugeRangeIsBounded();
    void listEquality();
    void copiesCarryEveryField_data();
    void copiesCarryEveryField();
    void defaults();
    void noticeStatusColumn_data();
    void noticeStatusColumn();
    void groupName_data();
    void groupName();
    void groupEquality_data();
    void groupEquality();
    void queuedRoundTripBetweenThreads();
    void registeredNames();
};

void TestSessionRecords::initTestCase()
{
    // Qt Test calls this slot first. The queued signal and the name lookups further down depend on
    // the registration.
    RecordMetaTypes::registerAll();
}

void TestSessionRecords::parseRangeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<RangePairs>("ranges");
    QTest::newRow("range and single") << "1-3,7" << RangePairs{{1, 3}, {7, 7}};
    QTest::newRow("blanks around numbers") << " 4 - 9 " << RangePairs{{4, 9}};
    // An empty part is kept as 0-0 rather than dropped, so the positions of the other ranges do
    // not shift: "1,,2" gives three entries.
    QTest::newRow("empty part in the middle") << "1,,2" << RangePairs{{1, 1}, {0, 0}, {2, 2}};
    QTest::newRow("three pieces") << "1-2-3" << RangePairs{{0, 0}};
    // The minus is not read as a sign. The part becomes 0-0, the same result as for text that is
    // no number.
    QTest::newRow("leading minus") << "-5" << RangePairs{{0, 0}};
    QTest::newRow("not a number") << "abc" << RangePairs{{0, 0}};
    // Parsing does not swap or reject reversed ends; such a range is judged later, by isNull.
    QTest::newRow("reversed range") << "9-2" << RangePairs{{9, 2}};
    QTest::newRow("trailing comma") << "5," << RangePairs{{5, 5}, {0, 0}};
    // Wholly empty text gives no entry at all, unlike the empty part after the comma in "5,",
    // which gives a 0-0 entry.
    QTest::newRow("empty text") << "" << RangePairs{};
    QTest::newRow("largest number") << "1-9223372036854775807" << RangePairs{{1, 9223372036854775807LL}};
    // This is one more than the largest qint64, so the conversion fails and the part falls back to
    // 0-0 instead of wrapping to a negative number.
    QTest::newRow("number too large") << "9223372036854775808" << RangePairs{{0, 0}};
    QTest::newRow("duplicates kept in order") << "7,1-2,7" << RangePairs{{7, 7}, {1, 2}, {7, 7}};
}

void TestSessionRecords::parseRangeText()
{
    QFETCH(QString, text);
    QFETCH(RangePairs, ranges);
    const SeqRangeList list(text);
    // The sizes are compared first because a failed QCOMPARE leaves the function, which keeps
    // at(i) in the loop within the list.
    QCOMPARE(list.size(), ranges.size());
    for (int i = 0; i < ranges.size(); ++i) {
        QCOMPARE(list.at(i).start(), ranges.at(i).first);
        QCOMPARE(list.at(i).end(), ranges.at(i).second);
    }
}

void TestSessionRecords::joinRangeText_data()
{
    QTest::addColumn<RangePairs>("ranges");
    QTest::addColumn<QString>("text");
    QTest::newRow("range and single") << RangePairs{{1, 3}, {7, 7}} << "1-3,7";
    QTest::newRow("reversed range stays so") << RangePairs{{9, 2}} << "9-2";
    // Equal ends are written as one number, so 0-0 becomes "0" and not "0-0".
    QTest::newRow("zero range") << RangePairs{{0, 0}} << "0";
    QTest::newRow("empty list") << RangePairs{} << "";
    QTest::newRow("large numbers") << RangePairs{{1000000, 9223372036854775807LL}} << "1000000-9223372036854775807";
}

void TestSessionRecords::joinRangeText()
{
    QFETCH(RangePairs, ranges);
    QFETCH(QString, text);
    SeqRangeList list;
    for (const auto &pair : ranges)
        list.append(SeqRange(pair.first, pair.second));
    QCOMPARE(list.toString(), text);
    // QString compares null and empty as equal, so the line above cannot tell them apart. An empty
    // list must give text that is empty but not null.
    QVERIFY(!list.toString().isNull());
    // Parsing the written text must give the same list again, which also covers the reversed and
    // the zero range.
    QCOMPARE(SeqRangeList(text), list);
}

void TestSessionRecords::singleRangeFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("end");
    QTest::newRow("single") << "7" << qint64(7) << qint64(7);
    QTest::newRow("range") << "2-5" << qint64(2) << qint64(5);
    // One bad end spoils the whole range: the valid 2 is not kept.
    QTest::newRow("garbage") << "2-x" << qint64(0) << qint64(0);
    QTest::newRow("empty") << "" << qint64(0) << qint64(0);
}

void TestSessionRecords::singleRangeFromText()
{
    QFETCH(QString, text);
    QFETCH(qint64, start);
    QFETCH(qint64, end);
    const SeqRange range(text);
    QCOMPARE(range.start(), start);
    QCOMPARE(range.end(), end);
    // These checks do not use the row's data. A single number sets both ends, and the default
    // range is 0-0, the same value that failed parsing gives.
    QCOMPARE(SeqRange(qint64(4)), SeqRange(4, 4));
    QCOMPARE(SeqRange(), SeqRange(0, 0));
    SeqRange changed;
    changed.setStart(3);
    changed.setEnd(8);
    QCOMPARE(changed.toString(), QStringLiteral("3-8"));
}

void TestSessionRecords::isNull_data()
{
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("end");
    QTest::addColumn<bool>("null");
    QTest::newRow("zero") << qint64(0) << qint64(0) << true;
    // The start lies below the end here, so order alone would not make this range null; the end of
    // zero does.
    QTest::newRow("ends at zero") << qint64(-4) << qint64(0) << true;
    QTest::newRow("reversed") << qint64(9) << qint64(2) << true;
    QTest::newRow("single") << qint64(5) << qint64(5) << false;
    QTest::newRow("range") << qint64(1) << qint64(3) << false;
}

void TestSessionRecords::isNull()
{
    QFETCH(qint64, start);
    QFETCH(qint64, end);
    QFETCH(bool, null);
    QCOMPARE(SeqRange(start, end).isNull(), null);
}

void TestSessionRecords::toNumberList_data()
{
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("end");
    QTest::addColumn<QStringList>("numbers");
    QTest::newRow("three numbers") << qint64(3) << qint64(5) << QStringList{"3", "4", "5"};
    QTest::newRow("reversed") << qint64(5) << qint64(3) << QStringList{};
    QTest::newRow("single") << qint64(8) << qint64(8) << QStringList{"8"};
    // The end is the largest qint64. A loop that steps past the end before it stops would overflow
    // here, so the row pins the stop condition as well as the two numbers.
    QTest::newRow("at the top of the range")
        << qint64(9223372036854775806LL) << qint64(9223372036854775807LL)
        << QStringList{"9223372036854775806", "9223372036854775807"};
}

void TestSessionRecords::toNumberList()
{
    QFETCH(qint64, start);
    QFETCH(qint64, end);
    QFETCH(QStringList, numbers);
    QCOMPARE(SeqRange(start, end).toNumberList(), numbers);
}

void TestSessionRecords::toNumberList_hugeRangeIsBounded_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::newRow("from the server") << "1-9223372036854775807" << 0;
    // This span holds 2^63 numbers, one more than qint64 can count, so a plain end - start + 1
    // would overflow before it could be compared with the cap.
    QTest::newRow("whole 64-bit span") << "0-9223372036854775807" << 0;
    // The range starts at 1, so its end is also its count. One number above the cap gives an empty
    // list, not a list cut off at the cap.
    QTest::newRow("one above the cap") << QStringLiteral("1-%1").arg(SeqRange::kMaxNumberListSize + 1) << 0;
    QTest::newRow("at the cap") << QStringLiteral("1-%1").arg(SeqRange::kMaxNumberListSize)
                                << int(SeqRange::kMaxNumberListSize);
}

void TestSessionRecords::toNumberList_hugeRangeIsBounded()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    // The range comes from text, so these rows run through parsing as well as expansion.
    const SeqRange range = SeqRangeList(text).first();
    QCOMPARE(range.toNumberList().size(), count);
}

void TestSessionRecords::listEquality()
{
    // The extra parentheses keep the comma between the braces from splitting the macro's
    // arguments.
    QCOMPARE(SeqRangeList(QStringLiteral("1-3,7")), (SeqRangeList{SeqRange(1, 3), SeqRange(7)}));
    // List equality depends on order and on repeats, even where both lists cover the same numbers.
    QVERIFY(SeqRangeList(QStringLiteral("1-3,7")) != SeqRangeList(QStringLiteral("7,1-3")));
    QVERIFY(SeqRangeList(QStringLiteral("1-3")) != SeqRangeList(QStringLiteral("1-3,1-3")));
    QVERIFY(SeqRange(1, 2) != SeqRange(1, 3));
}

void TestSessionRecords::copiesCarryEveryField_data()
{
    // A type cannot be passed as row data, so each row carries a number that the switch in the
    // test turns into a template instance.
    QTest::addColumn<int>("record");
    QTest::newRow("SessionData") << 0;
    QTest::newRow("SessionSettingData") << 1;
    QTest::newRow("CSessionGroupData") << 2;
}

void TestSessionRecords::copiesCarryEveryField()
{
    QFETCH(int, record);
    QString difference;
    // Stays false if a row's number has no case, so a row added without its case fails instead of
    // passing unnoticed.
    bool ok = false;
    switch (record) {
    case 0: ok = checkCopies<SessionData>(&difference); break;
    case 1: ok = checkCopies<SessionSettingData>(&difference); break;
    case 2: ok = checkCopies<CSessionGroupData>(&difference); break;
    }
    QVERIFY2(ok, qPrintable(difference));
}

// Numbers and flags in a plain struct have no defined value unless the record sets one. These
// checks pin the zero, false and empty start values.
void TestSessionRecords::defaults()
{
    const SessionData session;
    QVERIFY(session.sessionId.isEmpty() && session.atList.isEmpty() && session.noticeid.isEmpty());
    QVERIFY(session.localDelete.isEmpty() && session.serverReadStatus.isEmpty() && session.recall.isEmpty());
    QCOMPARE(session.archSeq + session.startSeq + session.endSeq + session.maxSeq, qint64(0));
    QVERIFY(!session.noticestatus && !session.extraFlag);
    const SessionSettingData setting;
    QVERIFY(setting.sessionJid.isEmpty() && !setting.isTop && !setting.isNotHint);
    const CSessionGroupData group;
    QVERIFY(group.sessionGroupId.isEmpty() && group.sessionJidList.isEmpty() && !group.isTop);
    QCOMPARE(group.IconType, qint64(0));
}

void TestSessionRecords::noticeStatusColumn_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("value");
    QTest::newRow("1") << "1" << true;
    QTest::newRow("0") << "0" << false;
    // Only the exact text "1" means true. Another non-zero number or the word "true" reads as
    // false.
    QTest::newRow("2") << "2" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("true as a word") << "true" << false;
}

void TestSessionRecords::noticeStatusColumn()
{
    QFETCH(QString, text);
    QFETCH(bool, value);
    QCOMPARE(SessionData::flagFromColumn(text), value);
    // Writing uses the same two texts that reading accepts, so a flag survives being stored and
    // loaded.
    QCOMPARE(SessionData::flagColumnText(true), QStringLiteral("1"));
    QCOMPARE(SessionData::flagColumnText(false), QStringLiteral("0"));
}

void TestSessionRecords::groupName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("line feed inside") << "a\nb" << "ab" << "ab";
    QTest::newRow("empty") << "" << "" << QStringLiteral("会话分组");
    // The setter strips the line feeds first, which leaves an empty name, and the display then
    // falls back to the default name. The fallback is not stored.
    QTest::newRow("line feeds only") << "\n\n" << "" << QStringLiteral("会话分组");
    QTest::newRow("plain") << "工作" << "工作" << "工作";
}

void TestSessionRecords::groupName()
{
    QFETCH(QString, name);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    CSessionGroupData group;
    group.setSessionGroupName(name);
    QCOMPARE(group.sessionGroupName, stored);
    QCOMPARE(group.displayName(), shown);

    // A name stored directly keeps its line feeds until it is shown.
    CSessionGroupData direct;
    direct.sessionGroupName = name;
    QCOMPARE(direct.displayName(), shown);
    // displayName also cleans the field itself: "a\nb" is "ab" in the record afterwards. An empty
    // name stays empty in the record although the default name is shown.
    QCOMPARE(direct.sessionGroupName, stored);
}

void TestSessionRecords::groupEquality_data()
{
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<bool>("equal");
    QTest::newRow("same order") << QStringList{"a", "b"} << QStringList{"a", "b"} << true;
    // Membership counts, not order, unlike the equality of range lists.
    QTest::newRow("other order") << QStringList{"b", "a", "c"} << QStringList{"c", "a", "b"} << true;
    QTest::newRow("other length") << QStringList{"a"} << QStringList{"a", "b"} << false;
    // The lengths match and each entry of the first list occurs in the second, so a one-way
    // containment check would wrongly call them equal.
    QTest::newRow("duplicate against distinct") << QStringList{"a", "a"} << QStringList{"a", "b"} << false;
    QTest::newRow("case differs") << QStringList{"A"} << QStringList{"a"} << false;
    QTest::newRow("both empty") << QStringList{} << QStringList{} << true;
}

void TestSessionRecords::groupEquality()
{
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(bool, equal);
    CSessionGroupData a;
    a.sessionGroupId = QStringLiteral("g1");
    a.setSessionGroupName(QStringLiteral("work"));
    a.isTop = true;
    a.IconType = 3;
    // Copied before the lists are set, so the member lists are the only difference between the two
    // groups.
    CSessionGroupData b = a;
    a.sessionJidList = first;
    b.sessionJidList = second;
    QCOMPARE(a == b, equal);
    // Compared from both sides, because a check that looks up one list in the other could depend
    // on which operand comes first.
    QCOMPARE(b == a, equal);
    QCOMPARE(a != b, !equal);

    // Every other field counts.
    b.sessionJidList = first;
    QVERIFY(a == b);
    // Each step starts from a fresh copy and changes one field, so a failure points to the field
    // that equality ignores.
    CSessionGroupData c = a;
    c.IconType = 4;
    QVERIFY(a != c);
    c = a;
    c.isTop = false;
    QVERIFY(a != c);
    c = a;
    c.sessionGroupName = QStringLiteral("other");
    QVERIFY(a != c);
    c = a;
    c.sessionGroupId = QStringLiteral("g2");
    QVERIFY(a != c);
}

void TestSessionRecords::queuedRoundTripBetweenThreads()
{
    SessionData session;
    FieldWalk::fill(session);
    SessionSettingData setting;
    FieldWalk::fill(setting);
    CSessionGroupData group;
    FieldWalk::fill(group);

    QThread thread;
    SessionCarrier carrier;
    QVERIFY(carrier.connected);
    // Must be called from the thread that owns the object, here the test's thread, and before the
    // signal is emitted.
    carrier.moveToThread(&thread);
    thread.start();

    bool arrived = false;
    // Lives on the test's thread and makes the lambda run there; without it the lambda would run
    // on the worker. It is declared after the captured locals, so it is destroyed, and the
    // connection cut, before they are.
    QObject context;
    connect(&carrier, &SessionCarrier::signal_carried, &context,
            [&](SessionData a, QList<SessionData> b, SessionSettingData c, CSessionGroupData d) {
                // A failed comparison returns from the lambda only. The flag then stays false, and
                // the wait below fails the test as well.
                QCOMPARE(FieldWalk::describe(a), FieldWalk::describe(session));
                QCOMPARE(a.localRead, session.localRead);
                QCOMPARE(b.size(), 2);
                QCOMPARE(FieldWalk::describe(b.last()), FieldWalk::describe(session));
                QCOMPARE(FieldWalk::describe(c), FieldWalk::describe(setting));
                QVERIFY(d == group);
                QCOMPARE(FieldWalk::describe(d), FieldWalk::describe(group));
                arrived = true;
            });
    // The list pairs a default record with the filled one, so the check on its last entry also
    // shows that order is kept.
    emit carrier.signal_carry(session, {SessionData(), session}, setting, group);
    // Runs the event loop while it waits; without that the queued answer would never be delivered
    // to this thread.
    QTRY_VERIFY(arrived);
    thread.quit();
    // The worker must have ended before the locals are destroyed, and waiting for it also makes
    // the read of carriedOn below well ordered.
    QVERIFY(thread.wait(5000));
    QCOMPARE(carrier.carriedOn, &thread);
}

void TestSessionRecords::registeredNames()
{
    // Looks the types up by text, as a string-based connection does. SeqRangeList is not among the
    // carried arguments, so its registration is checked only here.
    for (const char *name : {"SessionData", "QList<SessionData>", "SessionSettingData", "CSessionGroupData",
                             "SeqRangeList"})
        QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);
}

// The classes with Q_OBJECT are defined in this .cpp, so the moc output is included below, after
// their definitions.
FRIENDMGR_TEST_MAIN(TestSessionRecords)
#include "tst_sessionrecords.moc"
