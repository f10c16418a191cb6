// The contact requests against the loopback server: path and body of every roster
// and outside-friend request, the one signal each status and reply ends in (then the
// worker is gone), the "pelto-friend-…" records, re-sends after time-outs and
// failed group-list statuses with their log lines, and the readers on the examples
// and on wrong-shaped JSON.

#include <QtTest>

#include <algorithm>

#include <json/json.h>

#include "common/SafeJson.h"
#include "env/LogLine.h"
#include "http/HttpContactFun.h"
#include "http/core/CHttpSession.h"
#include "records/RecordImagePaths.h"
#include "RequestTestBench.h"
#include "tests/http/RequestTables.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"

using namespace RequestTables;

namespace {

// This enum is the key of the test tables: a row stores one value as an int, call() turns it into
// a worker call with fixed arguments, and pathOf() gives the path under which the reply is queued
// and the requests are looked up. The order carries meaning. The tests read op < Search as "302
// and 480 reach the sign-on holder", so a new value has to stand on the right side of Search.
// GetGroupList also stands before Search but makes no such call, so its rows for those statuses
// belong in the table that counts the calls.
enum Op {
    GetGroupList,
    CreateFriendGroup,
    CreateRosterGroup,
    RenameRosterGroup,
    RenameFriendGroup,
    DeleteRosterGroup,
    DeleteFriendGroup,
    AddFriend,
    AddFriendWithGroup,
    DeleteFriend,
    MoveRosterFriend,
    MoveOutsideFriend,
    ChangeRemark,
    BatchAdd,
    BatchAddWithGroup,
    BatchAddOnlyEmptyIds,
    Search,
    AddOutside,
    AddOutsideFull,
    Confirm,
    ConfirmFull,
    DeleteOutside,
    OutsideList,
    RequestStatus,
    RequestStatusEmpty,
    UserLabel,
};

// The texts passed here reappear in the expected bodies and signal arguments of the tables, so a
// changed argument means changed rows as well. The parameter is an int because the test columns
// hold ints. A value without a case calls nothing, and the waiting test then fails because no
// signal comes.
void call(HttpContactFun *worker, int op)
{
    switch (op) {
    case GetGroupList: worker->getGroupList(5); break;
    case CreateFriendGroup: worker->createGroup(QStringLiteral("Team"), false); break;
    case CreateRosterGroup: worker->createGroup(QStringLiteral("Team"), true); break;
    case RenameRosterGroup: worker->changeGroupName(QStringLiteral("g1"), QString::fromUtf8("新 名"), true); break;
    case RenameFriendGroup: worker->changeGroupName(QStringLiteral("g1"), QStringLiteral("N"), false); break;
    case DeleteRosterGroup: worker->deleteGroup(QStringLiteral("g1"), true); break;
    case DeleteFriendGroup: worker->deleteGroup(QStringLiteral("g1"), false); break;
    // The ampersand in "R&D" has to show up escaped in the body (R%26D) and unescaped in the
    // signal. The empty third argument is the group id; with it empty, the signal takes the group
    // from the reply.
    case AddFriend: worker->addFriend(QStringLiteral("u1"), QStringLiteral("R&D"), QString(), QStringLiteral("G")); break;
    case AddFriendWithGroup:
        worker->addFriend(QStringLiteral("u1"), QStringLiteral("R"), QStringLiteral("g1"), QStringLiteral("G"));
        break;
    case DeleteFriend: worker->deleteFriend(QStringLiteral("u1")); break;
    case MoveRosterFriend:
        worker->moveFriend(QStringLiteral("u1"), QStringLiteral("g1"), QStringLiteral("g2"), true);
        break;
    case MoveOutsideFriend:
        worker->moveFriend(QStringLiteral("u1"), QStringLiteral("g1"), QStringLiteral("g2"), false);
        break;
    // The first and last arguments differ so that the rows can tell them apart: the body carries
    // u1 as userIdToEdit, while the signals give back f1.
    case ChangeRemark: worker->changeRemark(QStringLiteral("f1"), QStringLiteral("Bob"), QStringLiteral("u1")); break;
    // The empty id in the middle is skipped in the body (a_b) but kept in the list that the signal
    // returns (a,,b).
    case BatchAdd: worker->batchAddFriend({QStringLiteral("a"), QString(), QStringLiteral("b")}, QString(), QStringLiteral("G")); break;
    case BatchAddWithGroup:
        worker->batchAddFriend({QStringLiteral("a"), QStringLiteral("b")}, QStringLiteral("g"), QStringLiteral("G"));
        break;
    case BatchAddOnlyEmptyIds: worker->batchAddFriend({QString(), QString()}, QString(), QStringLiteral("G")); break;
    case Search: worker->searchOutsideFriend(QString::fromUtf8("张 三")); break;
    case AddOutside: worker->addOutsideFriend(QStringLiteral("u1"), QString(), QString(), QString()); break;
    case AddOutsideFull:
        worker->addOutsideFriend(QStringLiteral("u1"), QStringLiteral("hi &you"), QStringLiteral("g"), QStringLiteral("n"));
        break;
    case Confirm: worker->confirmOutsideFriend(QStringLiteral("r9"), 1, QString(), QString(), QStringLiteral("pc")); break;
    case ConfirmFull:
        worker->confirmOutsideFriend(QStringLiteral("r9"), 1, QStringLiteral("g"), QStringLiteral("n"), QStringLiteral("pc"));
        break;
    case DeleteOutside: worker->deleteOutsideFriend(QStringLiteral("u1"), QStringLiteral("pc")); break;
    case OutsideList: worker->getOutsideFriendList(3); break;
    case RequestStatus: worker->getRequestStatus({QStringLiteral("a"), QStringLiteral("b")}); break;
    case RequestStatusEmpty: worker->getRequestStatus({}); break;
    case UserLabel: worker->getUserLabel(QStringLiteral("u1")); break;
    }
}

// The same text is used to queue a reply, to check the path on the wire and to build the expected
// record URL, so a wrong path here breaks the row in several places at once. Variants of one
// request share a path because they differ just in their arguments.
QString pathOf(int op)
{
    switch (op) {
    case GetGroupList: return QStringLiteral("/center/roster/getRoster.do");
    case CreateFriendGroup: return QStringLiteral("/center/friend/createFriendGroup.do");
    case CreateRosterGroup: return QStringLiteral("/center/roster/createRosterGroup.do");
    case RenameRosterGroup: return QStringLiteral("/center/roster/renameRosterGroup.do");
    case RenameFriendGroup: return QStringLiteral("/center/friend/renameFriendGroup.do");
    case DeleteRosterGroup: return QStringLiteral("/center/roster/removeRosterGroup.do");
    case DeleteFriendGroup: return QStringLiteral("/center/friend/removeFriendGroup.do");
    case AddFriend:
    case AddFriendWithGroup: return QStringLiteral("/center/roster/createRosterItem.do");
    case DeleteFriend: return QStringLiteral("/center/roster/removeRosterItem.do");
    case MoveRosterFriend: return QStringLiteral("/center/roster/moveRosterItem.do");
    case MoveOutsideFriend: return QStringLiteral("/center/friend/moveFriendItem.do");
    case ChangeRemark: return QStringLiteral("/center/roster/updateRosterItem.do");
    case BatchAdd:
    case BatchAddWithGroup:
    // The double slash is part of the expected path; it is compared as it stands, so tidying it
    // here without the worker makes the batch rows fail.
    case BatchAddOnlyEmptyIds: return QStringLiteral("/center/roster//batchCreateRosterItem.do");
    case Search: return QStringLiteral("/center/friend/searchUser.do");
    case AddOutside:
    case AddOutsideFull: return QStringLiteral("/center/friend/addFriendRequest.do");
    case Confirm:
    case ConfirmFull: return QStringLiteral("/center/friend/confirmAddFriend.do");
    case DeleteOutside: return QStringLiteral("/center/friend/removeFriend.do");
    case OutsideList: return QStringLiteral("/center/friend/getFriendList.do");
    case RequestStatus:
    case RequestStatusEmpty: return QStringLiteral("/center/friend/getRequestStatus.do");
    case UserLabel: return QStringLiteral("/center/label/getUserLabel.do");
    }
    return QString();
}

// One signal argument as short text: lists by their size or items, maps as k=v.
QString argText(const QVariant &value)
{
    // The custom types are matched by their meta-type id before the plain conversion at the end,
    // because QVariant has no text form for them. For the two list types just the size is shown;
    // their fields are checked in the reader tests and in search_rowFields().
    if (value.userType() == qMetaTypeId<GroupInfoList>())
        return QString::number(value.value<GroupInfoList>().size()) + QStringLiteral(" groups");
    if (value.userType() == qMetaTypeId<QList<ContactSearchData>>())
        return QString::number(value.value<QList<ContactSearchData>>().size()) + QStringLiteral(" rows");
    if (value.userType() == qMetaTypeId<QMap<QString, int>>()) {
        QStringList pairs;
        // QMap iterates in key order, so the text does not depend on the order of the reply:
        // entries for b and then a still print as a=…,b=….
        const auto map = value.value<QMap<QString, int>>();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            pairs << it.key() + QLatin1Char('=') + QString::number(it.value());
        return pairs.join(QLatin1Char(','));
    }
    // Joining keeps empty entries visible: {"a", "", "b"} becomes "a,,b" and two empty ids become
    // ",". The batch rows rely on this to show that the signal returns the list unfiltered.
    if (value.userType() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    // Bools come out as true or false and ints in decimal. A type that QVariant cannot convert
    // gives an empty string, so a new signal argument of a custom type needs its own branch above,
    // or its rows would compare nothing.
    return value.toString();
}

// Arguments are joined in signal order, and an empty one leaves two bars side by side. For example
// "false|||true|302" is false, an empty name, an empty id, true and 302. The expected texts must
// therefore keep a bar for every empty argument.
QString argsText(const QList<QVariant> &args)
{
    QStringList parts;
    for (const QVariant &value : args)
        parts << argText(value);
    return parts.join(QLatin1Char('|'));
}

// The result of the parse is dropped, so a mistyped literal is not reported here. Texts handed to
// this helper should be well-formed JSON whose shape is wrong, not broken JSON.
Json::Value parsed(const char *text)
{
    Json::Value root;
    SafeJson::parse(QByteArray(text), root);
    return root;
}

// The second group has a count of 7 but no rosterItems, so a roster reply must be accepted when a
// group comes without its members. The rows expect "2 groups|8": two groups and the version.
const QByteArray kRoster = "{\"code\":0,\"data\":{\"version\":8,\"rosterGroups\":["
                           "{\"groupId\":\"g1\",\"groupName\":\"A\",\"itemCount\":2,\"rosterItems\":["
                           "{\"nickName\":\"Ann\",\"userId\":\"u1\"},{\"nickName\":\"Bo\",\"userId\":\"u2\"}]},"
                           "{\"groupId\":\"g2\",\"groupName\":\"B\",\"itemCount\":7}]}}";
// The first group claims 5 friends but lists 3, and the second has nothing but an id.
// readGroupList_keepsServerCount() uses this gap to prove that the count is read from the reply
// and not taken from the length of the list.
const QByteArray kFriends = "{\"code\":0,\"data\":{\"version\":4,\"friendGroups\":["
                            "{\"groupId\":\"f1\",\"groupName\":\"X\",\"friendCount\":5,\"friendItems\":["
                            "{\"nickName\":\"a\",\"userId\":\"1\"},{\"nickName\":\"b\",\"userId\":\"2\"},"
                            "{\"nickName\":\"c\",\"userId\":\"3\"}]},{\"groupId\":\"f2\"}]}}";
// The row fills each field that search_rowFields() checks. The photo name is left empty on purpose
// of that test: it must come out as the default head image.
const QByteArray kSearchHit = "{\"code\":0,\"data\":{\"dataList\":[{\"userId\":\"u7\",\"nickName\":\"Kim\","
                              "\"photoName\":\"\",\"companyName\":\"Co\",\"hasSendAddRequest\":true,\"authType\":2,"
                              "\"companyCode\":\"C9\",\"open\":true}]}}";

// An answer in the tables: an HTTP status, or one of these.
constexpr int kDropped = 0;       // the connection closes without an answer
// The value cannot clash with an HTTP status or with kDropped. For it the table test shortens the
// session's time-out and queues a reply that arrives later than that.
constexpr int kSessionAbort = -1; // no answer before the session's own time-out


} // namespace

// QTest finds the private slots by name: a slot ending in _data builds the rows for the slot of
// the same name, and init() and cleanup() run around each row. Most tests follow one path: queue a
// reply, create a worker, attach the spy, make the call, wait for the signal, wait until the
// worker is gone, then read the server's requests, the records and the log. That order matters,
// since the records and requests are complete just after the worker has ended.
class TestHttpContactFun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void wire_pathAndBody_data();
    void wire_pathAndBody();
    void batchAdd_refusedWithoutSending_data();
    void batchAdd_refusedWithoutSending();
    void batchAdd_emptyListDoesNothing();
    void groupList_zerosPastTheValueBudgetFailOnce();
    void statusAndReply_endInOneSignal_data();
    void statusAndReply_endInOneSignal();
    void signOn_302And480_toldOnlyForRosterRequests_data();
    void signOn_302And480_toldOnlyForRosterRequests();
    void table_signalSignOnSendsRecordsErrorsAndLines_data();
    void table_signalSignOnSendsRecordsErrorsAndLines();
    void groupList_failedStatusResentWithVersionZero();
    void groupList_timeoutsAndStatusesShareOneCount();
    void ownTimeout_resendCountsRecordsAndLines_data();
    void ownTimeout_resendCountsRecordsAndLines();
    void search_rowFields();
    void readGroupList_shapes_data();
    void readGroupList_shapes();
    void readGroupList_keepsServerCount();
    void readRequestStatuses_shapes();
    void readSearchRows_shapes();
    void joinBatchIds_skipsEmpty();

private:
    // One bench serves the whole run, so its server, records and log are shared by the rows. A
    // test must not count on what an earlier row left there.
    RequestTestBench m_bench;
};

// If the bench does not start, the failed check here makes QTest skip the test functions, instead
// of letting every row run into its own time-out.
void TestHttpContactFun::initTestCase()
{
    QVERIFY(m_bench.start());
}

// Queued replies are cleared as well as the bench, since a reply left over from one row would
// otherwise answer the same path in the next one.
void TestHttpContactFun::init()
{
    m_bench.reset();
    m_bench.server.clearReplies();
}

// QTest calls this after a failed row too, so work that must happen after each row belongs here
// and not at the end of a test body, which a failing check leaves early.
void TestHttpContactFun::cleanup()
{
    m_bench.finish();
}

// Each row gives the exact body, with the order of the fields and their escaping, so a reordered
// field counts as a change. The content type is a column because the group list differs from the
// rest.
void TestHttpContactFun::wire_pathAndBody_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<QByteArray>("body");
    const QByteArray utf8 = "application/x-www-form-urlencoded; charset=UTF-8";
    QTest::addColumn<QByteArray>("contentType");
    // The casts are needed. QTest compares the type of a value with that of its column: a bare
    // enumerator is not an int, and a bare literal is stored as a QString, which does not fit a
    // QByteArray column. This is also the one row whose content type has no charset.
    QTest::newRow("group list") << int(GetGroupList) << QByteArray("version=5") << QByteArray("application/x-www-form-urlencoded");
    QTest::newRow("create outside-friend group") << int(CreateFriendGroup) << QByteArray("groupName=Team") << utf8;
    QTest::newRow("create roster group") << int(CreateRosterGroup) << QByteArray("groupName=Team") << utf8;
    // The new name is UTF-8, percent-encoded byte by byte: 新 is E6 96 B0 and 名 is E5 90 8D. The
    // space between them must be %20, not a plus sign.
    QTest::newRow("rename roster group") << int(RenameRosterGroup)
                                         << QByteArray("groupId=g1&newGroupName=%E6%96%B0%20%E5%90%8D") << utf8;
    QTest::newRow("rename outside-friend group") << int(RenameFriendGroup) << QByteArray("groupId=g1&newGroupName=N") << utf8;
    QTest::newRow("delete roster group") << int(DeleteRosterGroup) << QByteArray("groupId=g1") << utf8;
    QTest::newRow("delete outside-friend group") << int(DeleteFriendGroup) << QByteArray("groupId=g1") << utf8;
    // An empty group id is still sent as "groupId=". The ampersand of "R&D" has to be %26, or the
    // form would split there and the nick name would end at "R". opResource=pc is added by the
    // worker, as call() does not pass it.
    QTest::newRow("add friend") << int(AddFriend)
                                << QByteArray("groupId=&groupName=G&userIdToAdd=u1&nickNameToAdd=R%26D&opResource=pc") << utf8;
    QTest::newRow("delete friend") << int(DeleteFriend) << QByteArray("userIdToDel=u1") << utf8;
    QTest::newRow("move roster friend") << int(MoveRosterFriend) << QByteArray("userIdsToMove=u1&oldGroupId=g1&newGroupId=g2")
                                        << utf8;
    QTest::newRow("move outside friend") << int(MoveOutsideFriend)
                                         << QByteArray("userIdsToMove=u1&oldGroupId=g1&newGroupId=g2") << utf8;
    QTest::newRow("change remark sends the user id") << int(ChangeRemark) << QByteArray("userIdToEdit=u1&newNickName=Bob")
                                                     << utf8;
    // The ids are joined with an underscore: {"a", "", "b"} gives a_b, without a doubled separator
    // for the empty id.
    QTest::newRow("batch add, empty id skipped") << int(BatchAdd)
                                                 << QByteArray("groupId=&groupName=G&userIdToAdd=a_b&opResource=pc") << utf8;
    // A list that holds nothing but empty ids is still posted, with an empty userIdToAdd. An
    // entirely empty list is treated differently: see batchAdd_emptyListDoesNothing().
    QTest::newRow("batch add, only empty ids: posted with none") << int(BatchAddOnlyEmptyIds)
                                                                 << QByteArray("groupId=&groupName=G&userIdToAdd=&opResource=pc")
                                                                 << utf8;
    QTest::newRow("search") << int(Search) << QByteArray("searchText=%E5%BC%A0%20%E4%B8%89") << utf8;
    // An empty reason is sent as "reason=", while the empty group id and nick name are left out.
    // The next row shows the full form with both of them at the end.
    QTest::newRow("add outside friend, empty reason") << int(AddOutside) << QByteArray("friendUserId=u1&reason=") << utf8;
    QTest::newRow("add outside friend, all fields") << int(AddOutsideFull)
                                                    << QByteArray("friendUserId=u1&reason=hi%20%26you&groupId=g&nickName=n")
                                                    << utf8;
    // Here too the empty group id and nick name are left out rather than sent empty.
    QTest::newRow("confirm") << int(Confirm) << QByteArray("inviteRequestId=r9&status=1&opResource=pc") << utf8;
    QTest::newRow("confirm with group and nick name")
        << int(ConfirmFull) << QByteArray("inviteRequestId=r9&status=1&opResource=pc&groupId=g&nickName=n") << utf8;
    QTest::newRow("delete outside friend") << int(DeleteOutside) << QByteArray("friendUserId=u1&opResource=pc") << utf8;
    QTest::newRow("outside-friend list") << int(OutsideList) << QByteArray("version=3") << utf8;
    // These ids are joined with a comma, which is then escaped as %2C. The batch request uses an
    // underscore instead, so the two joins cannot share one rule.
    QTest::newRow("request status") << int(RequestStatus) << QByteArray("requestIdList=a%2Cb") << utf8;
    QTest::newRow("request status, no ids") << int(RequestStatusEmpty) << QByteArray("requestIdList=") << utf8;
    QTest::newRow("label count") << int(UserLabel) << QByteArray("userId=u1") << utf8;
}

// No reply is queued, so the server's default answer ends the request. What the signal says is of
// no interest here; just one signal, one request and its wire form are checked.
void TestHttpContactFun::wire_pathAndBody()
{
    QFETCH(int, op);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, contentType);
    // The test does not delete the worker. It deletes itself once it has reported, and released()
    // is how the spy tells that this has happened. A delete here would be a second one.
    auto *worker = new HttpContactFun;
    AllSignalsSpy spy(worker);
    call(worker, op);
    QVERIFY2(spy.waitForOne(), qPrintable(spy.summary()));
    QTRY_VERIFY(spy.released());
    // Checked after the worker is gone, so a second send made before its end would be seen. For
    // the group list this also means that the default answer must not be a failed status, which
    // would bring three more sends.
    QCOMPARE(m_bench.server.requests().size(), 1);
    const QString mismatch =
        RequestTestBench::wireMismatch(m_bench.server.requests().first(), pathOf(op), body, contentType);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// The separator is the underscore. {"a", "b_c"} would join to a_b_c, which cannot be told from the
// three ids a, b and c, so the worker has to refuse the list.
void TestHttpContactFun::batchAdd_refusedWithoutSending_data()
{
    QTest::addColumn<QStringList>("ids");
    QTest::newRow("an id holding the separator") << QStringList({"a", "b_c"});
    // Skipping empty ids must not hide the bad one: the list is refused although just one id in it
    // is not empty.
    QTest::newRow("an empty id and one holding the separator") << QStringList({QString(), "x_y"});
}

// A refusal ends like a failed request, with one signal and then the worker's end, so callers need
// no second path for it. The status in the signal is 0, as there was no answer.
void TestHttpContactFun::batchAdd_refusedWithoutSending()
{
    QFETCH(QStringList, ids);
    auto *worker = new HttpContactFun;
    AllSignalsSpy spy(worker);
    worker->batchAddFriend(ids, QStringLiteral("g"), QStringLiteral("G"));
    // No signal may leave from inside batchAddFriend() itself. The failure comes later, from the
    // event loop, so a caller may still connect or finish its own work after the call returns.
    QCOMPARE(spy.total(), 0);
    QVERIFY2(spy.waitForOne(), qPrintable(spy.summary()));
    // The ids come back as they were given, empty ones included: the second row expects
    // ",x_y|g|G|0".
    QCOMPARE(argsText(spy.spy("signal_batchAddFriendFail").first()), ids.join(',') + QStringLiteral("|g|G|0"));
    QTRY_VERIFY(spy.released());
    QVERIFY(m_bench.server.requests().isEmpty());
}

// With no ids there is nothing to add and nothing to report, but the worker must still end itself,
// or it would leak, since its creator does not delete it.
void TestHttpContactFun::batchAdd_emptyListDoesNothing()
{
    auto *worker = new HttpContactFun;
    AllSignalsSpy spy(worker);
    // waitForOne() cannot be used, since no signal is expected. The spy on destroyed gives the
    // test something to wait for and stays readable after the worker is gone.
    QSignalSpy destroyed(worker, &QObject::destroyed);
    worker->batchAddFriend(QStringList(), QStringLiteral("g"), QStringLiteral("G"));
    QTRY_COMPARE(destroyed.size(), 1);
    QVERIFY2(spy.total() == 0, qPrintable(spy.summary()));
    QVERIFY(m_bench.server.requests().isEmpty());
    const QString mismatch = linesMismatch(m_bench.log(), QStringList());
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// 50 MB of "0," inside the roster's byte cap is never a roster: one failure,
// logged, one send, and the reply is not parsed.
void TestHttpContactFun::groupList_zerosPastTheValueBudgetFailOnce()
{
    QByteArray body = "{\"code\":0,\"data\":{\"version\":1,\"rosterGroups\":[";
    // 25 × 1024 × 1024 repeats of two bytes make 52,428,800 bytes, and with the closing 0 there
    // are 26,214,401 values. The text is valid JSON, so the number of values is what ends the
    // request and not a syntax error.
    body += QByteArray("0,").repeated(25 * 1024 * 1024);
    body += "0]}}";
    m_bench.server.enqueue(QStringLiteral("/center/roster/getRoster.do"), RequestTestBench::reply(200, body));
    // This drops the test's own hold on the 50 MB, which the queued reply now carries.
    body.clear();
    auto *worker = new HttpContactFun;
    AllSignalsSpy spy(worker);
    QSignalSpy destroyed(worker, &QObject::destroyed);
    worker->getGroupList(5);
    // Sending and reading 50 MB can take longer than the five seconds of a plain QTRY_COMPARE.
    // Waiting for the end of the worker also means that the signal count below is final.
    QTRY_COMPARE_WITH_TIMEOUT(destroyed.size(), 1, 60000);
    QCOMPARE(spy.total(), 1);
    QCOMPARE(spy.spy("signal_getGroupFail").size(), 1);
    // The answer has status 200, so it must not be taken for a failed status, which the group list
    // would ask for again.
    QCOMPARE(m_bench.server.requests().size(), 1);
    m_bench.log()->sync();
    QCOMPARE(m_bench.log()->count(5, QStringLiteral("reply holds more than")), 1);
}

// The expected text is the output of argsText() for the named signal. An empty businessError means
// that none may be filed, which makes the "not its code" rows real checks: the request is refused,
// but that code has no entry for that request.
void TestHttpContactFun::statusAndReply_endInOneSignal_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("status"); // 0: the connection drops
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<QString>("args");
    QTest::addColumn<QString>("businessError");

    const QByteArray ok = "{\"code\":0}";
    // Builds a refusal with nothing but a code, for example code(5) gives {"code":5}.
    auto code = [](int n) { return "{\"code\":" + QByteArray::number(n) + "}"; };
    const QByteArray notJson = "<html>";
    // A zero as text must not pass for the number 0, so this reply counts as a failure wherever it
    // is used.
    const QByteArray codeText = "{\"code\":\"0\"}";
    const QByteArray created = "signal_groupCreated";
    const QByteArray renamed = "signal_groupNameChanged";
    const QByteArray deleted = "signal_groupDeleted";
    const QByteArray moved = "signal_friendMoved";

    // "2 groups|8" is the size of the list and the version. In the failure rows below the one
    // argument is the HTTP status, so a refused or unreadable reply still shows 200.
    QTest::newRow("group list 200") << int(GetGroupList) << 200 << kRoster << QByteArray("signal_GroupList") << "2 groups|8" << QString();
    QTest::newRow("group list code 5") << int(GetGroupList) << 200 << code(5) << QByteArray("signal_getGroupFail") << "200" << QString();
    QTest::newRow("group list not JSON") << int(GetGroupList) << 200 << notJson << QByteArray("signal_getGroupFail") << "200" << QString();
    QTest::newRow("group list code as text") << int(GetGroupList) << 200 << codeText << QByteArray("signal_getGroupFail") << "200" << QString();
    QTest::newRow("group list groups not an array") << int(GetGroupList) << 200 << QByteArray("{\"code\":0,\"data\":{\"rosterGroups\":{}}}") << QByteArray("signal_getGroupFail") << "200" << QString();

    // The arguments are success, name, new group id, whether it is a roster group, and the HTTP
    // status. The id comes from the reply, the name from the request.
    QTest::newRow("create group 200") << int(CreateRosterGroup) << 200 << QByteArray("{\"code\":0,\"data\":{\"groupId\":\"g5\"}}") << created << "true|Team|g5|true|200" << QString();
    QTest::newRow("create group code 3") << int(CreateRosterGroup) << 200 << code(3) << created << "false|Team||true|200" << "pelto-friend-20011";
    QTest::newRow("create group code 8") << int(CreateFriendGroup) << 200 << code(8) << created << "false|Team||false|200" << "pelto-friend-20012";
    // The codes mean different things per request: 5 has a business error for rename and move but
    // not for create. The mapping must therefore stay with each request and not move into one
    // common table.
    QTest::newRow("create group code 5, not its code") << int(CreateRosterGroup) << 200 << code(5) << created << "false|Team||true|200" << QString();
    QTest::newRow("create group not JSON") << int(CreateRosterGroup) << 200 << notJson << created << "false|Team||true|200" << QString();
    QTest::newRow("create group code as text") << int(CreateRosterGroup) << 200 << codeText << created << "false|Team||true|200" << QString();
    // A code of 0 is not enough: if the group id cannot be read as text or number, the creation is
    // reported as failed with an empty id.
    QTest::newRow("create group id of wrong type") << int(CreateRosterGroup) << 200 << QByteArray("{\"code\":0,\"data\":{\"groupId\":[1]}}") << created << "false|Team||true|200" << QString();
    // With a status other than 200 the name is dropped from the signal. With a refused 200 reply,
    // as in the rows above, it is kept.
    QTest::newRow("create group 302") << int(CreateRosterGroup) << 302 << QByteArray() << created << "false|||true|302" << QString();
    QTest::newRow("create group 480") << int(CreateRosterGroup) << 480 << QByteArray() << created << "false|||true|480" << QString();
    QTest::newRow("create group 999") << int(CreateRosterGroup) << 999 << QByteArray() << created << "false|||true|999" << QString();
    QTest::newRow("create group dropped") << int(CreateRosterGroup) << 0 << QByteArray() << created << "false|||true|0" << QString();

    QTest::newRow("rename group 200") << int(RenameFriendGroup) << 200 << ok << renamed << "true|g1|N|false|200" << QString();
    QTest::newRow("rename group code 5") << int(RenameFriendGroup) << 200 << code(5) << renamed << "false|g1|N|false|200" << "pelto-friend-20013";
    QTest::newRow("rename group code 8") << int(RenameFriendGroup) << 200 << code(8) << renamed << "false|g1|N|false|200" << "pelto-friend-20012";
    // Unlike create, delete and move, a failed rename keeps its id and name whatever the status
    // was.
    QTest::newRow("rename group 999") << int(RenameFriendGroup) << 999 << QByteArray() << renamed << "false|g1|N|false|999" << QString();
    QTest::newRow("rename group 500") << int(RenameFriendGroup) << 500 << QByteArray() << renamed << "false|g1|N|false|500" << QString();

    QTest::newRow("delete group 200") << int(DeleteRosterGroup) << 200 << ok << deleted << "true|g1|true|200" << QString();
    QTest::newRow("delete group code 10") << int(DeleteRosterGroup) << 200 << code(10) << deleted << "false|g1|true|200" << "pelto-friend-20015";
    QTest::newRow("delete group code 3") << int(DeleteRosterGroup) << 200 << code(3) << deleted << "false|g1|true|200" << "pelto-friend-20011";
    QTest::newRow("delete group code 8, not its code") << int(DeleteRosterGroup) << 200 << code(8) << deleted << "false|g1|true|200" << QString();
    // For a failed status the group id is empty, while a refused 200 reply above still names g1. A
    // receiver cannot rely on the id to find the group after such a failure.
    QTest::newRow("delete group 999") << int(DeleteFriendGroup) << 999 << QByteArray() << deleted << "false||false|999" << QString();

    // The request had no group id, so the id in the reply (g9) is reported. In the next row the
    // request's own g1 wins over the same reply.
    QTest::newRow("add friend, group from reply") << int(AddFriend) << 200 << QByteArray("{\"code\":0,\"data\":{\"groupId\":\"g9\"}}") << QByteArray("signal_friendAdded") << "u1|R&D|g9|G|true" << QString();
    QTest::newRow("add friend, request's group kept") << int(AddFriendWithGroup) << 200 << QByteArray("{\"code\":0,\"data\":{\"groupId\":\"g9\"}}") << QByteArray("signal_friendAdded") << "u1|R|g1|G|true" << QString();
    QTest::newRow("add friend code 3") << int(AddFriendWithGroup) << 200 << code(3) << QByteArray("signal_addFriendFail") << "u1|R|g1|G|200" << QString();
    QTest::newRow("add friend 999") << int(AddFriendWithGroup) << 999 << QByteArray() << QByteArray("signal_addFriendFail") << "u1|R|g1|G|999" << QString();
    QTest::newRow("add friend 302") << int(AddFriendWithGroup) << 302 << QByteArray() << QByteArray("signal_addFriendFail") << "u1|R|g1|G|302" << QString();

    QTest::newRow("delete friend 200") << int(DeleteFriend) << 200 << ok << QByteArray("signal_friendDeleted") << "u1" << QString();
    QTest::newRow("delete friend code 7") << int(DeleteFriend) << 200 << code(7) << QByteArray("signal_delFriendFail") << "u1|200" << QString();
    QTest::newRow("delete friend not JSON") << int(DeleteFriend) << 200 << notJson << QByteArray("signal_delFriendFail") << "u1|200" << QString();
    QTest::newRow("delete friend 480") << int(DeleteFriend) << 480 << QByteArray() << QByteArray("signal_delFriendFail") << "u1|480" << QString();
    QTest::newRow("delete friend 999") << int(DeleteFriend) << 999 << QByteArray() << QByteArray("signal_delFriendFail") << "u1|999" << QString();

    QTest::newRow("move friend 200") << int(MoveRosterFriend) << 200 << ok << moved << "true|u1|g1|g2|true|200" << QString();
    QTest::newRow("move friend code 9") << int(MoveRosterFriend) << 200 << code(9) << moved << "false|u1|g1|g2|true|200" << "pelto-friend-20014";
    QTest::newRow("move friend code 5") << int(MoveOutsideFriend) << 200 << code(5) << moved << "false|u1|g1|g2|false|200" << "pelto-friend-20013";
    QTest::newRow("move friend code 10, not its code") << int(MoveRosterFriend) << 200 << code(10) << moved << "false|u1|g1|g2|true|200" << QString();
    // The user id survives a failed status, but both group ids are emptied. With a refused 200
    // reply they are kept.
    QTest::newRow("move friend 999") << int(MoveRosterFriend) << 999 << QByteArray() << moved << "false|u1|||true|999" << QString();

    QTest::newRow("change remark 200") << int(ChangeRemark) << 200 << ok << QByteArray("signal_remarkNameChanged") << "f1|Bob" << QString();
    QTest::newRow("change remark code 2") << int(ChangeRemark) << 200 << code(2) << QByteArray("signal_changeRemarkNameFail") << "f1|Bob|200" << QString();
    QTest::newRow("change remark 999") << int(ChangeRemark) << 999 << QByteArray() << QByteArray("signal_changeRemarkNameFail") << "f1|Bob|999" << QString();

    // The group follows the same rule as for a single friend: g3 is taken from the reply because
    // the request had none, and the next row keeps its own g.
    QTest::newRow("batch add, group from reply") << int(BatchAdd) << 200 << QByteArray("{\"code\":0,\"data\":{\"groupId\":\"g3\"}}") << QByteArray("signal_friendBatchAdded") << "a,,b|g3|G" << QString();
    QTest::newRow("batch add, request's group kept") << int(BatchAddWithGroup) << 200 << QByteArray("{\"code\":0,\"data\":{\"groupId\":\"g3\"}}") << QByteArray("signal_friendBatchAdded") << "a,b|g|G" << QString();
    QTest::newRow("batch add code 1") << int(BatchAddWithGroup) << 200 << code(1) << QByteArray("signal_batchAddFriendFail") << "a,b|g|G|200" << QString();
    QTest::newRow("batch add 999") << int(BatchAddWithGroup) << 999 << QByteArray() << QByteArray("signal_batchAddFriendFail") << "a,b|g|G|999" << QString();
    // The list of two empty ids prints as a lone comma. The request counts as sent and answered,
    // so it ends in the normal success signal.
    QTest::newRow("batch add, only empty ids, group from reply") << int(BatchAddOnlyEmptyIds) << 200 << QByteArray("{\"code\":0,\"data\":{\"groupId\":\"g3\"}}") << QByteArray("signal_friendBatchAdded") << ",|g3|G" << QString();
    QTest::newRow("batch add, only empty ids, code 1") << int(BatchAddOnlyEmptyIds) << 200 << code(1) << QByteArray("signal_batchAddFriendFail") << ",||G|200" << QString();
    QTest::newRow("batch add, only empty ids, 999") << int(BatchAddOnlyEmptyIds) << 999 << QByteArray() << QByteArray("signal_batchAddFriendFail") << ",||G|999" << QString();

    const QByteArray search = "signal_searchOutsideFriend";
    QTest::newRow("search hit") << int(Search) << 200 << kSearchHit << search << "1 rows|true|0" << QString();
    // The second argument tells whether the reply had any data, the third is the reply's code. An
    // empty object counts as no data, but still with code 0.
    QTest::newRow("search, empty data") << int(Search) << 200 << QByteArray("{\"code\":0,\"data\":{}}") << search << "0 rows|false|0" << QString();
    QTest::newRow("search, no data") << int(Search) << 200 << ok << search << "0 rows|false|0" << QString();
    // Any key in data makes the flag true, even when no list is found. The flag alone therefore
    // does not promise a row.
    QTest::newRow("search, data with another key") << int(Search) << 200 << QByteArray("{\"code\":0,\"data\":{\"x\":1}}") << search << "0 rows|true|0" << QString();
    QTest::newRow("search, list not an array") << int(Search) << 200 << QByteArray("{\"code\":0,\"data\":{\"dataList\":3}}") << search << "0 rows|false|-1" << QString();
    QTest::newRow("search code 3") << int(Search) << 200 << code(3) << search << "0 rows|false|3" << QString();
    // Without a readable code the signal carries -1, which sets a reply that could not be read
    // apart from a refusal by the server, such as 3 in the row above.
    QTest::newRow("search without code") << int(Search) << 200 << QByteArray("{\"data\":{\"x\":1}}") << search << "0 rows|false|-1" << QString();
    QTest::newRow("search not JSON") << int(Search) << 200 << notJson << search << "0 rows|false|-1" << QString();
    // 300 is the last status whose body is read. The next row sends the same body with 301 and
    // must lose it.
    QTest::newRow("search status 300 is read") << int(Search) << 300 << kSearchHit << search << "1 rows|true|0" << QString();
    QTest::newRow("search status 301 fails") << int(Search) << 301 << kSearchHit << search << "0 rows|false|-1" << QString();
    QTest::newRow("search 480") << int(Search) << 480 << QByteArray() << search << "0 rows|false|-1" << QString();

    const QByteArray add = "signal_addOutsideFriend";
    QTest::newRow("add outside 200") << int(AddOutside) << 200 << ok << add << "u1|true|0" << QString();
    QTest::newRow("add outside code 1") << int(AddOutside) << 200 << code(1) << add << "u1|false|1" << "pelto-friend-20001";
    QTest::newRow("add outside code 3") << int(AddOutside) << 200 << code(3) << add << "u1|false|3" << "pelto-friend-20002";
    // Two server codes, 6 and 11, lead to the same business error, while the signal still gives
    // the code as received.
    QTest::newRow("add outside code 6") << int(AddOutside) << 200 << code(6) << add << "u1|false|6" << "pelto-friend-20003";
    QTest::newRow("add outside code 11") << int(AddOutside) << 200 << code(11) << add << "u1|false|11" << "pelto-friend-20003";
    QTest::newRow("add outside code 2") << int(AddOutside) << 200 << code(2) << add << "u1|false|2" << QString();
    QTest::newRow("add outside not JSON") << int(AddOutside) << 200 << notJson << add << "u1|false|-1" << QString();
    // 99999999999 does not fit a 32-bit int, whose largest value is 2147483647. It must be refused
    // and not cut down to some other code, so the signal shows -1.
    QTest::newRow("add outside code out of range") << int(AddOutside) << 200 << QByteArray("{\"code\":99999999999}") << add << "u1|false|-1" << QString();
    QTest::newRow("add outside 500") << int(AddOutside) << 500 << QByteArray() << add << "u1|false|-1" << QString();

    const QByteArray confirm = "signal_confirmOutsideFriend";
    // A success reports the status sent plus one, here 1 + 1 = 2. The failures below report the 1
    // that was sent.
    QTest::newRow("confirm 200, status plus one") << int(Confirm) << 200 << ok << confirm << "r9|2|true|0" << QString();
    QTest::newRow("confirm code 3") << int(Confirm) << 200 << code(3) << confirm << "r9|1|false|3" << "pelto-friend-20007";
    QTest::newRow("confirm code 6") << int(Confirm) << 200 << code(6) << confirm << "r9|1|false|6" << "pelto-friend-20008";
    QTest::newRow("confirm code 11") << int(Confirm) << 200 << code(11) << confirm << "r9|1|false|11" << "pelto-friend-20008";
    QTest::newRow("confirm code 12") << int(Confirm) << 200 << code(12) << confirm << "r9|1|false|12" << "pelto-friend-20009";
    QTest::newRow("confirm code 14") << int(Confirm) << 200 << code(14) << confirm << "r9|1|false|14" << "pelto-friend-20010";
    // For the outside-friend requests a missing answer gives -1 as the code; the roster signals
    // show the status 0 in the same case.
    QTest::newRow("confirm dropped") << int(Confirm) << 0 << QByteArray() << confirm << "r9|1|false|-1" << QString();

    const QByteArray remove = "signal_deleteOutsideFriend";
    QTest::newRow("delete outside 200") << int(DeleteOutside) << 200 << ok << remove << "u1|true" << QString();
    QTest::newRow("delete outside code 1") << int(DeleteOutside) << 200 << code(1) << remove << "u1|false" << "pelto-friend-20004";
    QTest::newRow("delete outside code 7") << int(DeleteOutside) << 200 << code(7) << remove << "u1|false" << QString();
    QTest::newRow("delete outside 999") << int(DeleteOutside) << 999 << QByteArray() << remove << "u1|false" << QString();

    const QByteArray list = "signal_getOutsideFriendList";
    QTest::newRow("outside list 200") << int(OutsideList) << 200 << kFriends << list << "2 groups|4|true" << QString();
    QTest::newRow("outside list code 10001") << int(OutsideList) << 200 << code(10001) << list << "0 groups|0|false" << "pelto-friend-20005";
    QTest::newRow("outside list code 99999") << int(OutsideList) << 200 << code(99999) << list << "0 groups|0|false" << "pelto-friend-20006";
    QTest::newRow("outside list code as text") << int(OutsideList) << 200 << codeText << list << "0 groups|0|false" << QString();
    // A version of the wrong type fails the whole list, although the code is 0. The version in a
    // failure signal is 0.
    QTest::newRow("outside list version as text") << int(OutsideList) << 200 << QByteArray("{\"code\":0,\"data\":{\"version\":\"x\"}}") << list << "0 groups|0|false" << QString();
    QTest::newRow("outside list 302") << int(OutsideList) << 302 << QByteArray() << list << "0 groups|0|false" << QString();

    const QByteArray status = "signal_getRequestStatus";
    // The reply names a twice, with 1 and then 2, and the map keeps the 2. The ids in the text are
    // sorted by the map, not by the reply.
    QTest::newRow("request status, later entry wins") << int(RequestStatus) << 200 << QByteArray("{\"code\":0,\"data\":[{\"requestId\":\"a\",\"status\":1},{\"requestId\":\"b\",\"status\":0},{\"requestId\":\"a\",\"status\":2}]}") << status << "true|a=2,b=0" << QString();
    QTest::newRow("request status code 1") << int(RequestStatus) << 200 << code(1) << status << "false|" << QString();
    QTest::newRow("request status data an object") << int(RequestStatus) << 200 << QByteArray("{\"code\":0,\"data\":{}}") << status << "false|" << QString();
    QTest::newRow("request status 500") << int(RequestStatus) << 500 << QByteArray() << status << "false|" << QString();

    const QByteArray label = "signal_getUserLabel";
    QTest::newRow("label count") << int(UserLabel) << 200 << QByteArray("{\"code\":0,\"data\":{\"count\":3,\"exist\":true}}") << label << "u1|3|true" << QString();
    // Missing data is not an error here: the count is 0 and the flag false, which looks the same
    // as a refusal in the next row.
    QTest::newRow("label count without data") << int(UserLabel) << 200 << ok << label << "u1|0|false" << QString();
    QTest::newRow("label count code 1") << int(UserLabel) << 200 << code(1) << label << "u1|0|false" << QString();
    // One field of the wrong type discards the other too. The valid count of 3 is not passed on.
    QTest::newRow("label count exist as text") << int(UserLabel) << 200 << QByteArray("{\"code\":0,\"data\":{\"count\":3,\"exist\":\"yes\"}}") << label << "u1|0|false" << QString();
    QTest::newRow("label count 480") << int(UserLabel) << 480 << QByteArray() << label << "u1|0|false" << QString();
}

// Runs one row from the queued answer to the last argument of the signal. The worker has to be
// gone before anything else is compared, since the business error is filed after the signal and
// would be missed by an earlier look.
void TestHttpContactFun::statusAndReply_endInOneSignal()
{
    QFETCH(int, op);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, signal);
    QFETCH(QString, args);
    QFETCH(QString, businessError);
    m_bench.server.enqueue(pathOf(op), status == 0 ? RequestTestBench::dropped() : RequestTestBench::reply(status, body));
    auto *worker = new HttpContactFun;
    AllSignalsSpy spy(worker);
    call(worker, op);
    QVERIFY2(spy.waitForOne(), qPrintable(spy.summary()));
    QTRY_VERIFY(spy.released());
    QSignalSpy &result = spy.spy(signal.constData());
    // waitForOne() accepts whatever signal came, so this check ties it to the expected name. On
    // failure the summary shows what was sent instead.
    QVERIFY2(result.count() == 1, qPrintable(spy.summary()));
    QCOMPARE(argsText(result.first()), args);
    if (businessError.isEmpty()) {
        QCOMPARE(m_bench.businessErrors.size(), 0);
    } else {
        QCOMPARE(m_bench.businessErrors.size(), 1);
        const BusinessErrorRecord &error = m_bench.businessErrors.first();
        QCOMPARE(error.serverErrorCode, businessError);
        QCOMPARE(error.module, QStringLiteral("friend"));
        QCOMPARE(error.activity, QStringLiteral("Personalfriend"));
        // The URL is built by plain joining, so the base URL must come without a slash at its end.
        QCOMPARE(error.interfaceUrl, m_bench.server.baseUrl().toString() + pathOf(op));
    }
    // The outside-friend requests never tell the sign-on holder (see below).
    if (status == 480 && op < Search)
        QVERIFY(m_bench.log()->waitFor(0, QStringLiteral("CPassportLoginServer::UserOverdue return direct.")));
    // The holder's answer is seen through its log line, as it returns at once in the tests. That
    // the line is absent for the other requests is checked by
    // signOn_302And480_toldOnlyForRosterRequests().
    if (status == 302 && op < Search)
        QVERIFY(m_bench.log()->waitFor(0, QStringLiteral("CPassportLoginServer::ManualRefreshAuthID return direct.")));
}

// Seven outside-friend requests with two statuses each make fourteen rows that expect no call. Two
// roster rows follow as a counter-check: without them the test would still pass if the log text
// had changed and nothing was found.
void TestHttpContactFun::signOn_302And480_toldOnlyForRosterRequests_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<QString>("args");
    QTest::addColumn<int>("refreshes");
    QTest::addColumn<int>("overdues");
    struct Outside {
        int op;
        const char *name;
        const char *signal;
        const char *args;
    };
    const Outside outside[] = {
        {Search, "search", "signal_searchOutsideFriend", "0 rows|false|-1"},
        {AddOutside, "add outside", "signal_addOutsideFriend", "u1|false|-1"},
        {Confirm, "confirm", "signal_confirmOutsideFriend", "r9|1|false|-1"},
        {DeleteOutside, "delete outside", "signal_deleteOutsideFriend", "u1|false"},
        {OutsideList, "outside list", "signal_getOutsideFriendList", "0 groups|0|false"},
        {RequestStatus, "request status", "signal_getRequestStatus", "false|"},
        {UserLabel, "label count", "signal_getUserLabel", "u1|0|false"},
    };
    // Both statuses share one expected text per request, because these signals carry no HTTP
    // status.
    for (const Outside &row : outside) {
        for (int status : {302, 480})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(row.name)).arg(status)))
                << row.op << status << QByteArray(row.signal) << QString::fromLatin1(row.args) << 0 << 0;
    }
    // A 302 asks the holder for a refresh, a 480 reports the user as overdue. The last two columns
    // count these calls in that order.
    QTest::newRow("roster: create group 302") << int(CreateRosterGroup) << 302 << QByteArray("signal_groupCreated")
                                              << "false|||true|302" << 1 << 0;
    QTest::newRow("roster: delete friend 480") << int(DeleteFriend) << 480 << QByteArray("signal_delFriendFail")
                                               << "u1|480" << 0 << 1;
}

void TestHttpContactFun::signOn_302And480_toldOnlyForRosterRequests()
{
    QFETCH(int, op);
    QFETCH(int, status);
    QFETCH(QByteArray, signal);
    QFETCH(QString, args);
    QFETCH(int, refreshes);
    QFETCH(int, overdues);
    m_bench.server.enqueue(pathOf(op), RequestTestBench::reply(status, QByteArray()));
    auto *worker = new HttpContactFun;
    AllSignalsSpy spy(worker);
    call(worker, op);
    QVERIFY2(spy.waitForOne(), qPrintable(spy.summary()));
    QTRY_VERIFY(spy.released());
    QSignalSpy &result = spy.spy(signal.constData());
    QVERIFY2(result.count() == 1, qPrintable(spy.summary()));
    QCOMPARE(argsText(result.first()), args);
    // Telling the sign-on holder must not lead to a second send: the request ends with its failure
    // and the caller decides what follows.
    QCOMPARE(m_bench.server.requests().size(), 1);
    QCOMPARE(m_bench.businessErrors.size(), 0);
    // A line that must be missing cannot be waited for, so the log is synced first and then
    // counted, both for 0 and for 1.
    m_bench.log()->sync();
    QCOMPARE(m_bench.log()->count(0, QStringLiteral("CPassportLoginServer::ManualRefreshAuthID return direct.")),
             refreshes);
    QCOMPARE(m_bench.log()->count(0, QStringLiteral("CPassportLoginServer::UserOverdue return direct.")), overdues);
}

// Each row covers all traces of one request at once. "result" is the signal name with its
// arguments in brackets, "records" holds one entry per attempt, and each entry in "lines" starts
// with the number of times that its text must be found, where 0 means that it must be missing.
void TestHttpContactFun::table_signalSignOnSendsRecordsErrorsAndLines_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("refreshes");
    QTest::addColumn<int>("overdues");
    QTest::addColumn<int>("sends");
    QTest::addColumn<QString>("records");
    QTest::addColumn<QString>("businessError"); // "code|detail"
    QTest::addColumn<QStringList>("lines");     // "count text"

    auto code = [](int n) { return "{\"code\":" + QByteArray::number(n) + "}"; };
    // Text that a record adds after the status when Qt reports a network error. An abort by the
    // session shows as a cancelled operation, a dropped connection as a closed remote host.
    const QString cancelled = net(QNetworkReply::OperationCanceledError);
    const QString closed = net(QNetworkReply::RemoteHostClosedError);
    const QString serverError = net(QNetworkReply::InternalServerError);
    const QString unknownContent = net(QNetworkReply::UnknownContentError);
    const QString unknownServer = net(QNetworkReply::UnknownServerError);
    // The spelling "faild" here and "prase" below is that of the logged lines, and the match is
    // made on the text, so a corrected word would find nothing.
    const QString failed = QStringLiteral("getGroupList() http faild,statusCode=");
    const QString notJson = QStringLiteral("JsonString prase error!");

    // The group list: no sign-on call; every failed status and every attempt
    // without an answer is sent again, three times, each with its line.
    QTest::newRow("group list 200") << int(GetGroupList) << 200 << kRoster << "signal_GroupList(2 groups|8)" << 0 << 0
                                    << 1 << "200" << QString() << QStringList();
    // A refusal inside a 200 reply is final: one send, one record with the code, one line. Just
    // failed statuses and missing answers are repeated.
    QTest::newRow("group list code 5") << int(GetGroupList) << 200 << code(5) << "signal_getGroupFail(200)" << 0 << 0
                                       << 1 << "200 res=5 info={\"code\":5}" << QString()
                                       << QStringList{"1 getGroupList error,result={\"code\":5}"};
    QTest::newRow("group list not JSON") << int(GetGroupList) << 200 << QByteArray("<html>")
                                         << "signal_getGroupFail(200)" << 0 << 0 << 1 << "200" << QString()
                                         << QStringList();
    // One queued reply serves all four attempts. Its record is the bare status for 302, for which
    // Qt reports no error, while 480 adds the unknown-content text and 999 the unknown-server
    // text.
    for (int status : {302, 480, 999})
        QTest::addRow("group list %d", status)
            << int(GetGroupList) << status << QByteArray() << QStringLiteral("signal_getGroupFail(%1)").arg(status)
            << 0 << 0 << 4
            << times(4, QString::number(status) + (status == 302 ? QString() : status == 480 ? unknownContent : unknownServer))
            << QString() << QStringList{QStringLiteral("4 %1%2").arg(failed).arg(status)};
    QTest::newRow("group list 500") << int(GetGroupList) << 500 << QByteArray("busy") << "signal_getGroupFail(500)"
                                    << 0 << 0 << 4 << times(4, "500" + serverError) << QString()
                                    << QStringList{"4 " + failed + "500"};
    // An abort has no HTTP status, so it is handled as status 0 and repeated like a failed status,
    // up to the first send plus three more.
    QTest::newRow("group list, session's abort") << int(GetGroupList) << kSessionAbort << QByteArray()
                                                 << "signal_getGroupFail(0)" << 0 << 0 << 4 << times(4, "0" + cancelled)
                                                 << QString() << QStringList{"4 " + failed + "0"};

    // The roster requests: 302 and 480 tell the sign-on holder; nothing is sent
    // again without the worker's own time-out; a refusal is recorded, and its
    // business error filed after the signal where the request maps the code.
    const QString created = QStringLiteral("signal_groupCreated(%1)");
    QTest::newRow("create group 200") << int(CreateRosterGroup) << 200 << QByteArray("{\"code\":0,\"data\":{\"groupId\":\"g5\"}}")
                                      << created.arg("true|Team|g5|true|200") << 0 << 0 << 1 << "200" << QString()
                                      << QStringList();
    QTest::newRow("create group code 3") << int(CreateRosterGroup) << 200 << code(3)
                                         << created.arg("false|Team||true|200") << 0 << 0 << 1
                                         << "200 res=3 info={\"code\":3}" << "pelto-friend-20011|{\"code\":3}"
                                         << QStringList();
    QTest::newRow("create group code 5, not its code") << int(CreateFriendGroup) << 200 << code(5)
                                                       << created.arg("false|Team||false|200") << 0 << 0 << 1
                                                       << "200 res=5 info={\"code\":5}" << QString() << QStringList();
    QTest::newRow("create group 302") << int(CreateRosterGroup) << 302 << QByteArray() << created.arg("false|||true|302")
                                      << 1 << 0 << 1 << "302" << QString() << QStringList();
    QTest::newRow("create group 480") << int(CreateRosterGroup) << 480 << QByteArray() << created.arg("false|||true|480")
                                      << 0 << 1 << 1 << "480" + unknownContent << QString() << QStringList();
    QTest::newRow("create group 999") << int(CreateRosterGroup) << 999 << QByteArray() << created.arg("false|||true|999")
                                      << 0 << 0 << 1 << "999" + unknownServer << QString() << QStringList();
    QTest::newRow("create group, session's abort") << int(CreateRosterGroup) << kSessionAbort << QByteArray()
                                                   << created.arg("false|||true|0") << 0 << 0 << 1 << "0" + cancelled
                                                   << QString() << QStringList();
    // With a "msg" in the reply both the record and the business error carry that message. The
    // rows with a bare code show the whole reply text in its place.
    QTest::newRow("rename group code 5 with a message")
        << int(RenameFriendGroup) << 200 << QByteArray("{\"code\":5,\"msg\":\"名字重复\"}")
        << "signal_groupNameChanged(false|g1|N|false|200)" << 0 << 0 << 1 << QString::fromUtf8("200 res=5 info=名字重复")
        << QString::fromUtf8("pelto-friend-20013|名字重复") << QStringList();
    QTest::newRow("delete group code 10") << int(DeleteRosterGroup) << 200 << code(10)
                                          << "signal_groupDeleted(false|g1|true|200)" << 0 << 0 << 1
                                          << "200 res=10 info={\"code\":10}" << "pelto-friend-20015|{\"code\":10}"
                                          << QStringList();
    // The same 500 that the group list asks for again ends a roster change after one send, as
    // sending a change again could apply it twice.
    QTest::newRow("delete group 500, not sent again") << int(DeleteRosterGroup) << 500 << QByteArray("busy")
                                                      << "signal_groupDeleted(false||true|500)" << 0 << 0 << 1
                                                      << "500" + serverError << QString() << QStringList();
    QTest::newRow("delete group, session's abort: not sent again")
        << int(DeleteFriendGroup) << kSessionAbort << QByteArray() << "signal_groupDeleted(false||false|0)" << 0 << 0
        << 1 << "0" + cancelled << QString() << QStringList();
    QTest::newRow("move friend code 9") << int(MoveRosterFriend) << 200 << code(9)
                                        << "signal_friendMoved(false|u1|g1|g2|true|200)" << 0 << 0 << 1
                                        << "200 res=9 info={\"code\":9}" << "pelto-friend-20014|{\"code\":9}"
                                        << QStringList();
    QTest::newRow("add friend code 3, no business error") << int(AddFriendWithGroup) << 200 << code(3)
                                                          << "signal_addFriendFail(u1|R|g1|G|200)" << 0 << 0 << 1
                                                          << "200 res=3 info={\"code\":3}" << QString() << QStringList();
    QTest::newRow("delete friend 480") << int(DeleteFriend) << 480 << QByteArray() << "signal_delFriendFail(u1|480)"
                                       << 0 << 1 << 1 << "480" + unknownContent << QString() << QStringList();
    // The number of sends is a lower bound for this row, because the test accepts a repeat made by
    // Qt itself on a closed connection.
    QTest::newRow("delete friend dropped") << int(DeleteFriend) << kDropped << QByteArray()
                                           << "signal_delFriendFail(u1|0)" << 0 << 0 << 1 << "0" + closed << QString()
                                           << QStringList();
    QTest::newRow("change remark 999") << int(ChangeRemark) << 999 << QByteArray()
                                       << "signal_changeRemarkNameFail(f1|Bob|999)" << 0 << 0 << 1 << "999" + unknownServer << QString()
                                       << QStringList();
    QTest::newRow("batch add code 1") << int(BatchAddWithGroup) << 200 << code(1)
                                      << "signal_batchAddFriendFail(a,b|g|G|200)" << 0 << 0 << 1
                                      << "200 res=1 info={\"code\":1}" << QString() << QStringList();
    QTest::newRow("batch add, only empty ids, code 1") << int(BatchAddOnlyEmptyIds) << 200 << code(1)
                                                       << "signal_batchAddFriendFail(,||G|200)" << 0 << 0 << 1
                                                       << "200 res=1 info={\"code\":1}" << QString() << QStringList();

    // The outside-friend requests: statuses up to 300 are read, no sign-on call,
    // nothing sent again, a refusal leaves the record without its code, and a
    // reply not received writes "networkerror=".
    const QString search = QStringLiteral("signal_searchOutsideFriend(%1)");
    QTest::newRow("search 200") << int(Search) << 200 << kSearchHit << search.arg("1 rows|true|0") << 0 << 0 << 1
                                << "200" << QString() << QStringList();
    QTest::newRow("search status 300 is read") << int(Search) << 300 << kSearchHit << search.arg("1 rows|true|0") << 0
                                               << 0 << 1 << "300" << QString() << QStringList();
    QTest::newRow("search not JSON") << int(Search) << 200 << QByteArray("<html>") << search.arg("0 rows|false|-1") << 0
                                     << 0 << 1 << "200" << QString() << QStringList{"1 " + notJson};
    // The second line has a count of 0: the body "busy" is not JSON, but with a failed status it
    // must not be parsed, so no parse error may be logged.
    QTest::newRow("search 500") << int(Search) << 500 << QByteArray("busy") << search.arg("0 rows|false|-1") << 0 << 0
                                << 1 << "500" + serverError << QString()
                                << QStringList{"1 networkerror=", "0 " + notJson};
    QTest::newRow("add outside 302") << int(AddOutside) << 302 << QByteArray() << "signal_addOutsideFriend(u1|false|-1)"
                                     << 0 << 0 << 1 << "302" << QString()
                                     << QStringList{"1 networkerror="};
    // The record stays at "200" without the code, and the refusal shows up just in the signal and
    // in the business error. For the roster requests the record has both res and info.
    QTest::newRow("add outside code 6") << int(AddOutside) << 200 << code(6) << "signal_addOutsideFriend(u1|false|6)"
                                        << 0 << 0 << 1 << "200" << "pelto-friend-20003|{\"code\":6}" << QStringList();
    QTest::newRow("confirm 480") << int(Confirm) << 480 << QByteArray() << "signal_confirmOutsideFriend(r9|1|false|-1)"
                                 << 0 << 0 << 1 << "480" + unknownContent << QString()
                                 << QStringList{"1 networkerror="};
    QTest::newRow("confirm code 12") << int(Confirm) << 200 << QByteArray("{\"code\":12,\"msg\":\"已处理\"}")
                                     << "signal_confirmOutsideFriend(r9|1|false|12)" << 0 << 0 << 1 << "200"
                                     << QString::fromUtf8("pelto-friend-20009|已处理") << QStringList();
    QTest::newRow("delete outside code 1") << int(DeleteOutside) << 200 << code(1)
                                           << "signal_deleteOutsideFriend(u1|false)" << 0 << 0 << 1 << "200"
                                           << "pelto-friend-20004|{\"code\":1}" << QStringList();
    QTest::newRow("delete outside code 7") << int(DeleteOutside) << 200 << code(7)
                                           << "signal_deleteOutsideFriend(u1|false)" << 0 << 0 << 1 << "200" << QString()
                                           << QStringList();
    // The same broken reply gets a parse-error line in the search row above but none here.
    QTest::newRow("outside list not JSON, not logged") << int(OutsideList) << 200 << QByteArray("<html>")
                                                       << "signal_getOutsideFriendList(0 groups|0|false)" << 0 << 0 << 1
                                                       << "200" << QString() << QStringList();
    QTest::newRow("outside list code 10001") << int(OutsideList) << 200 << code(10001)
                                             << "signal_getOutsideFriendList(0 groups|0|false)" << 0 << 0 << 1 << "200"
                                             << "pelto-friend-20005|{\"code\":10001}" << QStringList();
    // The error text after "networkerror=" is present for an abort. The other rows match just the
    // part up to the equals sign.
    QTest::newRow("request status, session's abort") << int(RequestStatus) << kSessionAbort << QByteArray()
                                                     << "signal_getRequestStatus(false|)" << 0 << 0 << 1
                                                     << "0" + cancelled << QString()
                                                     << QStringList{"1 networkerror=Operation canceled"};
    QTest::newRow("label count 480") << int(UserLabel) << 480 << QByteArray() << "signal_getUserLabel(u1|0|false)" << 0
                                     << 0 << 1 << "480" + unknownContent << QString() << QStringList{"1 networkerror="};
}

// Uses one queued answer per row and then compares signal, sign-on calls, sends, records, business
// error and log lines, in that order. A failing check ends the row, so the first message points to
// the earliest difference.
void TestHttpContactFun::table_signalSignOnSendsRecordsErrorsAndLines()
{
    QFETCH(int, op);
    QFETCH(int, answer);
    QFETCH(QByteArray, body);
    QFETCH(QString, result);
    QFETCH(int, refreshes);
    QFETCH(int, overdues);
    QFETCH(int, sends);
    QFETCH(QString, records);
    QFETCH(QString, businessError);
    QFETCH(QStringList, lines);
    if (answer == kSessionAbort) {
        // The session gives up after 200 ms and the reply comes after 700 ms, so the abort wins.
        // The late reply says success; if the abort did not happen, the row would end in another
        // result and fail.
        CHttpSession::setDefaultTimeout(200);
        m_bench.server.enqueue(pathOf(op), RequestTestBench::reply(200, "{\"code\":0}", 700));
    } else {
        m_bench.server.enqueue(pathOf(op), answer == kDropped ? RequestTestBench::dropped()
                                                              : RequestTestBench::reply(answer, body));
    }
    auto *worker = new HttpContactFun;
    AllSignalsSpy spy(worker);
    // How many results had gone out when each business error was filed.
    QList<int> signalsBefore;
    // Replaces the handler for this row but still fills the bench's list, which the checks below
    // read. It refers to spy and signalsBefore, two locals, so it can serve this row alone.
    HttpMonitorHooks::setBusinessErrorHandler([&](const BusinessErrorRecord &error) {
        m_bench.businessErrors << error;
        signalsBefore << spy.total();
    });
    call(worker, op);
    QVERIFY2(spy.waitForOne(), qPrintable(spy.summary()));
    QTRY_VERIFY(spy.released());
    // only() gives the name of the signal that was sent, so the comparison below covers name and
    // arguments together.
    const QByteArray name = spy.only().toLatin1();
    QCOMPARE(QStringLiteral("%1(%2)").arg(spy.only(), argsText(spy.spy(name.constData()).first())), result);

    m_bench.log()->sync();
    QCOMPARE(m_bench.log()->count(0, QStringLiteral("CPassportLoginServer::ManualRefreshAuthID return direct.")),
             refreshes);
    QCOMPARE(m_bench.log()->count(0, QStringLiteral("CPassportLoginServer::UserOverdue return direct.")), overdues);
    // Qt sends a request once more by itself when a kept-alive connection closes unanswered.
    const int sent = m_bench.requestsTo(pathOf(op)).size();
    if (answer == kDropped)
        QVERIFY2(sent >= sends && sent <= 2 * sends, qPrintable(QString::number(sent)));
    else
        QCOMPARE(sent, sends);
    // The records are compared exactly even for a dropped connection. A repeat made inside Qt
    // belongs to the same reply: it adds a request at the server but no record.
    QCOMPARE(recordsText(m_bench.exchanges), records);
    for (const HttpExchangeRecord &exchange : m_bench.exchanges)
        QCOMPARE(exchange.url, m_bench.server.baseUrl().toString() + pathOf(op));

    if (businessError.isEmpty()) {
        QCOMPARE(m_bench.businessErrors.size(), 0);
    } else {
        QCOMPARE(m_bench.businessErrors.size(), 1);
        const BusinessErrorRecord &error = m_bench.businessErrors.first();
        QCOMPARE(error.serverErrorCode + QLatin1Char('|') + error.message, businessError);
        QCOMPARE(error.module, QStringLiteral("friend"));
        QCOMPARE(error.activity, QStringLiteral("Personalfriend"));
        QCOMPARE(error.interfaceUrl, m_bench.server.baseUrl().toString() + pathOf(op));
        // The list holds the number of signals sent at the moment of filing. {1} means that the
        // result was out first; {0} would mean that the error came before it.
        QCOMPARE(signalsBefore, QList<int>{1});
    }
    const QString mismatch = linesMismatch(m_bench.log(), lines);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// Follows the bodies of the repeated group-list request. The first send carries the caller's
// version 5; after a failure the worker falls back to version 0 and stays there for the three
// repeats.
void TestHttpContactFun::groupList_failedStatusResentWithVersionZero()
{
    m_bench.server.enqueue(pathOf(GetGroupList), RequestTestBench::reply(500, "busy"));
    auto *worker = new HttpContactFun;
    AllSignalsSpy spy(worker);
    worker->getGroupList(5);
    QVERIFY2(spy.waitForOne(), qPrintable(spy.summary()));
    QCOMPARE(argsText(spy.spy("signal_getGroupFail").first()), QStringLiteral("500"));
    QTRY_VERIFY(spy.released());
    const QList<LoopbackRequest> seen = m_bench.server.requests();
    QCOMPARE(seen.size(), 4);
    QCOMPARE(seen.at(0).body, QByteArray("version=5"));
    for (int i = 1; i < 4; ++i)
        QCOMPARE(seen.at(i).body, QByteArray("version=0"));
    QVERIFY(m_bench.log()->waitFor(5, QStringLiteral("getGroupList() http faild,statusCode=500")));
}

// A first attempt that the worker's own timer ends, then failed statuses:
// four attempts in all, the last status ending the request.
void TestHttpContactFun::groupList_timeoutsAndStatusesShareOneCount()
{
    // The order of the two queued answers matters. The slow one goes to the first attempt, and the
    // 500 after it serves all that follow, which gives one time-out and three statuses.
    CHttpSession::setDefaultTimeout(500);
    answerAfterOwnTimeout(m_bench.server, pathOf(GetGroupList));
    m_bench.server.enqueue(pathOf(GetGroupList), RequestTestBench::reply(500, "busy"));
    auto *worker = new HttpContactFun;
    AllSignalsSpy spy(worker);
    worker->getGroupList(5);
    QTRY_COMPARE_WITH_TIMEOUT(spy.total(), 1, 5000);
    QCOMPARE(argsText(spy.spy("signal_getGroupFail").first()), QStringLiteral("500"));
    QTRY_VERIFY(spy.released());
    // One shared counter allows 1 + 3 attempts here. With separate counters for time-outs and
    // statuses there would be more than four.
    QCOMPARE(m_bench.requestsTo(pathOf(GetGroupList)).size(), 4);
    // The time-out leaves a record with status 0 and code 103, and the three answered attempts
    // leave plain 500 records in the order of sending.
    QCOMPARE(recordsText(m_bench.exchanges),
             QString::fromUtf8("0 code=103 info=Http请求超时!; ")
                 + times(3, "500" + net(QNetworkReply::InternalServerError)));
    const QString mismatch = linesMismatch(
        m_bench.log(), {"1 HttpContactFun::slot_timeout(),m_count=1m_funType=0", "3 getGroupList() http faild,statusCode=500"});
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// funType is fixed per request because it is printed in the time-out line, so renumbering the
// types would change the log. attempts is 4 for a request that is sent again, the first send plus
// three, and 1 for one that is not.
void TestHttpContactFun::ownTimeout_resendCountsRecordsAndLines_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("funType");
    QTest::addColumn<int>("attempts");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<QString>("args");
    QTest::newRow("group list, a read") << int(GetGroupList) << 0 << 4 << QByteArray("signal_getGroupFail") << "0";
    QTest::newRow("delete friend, re-sent") << int(DeleteFriend) << 6 << 4 << QByteArray("signal_delFriendFail") << "u1|0";
    // The four requests are counted on the friend path, so a repeat that went to the roster path
    // instead would leave the count too low.
    QTest::newRow("move outside friend, re-sent to the friend endpoint")
        << int(MoveOutsideFriend) << 7 << 4 << QByteArray("signal_friendMoved") << "false|u1|||false|0";
    QTest::newRow("delete group, re-sent") << int(DeleteRosterGroup) << 4 << 4 << QByteArray("signal_groupDeleted") << "false||true|0";
    QTest::newRow("change remark, re-sent") << int(ChangeRemark) << 8 << 4 << QByteArray("signal_changeRemarkNameFail") << "f1|Bob|0";
    // A request that timed out may still have reached the server, so sending a create again could
    // make a second group. Such writes end after their first time-out.
    QTest::newRow("create group, a write: once") << int(CreateFriendGroup) << 2 << 1 << QByteArray("signal_groupCreated") << "false|||false|0";
    QTest::newRow("rename group: once") << int(RenameRosterGroup) << 3 << 1 << QByteArray("signal_groupNameChanged") << "false|||true|0";
    QTest::newRow("add friend, a write: once") << int(AddFriend) << 5 << 1 << QByteArray("signal_addFriendFail") << "u1|R&D||G|0";
    QTest::newRow("batch add, a write: once") << int(BatchAddWithGroup) << 9 << 1 << QByteArray("signal_batchAddFriendFail") << "a,b|g|G|0";
    QTest::newRow("outside list: once") << int(OutsideList) << 13 << 1 << QByteArray("signal_getOutsideFriendList") << "0 groups|0|false";
    QTest::newRow("add outside friend: once") << int(AddOutside) << 11 << 1 << QByteArray("signal_addOutsideFriend") << "u1|false|-1";
    QTest::newRow("request status: once") << int(RequestStatus) << 1 << 1 << QByteArray("signal_getRequestStatus") << "false|";
}

// The worker's own timer, when it fires before the session gives up: each
// time-out is logged with the count and the type and recorded as "103", the
// reads and the changes the server takes twice are sent again three times.
void TestHttpContactFun::ownTimeout_resendCountsRecordsAndLines()
{
    QFETCH(int, op);
    QFETCH(int, funType);
    QFETCH(int, attempts);
    QFETCH(QByteArray, signal);
    QFETCH(QString, args);
    CHttpSession::setDefaultTimeout(500);
    answerAfterOwnTimeout(m_bench.server, pathOf(op));
    auto *worker = new HttpContactFun;
    AllSignalsSpy spy(worker);
    call(worker, op);
    // Read directly after the call, while the worker surely exists; once the event loop runs it
    // may delete itself.
    QCOMPARE(worker->funType(), funType);
    // Up to four time-outs pass before the signal comes, so the wait is set by hand to five
    // seconds.
    QTRY_COMPARE_WITH_TIMEOUT(spy.total(), 1, 5000);
    QCOMPARE(argsText(spy.spy(signal.constData()).first()), args);
    QTRY_VERIFY(spy.released());
    // Leaves time for answers that are still on their way. They must not bring a second signal
    // after the request has ended.
    QTest::qWait(200);
    QCOMPARE(spy.total(), 1);
    const QList<LoopbackRequest> seen = m_bench.requestsTo(pathOf(op));
    QCOMPARE(seen.size(), attempts);
    for (int i = 0; i < seen.size(); ++i) {
        // Just the group list changes between attempts, from version 5 to version 0. The other
        // requests must repeat their first body byte for byte.
        if (op == GetGroupList)
            QCOMPARE(seen.at(i).body, QByteArray(i == 0 ? "version=5" : "version=0"));
        else
            QCOMPARE(seen.at(i).body, seen.first().body);
    }
    QCOMPARE(recordsText(m_bench.exchanges), times(attempts, QString::fromUtf8("0 code=103 info=Http请求超时!")));
    QStringList lines;
    // The count in the line starts at 1 and grows with each time-out: four attempts expect
    // m_count=1 to m_count=4 once each, and the last of them ends the request.
    for (int count = 1; count <= attempts; ++count)
        lines << QStringLiteral("1 HttpContactFun::slot_timeout(),m_count=%1m_funType=%2").arg(count).arg(funType);
    const QString mismatch = linesMismatch(m_bench.log(), lines);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// Follows one search row from the reply through the signal, where the tables compare just the
// number of rows.
void TestHttpContactFun::search_rowFields()
{
    m_bench.server.enqueue(pathOf(Search), RequestTestBench::reply(200, kSearchHit));
    auto *worker = new HttpContactFun;
    AllSignalsSpy spy(worker);
    worker->searchOutsideFriend(QStringLiteral("Kim"));
    QVERIFY2(spy.waitForOne(), qPrintable(spy.summary()));
    const auto rows = spy.spy("signal_searchOutsideFriend").first().at(0).value<QList<ContactSearchData>>();
    QCOMPARE(rows.size(), 1);
    const ContactSearchData &row = rows.first();
    QCOMPARE(row.userId, QStringLiteral("u7"));
    QCOMPARE(row.nickName, QStringLiteral("Kim"));
    // The empty photo name is replaced by the default head image, in the name as well as in the
    // path.
    QCOMPARE(row.photoName, QString::fromLatin1(RecordImagePaths::kDefaultHead));
    QCOMPARE(row.headImagePath, QString::fromLatin1(RecordImagePaths::kDefaultHead));
    QCOMPARE(row.companyName, QStringLiteral("Co"));
    QVERIFY(row.hasSendAddRequest);
    QCOMPARE(row.authType, 2);
    QCOMPARE(row.companyCode, QStringLiteral("C9"));
    QVERIFY(row.open);
}

// "inner" selects the keys: true reads rosterGroups, rosterItems and itemCount, false reads
// friendGroups, friendItems and friendCount. "groups" writes each group as id:name:count:[name/id
// of its members], followed by v and the version.
void TestHttpContactFun::readGroupList_shapes_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("inner");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("groups");
    // The first group gives g1:A:2:[Ann/u1], with the server's count of 2 although one member is
    // listed. The second has neither name nor members and gives g2::7:[].
    QTest::newRow("roster, second group without items")
        << QByteArray("{\"version\":8,\"rosterGroups\":[{\"groupId\":\"g1\",\"groupName\":\"A\",\"itemCount\":2,"
                      "\"rosterItems\":[{\"nickName\":\"Ann\",\"userId\":\"u1\"}]},{\"groupId\":\"g2\",\"itemCount\":7}]}")
        << true << true << "g1:A:2:[Ann/u1] g2::7:[] v8";
    // Missing data is a valid, empty list with version 0, not a failure.
    QTest::newRow("no data") << QByteArray("null") << true << true << "v0";
    // Numeric ids are accepted and turned into text: 12 becomes "12" and 5 becomes "5". The
    // missing name and count come out as an empty text and 0.
    QTest::newRow("numbers as ids") << QByteArray("{\"rosterGroups\":[{\"groupId\":12,\"rosterItems\":[{\"userId\":5}]}]}")
                                    << true << true << "12::0:[/5] v0";
    QTest::newRow("outside keys are not the roster's") << QByteArray("{\"friendGroups\":[{\"groupId\":\"f\"}]}") << true << true << "v0";
    QTest::newRow("outside friends") << QByteArray("{\"version\":2,\"friendGroups\":[{\"groupId\":\"f\",\"friendCount\":1,"
                                                   "\"friendItems\":[{\"nickName\":\"x\",\"userId\":\"9\"}]}]}")
                                     << false << true << "f::1:[x/9] v2";
    // From here on one part has the wrong type, and the whole read must fail. A half-read list
    // would look to the caller like groups or members that had been removed.
    QTest::newRow("data an array") << QByteArray("[1]") << true << false << QString();
    QTest::newRow("groups an object") << QByteArray("{\"rosterGroups\":{}}") << true << false << QString();
    QTest::newRow("group a number") << QByteArray("{\"rosterGroups\":[3]}") << true << false << QString();
    QTest::newRow("group id an object") << QByteArray("{\"rosterGroups\":[{\"groupId\":{}}]}") << true << false << QString();
    QTest::newRow("item count as text") << QByteArray("{\"rosterGroups\":[{\"itemCount\":\"2\"}]}") << true << false << QString();
    QTest::newRow("items an object") << QByteArray("{\"rosterGroups\":[{\"rosterItems\":{}}]}") << true << false << QString();
    QTest::newRow("item user id an array") << QByteArray("{\"rosterGroups\":[{\"rosterItems\":[{\"userId\":[]}]}]}") << true << false << QString();
    QTest::newRow("version as text") << QByteArray("{\"version\":\"8\"}") << true << false << QString();
    // 4294967296 is 2 to the power of 32, one more than an unsigned 32-bit number can hold, so it
    // must be refused and not wrapped round to 0.
    QTest::newRow("version too large") << QByteArray("{\"version\":4294967296}") << true << false << QString();
}

// Calls the reader directly, without server or worker, and writes the result back as text so that
// a row can state it in one string.
void TestHttpContactFun::readGroupList_shapes()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, inner);
    QFETCH(bool, read);
    QFETCH(QString, groups);
    GroupInfoList list;
    int version = 0;
    QCOMPARE(HttpContactFun::readGroupList(parsed(data.constData()), inner, list, version), read);
    // After a failed read the contents of list and version are not checked, so callers should not
    // use them.
    if (!read)
        return;
    QStringList parts;
    for (const CRosterInfoData &group : list) {
        QStringList items;
        for (const GroupData &item : group.rosterItems)
            items << item.name + QLatin1Char('/') + item.id;
        parts << QStringLiteral("%1:%2:%3:[%4]").arg(group.groupId, group.groupName).arg(group.itemCount).arg(items.join(','));
    }
    parts << QStringLiteral("v%1").arg(version);
    QCOMPARE(parts.join(QLatin1Char(' ')), groups);
}

// Reads the friend list, whose first group claims 5 members and lists 3. Both numbers must survive
// side by side; the second group has no members at all and is still kept.
void TestHttpContactFun::readGroupList_keepsServerCount()
{
    GroupInfoList list;
    int version = 0;
    Json::Value root = parsed(kFriends.constData());
    QVERIFY(HttpContactFun::readGroupList(SafeJson::member(root, "data"), false, list, version));
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.first().itemCount, 5);
    QCOMPARE(list.first().rosterItems.size(), 3);
    QCOMPARE(list.at(1).rosterItems.size(), 0);
    QCOMPARE(version, 4);
}

// Covers the map reader by itself: no data is a success with nothing in it, a repeated id keeps
// its last status, and a wrong type anywhere is a failure.
void TestHttpContactFun::readRequestStatuses_shapes()
{
    QMap<QString, int> map;
    QVERIFY(HttpContactFun::readRequestStatuses(parsed("null"), map));
    QVERIFY(map.isEmpty());
    QVERIFY(HttpContactFun::readRequestStatuses(parsed("[{\"requestId\":\"a\",\"status\":1},{\"requestId\":\"a\",\"status\":2}]"), map));
    QCOMPARE(map.value("a"), 2);
    QCOMPARE(map.size(), 1);
    // The cases are an object in place of the list, a number as entry, an object as id, a status
    // as text and a bare string. Each starts with a fresh map, and the text itself is the failure
    // message.
    for (const char *bad : {"{}", "[5]", "[{\"requestId\":{}}]", "[{\"requestId\":\"a\",\"status\":\"1\"}]", "\"a\""}) {
        QMap<QString, int> other;
        QVERIFY2(!HttpContactFun::readRequestStatuses(parsed(bad), other), bad);
    }
}

// Both good reads use the same list. The first, with null, adds nothing, so the size of 1 after
// the second comes from its single row.
void TestHttpContactFun::readSearchRows_shapes()
{
    QList<ContactSearchData> rows;
    QVERIFY(HttpContactFun::readSearchRows(parsed("null"), rows));
    // Shows which conversions are allowed: a number as user id becomes "1", and true as authType
    // becomes 1. The same authType as text is refused below.
    QVERIFY(HttpContactFun::readSearchRows(parsed("[{\"userId\":1,\"photoName\":\"p.png\",\"authType\":true}]"), rows));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().userId, QStringLiteral("1"));
    QCOMPARE(rows.first().photoName, QStringLiteral("p.png"));
    // The folder in front of the name depends on the set-up, so just the end of the path is
    // compared.
    QVERIFY(rows.first().headImagePath.endsWith(QStringLiteral("p.png")));
    QCOMPARE(rows.first().authType, 1);
    // Besides a wrong outer shape, a name that is a list, a flag that is text or an object, and a
    // number given as text each refuse the whole reply.
    for (const char *bad : {"{}", "[1]", "[{\"nickName\":[]}]", "[{\"open\":\"yes\"}]", "[{\"authType\":\"2\"}]",
                            "[{\"hasSendAddRequest\":{}}]"}) {
        QList<ContactSearchData> other;
        QVERIFY2(!HttpContactFun::readSearchRows(parsed(bad), other), bad);
    }
}

// The separator stands between kept ids, so an empty id at the start leaves no underscore in
// front: {"", "a"} gives "a".
void TestHttpContactFun::joinBatchIds_skipsEmpty()
{
    QCOMPARE(HttpContactFun::joinBatchIds({"a", "", "b"}), QStringLiteral("a_b"));
    QCOMPARE(HttpContactFun::joinBatchIds({"", "a"}), QStringLiteral("a"));
    QCOMPARE(HttpContactFun::joinBatchIds({}), QString());
    // A list of empty ids joins to the same empty text as an empty list. batchAddFriend() treats
    // the two differently, so it cannot decide from the joined text alone.
    QCOMPARE(HttpContactFun::joinBatchIds({"", ""}), QString());
}

// The moc include after this line has to stay below the class: the test class is declared in a
// .cpp file, and the generated code needs its full definition.
FRIENDMGR_TEST_MAIN(TestHttpContactFun)
#include "tst_httpcontactfun.moc"
