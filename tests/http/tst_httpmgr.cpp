// HttpMgr against the loopback server: the singleton, the request each façade
// method makes through a worker it parents, that the façade's signal carries
// the worker's result with the same values, and the medal-image downloads.

#include <QAssociativeIterable>
#include <QPointer>
#include <QSequentialIterable>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <functional>

#include "env/AllUrlSettings.h"
#include "env/LogLine.h"
#include "http/HttpMgr.h"
#include "http/HttpShareFile.h"
#include "http/core/CHttpFunNew.h"
#include "http/core/HttpRequestFrame.h"
#include "loopback/LoopbackHttpServer.h"
#include "plugin/FriendMgrPlugin.h"
#include "tests/http/RequestTestBench.h"
#include "tests/support/LogCapture.h"

namespace {

using Call = std::function<void(HttpMgr *)>;

// The feed rows share this record, and its values reappear in their expected bodies: 15 as count,
// 2 as page, L4 as lastId, st9 as statusId. Changing one here means changing those rows. Fields
// left unset go out empty, as in "statusUid=".
DynamicRequestData feedRequest()
{
    DynamicRequestData request;
    request.strStatusId = QStringLiteral("st9");
    request.strCount = QStringLiteral("15");
    request.strPage = QStringLiteral("2");
    request.strLastId = QStringLiteral("L4");
    return request;
}

// Only the id is set, because that is the part describe() prints: "m1" comes back as
// "MessageData(m1)".
MessageData message(const QString &id)
{
    MessageData data;
    data.messageId = id;
    return data;
}

// The façade methods the table calls, by row name.
const QHash<QString, Call> &calls()
{
    // The keys are data tags of methods_data(): methods() looks its call up by the current tag and
    // fails if there is none, so a new row needs an entry here under the same spelling. A method
    // can appear under two keys when two rows call it, as with "getLatestTopic 0" and
    // "uploadShareFile failed". feedAuthorityError_relayedOnlyWhereListed() reads the table too.
    static const QHash<QString, Call> table = {
        {"getGroupList", [](HttpMgr *m) { m->getGroupList(7); }},
        {"createGroup", [](HttpMgr *m) { m->createGroup("Team", false); }},
        {"changeGroupName", [](HttpMgr *m) { m->changeGroupName("g1", "New", true); }},
        {"deleteGroup", [](HttpMgr *m) { m->deleteGroup("g2", false); }},
        {"addFriend", [](HttpMgr *m) { m->addFriend("u1", "Bob", "g1", "Friends"); }},
        {"batchAddFriend", [](HttpMgr *m) { m->batchAddFriend({"u1", "u2"}, "g3", "Work"); }},
        {"deleteFriend", [](HttpMgr *m) { m->deleteFriend("u5"); }},
        {"moveFriend", [](HttpMgr *m) { m->moveFriend("u1", "g1", "g2", true); }},
        {"changeRemark", [](HttpMgr *m) { m->changeRemark("f1", "Ann", "u9"); }},
        {"searchOutsideFriend", [](HttpMgr *m) { m->searchOutsideFriend("zhang"); }},
        {"addOutsideFriend", [](HttpMgr *m) { m->addOutsideFriend("u1", "hi", "g1", "Nick"); }},
        {"confirmOutsideFriend", [](HttpMgr *m) { m->confirmOutsideFriend("r9", 1, "g1", "Nick"); }},
        {"deleteOutsideFriend", [](HttpMgr *m) { m->deleteOutsideFriend("u3"); }},
        {"getOutsideFriendList", [](HttpMgr *m) { m->getOutsideFriendList(3); }},
        {"getRequestStatus", [](HttpMgr *m) { m->getRequestStatus({"a", "b"}); }},
        {"getUserLabel", [](HttpMgr *m) { m->getUserLabel("u4"); }},
        {"getVcard", [](HttpMgr *m) { m->getVcard("u6", 12); }},
        {"updateVcard", [](HttpMgr *m) { m->updateVcard("{\"nickname\":\"N\"}"); }},
        {"getEmails", [](HttpMgr *m) { m->getEmails("u1,u2", false); }},
        {"addUserLabels", [](HttpMgr *m) { m->addUserLabels("1", "kind", "u7", "u7@im"); }},
        {"confirmLabel", [](HttpMgr *m) { m->confirmLabel("l1", "u2"); }},
        {"deleteLabel", [](HttpMgr *m) { m->deleteLabel("l2", "u3"); }},
        {"searchOrg", [](HttpMgr *m) { m->searchOrg("o1", "C9"); }},
        {"locateOrg", [](HttpMgr *m) { m->locateOrg("u1@im", false); }},
        {"fuzzySearch", [](HttpMgr *m) { m->fuzzySearch("li", 1, 2, 30); }},
        {"publishDynamic", [](HttpMgr *m) { m->publishDynamic(feedRequest(), 41); }},
        {"updateDynamic", [](HttpMgr *m) {
             // This call needs two fields the shared record leaves out. The ids in strStatusIds
             // form the request body, while strParam23 is not sent and is expected back in the
             // signal as "req-4".
             DynamicRequestData request = feedRequest();
             request.strStatusIds = "st1,st2";
             request.strParam23 = "req-4";
             m->updateDynamic(request, 60);
         }},
        {"searchTopic", [](HttpMgr *m) { m->searchTopic(feedRequest(), "trip", 61); }},
        {"setForumEssense", [](HttpMgr *m) { m->setForumEssense("st4", 1); }},
        {"setForumTop", [](HttpMgr *m) { m->setForumTop("st5", 1, "tp2", 72); }},
        {"deleteDynamic", [](HttpMgr *m) { m->deleteDynamic(feedRequest(), 42); }},
        {"getDynamic", [](HttpMgr *m) { m->getDynamic(feedRequest(), 43); }},
        {"getDynamicById", [](HttpMgr *m) { m->getDynamicById(feedRequest(), 44); }},
        {"commentDynamic", [](HttpMgr *m) { m->commentDynamic(feedRequest(), 45); }},
        {"deleteComment", [](HttpMgr *m) { m->deleteComment(feedRequest(), 46); }},
        {"getCommentContent", [](HttpMgr *m) { m->getCommentContent(feedRequest(), 47); }},
        {"praiseDynamic", [](HttpMgr *m) { m->praiseDynamic(feedRequest(), 48); }},
        {"cancelPraise", [](HttpMgr *m) { m->cancelPraise(feedRequest(), 49); }},
        {"getNoticeCount", [](HttpMgr *m) { m->getNoticeCount(50); }},
        {"clearNotice", [](HttpMgr *m) { m->clearNotice(feedRequest(), 51); }},
        {"getNoticeContent", [](HttpMgr *m) { m->getNoticeContent(feedRequest(), 52); }},
        {"getHomeTimeline", [](HttpMgr *m) { m->getHomeTimeline(feedRequest(), true, 53); }},
        {"getSquareList", [](HttpMgr *m) { m->getSquareList(feedRequest(), false, 54); }},
        {"getHotStatus", [](HttpMgr *m) { m->getHotStatus(feedRequest(), 55); }},
        {"getHotTopics", [](HttpMgr *m) { m->getHotTopics(feedRequest(), 56); }},
        {"getLatestStatusId", [](HttpMgr *m) { m->getLatestStatusId(true, 57); }},
        {"getLatestTopic", [](HttpMgr *m) { m->getLatestTopic(5); }},
        {"getLatestTopic 0", [](HttpMgr *m) { m->getLatestTopic(0); }},
        {"getTopicClassifyList", [](HttpMgr *m) { m->getTopicClassifyList(true, 58); }},
        {"getTopicListById", [](HttpMgr *m) { m->getTopicListById(feedRequest(), "c7", 59); }},
        {"getForumEssenseStatus", [](HttpMgr *m) { m->getForumEssenseStatus(feedRequest()); }},
        {"addForumBlackList", [](HttpMgr *m) { m->addForumBlackList("st3", 24); }},
        {"queryForumAdmin", [](HttpMgr *m) { m->queryForumAdmin(); }},
        {"uploadShareFile", [](HttpMgr *m) { m->uploadShareFile("x", "y", "D-9", "a.txt", "room1@muc.test", "1024"); }},
        {"uploadShareFile failed",
         [](HttpMgr *m) { m->uploadShareFile("x", "y", "D-9", "a.txt", "room1@muc.test", "1024"); }},
        {"getMucPageFileInfos", [](HttpMgr *m) { m->getMucPageFileInfos("x", "y", "room1@muc.test", "0", "20"); }},
        {"searchFileInfos", [](HttpMgr *m) { m->searchFileInfos("x", "y", "room1@muc.test", "1", "20", "plan"); }},
        {"deleteShareFile", [](HttpMgr *m) { m->deleteShareFile("x", "y", "room1@muc.test", "F-7"); }},
        {"getServerMessage", [](HttpMgr *m) { m->getServerMessage("s1", {SeqRange(5, 9)}, "chat"); }},
        {"deleteMessageBySequence", [](HttpMgr *m) { m->deleteMessageBySequence("s1", "3", "8"); }},
        {"deleteMessageBySequenceList", [](HttpMgr *m) { m->deleteMessageBySequenceList("s1", {"1", "4"}); }},
        {"deleteMessageByTime", [](HttpMgr *m) { m->deleteMessageByTime("s@1", "100", "200"); }},
        {"getNotReceiptMessageSendResult", [](HttpMgr *m) { m->getNotReceiptMessageSendResult(message("m1")); }},
        {"getNotReceiptMsgListSendResult", [](HttpMgr *m) { m->getNotReceiptMsgListSendResult("s2", {"a", "b"}); }},
        {"getFavoriteList", [](HttpMgr *m) { m->getFavoriteList(3, 25, "plan"); }},
        {"deleteFavorite", [](HttpMgr *m) { m->deleteFavorite(9007199254740993LL); }},
        {"getAuthRequestStatus", [](HttpMgr *m) { m->getAuthRequestStatus({"r1", "r2"}, "kept"); }},
        {"confirmApply", [](HttpMgr *m) { m->confirmApply("r1", "q2", "t3", "1"); }},
        {"getCloudEmotionList", [](HttpMgr *m) { m->getCloudEmotionList("6"); }},
        {"addCloudEmotion", [](HttpMgr *m) { m->addCloudEmotion({}); }},
        {"deleteCloudEmotion", [](HttpMgr *m) { m->deleteCloudEmotion({"e1"}); }},
        {"moveCloudEmotion", [](HttpMgr *m) { m->moveCloudEmotion({"e2", "e1"}); }},
        {"getCloudPromotionEmotionList", [](HttpMgr *m) { m->getCloudPromotionEmotionList("8"); }},
        {"getCloudPromotionEnable", [](HttpMgr *m) { m->getCloudPromotionEnable(); }},
        {"operateConcernPeople", [](HttpMgr *m) { m->operateConcernPeople({"u1", "u2"}, 1); }},
        {"queryConcernPeopleList", [](HttpMgr *m) { m->queryConcernPeopleList("v3"); }},
        {"queryConcernMessageList", [](HttpMgr *m) { m->queryConcernMessageList(1700000000000LL, 20); }},
        {"deleteConcernMsg", [](HttpMgr *m) { m->deleteConcernMsg(2, "ss1"); }},
        {"queryConcernTopSessions", [](HttpMgr *m) { m->queryConcernTopSessions(); }},
        {"sendConcernMessageList", [](HttpMgr *m) { m->sendConcernMessageList("ss1,ss2"); }},
        {"queryAtMeMessageList", [](HttpMgr *m) { m->queryAtMeMessageList(1600000000000LL, 10); }},
        {"deleteAtMeMessage", [](HttpMgr *m) { m->deleteAtMeMessage(1, "as1"); }},
        {"sendAtMeMessageList", [](HttpMgr *m) { m->sendAtMeMessageList("as1"); }},
        {"getConfigShowMedals", [](HttpMgr *m) { m->getConfigShowMedals("u8"); }},
        {"getAllMedalsByPage", [](HttpMgr *m) { m->getAllMedalsByPage("u8", 2, 25); }},
    };
    return table;
}

// One argument as text: plain values as they are, lists and maps with their
// items (records by their count), other records by type name.
QString describe(const QVariant &value)
{
    // Plain types are settled by their built-in ids. The id of a custom type is only known at run
    // time, so those types are compared with if statements further down.
    switch (value.userType()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::QString:
        return value.toString();
    // A string list would also convert to QVariantList and be reduced to a count at the end of
    // this function. Taking it here keeps the items visible: u1 and u2 give "[u1,u2]", an empty
    // list gives "[]".
    case QMetaType::QStringList:
        return QLatin1Char('[') + value.toStringList().join(QLatin1Char(',')) + QLatin1Char(']');
    default:
        break;
    }
    // Two records show one identifying field, so a row can tell that the right record came back
    // and not just one of the right type.
    if (value.userType() == qMetaTypeId<MessageData>())
        return QStringLiteral("MessageData(%1)").arg(value.value<MessageData>().messageId);
    if (value.userType() == qMetaTypeId<LabelData>())
        return QStringLiteral("LabelData(%1)").arg(value.value<LabelData>().strLabel5);
    if (value.canConvert<QVariantMap>()) {
        QStringList items;
        QAssociativeIterable map = value.value<QAssociativeIterable>();
        for (auto it = map.begin(); it != map.end(); ++it)
            items << it.key().toString() + QLatin1Char('=') + describe(it.value());
        return QLatin1Char('{') + items.join(QLatin1Char(',')) + QLatin1Char('}');
    }
    // Lists of records are reduced to their length: one user found gives "1 items", an empty list
    // "0 items". A row therefore checks how many entries were parsed, not what is in them.
    if (value.canConvert<QVariantList>()) {
        int count = 0;
        for (const QVariant &item : value.value<QSequentialIterable>()) {
            Q_UNUSED(item)
            ++count;
        }
        return QStringLiteral("%1 items").arg(count);
    }
    // Whatever is left compares by type name alone, for example "DynamicResponseData". Two records
    // of one type with different contents give the same text, so a row that ends here proves
    // nothing about the contents.
    return QString::fromLatin1(value.typeName());
}

// Empty arguments keep their place between the bars, as in "true||st9|47||0 items". A signal
// without arguments and a signal with one empty string both give an empty text.
QString describe(const QList<QVariant> &arguments)
{
    QStringList parts;
    for (const QVariant &argument : arguments)
        parts << describe(argument);
    return parts.join(QLatin1Char('|'));
}

} // namespace

// The tests share one pattern. The façade creates a worker as its direct child for a call, the
// loopback server answers it, and the worker deletes itself when done, so an empty workers() list
// or a null QPointer means the call has ended. The façade is a singleton that lives across tests,
// so cleanup() waits for the workers and then releases it, and init() points the share-file
// addresses at the server again. Both run around every test and every data row.
class TestHttpMgr : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void instance_isOneObjectWithoutParent();
    void instance_firstAskedOffTheGuiThreadLivesOnIt();
    void methods_data();
    void methods();
    void twoCalls_twoWorkersAndTwoResults();
    void feedAuthorityError_relayedOnlyWhereListed_data();
    void feedAuthorityError_relayedOnlyWhereListed();
    void avatar_namesOnTheWire_data();
    void avatar_namesOnTheWire();
    void avatar_savePath_data();
    void avatar_savePath();
    void medal_fetchedOncePendingOrDone();
    void medal_failureWithoutObjectIdAllowsAgain();
    void otherImages_neverDeduplicated();
    void finishedSlot_onlyMedalFailuresLogAndUnblock_data();
    void finishedSlot_onlyMedalFailuresLogAndUnblock();
    void release_dropsWorkersWhoseReplyComesLater();
    void pluginUnload_releasesTheFacade();

private:
    static QList<HttpRequestFrame *> workers();
    QList<LoopbackRequest> downloadRequests() const;
    QString savePath(const QString &name) const;

    // Target of the image downloads, deleted with the test object. The tests share the folder, so
    // they use different file names.
    QTemporaryDir m_folder;

    // Must stay declared before m_server: members are initialised in declaration order, and the
    // reference below is bound to the bench's server.
    RequestTestBench m_bench;
    LoopbackHttpServer &m_server = m_bench.server;
};

void TestHttpMgr::initTestCase()
{
    // QSignalSpy can only record arguments whose types are registered under the name used in the
    // signal's signature. For the map of bools that is the normalised spelling without a space,
    // "QMap<QString,bool>".
    qRegisterMetaType<ShareFileMap>("ShareFileMap");
    qRegisterMetaType<QMap<QString, bool>>("QMap<QString,bool>");
    // The medal endpoints speak https.
    QVERIFY(m_bench.start(true));
}

void TestHttpMgr::cleanupTestCase()
{
    // init() writes addresses with the loopback server's port into the application's own settings.
    // They are removed again so that no later reader finds an address where nobody listens.
    QSettings *settings = AllUrlSettings::instance()->settings();
    for (const char *group : {"sharefiledown", "sharefileup", "sharefiledele"})
        settings->remove(QLatin1String(group));
    // Writes the removal out now instead of leaving it to a later pass of the event loop.
    settings->sync();
}

void TestHttpMgr::init()
{
    // The share-file requests take their address from these three entries, not from the catalogue
    // of "/center" paths. The paths appended here are the ones the "/groupshare" rows of
    // methods_data() expect.
    QSettings *settings = AllUrlSettings::instance()->settings();
    const QString base = m_server.baseUrl().toString();
    settings->setValue("sharefiledown/theurl", base + "/groupshare/getFileList.do");
    settings->setValue("sharefileup/theurl", base + "/groupshare/share.do");
    settings->setValue("sharefiledele/theurl", base + "/groupshare/deleteFile.do");
    m_bench.reset();
}

void TestHttpMgr::cleanup()
{
    // Comes before the release because releasing deletes the workers along with the façade, which
    // would hide a worker that never finished. A timeout fails the test and leaves cleanup() here,
    // so the steps below are then skipped.
    QTRY_VERIFY(workers().isEmpty());
    // Each test starts with a façade that has seen no medal.
    HttpMgr::releaseInstance();
    m_server.clearReplies();
    m_bench.finish();
}

// Restricted to direct children, so that one call counts as one worker even if a worker owned
// further frames. Asking creates the façade if there is none. The pointers are only good until the
// event loop runs again, because workers delete themselves; tests that wait keep a QPointer.
QList<HttpRequestFrame *> TestHttpMgr::workers()
{
    return HttpMgr::instance()->findChildren<HttpRequestFrame *>(QString(), Qt::FindDirectChildrenOnly);
}

void TestHttpMgr::instance_isOneObjectWithoutParent()
{
    HttpMgr *first = HttpMgr::instance();
    QVERIFY(first);
    QCOMPARE(HttpMgr::instance(), first);
    // A parent would delete the façade together with itself. Its life is meant to end through
    // releaseInstance().
    QCOMPARE(first->parent(), nullptr);
    QCOMPARE(first->thread(), qApp->thread());
}

void TestHttpMgr::instance_firstAskedOffTheGuiThreadLivesOnIt()
{
    // Earlier code may already have created the façade on this thread. Without the release the
    // thread below would just be handed that object and the test would prove nothing.
    HttpMgr::releaseInstance();
    HttpMgr *seen = nullptr;
    // The lambda writes to a local variable by reference. That is sound because the test reads it
    // only after wait() has reported the thread as finished.
    QThread *other = QThread::create([&seen] { seen = HttpMgr::instance(); });
    other->start();
    // This thread is blocked while the other one creates the façade. An instance() that needed the
    // GUI thread's event loop to turn before returning would run into the 5 second limit.
    QVERIFY(other->wait(5000));
    delete other;
    QVERIFY(seen);
    // The creating thread has ended by now. Had the façade kept that thread as its own, events for
    // it would no longer be delivered.
    QCOMPARE(seen->thread(), qApp->thread());
    QCOMPARE(HttpMgr::instance(), seen);

    // A request from another thread is refused, not sent from there.
    QThread *caller = QThread::create([] { HttpMgr::instance()->deleteMessageByTime("s1", "1", "2"); });
    caller->start();
    QVERIFY(caller->wait(5000));
    delete caller;
    // That nothing was sent can only be shown by giving it time: a request wrongly queued to this
    // thread would start during the wait and reach the server.
    QTest::qWait(100);
    QVERIFY(m_server.requests().isEmpty());
    // The refusal has to come before a worker is made, not merely before the worker sends.
    QVERIFY(workers().isEmpty());
}

void TestHttpMgr::methods_data()
{
    // An empty path means that the call must not reach the server at all; methods() compares the
    // two emptinesses.
    QTest::addColumn<QString>("path");
    // Compared byte for byte, so the order of the fields and their percent escapes are part of
    // what a row fixes.
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("reply");
    // Empty: the method reports nothing through the façade.
    QTest::addColumn<QString>("signal");
    // The signal's values in the form describe() gives them, joined with "|".
    QTest::addColumn<QString>("arguments");

    // Success with no data. Rows using it also fix what a method reports when the reply has
    // nothing to parse, and the answer differs between methods.
    const QByteArray ok("{\"code\":0}");
    // The feed replies carry their "data" object.
    const QByteArray feedOk("{\"code\":0,\"data\":{}}");
    // Puts the columns in the order they were added above. The method text becomes the data tag,
    // and through it the key into calls().
    auto row = [](const char *method, const char *path, const char *body, int status, const QByteArray &reply,
                  const char *signal, const char *arguments) {
        QTest::newRow(method) << QString::fromLatin1(path) << QByteArray(body) << status << reply
                              << QString::fromLatin1(signal) << QString::fromUtf8(arguments);
    };
    // Roster, groups and outside friends.
    row("getGroupList", "/center/roster/getRoster.do", "version=7", 200, "{\"code\":5}", "signal_getGroupFail",
        "200");
    // The group id g5 exists only in the reply, while "Team" and false are the call's own
    // arguments. The row therefore shows both sources meeting in one signal.
    row("createGroup", "/center/friend/createFriendGroup.do", "groupName=Team", 200,
        "{\"code\":0,\"data\":{\"groupId\":\"g5\"}}", "signal_groupCreated", "true|Team|g5|false|200");
    // The last argument, true, is not in the body. It travels with the worker and comes back in
    // the signal.
    row("changeGroupName", "/center/roster/renameRosterGroup.do", "groupId=g1&newGroupName=New", 200, ok,
        "signal_groupNameChanged", "true|g1|New|true|200");
    row("deleteGroup", "/center/friend/removeFriendGroup.do", "groupId=g2", 200, ok, "signal_groupDeleted",
        "true|g2|false|200");
    row("addFriend", "/center/roster/createRosterItem.do",
        "groupId=g1&groupName=Friends&userIdToAdd=u1&nickNameToAdd=Bob&opResource=pc", 200, ok, "signal_friendAdded",
        "u1|Bob|g1|Friends|true");
    // The ids are joined with an underscore on the wire but come back as a list. The double slash
    // belongs to the expected path, which is compared literally.
    row("batchAddFriend", "/center/roster//batchCreateRosterItem.do",
        "groupId=g3&groupName=Work&userIdToAdd=u1_u2&opResource=pc", 200, ok, "signal_friendBatchAdded",
        "[u1,u2]|g3|Work");
    row("deleteFriend", "/center/roster/removeRosterItem.do", "userIdToDel=u5", 200, ok, "signal_friendDeleted", "u5");
    row("moveFriend", "/center/roster/moveRosterItem.do", "userIdsToMove=u1&oldGroupId=g1&newGroupId=g2", 200, ok,
        "signal_friendMoved", "true|u1|g1|g2|true|200");
    // The call passes f1, Ann and u9. The request names the user by u9, the signal by f1, so
    // swapping the two ids would fail on both sides.
    row("changeRemark", "/center/roster/updateRosterItem.do", "userIdToEdit=u9&newNickName=Ann", 200, ok,
        "signal_remarkNameChanged", "f1|Ann");
    row("searchOutsideFriend", "/center/friend/searchUser.do", "searchText=zhang", 200,
        "{\"code\":0,\"data\":{\"dataList\":[{\"userId\":\"u7\"}]}}", "signal_searchOutsideFriend", "1 items|true|0");
    row("addOutsideFriend", "/center/friend/addFriendRequest.do", "friendUserId=u1&reason=hi&groupId=g1&nickName=Nick",
        200, ok, "signal_addOutsideFriend", "u1|true|0");
    // The call passes 1 and the body says status=1, yet the signal carries 2. The value reported
    // is not the one passed in.
    row("confirmOutsideFriend", "/center/friend/confirmAddFriend.do",
        "inviteRequestId=r9&status=1&opResource=pc&groupId=g1&nickName=Nick", 200, ok, "signal_confirmOutsideFriend",
        "r9|2|true|0");
    row("deleteOutsideFriend", "/center/friend/removeFriend.do", "friendUserId=u3&opResource=pc", 200, ok,
        "signal_deleteOutsideFriend", "u3|true");
    row("getOutsideFriendList", "/center/friend/getFriendList.do", "version=3", 200, ok, "signal_getOutsideFriendList",
        "0 items|0|true");
    // Two ids are asked for and the reply knows one of them. The other is left out of the map
    // instead of getting a default value: "{a=2}" has no entry for b.
    row("getRequestStatus", "/center/friend/getRequestStatus.do", "requestIdList=a%2Cb", 200,
        "{\"code\":0,\"data\":[{\"requestId\":\"a\",\"status\":2}]}", "signal_getRequestStatus", "true|{a=2}");
    row("getUserLabel", "/center/label/getUserLabel.do", "userId=u4", 200, ok, "signal_getUserLabel", "u4|0|false");
    // Cards, e-mail addresses and labels.
    row("getVcard", "/center/user/getVCard.do", "userId=u6&fullVersion=12", 200, ok, "signal_getVcardInfoSuccess", "u6");
    row("updateVcard", "/center/user/editVCard.do", "vCardJson=%7B%22nickname%22%3A%22N%22%7D", 200, ok,
        "signal_updateVcard", "");
    row("getEmails", "/center/user/getEmails.do", "userIds=u1%2Cu2", 200, "{\"code\":0,\"data\":\"a@x.cn\"}",
        "signal_getEmailResult", "a@x.cn|u1,u2");
    // The record in the signal is built from the call, since the reply holds only a code.
    // describe() shows its strLabel5, which is the user id u7.
    row("addUserLabels", "/center/userInfo/addUserLabel.do", "userId=u7&labelForm=u7%40im&label=kind&confirm=1", 200, ok,
        "signal_addUserLabels", "LabelData(u7)");
    row("confirmLabel", "/center/userInfo/confirmUserLabel.do", "userId=u2&labelId=l1", 200, ok, "signal_confirmLabel",
        "");
    // A failing HTTP status with no body leads to a separate signal without arguments, not to a
    // success signal with a false flag.
    row("deleteLabel", "/center/userInfo/deleteUserLabel.do", "userId=u3&labelId=l2", 500, QByteArray(),
        "signal_deleteLabelFail", "");
    // Organisation tree and search.
    row("searchOrg", "/center/organization/getOrgAndEmp.do", "orgId=o1", 200, ok, "signal_searchOrgElements",
        "0 items|C9");
    // A 204 has its own signal, which carries the status as its argument. Passing false as the
    // second argument gives type=EMP.
    row("locateOrg", "/center/organization/getPCLocation.do", "empId=u1%40im&type=EMP", 204, QByteArray(),
        "signal_noLocate", "204");
    row("fuzzySearch", "/center/user/search.do", "searchText=li&containOrg=true&pageNo=2&pageSize=30", 200, ok,
        "signal_searchFinished", "SearchResponseData|0|0 items|MucData|li");
    // Feeds: the record's status id, count, page and last id show it was handed on.
    row("publishDynamic", "/center/status/update.do", "nick=", 200, feedOk, "signal_publishDynamicDone",
        "true|0|41|DynamicResponseData");
    // The closing 42 is the number given to the call, not something from the reply. The feed calls
    // in calls() use different numbers from 41 to 61, so a result handed to the wrong request
    // would show.
    row("deleteDynamic", "/center/status/destroy.do", "statusUid=&statusId=st9", 200, ok, "signal_deleteDynamicDone",
        "true|st9|42");
    // Of the shared record only the count and the last id are sent here; nickNum=20 does not come
    // from it. The request type in the signal is shown by its type name, so its value is not
    // checked.
    row("getDynamic", "/center/status/userTimeline.do", "nickNum=20&count=15&lastId=L4&withComments=true&isForum=true",
        200, feedOk, "signal_getDynamicDone", "true||DynamicRequestData::DynamicReqType|43|0 items|TopicData|0");
    row("getDynamicById", "/center/status/showById.do", "statusId=st9&statusUid=&count=15&isForum=true", 200, feedOk,
        "signal_getDynamicByIdDone", "true|44|DynamicResponseData");
    row("commentDynamic", "/center/status/addComment.do",
        "statusId=st9&statusUid=&uid=&nick=&replyCMTId=0&replyNick=&comment=", 200, feedOk, "signal_commentDynamicDone",
        "true|0|45||st9|DynamicResponseData");
    row("deleteComment", "/center/status/removeComment.do", "statusUid=&statusId=st9&cmtId=0", 200, ok,
        "signal_deleteCommentDone", "true|0|st9||46");
    // The status id is sent and also returned, so a receiver can match the comments to their
    // status. The empty places are values the shared record leaves unset.
    row("getCommentContent", "/center/status/getComments.do", "statusUid=&statusId=st9&count=15&lastId=L4", 200, feedOk,
        "signal_getCommentContentDone", "true||st9|47||0 items");
    row("praiseDynamic", "/center/status/addPraise.do", "statusId=st9&praiseNick=&bePraiseUid=&bePraiseNick=", 200, ok,
        "signal_praiseDynamicDone", "true|0||st9|48|0|0");
    row("cancelPraise", "/center/status/cancelPraise.do", "statusId=st9&statusUid=", 200, ok, "signal_cancelPraiseDone",
        "true|0||st9|49|0");
    // The body takes the list st1,st2 and not the record's own st9. One status in the reply gives
    // "1 items", next to the caller's req-4 and 60.
    row("updateDynamic", "/center/status/latestBatch.do", "statusIds=st1%2Cst2&nickNum=20", 200,
        "{\"code\":0,\"data\":{\"statuses\":[{\"_id\":11}]}}", "signal_updateDynamicDone", "true|req-4|60|1 items");
    // The search text comes from the separate argument "trip", while count and page come from the
    // record. The last id L4 is not sent.
    row("searchTopic", "/center/topic/searchTopic.do", "keys=trip&count=15&page=2&isForum=true", 200,
        "{\"code\":0,\"data\":{\"topicCount\":1,\"topics\":[{\"_id\":7,\"name\":\"Run\"}]}}",
        "signal_searchTopicDone", "true|61|1 items");
    row("setForumEssense", "/center/status/doEssense.do", "statusId=st4&essense=1", 200, ok,
        "signal_setForumEssenseFinished", "true|st4|1");
    // The signal gives the flag first and the status id second, the reverse of
    // signal_setForumEssenseFinished in the row before. The topic and the time limit are sent but
    // not returned.
    row("setForumTop", "/center/status/top.do", "statusId=st5&top=1&topicId=tp2&timeLimit=72", 200, ok,
        "signal_setForumTopFinished", "true|1|st5");
    row("getNoticeCount", "/center/notice/getCount.do", "", 200, feedOk, "signal_getNoticeCountDone", "true|0|50|");
    // The catalogue has no address for it: the worker fails without sending.
    row("clearNotice", "", "", 200, ok, "signal_clearNoticeDone", "false|51");
    row("getNoticeContent", "/center/notice/getList.do", "count=15&lastId=L4&isForum=true", 200, feedOk,
        "signal_getNoticeContentDone", "true|52|0 items");
    // Compare getSquareList below, which is called with false and sends no autoFresh field.
    row("getHomeTimeline", "/center/status/homeTimeline.do",
        "count=15&lastId=L4&withComments=true&autoFresh=true&isForum=true", 200, feedOk, "signal_getHomeTimelineFinished",
        "true|53|0 items");
    row("getSquareList", "/center/status/getSquareStatus.do", "lastId=L4&withComments=true&count=15&isForum=true", 200,
        feedOk, "signal_getSquareListFinished", "true|54|0 items");
    row("getHotStatus", "/center/status/getHotStatus.do", "offset=&count=15&withComments=true&isForum=true", 200, ok,
        "signal_getHotStatusDone", "true|55|0 items");
    row("getHotTopics", "/center/topic/getHotTopics.do", "count=15", 200, feedOk, "signal_getHotTopicsDone", "true|56|0 items");
    row("getLatestStatusId", "/center/status/getSquareLatestStatusId.do", "isForum=true", 200, ok,
        "signal_getLatestStatusIdDone", "true|57|DynamicResponseData");
    // The number passed in does not reach the wire as a number: 5 becomes isForum=true, and 0 in
    // the next row becomes isForum=false. The leading "&" is part of the body as sent.
    row("getLatestTopic", "/center/topic/partakeTopicList.do", "&isForum=true", 200, ok, "signal_getLatestTopicDone",
        "true|0|0 items");
    row("getLatestTopic 0", "/center/topic/partakeTopicList.do", "&isForum=false", 200, ok, "signal_getLatestTopicDone",
        "true|0|0 items");
    row("getTopicClassifyList", "/center/topicClassify/classifyList.do", "needTopic=true", 200, feedOk,
        "signal_getTopicClassDone", "true|58|0 items|0 items");
    // The class id c7 is a separate argument beside the record, and it returns in the signal ahead
    // of the number 59.
    row("getTopicListById", "/center/topic/listByClassify.do", "classifyId=c7&count=15&page=2", 200, feedOk,
        "signal_getTopicListByIdDone", "true|c7|59|0 items");
    row("getForumEssenseStatus", "/center/status/getEssenseStatus.do", "offset=&count=15", 200, feedOk,
        "signal_getForumEssenseStatusFinished", "true|0 items");
    row("addForumBlackList", "/center/status/addBlackList.do", "statusId=st3&timeLimit=24", 200, ok,
        "signal_addForumBlackListFinished", "true");
    // No parameters give an empty body, and a reply without administrators gives an empty list and
    // still true.
    row("queryForumAdmin", "/center/topic/queryAdmin.do", "", 200, feedOk, "signal_queryForumAdminFinished", "true|[]");
    // Group shared files at the addresses of "allurl.ini".
    row("uploadShareFile", "/groupshare/share.do", "filedownid=D-9&filename=a.txt&filesize=1024&groupid=room1%40muc.test",
        200, "{\"code\":0,\"fileid\":\"S1\"}", "signal_mucShareFileUploadSuccess", "room1@muc.test|S1|D-9");
    // The request is the same as in the row before. The code 1 in the reply alone selects the
    // failure signal, which has no file id to give and names the room and D-9 only.
    row("uploadShareFile failed", "/groupshare/share.do",
        "filedownid=D-9&filename=a.txt&filesize=1024&groupid=room1%40muc.test", 200, "{\"code\":1}",
        "signal_mucShareFileUploadFailed", "room1@muc.test|D-9");
    // The room appears twice in the signal, once as an argument and once as the key of the map.
    // With no search text the value field is still sent, but empty.
    row("getMucPageFileInfos", "/groupshare/getFileList.do", "groupid=room1%40muc.test&index=0&page=20&value=", 200,
        "{\"code\":0,\"pagecounts\":1,\"totalsize\":\"1\",\"data\":[{\"fileid\":\"f1\"}]}",
        "signal_mucpageFileInfoRecved", "room1@muc.test|{room1@muc.test=1 items}");
    // A search uses the same address as paging and differs by the filled value field. Its failure
    // has its own signal, so the receiver can tell the two apart.
    row("searchFileInfos", "/groupshare/getFileList.do", "groupid=room1%40muc.test&index=1&page=20&value=plan", 500,
        QByteArray(), "signal_searchfileInfosFailed", "room1@muc.test");
    // The server is told only the file id. The room is kept by the worker and returned so that the
    // receiver knows which list to update.
    row("deleteShareFile", "/groupshare/deleteFile.do", "fileid=F-7", 200, ok, "signal_deleteSuccess",
        "room1@muc.test|F-7");
    // Server message history: the deletions report nothing.
    row("getServerMessage", "/center/message/searchById.do", "sessionId=s1&seqRegion=5-9", 200, "[]",
        "signal_getServerMessageFinished", "true|s1|chat|0 items");
    row("deleteMessageBySequence", "/center/message/delete.do", "sessionId=s1&startSeq=3&endSeq=8&opResource=pc", 200,
        ok, "", "");
    row("deleteMessageBySequenceList", "/center/message/deleteBySeqList.do",
        "sessionId=s1&seqList=1%2C4&opResource=pc", 200, ok, "", "");
    // The "@" in the session id must arrive as %40. The 500 shows that a failed deletion stays as
    // silent as a successful one.
    row("deleteMessageByTime", "/center/message/deleteByTime.do",
        "sessionId=s%401&startTime=100&endTime=200&opResource=pc", 500, QByteArray(), "", "");
    // Success without data counts as a failure when a single message is asked about, and the
    // message is returned with false. The list query in the next row reports the same reply as
    // true with an empty map.
    row("getNotReceiptMessageSendResult", "/center/message/checkStatus.do", "msgId=m1", 200, ok,
        "signal_getNotReceiptMessageSendResultFinished", "false|MessageData(m1)");
    row("getNotReceiptMsgListSendResult", "/center/message/checkMessageStatusList.do", "msgIds=a%2Cb", 200, ok,
        "signal_getNotReceiptMsgListSendResultFinished", "true|s2|{}");
    // Favourites: the delete result carries the flag and the code only.
    row("getFavoriteList", "/center/favorites/getFavoriteList.do", "pageNo=3&pageSize=25&version=20160930&searchText=plan",
        200, "{\"code\":0,\"totalCount\":7,\"data\":[]}", "signal_getFavoriteListFinished", "true|3|25|7|0 items|200");
    // The code is 2^53 + 1, the smallest positive whole number a double cannot hold. A detour
    // through a double, as in a JSON number, would turn it into 9007199254740992 and fail the row.
    row("deleteFavorite", "/center/favorites/removeFavorite.do", "favoriteCode=9007199254740993", 200, ok,
        "signal_deleteFavoriteFinished", "true|9007199254740993");
    // Open-platform authorisations: the type is kept, the status sent.
    row("getAuthRequestStatus", "/center/sysmsg/querySysMsgStatus.do", "requestIdList=r1%2Cr2", 200, ok,
        "signal_getAuthRequestStatus", "true|{}");
    // The code 1 leads to a request to ask for the status again instead of a plain result. The
    // signal wraps the id r1 in a list and adds the type t3, which is not part of the body.
    row("confirmApply", "/center/sysmsg/comfirmApply.do", "reqId=r1&seqId=q2&status=1", 200, "{\"code\":1}",
        "signal_regetAuthRequestStatus", "[r1]|t3");
    // Cloud emoticons.
    row("getCloudEmotionList", "/center/emojiOperate/downloadAllEmoji.do", "userId=10001&version=6", 200, ok,
        "signal_getCloudEmotionListFinished", "true|0|0 items|");
    // An empty list is still sent, as the JSON array "[]" in escaped form.
    row("addCloudEmotion", "/center/emojiOperate/addEmoji.do", "userId=10001&emojiJsons=%5B%5D&source=pc", 200, ok,
        "signal_addCloudEmotionFinished", "true|0|0 items|");
    // Each id is wrapped in an object with the key requestId. The reply's code 7 is passed on
    // beside the false flag, so the receiver can see the reason.
    row("deleteCloudEmotion", "/center/emojiOperate/deleteEmoji.do",
        "userId=10001&reqIds=%5B%7B%22requestId%22%3A%22e1%22%7D%5D&source=pc", 200, "{\"code\":7}",
        "signal_deleteCloudEmotionFinished", "false|7|");
    // The ids go out in the order given, e2 before e1. The order is the whole content of this
    // request, so it must not be sorted on the way.
    row("moveCloudEmotion", "/center/emojiOperate/changeEmojiOrder.do",
        "userId=10001&reqIds=%5B%7B%22requestId%22%3A%22e2%22%7D%2C%7B%22requestId%22%3A%22e1%22%7D%5D&source=pc", 200,
        ok, "signal_moveCloudEmotionFinished", "true|0|0 items|");
    row("getCloudPromotionEmotionList", "/center/emojiOperate/downloadAllPromotionEmoji.do", "userId=10001&version=8",
        200, ok, "signal_getCloudPromotionEmotionListFinished", "true|0|0 items|");
    row("getCloudPromotionEnable", "/center/emojiOperate/obtainPromotionEnable.do", "userId=10001", 200, ok,
        "signal_getCloudPromotionEnableFinished", "true|0|false||");
    // Followed people and @-me messages: the receipts report nothing.
    row("operateConcernPeople", "/center/attention/attentionPeople.do", "userIds=u1%2Cu2&type=1", 200, ok,
        "signal_operateConcernPeopleFinished", "true|[u1,u2]|1");
    // Without data this query reports false, though the code is 0. The version v3 that was asked
    // with still comes back.
    row("queryConcernPeopleList", "/center/attention/queryAttentionPeople.do", "version=v3", 200, ok,
        "signal_queryConcernPeopleListFinished", "false|[]|v3");
    // The start time does not fit into 32 bits (the limit is 2147483647), so the row would fail if
    // the value were narrowed anywhere on its way.
    row("queryConcernMessageList", "/center/attention/queryAttentionMessage.do", "startTime=1700000000000&pageSize=20",
        200, ok, "signal_queryConcernMessageListFinished", "true|0 items");
    // Called with type 2 and ss1, but the session id is neither sent nor returned. The
    // deleteAtMeMessage row, with type 1, sends its id and gets it back.
    row("deleteConcernMsg", "/center/attention/deleteAttentionMessage.do", "type=2", 200, ok,
        "signal_deleteConcernMessageFinished", "true|");
    row("queryConcernTopSessions", "/center/attention/topSessions.do", "", 200, ok,
        "signal_queryConcernTopSessionsFinished", "true|[]|[]");
    row("sendConcernMessageList", "/center/attention/attentionSessionReceipt.do", "sessionId=ss1%2Css2&source=pc", 200,
        ok, "", "");
    row("queryAtMeMessageList", "/center/at/queryAtMessage.do", "startTime=1600000000000&pageSize=10", 200, ok,
        "signal_queryAtMeMessageListFinished", "true|0 items");
    row("deleteAtMeMessage", "/center/at/removeAtMessage.do", "type=1&sessionId=as1", 200, ok,
        "signal_deleteAtMeMessageFinished", "true|as1");
    row("sendAtMeMessageList", "/center/at/atSessionReceipt.do", "sessionId=as1&source=pc", 200, ok, "", "");
    // Medals.
    row("getConfigShowMedals", "/center/medal/getConfigShowMedals.do", "userId=u8", 200,
        "{\"code\":0,\"data\":{\"content\":[{\"userMedalId\":\"m1\"}]}}", "signal_getConfigShowMedalsFinished",
        "true|u8|1 items");
    // The resource type 1 is not an argument of the call. An empty page is a success with no
    // items.
    row("getAllMedalsByPage", "/center/medal/getAllMedalsByPage.do", "userId=u8&pageNo=2&resourceType=1&pageSize=25",
        200, "{\"code\":0,\"data\":{\"content\":[]}}", "signal_getAllMedalsByPageFinished", "true|u8|0 items");
}

// One call is followed from both ends: the requests that reach the server, and the signals of the
// worker and of the façade. The row's text is compared last, after the two signals have been
// compared with each other.
void TestHttpMgr::methods()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(QByteArray, reply);
    QFETCH(QString, signal);
    QFETCH(QString, arguments);
    const QString method = QString::fromLatin1(QTest::currentDataTag());
    QVERIFY2(calls().contains(method), qPrintable(method));
    // A default reply answers every request, not just the first, so a worker that sends again
    // meets the same answer.
    m_server.setDefaultReply(RequestTestBench::reply(status, reply));

    HttpMgr *mgr = HttpMgr::instance();
    // Attached before the call so that a signal sent from within the call itself would be counted
    // too.
    AllSignalsSpy facade(mgr);
    calls().value(method)(mgr);
    // Read straight after the call, before the event loop can run. A worker must still exist at
    // this point even if it is not going to send anything, as in the clearNotice row.
    const QList<HttpRequestFrame *> made = workers();
    QCOMPARE(made.size(), 1);
    // The worker deletes itself, so a plain pointer would dangle during the wait below; the
    // QPointer turns null instead and serves as the end mark.
    QPointer<HttpRequestFrame> worker = made.first();
    QCOMPARE(worker->parent(), mgr);
    // The worker can only be watched after the call has returned. This works because it reports
    // later, from the event loop; a worker that emitted during the call would leave this spy empty
    // and fail the row.
    AllSignalsSpy own(worker);
    QTRY_VERIFY(worker.isNull());
    // Leaves a moment for signals that come after the worker's end, so that a second, unwanted
    // result is still caught.
    QTest::qWait(30);

    // Re-sends repeat the same request.
    QCOMPARE(m_server.requests().isEmpty(), path.isEmpty());
    // The number of requests is not checked, only that each is the one expected.
    for (const LoopbackRequest &seen : m_server.requests()) {
        QCOMPARE(seen.path, path);
        QCOMPARE(seen.body, body);
    }
    // For a silent method both ends must be quiet. A worker that reports a result the façade does
    // not pass on would fail here as well.
    if (signal.isEmpty()) {
        QVERIFY2(facade.total() == 0, qPrintable(facade.summary()));
        QVERIFY2(own.total() == 0, qPrintable(own.summary()));
        return;
    }
    QVERIFY2(facade.only() == signal, qPrintable(facade.summary()));
    QVERIFY2(own.only() == signal, qPrintable(own.summary()));
    const QByteArray name = signal.toLatin1();
    // The arguments are copied out of the spy as a list, because their number decides how many of
    // the worker's values are compared.
    const QList<QVariant> relayed = facade.spy(name.constData()).first();
    // The façade's signal may leave out trailing values of the worker's.
    QCOMPARE(describe(relayed), describe(own.spy(name.constData()).first().mid(0, relayed.size())));
    // The comparison before this one only proves that both ends agree. This one proves that they
    // agree on the right values.
    QCOMPARE(describe(relayed), arguments);
}

// Two feed calls pass the authority error on and two do not. In all four the ordinary result still
// has to arrive.
void TestHttpMgr::feedAuthorityError_relayedOnlyWhereListed_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("relayed");
    QTest::newRow("comment") << "commentDynamic" << "signal_commentDynamicDone" << true;
    QTest::newRow("topic search") << "searchTopic" << "signal_searchTopicDone" << true;
    QTest::newRow("home timeline") << "getHomeTimeline" << "signal_getHomeTimelineFinished" << false;
    QTest::newRow("pinning") << "setForumTop" << "signal_setForumTopFinished" << false;
}

void TestHttpMgr::feedAuthorityError_relayedOnlyWhereListed()
{
    QFETCH(QString, method);
    QFETCH(QString, result);
    QFETCH(bool, relayed);
    // The feed worker answers 490 with its authority error, then its failure result.
    m_server.setDefaultReply(RequestTestBench::reply(490, QByteArray()));
    HttpMgr *mgr = HttpMgr::instance();
    AllSignalsSpy facade(mgr);
    calls().value(method)(mgr);
    // value(0) gives a null pointer for an empty list, so a missing worker fails the check below
    // instead of crashing the test.
    QPointer<HttpRequestFrame> worker = workers().value(0);
    QVERIFY(worker);
    QTRY_VERIFY(worker.isNull());
    QTest::qWait(30);
    QCOMPARE(facade.spy(result.toLatin1().constData()).count(), 1);
    // The first argument of each of these result signals is the success flag.
    QCOMPARE(facade.spy(result.toLatin1().constData()).first().at(0).toBool(), false);
    QSignalSpy &authority = facade.spy("signal_UserAuthorityError");
    QCOMPARE(authority.count(), relayed ? 1 : 0);
    if (relayed)
        QCOMPARE(authority.first().at(0).toString(), QStringLiteral("490"));
    // With the error relayed there are two signals, otherwise the result alone. Anything beyond
    // that is a failure.
    QCOMPARE(facade.total(), relayed ? 2 : 1);
}

void TestHttpMgr::twoCalls_twoWorkersAndTwoResults()
{
    // A 500 leads to signal_delFriendFail, which names the user, so each result can be traced to
    // its call.
    m_server.setDefaultReply(RequestTestBench::reply(500, QByteArray()));
    HttpMgr *mgr = HttpMgr::instance();
    AllSignalsSpy facade(mgr);
    mgr->deleteFriend("u1");
    mgr->deleteFriend("u2");
    // Both workers exist at once: the second call neither reuses nor replaces the first.
    QCOMPARE(workers().size(), 2);
    QTRY_COMPARE(facade.spy("signal_delFriendFail").count(), 2);
    QTest::qWait(30);
    QCOMPARE(facade.total(), 2);
    QStringList ids;
    for (const QList<QVariant> &arguments : facade.spy("signal_delFriendFail"))
        ids << arguments.at(0).toString();
    // The two requests run side by side and may end in either order.
    ids.sort();
    QCOMPARE(ids, QStringList({"u1", "u2"}));
}

// Counts only requests to the object server's address. The second step of a successful download
// goes to the storage address and is not included.
QList<LoopbackRequest> TestHttpMgr::downloadRequests() const
{
    return m_bench.requestsTo(QStringLiteral("/center/im/downloadObject.do"));
}

// The tests pass names without an extension, and the download adds ".jpg" when the path has no
// dot. The folder's own path must therefore contain no dot either, or "med1" would not become the
// "med1.jpg" that the medal test opens.
QString TestHttpMgr::savePath(const QString &name) const
{
    return m_folder.filePath(name);
}

// The object id is the name up to its last dot. A thumbnail name is the whole name, then
// ".120x120", then the extension again, with "jpg" standing in for a missing one. So "abc.png"
// asks for "abc.png.120x120.png" with the id abc, and "a.b.gif" has the id a.b. A whole image
// keeps its name and gets ".jpg" only if it had no extension.
void TestHttpMgr::avatar_namesOnTheWire_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("thumbnail");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("thumbnail of a name without extension")
        << "abc" << true << QByteArray("fileName=abc.120x120.jpg&fileType=permanent&isThumbnail=true&objectId=abc");
    QTest::newRow("thumbnail keeps the extension")
        << "abc.png" << true
        << QByteArray("fileName=abc.png.120x120.png&fileType=permanent&isThumbnail=true&objectId=abc");
    QTest::newRow("thumbnail, last dot decides")
        << "a.b.gif" << true
        << QByteArray("fileName=a.b.gif.120x120.gif&fileType=permanent&isThumbnail=true&objectId=a.b");
    QTest::newRow("whole image without extension")
        << "abc" << false << QByteArray("fileName=abc.jpg&fileType=permanent&isThumbnail=false&objectId=abc");
    QTest::newRow("whole image unchanged")
        << "abc.png" << false << QByteArray("fileName=abc.png&fileType=permanent&isThumbnail=false&objectId=abc");
}

void TestHttpMgr::avatar_namesOnTheWire()
{
    QFETCH(QString, fileName);
    QFETCH(bool, thumbnail);
    QFETCH(QByteArray, body);
    // Only the names in the first request matter here. A failure ends the download at once,
    // without a storage address or an image.
    m_server.setDefaultReply(RequestTestBench::reply(500, QByteArray()));
    HttpMgr *mgr = HttpMgr::instance();
    QSignalSpy finished(mgr, &HttpMgr::signal_downloadAvatarFinished);
    // The values k, 3, "ctx" and "M1" mean nothing to the server. They are handed in to come back
    // with the result, and the checks below expect them even though the download failed.
    mgr->downloadAvatar("key", fileName, savePath("pic"), 3, "ctx", thumbnail, "M1");
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(downloadRequests().size(), 1);
    // The parameters travel in the address, so the column called "body" is compared with the query
    // string.
    QCOMPARE(downloadRequests().first().query.toLatin1(), body);
    const HttpResponseData result = finished.first().first().value<HttpResponseData>();
    QCOMPARE(result.strTransferId, QStringLiteral("key"));
    QCOMPARE(result.nTransferValue, 3);
    QCOMPARE(result.strResultText33, QStringLiteral("ctx"));
    QCOMPARE(result.strResultText34, QStringLiteral("M1"));
    QVERIFY(!result.strErrorText.isEmpty());
}

void TestHttpMgr::avatar_savePath_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("saved");
    QTest::newRow("no dot anywhere") << "/home/u/medals/abc" << "/home/u/medals/abc.jpg";
    QTest::newRow("file with extension") << "/home/u/medals/abc.png" << "/home/u/medals/abc.png";
    // The dot is looked for in the whole path, not just in the file name. One in a folder name is
    // enough for the path to stay without an extension.
    QTest::newRow("dot only in a folder name") << "/home/u.name/medals/abc" << "/home/u.name/medals/abc";
}

// A pure text function, so it is called on the class with neither a façade nor a request.
void TestHttpMgr::avatar_savePath()
{
    QFETCH(QString, given);
    QFETCH(QString, saved);
    QCOMPARE(HttpMgr::avatarSavePath(given), saved);
}

void TestHttpMgr::medal_fetchedOncePendingOrDone()
{
    // A download takes two steps: this address answers with a redirect, and the image is then
    // fetched from where it points. The variable is the path of the first step.
    const QString first = QStringLiteral("/center/im/downloadObject.do");
    m_server.enqueue(first, RequestTestBench::reply(500, QByteArray(), 200));
    HttpMgr *mgr = HttpMgr::instance();
    QSignalSpy finished(mgr, &HttpMgr::signal_downloadAvatarFinished);

    // Twice before the first ends: one request, one result.
    mgr->downloadAvatar("k1", "med1.png", savePath("med1"), 6, "c", false, "M1");
    // The type 6 marks a medal. The repeated call is dropped without a signal, so the caller with
    // k2 hears nothing of its own; the one result carries k1.
    mgr->downloadAvatar("k2", "med1.png", savePath("med1"), 6, "c", false, "M1");
    // The list holds object ids, the file name without its extension, and gets its entry as soon
    // as the call is made.
    QCOMPARE(mgr->medalIds(), QStringList{"med1"});
    QTRY_COMPARE(finished.count(), 1);
    // Leaves time for a second result or request that should not come.
    QTest::qWait(100);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(downloadRequests().size(), 1);
    QCOMPARE(finished.first().first().value<HttpResponseData>().strTransferId, QStringLiteral("k1"));
    // The failure (its result carries the object id) lets it be asked again.
    QVERIFY(m_bench.log()->waitFor(LogLine::Debug, "HttpMgr::slot_downloadAvatarFinished fail strMedalId:M1"));
    QVERIFY(mgr->medalIds().isEmpty());

    const QByteArray image(2048, 'm');
    LoopbackReply redirect;
    redirect.status = 302;
    // A signed storage address: the session hands the redirect over instead of following it.
    redirect.redirectTo = QStringLiteral("http://127.0.0.1:%1/store/med1.png?XOSSAccessKeyId=K1&Signature=S1")
                              .arg(m_server.port());
    // Queued for the same path that failed before. The image is queued under the storage path, so
    // both steps of the third call have their answer ready.
    m_server.enqueue(first, redirect);
    m_server.enqueue("/store/med1.png", RequestTestBench::reply(200, image));
    // Allowed through because the failure took med1 off the list.
    mgr->downloadAvatar("k3", "med1.png", savePath("med1"), 6, "c", false, "M1");
    QTRY_COMPARE(finished.count(), 2);
    const HttpResponseData done = finished.last().first().value<HttpResponseData>();
    QVERIFY2(done.strErrorText.isEmpty(), qPrintable(done.strErrorText));
    QCOMPARE(downloadRequests().size(), 2);
    // The object is a png, but the file is saved as jpg: the path was given without an extension,
    // and the object's name plays no part in it.
    QFile saved(savePath("med1.jpg"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), image);

    // Once arrived it is never fetched again.
    mgr->downloadAvatar("k4", "med1.png", savePath("med1"), 6, "c", false, "M1");
    QTest::qWait(200);
    QCOMPARE(finished.count(), 2);
    QCOMPARE(downloadRequests().size(), 2);
    // After a success the id stays in the list, and that is what holds back the call with k4.
    QCOMPARE(mgr->medalIds(), QStringList{"med1"});
}

void TestHttpMgr::medal_failureWithoutObjectIdAllowsAgain()
{
    // A 404 of the first request names no object in its result.
    m_server.setDefaultReply(RequestTestBench::reply(404, QByteArray()));
    HttpMgr *mgr = HttpMgr::instance();
    QSignalSpy finished(mgr, &HttpMgr::signal_downloadAvatarFinished);
    mgr->downloadAvatar("k1", "med2.png", savePath("med2"), 6, "c", true, "M2");
    QTRY_COMPARE(finished.count(), 1);
    QVERIFY(!finished.first().first().value<HttpResponseData>().strErrorText.isEmpty());
    // With no object id in the result, the entry cannot be found by that id. It must be gone all
    // the same, or the medal could not be asked for again.
    QVERIFY(mgr->medalIds().isEmpty());
    mgr->downloadAvatar("k2", "med2.png", savePath("med2"), 6, "c", true, "M2");
    QTRY_COMPARE(finished.count(), 2);
    // The second call really went to the server; a result alone would not show that.
    QCOMPARE(downloadRequests().size(), 2);
}

// Type 1 is not a medal. Two equal calls give two requests and two results, and no id is noted.
void TestHttpMgr::otherImages_neverDeduplicated()
{
    m_server.setDefaultReply(RequestTestBench::reply(500, QByteArray()));
    HttpMgr *mgr = HttpMgr::instance();
    QSignalSpy finished(mgr, &HttpMgr::signal_downloadAvatarFinished);
    mgr->downloadAvatar("k1", "head.png", savePath("head"), 1, "c", false, "");
    mgr->downloadAvatar("k2", "head.png", savePath("head"), 1, "c", false, "");
    QTRY_COMPARE(finished.count(), 2);
    QCOMPARE(downloadRequests().size(), 2);
    QVERIFY(mgr->medalIds().isEmpty());
}

// The slot looks at two things, the type and the error text. Only type 6 together with an error
// frees the id; each of the other rows changes one of the two.
void TestHttpMgr::finishedSlot_onlyMedalFailuresLogAndUnblock_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("unblocked");
    QTest::newRow("failed medal") << 6 << "500" << true;
    QTest::newRow("medal that arrived") << 6 << "" << false;
    QTest::newRow("failed image of another type") << 5 << "500" << false;
}

// The slot is called by hand while a real download of the same object is under way, so its effect
// on the list is seen apart from the network.
void TestHttpMgr::finishedSlot_onlyMedalFailuresLogAndUnblock()
{
    QFETCH(int, type);
    QFETCH(QString, error);
    QFETCH(bool, unblocked);
    // The delay of 300 keeps the real download open, so its own failure does not reach the list
    // before the checks on the hand-made result.
    m_server.setDefaultReply(RequestTestBench::reply(500, QByteArray(), 300));
    HttpMgr *mgr = HttpMgr::instance();
    mgr->downloadAvatar("k", "obj7.png", savePath("obj7"), 6, "c", false, "M7");
    QCOMPARE(mgr->medalIds(), QStringList{"obj7"});
    QSignalSpy finished(mgr, &HttpMgr::signal_downloadAvatarFinished);
    // A result as a worker would deliver it: the type in nTransferValue, the object id in
    // strFileUrl and the medal id in strResultText34. The last one appears in the log text, the
    // object id is the entry in the list.
    HttpResponseData data;
    data.nTransferValue = type;
    data.strErrorText = error;
    data.strFileUrl = QStringLiteral("obj7");
    data.strResultText34 = QStringLiteral("M7");
    mgr->slot_downloadAvatarFinished(data);
    // The result is passed on in every row, whether or not it frees the medal.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().value<HttpResponseData>().strFileUrl, QStringLiteral("obj7"));
    QCOMPARE(mgr->medalIds().isEmpty(), unblocked);
    // Brings the log up to date first. Two of the rows expect the line to be absent, and that
    // would also look true if it had merely not been written yet.
    m_bench.log()->sync();
    QCOMPARE(m_bench.log()->contains(LogLine::Debug, "HttpMgr::slot_downloadAvatarFinished fail strMedalId:M7"),
             unblocked);
    // The real download's failure comes after and unblocks in any case.
    QTRY_COMPARE(finished.count(), 2);
    QVERIFY(mgr->medalIds().isEmpty());
}

void TestHttpMgr::release_dropsWorkersWhoseReplyComesLater()
{
    const QString path = QStringLiteral("/center/message/deleteByTime.do");
    // The answer is held back so that the façade can be released between the arrival of the
    // request and the reply.
    m_server.enqueue(path, RequestTestBench::reply(200, "{\"code\":0}", 300));
    HttpMgr *mgr = HttpMgr::instance();
    mgr->deleteMessageByTime("s1", "1", "2");
    QPointer<HttpRequestFrame> worker = workers().value(0);
    QVERIFY(worker);
    // Waits until the server has the request. Releasing earlier would only test a worker that had
    // not sent yet.
    QTRY_COMPARE(m_server.requests().size(), 1);
    HttpMgr::releaseInstance();
    // Checked without running the event loop, so the worker must be deleted together with its
    // parent and not at some later time.
    QVERIFY(worker.isNull());
    // The reply arrives with nobody left to read it.
    QTest::qWait(500);
    // After a release the next call of instance() has to make a new façade.
    QVERIFY(HttpMgr::instance() != nullptr);
}

void TestHttpMgr::pluginUnload_releasesTheFacade()
{
    m_server.setDefaultReply(RequestTestBench::reply(200, "{\"code\":0}", 300));
    // A QPointer, because the façade is deleted below by code that does not tell the test.
    QPointer<HttpMgr> facade = HttpMgr::instance();
    facade->deleteMessageByTime("s1", "1", "2");
    QPointer<HttpRequestFrame> worker = workers().value(0);
    QVERIFY(worker);
    // Creating and destroying the plugin object stands for unloading it. The façade was made by
    // the test, not by the plugin, and must still go with it.
    delete new FriendMgrPlugin;
    QVERIFY(facade.isNull());
    QVERIFY(worker.isNull());
    // Longer than the reply's delay of 300, so that a late reply touching deleted objects would
    // show up in this test and not in the next.
    QTest::qWait(400);
}

// Creates the application object whose thread the instance tests compare against, then runs the
// test slots in the order they are declared.
QTEST_MAIN(TestHttpMgr)
#include "tst_httpmgr.moc"

