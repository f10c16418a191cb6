// The service-number manager through the dispatcher: every command's events,
// rows and host-context entries, the answers in place, and each request road
// against the loopback server (success, refusal, HTTP failure, time-out).

#include <QUrlQuery>
#include <QtTest>

#include "common/CommonFun.h"
#include "env/LogLine.h"
#include "http/core/CHttpSession.h"
#include "plugin/CServiceManger.h"
#include "plugin/EventArgs.h"
#include "plugin/FriendMgrMessageProcess.h"
#include "plugin/HostContext.h"
#include "plugin/ModuleIds.h"
#include "records/CServiceNumData.h"
#include "tests/plugin/ManagerTestHost.h"
#include "tests/support/TestEnvironment.h"

namespace {

// The tests queue a reply on one of these paths before they send the command that leads to it, and
// afterwards count or read the requests that arrived under the same constant.
const QString kSubPath = QStringLiteral("/center/iapp/subApp.do");
const QString kUnsubPath = QStringLiteral("/center/iapp/unsubApp.do");
const QString kMyListPath = QStringLiteral("/center/isrv/myIsrv.do");
const QString kInfoPath = QStringLiteral("/center/isrv/getIsrvInfo.do");
const QString kInfoListPath = QStringLiteral("/center/isrv/getIsrvByCodes.do");
const QString kHistoryPath = QStringLiteral("/center/message/deleteByTime.do");

// Every value here differs from what numberJson() writes (subType 3 against 5, version 4 against
// 9, "Name X" against "Fresh X"), so an assertion can tell a record filed by the test from one
// taken from a server reply.
CServiceNumData number(const QString &code, const QString &channelId = QString())
{
    CServiceNumData data;
    data.code = code;
    data.name = QStringLiteral("Name ") + code;
    data.namePY = QStringLiteral("py") + code;
    data.subType = 3;
    data.isSub = true;
    data.version = QStringLiteral("4");
    data.channel.channelId = channelId;
    if (!channelId.isEmpty())
        data.channel.name = QStringLiteral("Channel ") + channelId;
    return data;
}

// The event bytes carry only the address of a record, not its fields. The record is therefore
// copied to the heap, which makes the payload independent of the argument's lifetime; no pointer
// to the copy is kept here and it is not deleted here.
QByteArray payloadOf(const CServiceNumData &data)
{
    return EventArgs::encode(EventArgs::addressOf(new CServiceNumData(data)));
}

// An empty list still gives a real address to an empty QList. That is how init() sends "no
// numbers", and it is a different case from the zero address that emptyArguments_callNothing
// sends.
QByteArray payloadOf(const QList<CServiceNumData> &list)
{
    return EventArgs::encode(EventArgs::addressOf(new QList<CServiceNumData>(list)));
}

// A service-number object as the server writes it.
QByteArray numberJson(const QString &code, bool isSub, int status = 0, const QString &channelId = QString(),
                      bool fold = false)
{
    // The three-argument arg() replaces all markers in one pass, so %1 fills both the code and the
    // name, and a percent sign inside the code is not expanded again. The booleans go in as bare
    // JSON words; numberJson("GONE", true, -1) yields "isSub":true,"status":-1,"fold":false.
    QString text = QStringLiteral("{\"iServiceCode\":\"%1\",\"name\":\"Fresh %1\",\"subType\":5,\"isSub\":%2,"
                                  "\"status\":%3,\"version\":\"9\",\"fold\":%4")
                       .arg(code, isSub ? QStringLiteral("true") : QStringLiteral("false"), QString::number(status),
                            fold ? QStringLiteral("true") : QStringLiteral("false"));
    // The object is still open at this point so that the channel can be appended before the
    // closing brace. Without a channel id the key is left out altogether instead of being sent
    // empty.
    if (!channelId.isEmpty())
        text += QStringLiteral(",\"channel\":{\"id\":\"%1\",\"name\":\"Desk %1\"}").arg(channelId);
    return (text + QLatin1Char('}')).toUtf8();
}

// A delay only matters together with the client's time-out: the time-out row of
// infoRequest_failureEndsThePendingState holds the reply back for 3000 ms against a limit of 300
// ms.
LoopbackReply reply(int status, const QByteArray &body, int delayMs = 0)
{
    LoopbackReply r;
    r.status = status;
    r.body = body;
    r.delayMs = delayMs;
    return r;
}

// The data is inserted as it stands and must already be valid JSON: one object for a single
// number, a bracketed array for a list of them.
LoopbackReply dataReply(const QByteArray &data, const QByteArray &extra = QByteArray())
{
    return reply(200, "{\"code\":0" + extra + ",\"data\":" + data + "}");
}

// Order and repeats are kept, so comparing the result also checks the sequence of the list and not
// just its members.
QStringList codesOf(const QList<CServiceNumData> &list)
{
    QStringList codes;
    for (const CServiceNumData &data : list)
        codes << data.code;
    return codes;
}

// The form value of a key in a request body, percent-decoded.
QString formValue(const LoopbackRequest &request, const QString &key)
{
    // Full decoding makes the comparison independent of how the client escaped the body: "IL1,IL2"
    // matches whether the comma was sent plain or as %2C. A key that is not in the body gives an
    // empty string.
    return QUrlQuery(QString::fromLatin1(request.body)).queryItemValue(key, QUrl::FullyDecoded);
}

// The expected id comes from the shared helper, so the tests fix which code a pair id is built
// from, not how the id looks.
QString pairOf(const QString &code)
{
    return CommonFun::makeChatPairId(code);
}

} // namespace

// Qt needs this before LoopbackReply can be a column type for addColumn() and QFETCH(). The macro
// specialises a template of the global namespace, so it has to stand outside the unnamed namespace
// above.
Q_DECLARE_METATYPE(LoopbackReply)

class TestCServiceManger : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the tests through these private slots and runs init() and cleanup() around
    // every test function and data row. A slot ending in _data only fills the table for the slot
    // of the same name, so the two names must change together.
    void initTestCase();
    void init();
    void cleanup();

    void addServiceNum_filesAnnouncesAndSaves_data();
    void addServiceNum_filesAnnouncesAndSaves();
    void addServiceNum_knownCodeChangesNothing();
    void setServiceNumList_skipsEmptyAndRepeatedCodes_data();
    void setServiceNumList_skipsEmptyAndRepeatedCodes();
    void setServiceNumList_replacesTheManagersNumbers();
    void questions_answerFromTheMap_data();
    void questions_answerFromTheMap();
    void getServiceNum_readsTheTables_data();
    void getServiceNum_readsTheTables();
    void getServiceNum_unknownStartsOneRequestUntilItEnds();
    void infoRequest_failureEndsThePendingState_data();
    void infoRequest_failureEndsThePendingState();
    void infoResult_heldUnknownNumberIsAdded();
    void infoResult_heldKnownNumberIsUpdated();
    void infoResult_notHeldRemovesTheNumber();
    void infoResult_notHeldKeepsALocalRowForAMissedNumber();
    void infoList_sendsAlignedCodesAndVersions();
    void emptyArguments_callNothing_data();
    void emptyArguments_callNothing();
    void subscription_resultIsPassedOn_data();
    void subscription_resultIsPassedOn();
    void cancellation_confirmedRemovesTheNumber();
    void cancellation_withGroupOrFailedRemovesNothing_data();
    void cancellation_withGroupOrFailedRemovesNothing();
    void serverHistory_deletedOnlyWithTheHostFlag_data();
    void serverHistory_deletedOnlyWithTheHostFlag();
    void myServiceNums_comparesWithTheMap();
    void myServiceNums_failureOrUnchangedKeepsEverything_data();
    void myServiceNums_failureOrUnchangedKeepsEverything();
    void getChannel_unknownAsksAndStoredReadsTheTable();
    void objectAnswer_ofAPostedQuestionIsNotMade();

private:
    // Brings a number into the starting state of a test. The database is drained so that the row
    // is written before the test reads or changes the table, and the events are cleared last, so a
    // later trace() shows only what the test itself caused.
    void addNumber(const CServiceNumData &data)
    {
        m_host->send(0x120E, payloadOf(data));
        m_host->drainDatabase();
        m_host->clearEvents();
    }

    // Created in init() and deleted in cleanup(), so no test or data row sees the host object of
    // another.
    ManagerTestHost *m_host = nullptr;
};

// One loopback server serves the whole run. If it does not start, the failed check here keeps Qt
// Test from running any of the test functions.
void TestCServiceManger::initTestCase()
{
    QVERIFY(ManagerTestHost::startServer());
}

// The order matters: the host must be ready before a command can be sent, and the events are
// cleared last so that the reset leaves no trace.
void TestCServiceManger::init()
{
    m_host = new ManagerTestHost;
    QVERIFY(m_host->ready());
    CHttpSession::setDefaultTimeout(10000);
    // Each test starts from a manager without numbers.
    m_host->send(0x1211, payloadOf(QList<CServiceNumData>()));
    // The empty list above empties the manager only. The host merges the lists it is given, as
    // setServiceNumList_replacesTheManagersNumbers shows, so its own map has to be cleared
    // directly.
    m_host->context().setServiceNums({});
    m_host->clearEvents();
}

// Pending database work is finished while the host still exists. The time-out is a static setting
// of CHttpSession that outlives the host, so a row that shortened it would otherwise affect the
// tests after it.
void TestCServiceManger::cleanup()
{
    m_host->drainDatabase();
    delete m_host;
    m_host = nullptr;
    CHttpSession::setDefaultTimeout(10000);
}

// A channel adds two effects to those of the number itself: a second event, 0x12BE, and a row in
// cs_channel. Trace entries show the command in lower case, hence 0x12be.
void TestCServiceManger::addServiceNum_filesAnnouncesAndSaves_data()
{
    QTest::addColumn<QString>("channelId");
    QTest::addColumn<QStringList>("trace");
    QTest::addColumn<QStringList>("channelRows");
    QTest::newRow("with channel") << QStringLiteral("ch-add") << QStringList{"0x1211 77CCE3F9", "0x12be 77CCE3F9"}
                                  << QStringList{"ch-add|Channel ch-add"};
    QTest::newRow("without channel") << QString() << QStringList{"0x1211 77CCE3F9"} << QStringList();
}

void TestCServiceManger::addServiceNum_filesAnnouncesAndSaves()
{
    QFETCH(QString, channelId);
    QFETCH(QStringList, trace);
    QFETCH(QStringList, channelRows);
    // The boolean turns into a digit, so the rows use different codes: "ADD-0" with a channel and
    // "ADD-1" without one.
    const QString code = QStringLiteral("ADD-") + QString::number(channelId.isEmpty());
    m_host->send(0x120E, payloadOf(number(code, channelId)));
    m_host->drainDatabase();

    QCOMPARE(m_host->trace(), trace);
    const auto *announced = ManagerTestHost::payload<QList<CServiceNumData>>(m_host->events(0x1211).first());
    QCOMPARE(codesOf(*announced), QStringList{code});
    // Without a channel there is no 0x12BE event, and first() must not be called on an empty list.
    if (!channelId.isEmpty())
        QCOMPARE(ManagerTestHost::payload<CSChannelData>(m_host->events(0x12BE).first())->channelId, channelId);
    // For the first row this expects "ADD-0|Name ADD-0|pyADD-0|3|1|ch-add|4". In the second row
    // the channel field is empty, which leaves two bars side by side: "|3|1||4".
    QCOMPARE(m_host->db().rows("SELECT servicecode, name, namePY, subtype, issub, channelId, version FROM servicenumber"),
             QStringList{code + "|Name " + code + "|py" + code + "|3|1|" + channelId + "|4"});
    // Both rows look for the same fixed id. The row without a channel expects no match, so it
    // relies on a database in which the first row's channel is not present.
    QCOMPARE(m_host->db().rows("SELECT channelId, channelName FROM cs_channel WHERE channelId = 'ch-add'"), channelRows);
    QCOMPARE(m_host->context().serviceNumMap().keys(), QStringList{code});

    // The manager writes its answer over the question in the event's data. 0x10F4 answers whether
    // the number is held, and 0x1213 answers its subType, here the 3 set by number().
    auto answer = m_host->send(0x10F4, EventArgs::encode(code));
    QCOMPARE(answer->data, EventArgs::encode(true));
    answer = m_host->send(0x1213, EventArgs::encode(code));
    QCOMPARE(answer->data, EventArgs::encode(3));
}

// The second record has the same code but another name and channel. The first one must win
// everywhere: no event is raised, and both the table row and the record answered by 0x1214 keep
// the old name.
void TestCServiceManger::addServiceNum_knownCodeChangesNothing()
{
    addNumber(number(QStringLiteral("KNOWN"), QStringLiteral("ch-known")));
    CServiceNumData changed = number(QStringLiteral("KNOWN"), QStringLiteral("ch-other"));
    changed.name = QStringLiteral("Changed");
    m_host->send(0x120E, payloadOf(changed));
    m_host->drainDatabase();

    QCOMPARE(m_host->trace(), QStringList());
    QCOMPARE(m_host->db().rows("SELECT name, channelId FROM servicenumber"), QStringList{"Name KNOWN|ch-known"});
    auto answer = m_host->send(0x1214, EventArgs::encode(QStringLiteral("KNOWN")));
    QCOMPARE(ManagerTestHost::objectAnswer<CServiceNumData>(*answer)->name, QStringLiteral("Name KNOWN"));
}

// The first occurrence of a repeated code is the one that keeps its place. The clean list is given
// out of alphabetical order on purpose, to show that the announced list keeps the sender's order.
void TestCServiceManger::setServiceNumList_skipsEmptyAndRepeatedCodes_data()
{
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("repeated code") << QStringList{"LA", "LB", "LA"} << QStringList{"LA", "LB"};
    QTest::newRow("empty code") << QStringList{"LA", "", "LB"} << QStringList{"LA", "LB"};
    QTest::newRow("clean list") << QStringList{"LB", "LA"} << QStringList{"LB", "LA"};
}

void TestCServiceManger::setServiceNumList_skipsEmptyAndRepeatedCodes()
{
    QFETCH(QStringList, codes);
    QFETCH(QStringList, kept);
    QList<CServiceNumData> list;
    for (const QString &code : codes)
        list << number(code);
    m_host->send(0x1211, payloadOf(list));

    // The entries after a bad one are not lost: the manager, the host and the
    // other modules all get every good entry, once.
    auto answer = m_host->send(0x1215);
    // QMap::keys() is in ascending order while kept is in arrival order, so the map checks need a
    // sorted copy: LB, LA becomes LA, LB.
    QStringList sortedKept = kept;
    sortedKept.sort();
    using NumberMap = QMap<QString, CServiceNumData>;
    // The NumberMap alias keeps the comma of the map type out of the macro call; the preprocessor
    // does not respect angle brackets and would split the argument there.
    QCOMPARE(ManagerTestHost::objectAnswer<NumberMap>(*answer)->keys(), sortedKept);
    QCOMPARE(m_host->context().serviceNumMap().keys(), sortedKept);
    QCOMPARE(m_host->trace(), QStringList{"0x1211 77CCE3F9"});
    // The announced list is compared with the unsorted expectation, because here the arrival order
    // must survive the filtering.
    QCOMPARE(codesOf(*ManagerTestHost::payload<QList<CServiceNumData>>(m_host->events(0x1211).first())), kept);
    m_host->drainDatabase();
    // Setting a list writes no rows, unlike adding a single number with 0x120E. The drain comes
    // first so that a late write would still be noticed.
    QCOMPARE(m_host->db().rows("SELECT servicecode FROM servicenumber"), QStringList());
}

// The two sides treat a second list differently. The manager drops what is missing from it, so
// OLD1 is no longer held, while the host's map gains NEW1 and keeps both old numbers.
void TestCServiceManger::setServiceNumList_replacesTheManagersNumbers()
{
    m_host->send(0x1211, payloadOf(QList<CServiceNumData>{number("OLD1"), number("OLD2")}));
    m_host->send(0x1211, payloadOf(QList<CServiceNumData>{number("NEW1")}));

    QCOMPARE(m_host->send(0x10F4, EventArgs::encode(QStringLiteral("OLD1")))->data, EventArgs::encode(false));
    QCOMPARE(m_host->send(0x10F4, EventArgs::encode(QStringLiteral("NEW1")))->data, EventArgs::encode(true));
    // The host merges: it keeps the numbers it was given before.
    QCOMPARE(m_host->context().serviceNumMap().keys(), (QStringList{"NEW1", "OLD1", "OLD2"}));
}

// Neither command reports an unknown code as an error: 0x10F4 answers false and 0x1213 answers 0,
// so a caller cannot tell an unknown number from one whose type is 0.
void TestCServiceManger::questions_answerFromTheMap_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("0x10F4 known") << 0x10F4 << QStringLiteral("Q1") << EventArgs::encode(true);
    QTest::newRow("0x10F4 unknown") << 0x10F4 << QStringLiteral("Q9") << EventArgs::encode(false);
    QTest::newRow("0x1213 known") << 0x1213 << QStringLiteral("Q1") << EventArgs::encode(3);
    QTest::newRow("0x1213 unknown") << 0x1213 << QStringLiteral("Q9") << EventArgs::encode(0);
}

void TestCServiceManger::questions_answerFromTheMap()
{
    QFETCH(int, command);
    QFETCH(QString, code);
    QFETCH(QByteArray, answer);
    m_host->send(0x1211, payloadOf(QList<CServiceNumData>{number("Q1")}));
    QCOMPARE(m_host->send(command, EventArgs::encode(code))->data, answer);
}

// The same row is placed in one table at a time, which shows that either of them alone is enough
// to answer 0x1214 without a request.
void TestCServiceManger::getServiceNum_readsTheTables_data()
{
    QTest::addColumn<QString>("table");
    QTest::newRow("subscribed table") << QStringLiteral("servicenumber");
    QTest::newRow("local table") << QStringLiteral("localservicenumber");
}

void TestCServiceManger::getServiceNum_readsTheTables()
{
    QFETCH(QString, table);
    // The row is inserted behind the manager's back, so its map does not know TB1 and the answer
    // has to come from the table. The subject and the watermark flag are filled in so that the
    // later checks can show that they are not copied.
    QVERIFY(m_host->db().exec(
        QStringLiteral("INSERT INTO %1 (servicecode, name, description, serviceicon, subtype, issub, isInteractive, menu, "
                       "subject, contactWay, isFold, channelId, version, namePY, isOpenWaterMark, companyCode) VALUES "
                       "('TB1', 'Stored', 'About', '', 2, 1, 'T', '', 'Subj', 'Way', 1, 'ch-tb', '7', 'st', 1, 'C9')")
            .arg(table)));
    auto answer = m_host->send(0x1214, EventArgs::encode(QStringLiteral("TB1")));
    const auto record = ManagerTestHost::objectAnswer<CServiceNumData>(*answer);
    QVERIFY(record);
    QCOMPARE(record->code, QStringLiteral("TB1"));
    QCOMPARE(record->name, QStringLiteral("Stored"));
    QCOMPARE(record->namePY, QStringLiteral("st"));
    QCOMPARE(record->description, QStringLiteral("About"));
    QCOMPARE(record->subType, 2);
    QVERIFY(record->isSub);
    QVERIFY(record->isInteractive);
    QVERIFY(record->fold);
    QCOMPARE(record->version, QStringLiteral("7"));
    QCOMPARE(record->channel.channelId, QStringLiteral("ch-tb"));
    QCOMPARE(record->companyCode, QStringLiteral("C9"));
    // Not taken over from the row.
    QCOMPARE(record->subject, QString());
    QVERIFY(!record->openWatermark);
    // Found in a table: no request.
    QTest::qWait(50);
    QCOMPARE(m_host->requestsTo(kInfoPath).size(), 0);
}

void TestCServiceManger::getServiceNum_unknownStartsOneRequestUntilItEnds()
{
    // Only one reply is queued, which is enough because both questions below must share a single
    // request.
    ManagerTestHost::server().enqueue(kInfoPath, dataReply(numberJson(QStringLiteral("UNK1"), true)));
    auto first = m_host->send(0x1214, EventArgs::encode(QStringLiteral("UNK1")));
    // The caller gets a record at once, with nothing but the code and the version "-1" filled in,
    // while the real data is still being fetched. The same "-1" goes to the server as the version
    // of a number that is not held.
    const auto bare = ManagerTestHost::objectAnswer<CServiceNumData>(*first);
    QCOMPARE(bare->code, QStringLiteral("UNK1"));
    QCOMPARE(bare->name, QString());
    QCOMPARE(bare->version, QStringLiteral("-1"));
    // A second question before the result starts no second request.
    ManagerTestHost::objectAnswer<CServiceNumData>(*m_host->send(0x1214, EventArgs::encode(QStringLiteral("UNK1"))));
    QVERIFY(m_host->waitForEvents(0x104A));
    QCOMPARE(m_host->requestsTo(kInfoPath).size(), 1);
    const LoopbackRequest request = m_host->requestsTo(kInfoPath).first();
    // The raw body is compared instead of single values, so the order of the fields is fixed as
    // well.
    QCOMPARE(QString::fromLatin1(request.body), QStringLiteral("code=UNK1&version=-1"));
    // The result filed the number.
    QCOMPARE(m_host->send(0x10F4, EventArgs::encode(QStringLiteral("UNK1")))->data, EventArgs::encode(true));
}

// The first three rows fail through the reply itself and keep the long limit. In the last one the
// body would mean success, but it comes after 3000 ms with a limit of 300 ms, so only the lateness
// makes it fail.
void TestCServiceManger::infoRequest_failureEndsThePendingState_data()
{
    QTest::addColumn<LoopbackReply>("failure");
    QTest::addColumn<int>("timeoutMs");
    QTest::newRow("HTTP 500") << reply(500, "busy") << 10000;
    QTest::newRow("server refusal") << reply(200, "{\"code\":7}") << 10000;
    QTest::newRow("unreadable reply") << reply(200, "not json") << 10000;
    QTest::newRow("time-out") << reply(200, "{\"code\":0}", 3000) << 300;
}

void TestCServiceManger::infoRequest_failureEndsThePendingState()
{
    QFETCH(LoopbackReply, failure);
    QFETCH(int, timeoutMs);
    // The limit is set before the command that starts the request, and it also covers the repeated
    // request at the end of the test. cleanup() restores the usual value.
    CHttpSession::setDefaultTimeout(timeoutMs);
    ManagerTestHost::server().enqueue(kInfoPath, failure);
    m_host->send(0x1048, EventArgs::encode(QStringLiteral("FAIL1")));
    // Waiting for the request to reach the server ensures that it is really under way when the
    // same code is asked for again.
    QVERIFY(m_host->waitForRequests(kInfoPath));
    // A refresh asked while the first is under way starts nothing.
    m_host->send(0x1048, EventArgs::encode(QStringLiteral("FAIL1")));

    // Once the failure is in, the code may be asked for again.
    QTRY_VERIFY_WITH_TIMEOUT(m_host->db().log().contains(LogLine::Warn, QStringLiteral("request failed code=FAIL1")),
                             8000);
    // The first request has ended by now, so a count of one shows that the repeated command was
    // dropped and not merely put off until later.
    QCOMPARE(m_host->requestsTo(kInfoPath).size(), 1);
    ManagerTestHost::server().enqueue(kInfoPath, dataReply(numberJson(QStringLiteral("FAIL1"), true)));
    m_host->send(0x1048, EventArgs::encode(QStringLiteral("FAIL1")));
    // One record in a result raises 0x104A three times, so three events mean that the successful
    // answer has been handled completely.
    QVERIFY(m_host->waitForEvents(0x104A, 3));
    QCOMPARE(m_host->requestsTo(kInfoPath).size(), 2);
}

// A reply with isSub true and status 0 for a code the manager lacks takes the same road as an
// added number: 0x1211 and 0x12BE come first, and the three 0x104A events follow once the number
// is announced.
void TestCServiceManger::infoResult_heldUnknownNumberIsAdded()
{
    ManagerTestHost::server().enqueue(kInfoPath, dataReply(numberJson("NEWH", true, 0, "ch-newh")));
    m_host->send(0x1048, EventArgs::encode(QStringLiteral("NEWH")));
    QVERIFY(m_host->waitForEvents(0x104A));
    m_host->drainDatabase();

    QCOMPARE(m_host->trace(), (QStringList{"0x1211 77CCE3F9", "0x12be 77CCE3F9", "0x104a 77CCE3F9",
                                           "0x104a FE9829B7", "0x104a D2421E81"}));
    // The three 0x104A events go out one after the other; it is the first of them that is read as
    // a record here.
    const RecordingReceiver::Event dataEvent = m_host->events(0x104A).first();
    QCOMPARE(ManagerTestHost::serviceNumDataOf(dataEvent)->name, QStringLiteral("Fresh NEWH"));
    QCOMPARE(m_host->db().rows("SELECT servicecode, name, channelId FROM servicenumber"),
             QStringList{"NEWH|Fresh NEWH|ch-newh"});
    QVERIFY(m_host->context().serviceNumMap().contains(QStringLiteral("NEWH")));
}

void TestCServiceManger::infoResult_heldKnownNumberIsUpdated()
{
    // The number is filed as "Name UPD" with version 4, no fold and the channel name "Channel
    // ch-upd", so each value the reply changes can be seen in the checks below.
    addNumber(number(QStringLiteral("UPD"), QStringLiteral("ch-upd")));
    QVERIFY(m_host->db().exec("INSERT INTO unclosesession (Jid, isFold) VALUES ('UPD', 0)"));
    ManagerTestHost::server().enqueue(kInfoPath, dataReply(numberJson("UPD", true, 0, "ch-upd", true)));
    m_host->send(0x1048, EventArgs::encode(QStringLiteral("UPD")));
    QVERIFY(m_host->waitForEvents(0x104A));
    m_host->drainDatabase();

    // The version the manager held went with the request.
    QCOMPARE(formValue(m_host->requestsTo(kInfoPath).first(), "version"), QStringLiteral("4"));
    // No 0x1211 is expected, because the set of held numbers stays the same. The channel event is
    // still raised, since the reply carries a channel.
    QCOMPARE(m_host->trace(), (QStringList{"0x12be 77CCE3F9", "0x104a 77CCE3F9", "0x104a FE9829B7",
                                           "0x104a D2421E81"}));
    // The known-number row keeps no pinyin; the fold change reaches the session.
    QCOMPARE(m_host->db().rows("SELECT name, namePY, isFold, version FROM servicenumber"),
             QStringList{"Fresh UPD||1|9"});
    QCOMPARE(m_host->db().rows("SELECT isFold FROM unclosesession WHERE Jid = 'UPD'"), QStringList{"1"});
    // The channel row existed before under "Channel ch-upd", so this shows that the reply's name
    // overwrites it.
    QCOMPARE(m_host->db().rows("SELECT channelName FROM cs_channel WHERE channelId = 'ch-upd'"),
             QStringList{"Desk ch-upd"});
    QCOMPARE(m_host->context().serviceNumMap().value(QStringLiteral("UPD")).name, QStringLiteral("Fresh UPD"));
}

// The reply says isSub true but has status -1, and the status decides: the number counts as no
// longer held and is removed from the table, the manager and the host.
void TestCServiceManger::infoResult_notHeldRemovesTheNumber()
{
    addNumber(number(QStringLiteral("GONE"), QStringLiteral("ch-gone")));
    ManagerTestHost::server().enqueue(kInfoPath, dataReply(numberJson("GONE", true, -1)));
    m_host->send(0x1048, EventArgs::encode(QStringLiteral("GONE")));
    QVERIFY(m_host->waitForEvents(0x104A));
    m_host->drainDatabase();

    // Direct and posted events are compared separately, each in its own order; the test makes no
    // statement about the order between the two kinds.
    QCOMPARE(m_host->trace(ManagerTestHost::SyncOnly), (QStringList{"0x11df 5EE3221F", "0x12bd 77CCE3F9"}));
    QCOMPARE(m_host->trace(ManagerTestHost::PostedOnly),
             (QStringList{"0x1005 FE9829B7", "0x104a 77CCE3F9", "0x104a FE9829B7", "0x104a D2421E81"}));
    // The two removal events name the number differently: 0x11DF carries the pair id made from the
    // code, 0x1005 the plain code.
    QCOMPARE(m_host->events(0x11DF).first().data, EventArgs::encode(pairOf("GONE")));
    QCOMPARE(m_host->events(0x1005).first().data, EventArgs::encode(QStringLiteral("GONE"), true, false));
    QCOMPARE(m_host->db().rows("SELECT servicecode FROM servicenumber"), QStringList());
    QVERIFY(!m_host->context().serviceNumMap().contains(QStringLiteral("GONE")));
    // The manager no longer answers that the user holds it.
    QCOMPARE(m_host->send(0x10F4, EventArgs::encode(QStringLiteral("GONE")))->data, EventArgs::encode(false));
    // The number's channel is forgotten with it. An unknown channel is answered with an empty
    // record, so the check reads its id instead of testing for null.
    auto channel = m_host->send(0x12BF, EventArgs::encode(QStringLiteral("ch-gone")));
    QCOMPARE(ManagerTestHost::objectAnswer<CSChannelData>(*channel)->channelId, QString());
}

void TestCServiceManger::infoResult_notHeldKeepsALocalRowForAMissedNumber()
{
    // Here isSub is false with status 0, and the number was asked for through 0x1214 after it was
    // found in no table. Such a number goes to localservicenumber with issub 0 instead of being
    // lost.
    ManagerTestHost::server().enqueue(kInfoPath, dataReply(numberJson("MUC1", false)));
    ManagerTestHost::objectAnswer<CServiceNumData>(*m_host->send(0x1214, EventArgs::encode(QStringLiteral("MUC1"))));
    QVERIFY(m_host->waitForEvents(0x104A));
    m_host->drainDatabase();
    QCOMPARE(m_host->db().rows("SELECT servicecode, name, issub FROM localservicenumber"),
             QStringList{"MUC1|Fresh MUC1|0"});
    // Found in the local table from now on: no further request.
    auto again = m_host->send(0x1214, EventArgs::encode(QStringLiteral("MUC1")));
    QCOMPARE(ManagerTestHost::objectAnswer<CServiceNumData>(*again)->name, QStringLiteral("Fresh MUC1"));
    QTest::qWait(50);
    QCOMPARE(m_host->requestsTo(kInfoPath).size(), 1);
}

void TestCServiceManger::infoList_sendsAlignedCodesAndVersions()
{
    // IL1 is held and IL2 is not, so the request needs a real version for one and "-1" for the
    // other.
    addNumber(number(QStringLiteral("IL1")));
    ManagerTestHost::server().enqueue(
        kInfoListPath, dataReply("[" + numberJson("IL1", true) + "," + numberJson("IL2", true) + "]"));
    m_host->send(0x1049, EventArgs::encode(QStringList{"IL1", "", "IL2"}));
    // Two records with three 0x104A events each make six.
    QVERIFY(m_host->waitForEvents(0x104A, 6));
    const LoopbackRequest request = m_host->requestsTo(kInfoListPath).first();
    // The empty code is dropped from both lists together, so each version still stands at the
    // position of its code: IL1 with 4, IL2 with -1.
    QCOMPARE(formValue(request, "codes"), QStringLiteral("IL1,IL2"));
    QCOMPARE(formValue(request, "versions"), QStringLiteral("4,-1"));
    m_host->drainDatabase();
    QCOMPARE(m_host->db().rows("SELECT servicecode, name FROM servicenumber ORDER BY servicecode"),
             (QStringList{"IL1|Fresh IL1", "IL2|Fresh IL2"}));
}

// Each row is an argument the command must ignore without raising an event. The 0x120D row passes
// one value where the command normally gets a code and a group.
void TestCServiceManger::emptyArguments_callNothing_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("0x1048 empty code") << 0x1048 << EventArgs::encode(QString());
    QTest::newRow("0x1049 empty list") << 0x1049 << EventArgs::encode(QStringList());
    QTest::newRow("0x1049 only empty codes") << 0x1049 << EventArgs::encode(QStringList{QString()});
    QTest::newRow("0x120F empty code") << 0x120F << EventArgs::encode(QString(), QStringLiteral("g"));
    QTest::newRow("0x120D missing group") << 0x120D << EventArgs::encode(QStringLiteral("S"));
    // A zero stands where payloadOf() would put the address of a record, so the handler has to
    // check it before using it.
    QTest::newRow("0x120E null record") << 0x120E << EventArgs::encode(qint64(0));
}

void TestCServiceManger::emptyArguments_callNothing()
{
    QFETCH(int, command);
    QFETCH(QByteArray, data);
    m_host->send(command, data);
    QTest::qWait(100);
    // All paths are counted, so a row does not have to say which request its command might have
    // started. The wait before it gives a stray request time to arrive.
    QCOMPARE(ManagerTestHost::server().requests().size(), 0);
    QCOMPARE(m_host->trace(), QStringList());
}

// The error code is the server's own code as text. An HTTP failure brings no such code, and 99999
// is reported in its place.
void TestCServiceManger::subscription_resultIsPassedOn_data()
{
    QTest::addColumn<LoopbackReply>("answer");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("errorCode");
    QTest::newRow("subscribed") << reply(200, "{\"code\":0}") << true << QStringLiteral("0");
    QTest::newRow("refused") << reply(200, "{\"code\":5}") << false << QStringLiteral("5");
    QTest::newRow("HTTP failure") << reply(500, "x") << false << QStringLiteral("99999");
}

void TestCServiceManger::subscription_resultIsPassedOn()
{
    QFETCH(LoopbackReply, answer);
    QFETCH(bool, success);
    QFETCH(QString, errorCode);
    ManagerTestHost::server().enqueue(kSubPath, answer);
    m_host->send(0x120D, EventArgs::encode(QStringLiteral("SUB1"), QStringLiteral("grp")));
    QVERIFY(m_host->waitForEvents(0x120B));
    QCOMPARE(formValue(m_host->requestsTo(kSubPath).first(), "appCode"), QStringLiteral("SUB1"));
    QCOMPARE(m_host->trace(), QStringList{"0x120b 77CCE3F9"});
    // The reply contains neither code nor group. Both come from the question, so the manager has
    // to carry them along until the answer arrives.
    QCOMPARE(m_host->events(0x120B).first().data,
             EventArgs::encode(QStringLiteral("SUB1"), QStringLiteral("grp"), success, errorCode));
    // A subscription alone files nothing.
    QCOMPARE(m_host->send(0x10F4, EventArgs::encode(QStringLiteral("SUB1")))->data, EventArgs::encode(false));
}

// CAN has a channel of its own, so its removal covers two conversations. STAY is there to show
// that only the cancelled number goes.
void TestCServiceManger::cancellation_confirmedRemovesTheNumber()
{
    addNumber(number(QStringLiteral("CAN"), QStringLiteral("ch-can")));
    addNumber(number(QStringLiteral("STAY")));
    ManagerTestHost::server().enqueue(kUnsubPath, reply(200, "{\"code\":0}"));
    m_host->send(0x120F, EventArgs::encode(QStringLiteral("CAN"), QString()));
    // Two 0x11DF events are awaited, one for the channel and one for the number; stopping after
    // the first would leave the removal half observed.
    QVERIFY(m_host->waitForEvents(0x11DF, 2));
    m_host->drainDatabase();

    QCOMPARE(m_host->trace(ManagerTestHost::SyncOnly),
             (QStringList{"0x12bd 77CCE3F9", "0x11df 5EE3221F", "0x11df 5EE3221F"}));
    // The result event 0x120C is posted before the two removals, so a listener hears of the
    // confirmed cancellation first.
    QCOMPARE(m_host->trace(ManagerTestHost::PostedOnly),
             (QStringList{"0x120c 77CCE3F9", "0x1005 FE9829B7", "0x1005 FE9829B7"}));
    QCOMPARE(m_host->events(0x120C).first().data, EventArgs::encode(QStringLiteral("CAN"), QString(), true));
    QCOMPARE(m_host->events(0x12BD).first().data, EventArgs::encode(QStringLiteral("ch-can")));
    // The channel is removed before the number it belongs to, and the pair ids below follow the
    // same order.
    const QList<RecordingReceiver::Event> removed = m_host->events(0x1005);
    QCOMPARE(removed.at(0).data, EventArgs::encode(QStringLiteral("ch-can"), true, false));
    QCOMPARE(removed.at(1).data, EventArgs::encode(QStringLiteral("CAN"), true, false));
    const QList<RecordingReceiver::Event> pairs = m_host->events(0x11DF);
    QCOMPARE(pairs.at(0).data, EventArgs::encode(pairOf("ch-can")));
    QCOMPARE(pairs.at(1).data, EventArgs::encode(pairOf("CAN")));
    QCOMPARE(m_host->db().rows("SELECT servicecode FROM servicenumber"), QStringList{"STAY"});
    QCOMPARE(m_host->context().serviceNumMap().keys(), QStringList{"STAY"});
    QCOMPARE(m_host->send(0x10F4, EventArgs::encode(QStringLiteral("CAN")))->data, EventArgs::encode(false));
}

// Three cases leave the number in place: a cancellation for a group, even though it succeeds, a
// refusal by the server and an HTTP failure. Only a confirmed cancellation without a group removes
// it.
void TestCServiceManger::cancellation_withGroupOrFailedRemovesNothing_data()
{
    QTest::addColumn<QString>("groupId");
    QTest::addColumn<LoopbackReply>("answer");
    QTest::addColumn<bool>("success");
    QTest::newRow("group cancelled") << QStringLiteral("grp") << reply(200, "{\"code\":0}") << true;
    QTest::newRow("refused") << QString() << reply(200, "{\"code\":3}") << false;
    QTest::newRow("HTTP failure") << QString() << reply(404, "x") << false;
}

void TestCServiceManger::cancellation_withGroupOrFailedRemovesNothing()
{
    QFETCH(QString, groupId);
    QFETCH(LoopbackReply, answer);
    QFETCH(bool, success);
    addNumber(number(QStringLiteral("KEEP"), QStringLiteral("ch-keep")));
    ManagerTestHost::server().enqueue(kUnsubPath, answer);
    m_host->send(0x120F, EventArgs::encode(QStringLiteral("KEEP"), groupId));
    QVERIFY(m_host->waitForEvents(0x120C));
    QTest::qWait(50);
    m_host->drainDatabase();
    // The trace is read only after a further 50 ms, so removal events that followed the result
    // would still show up and break the comparison.
    QCOMPARE(m_host->trace(), QStringList{"0x120c 77CCE3F9"});
    QCOMPARE(m_host->events(0x120C).first().data, EventArgs::encode(QStringLiteral("KEEP"), groupId, success));
    QCOMPARE(m_host->db().rows("SELECT servicecode FROM servicenumber"), QStringList{"KEEP"});
    QCOMPARE(m_host->send(0x10F4, EventArgs::encode(QStringLiteral("KEEP")))->data, EventArgs::encode(true));
}

void TestCServiceManger::serverHistory_deletedOnlyWithTheHostFlag_data()
{
    QTest::addColumn<bool>("flag");
    QTest::newRow("flag set") << true;
    QTest::newRow("flag clear") << false;
}

void TestCServiceManger::serverHistory_deletedOnlyWithTheHostFlag()
{
    QFETCH(bool, flag);
    m_host->context().setContextFlag(flag);
    // The clock is fixed because the request's end time is taken from it; the exact value
    // 1700000000123 is expected in the body below.
    CommonFun::setCurrentDateTimeForTest(QDateTime::fromMSecsSinceEpoch(1700000000123));
    addNumber(number(QStringLiteral("HIST")));
    ManagerTestHost::server().enqueue(kUnsubPath, reply(200, "{\"code\":0}"));
    // The history reply is queued in both rows, so the server is set up alike and the flag is the
    // only difference between them.
    ManagerTestHost::server().enqueue(kHistoryPath, reply(200, "{\"code\":0}"));
    m_host->send(0x120F, EventArgs::encode(QStringLiteral("HIST"), QString()));
    QVERIFY(m_host->waitForEvents(0x11DF));
    if (flag) {
        QVERIFY(m_host->waitForRequests(kHistoryPath));
        const LoopbackRequest request = m_host->requestsTo(kHistoryPath).first();
        QCOMPARE(formValue(request, "sessionId"), pairOf("HIST"));
        QCOMPARE(formValue(request, "startTime"), QStringLiteral("0"));
        QCOMPARE(formValue(request, "endTime"), QStringLiteral("1700000000123"));
        QVERIFY(m_host->db().log().contains(LogLine::Info, QStringLiteral("CServiceManger::purgeMessages() server history of ")
                                                               + pairOf("HIST") + " deleted up to 1700000000123"));
    } else {
        // That no request is made can only be shown by waiting a while and then counting.
        QTest::qWait(200);
        QCOMPARE(m_host->requestsTo(kHistoryPath).size(), 0);
    }
    // Neither the test clock nor the context flag is reset by cleanup(), so both are put back here
    // before the next row or test runs.
    CommonFun::setCurrentDateTimeForTest(QDateTime());
    m_host->context().setContextFlag(false);
}

void TestCServiceManger::myServiceNums_comparesWithTheMap()
{
    // The stored version 21 is sent with the request, and the reply brings 22, which must replace
    // it once the list has been compared.
    QVERIFY(m_host->db().exec("INSERT INTO servicenumberversion (myjid, version) VALUES ('10001', '21')"));
    addNumber(number(QStringLiteral("M-LEFT"), QStringLiteral("ch-left")));
    addNumber(number(QStringLiteral("M-ALSO")));
    addNumber(number(QStringLiteral("M-STAY")));
    ManagerTestHost::server().enqueue(
        kMyListPath, reply(200, "{\"code\":0,\"version\":\"22\",\"data\":[" + numberJson("M-STAY", true) + ","
                                    + numberJson("M-NEW", true) + "]}"));
    m_host->send(0x1212);
    // Only M-STAY, which is both held and listed, raises the three 0x104A events; M-NEW is
    // announced through 0x1211.
    QVERIFY(m_host->waitForEvents(0x104A, 3));
    m_host->drainDatabase();

    QCOMPARE(formValue(m_host->requestsTo(kMyListPath).first(), "version"), QStringLiteral("21"));
    // M-ALSO and M-LEFT left the list, in key order; M-STAY is refreshed, M-NEW added.
    QCOMPARE(m_host->trace(ManagerTestHost::SyncOnly),
             (QStringList{"0x11df 5EE3221F", "0x12bd 77CCE3F9", "0x11df 5EE3221F"}));
    // Each number that left gives a pair of 0x1005 and 0x120C. The refresh of M-STAY follows, and
    // the 0x1211 for new numbers comes last.
    QCOMPARE(m_host->trace(ManagerTestHost::PostedOnly),
             (QStringList{"0x1005 FE9829B7", "0x120c 77CCE3F9", "0x1005 FE9829B7", "0x120c 77CCE3F9",
                          "0x104a 77CCE3F9", "0x104a FE9829B7", "0x104a D2421E81", "0x1211 77CCE3F9"}));
    // A number that vanished from the list is reported like a successful cancellation without a
    // group.
    QCOMPARE(m_host->events(0x120C).first().data, EventArgs::encode(QStringLiteral("M-ALSO"), QStringLiteral(""), true));
    QCOMPARE(m_host->db().rows("SELECT servicecode, name FROM servicenumber ORDER BY servicecode"),
             (QStringList{"M-NEW|Fresh M-NEW", "M-STAY|Fresh M-STAY"}));
    QCOMPARE(m_host->db().rows("SELECT version FROM servicenumberversion WHERE myjid = '10001'"), QStringList{"22"});
    // The host merges lists but still loses the two numbers that left, so they are taken out of
    // its map one by one and not by the new list.
    QCOMPARE(m_host->context().serviceNumMap().keys(), (QStringList{"M-NEW", "M-STAY"}));
}

// The last row has code 0 and a usable list containing MF, so it is the empty version alone that
// makes the manager leave everything as it is.
void TestCServiceManger::myServiceNums_failureOrUnchangedKeepsEverything_data()
{
    QTest::addColumn<LoopbackReply>("answer");
    QTest::newRow("HTTP failure") << reply(500, "x");
    QTest::newRow("nothing changed") << reply(200, "{\"code\":4}");
    QTest::newRow("empty version") << reply(200, "{\"code\":0,\"version\":\"\",\"data\":[" + numberJson("MF", true) + "]}");
}

void TestCServiceManger::myServiceNums_failureOrUnchangedKeepsEverything()
{
    QFETCH(LoopbackReply, answer);
    QVERIFY(m_host->db().exec("INSERT INTO servicenumberversion (myjid, version) VALUES ('10001', '30')"));
    addNumber(number(QStringLiteral("MF")));
    ManagerTestHost::server().enqueue(kMyListPath, answer);
    m_host->send(0x1212);
    QVERIFY(m_host->waitForRequests(kMyListPath));
    QTest::qWait(150);
    m_host->drainDatabase();
    QCOMPARE(m_host->send(0x10F4, EventArgs::encode(QStringLiteral("MF")))->data, EventArgs::encode(true));
    // The old version has to survive too. If it were overwritten, the next request would no longer
    // tell the server which list the client really has.
    QCOMPARE(m_host->db().rows("SELECT version FROM servicenumberversion WHERE myjid = '10001'"), QStringList{"30"});
    QVERIFY(m_host->events(0x1005).isEmpty());
}

void TestCServiceManger::getChannel_unknownAsksAndStoredReadsTheTable()
{
    auto unknown = m_host->send(0x12BF, EventArgs::encode(QStringLiteral("ch-none")));
    QCOMPARE(ManagerTestHost::objectAnswer<CSChannelData>(*unknown)->channelId, QString());
    // The manager answers an unknown channel with an empty record at once and raises 0x1294 with
    // the channel's id to have it looked up.
    QCOMPARE(m_host->trace(), QStringList{"0x1294 5EE3221F"});
    QCOMPARE(m_host->events(0x1294).first().data, EventArgs::encode(QStringLiteral("ch-none"), QStringLiteral("")));
    m_host->clearEvents();

    // The channel is filed without a name, and the name is then written to the table only. "From
    // table" can therefore reach the answer only if the manager reads the row.
    CServiceNumData unnamed = number(QStringLiteral("CHN"), QStringLiteral("ch-tab"));
    unnamed.channel.name.clear();
    addNumber(unnamed);
    QVERIFY(m_host->db().exec("UPDATE cs_channel SET channelName = 'From table' WHERE channelId = 'ch-tab'"));
    auto stored = m_host->send(0x12BF, EventArgs::encode(QStringLiteral("ch-tab")));
    QCOMPARE(ManagerTestHost::objectAnswer<CSChannelData>(*stored)->name, QStringLiteral("From table"));
    // The table's channel is kept for the next question.
    QVERIFY(m_host->db().exec("UPDATE cs_channel SET channelName = 'Changed' WHERE channelId = 'ch-tab'"));
    // The table now says "Changed", so an answer that still says "From table" must come from the
    // manager's own copy.
    auto list = m_host->send(0x12BA, EventArgs::encode(QStringList()));
    const auto channels = ManagerTestHost::objectAnswer<QList<CSChannelData>>(*list);
    // The flag is needed because the comparison sits inside the loop: if ch-tab were missing from
    // the list, the loop would end without having checked anything.
    bool found = false;
    for (const CSChannelData &channel : *channels) {
        if (channel.channelId == QLatin1String("ch-tab")) {
            QCOMPARE(channel.name, QStringLiteral("From table"));
            found = true;
        }
    }
    QVERIFY(found);
    // addNumber() cleared the events after the first half, so an empty trace shows that a channel
    // found in the table raises no 0x1294.
    QCOMPARE(m_host->trace(), QStringList());
}

void TestCServiceManger::objectAnswer_ofAPostedQuestionIsNotMade()
{
    addNumber(number(QStringLiteral("POST")));
    const QByteArray question = EventArgs::encode(QStringLiteral("POST"));
    // The event is built by hand instead of through m_host->send(), because its flags must mark it
    // as posted.
    auto *event = new BaseEvent(0x1214, question, ModuleIds::own(), QString(), {}, true, true);
    // sendEvent() delivers at once and leaves the event with the caller, so its data can still be
    // read afterwards and the test deletes it itself. An event given to postEvent() would belong
    // to Qt.
    QCoreApplication::sendEvent(FriendMgrMessageProcess::instance(), event);
    // Nobody waits for a posted event's answer: its bytes stay as they were.
    QCOMPARE(event->data, question);
    delete event;
}

// The moc file is included after this because a class with Q_OBJECT is declared in a source file;
// without it the class's meta-object code would not be linked in.
FRIENDMGR_TEST_MAIN(TestCServiceManger)
#include "tst_cservicemanger.moc"
