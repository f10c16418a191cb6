// The feed requests against the loopback server: path, body and client-type
// header of every request method, one request on the wire per object, the
// object released after its one result, the comment handed back, and the
// status roads.

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

#include "http/HttpDynamicFun.h"
#include "http/core/CHttpSession.h"
#include "http/core/CPassportLoginServer.h"
#include "loopback/LoopbackHttpServer.h"
#include "tests/http/core/LoopbackCatalogue.h"
#include "records/RecordMetaTypes.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestHostContext.h"

using Call = std::function<void(HttpDynamicFun *)>;
// QtTest keeps the cells of a data table as QVariant, so addColumn<Call>() and QFETCH(Call, ...)
// compile only once the type is declared to the meta-type system. The declaration has to stand at
// global scope, ahead of its first use.
Q_DECLARE_METATYPE(Call)

namespace {

LoopbackReply reply(int status, const QByteArray &body)
{
    LoopbackReply r;
    r.status = status;
    r.body = body;
    return r;
}

// Hands the caller a default-constructed record in which only the fields named by the row are set.
// What a body shows for the other fields therefore comes from their defaults: the "praise" row
// sets no author's nick and expects a bare "bePraiseNick=".
DynamicRequestData request(std::function<void(DynamicRequestData &)> fill)
{
    DynamicRequestData data;
    fill(data);
    return data;
}

// The praised author's nick and the answered user, each in its own field, so
// that a field read for another shows in the body.
void fillPeople(DynamicRequestData &d)
{
    // Comes out as "bePraiseNick=Bo" in the second praise row. In the comment row it must not
    // appear, since the expected uid and nick there are u3 and Cy.
    d.strParam18 = "Bo"; // nick of the praised post's author
    d.strParam19 = "u3"; // uid of the user a comment answers
    d.strParam20 = "Cy"; // that user's nick
}

} // namespace

// Each test makes a request object, lets it work against the shared loopback server and then
// compares what the server saw with what the signals delivered. QtTest runs the _data function of
// a test first and then init(), the test and cleanup() once for each of its rows, so a row starts
// with a new host context and no recorded requests. The request objects release themselves, which
// is why no test deletes one.
class TestHttpDynamicFun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void wire_data();
    void wire();
    void publish_fillsPendingItem();
    void comment_echoesTheAnsweredUser_data();
    void comment_echoesTheAnsweredUser();
    void emptyUrl_failsWithoutSending_data();
    void emptyUrl_failsWithoutSending();
    void statuses_data();
    void statuses();

private:
    // Listens from initTestCase() on for the whole run. Its list of requests is emptied before
    // every row, and only that makes the checks for exactly one request, or for none, hold.
    LoopbackHttpServer m_server;
    // Made in init() and deleted in cleanup(), as is the holder below. The host's context is
    // handed the holder's pointer, so the holder must live at least as long as the host.
    TestHostContext *m_host = nullptr;
    CPassportLoginServer *m_holder = nullptr;
};

void TestHttpDynamicFun::initTestCase()
{
    // The spies keep signal arguments as QVariant and the tests read DynamicResponseData back out
    // of them, so the record types are registered before the first spy is made.
    RecordMetaTypes::registerAll();
    QVERIFY(m_server.listen());
    // Needs the port of a server that is already listening. If either check fails here, QtTest
    // skips the test functions instead of letting them run into a dead address.
    QVERIFY(LoopbackCatalogue::pointAt(m_server.port()));
}

// Builds the surroundings that a request object finds when it is made, so it has to be complete
// before a test calls "new HttpDynamicFun".
void TestHttpDynamicFun::init()
{
    m_host = new TestHostContext;
    m_host->context().setEnvironment(LoopbackCatalogue::kEnvironment);
    m_holder = new CPassportLoginServer;
    m_host->context().setPassportLoginServer(m_holder);
    m_server.clearRequests();
    // Used for each path that has no reply of its own queued, such as all rows of wire(). Code 0
    // with an empty data object lets those requests finish without an HTTP error.
    m_server.setDefaultReply(reply(200, "{\"code\":0,\"data\":{}}"));
}

// QtTest calls this after a failed row too, so an early return from a QCOMPARE leaks neither
// object. The host goes first, because its context was given the holder. The pointers are not
// reset, as init() overwrites them before their next use.
void TestHttpDynamicFun::cleanup()
{
    delete m_host;
    delete m_holder;
}

// One row per request form. The bodies are compared byte for byte, so the order of the keys, an
// empty value and even a leading "&" are part of what is expected. Only the publish, praise and
// comment rows expect the clientType header.
void TestHttpDynamicFun::wire_data()
{
    QTest::addColumn<Call>("call");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("clientType");

    // The lambdas take the link by value, since wire() runs them after this function has returned.
    // The blank in "W k" makes the percent-encoding of the link's JSON visible in the body.
    DynamicLinkInfo link;
    link.t = QStringLiteral("W k");
    // Fields left at their defaults are missing from the body altogether: no topicId, content,
    // picture keys, type or info. The blank is sent as %20, not as a plus sign.
    QTest::newRow("publish, nick only")
        << Call([](HttpDynamicFun *f) { f->publishDynamic(request([](DynamicRequestData &d) { d.strNick = "A B"; }), 0); })
        << "/center/status/update.do" << QByteArray("nick=A%20B") << true;
    QTest::newRow("publish, lists and link")
        << Call([link](HttpDynamicFun *f) {
               f->publishDynamic(request([link](DynamicRequestData &d) {
                                     d.strNick = "n";
                                     d.strTopicId = "7";
                                     // Encoded from its UTF-8 bytes E4 BD A0, hence %E4%BD%A0 in
                                     // the body.
                                     d.strContent = QString::fromUtf8("你");
                                     d.strTitle = "t";
                                     // The empty entry in the middle keeps its place: "p1,,p3",
                                     // sent as p1%2C%2Cp3.
                                     d.listPicUrls = QStringList{"p1", "", "p3"};
                                     // An empty entry at the front leaves no comma behind, so the
                                     // value is "2" and not ",2". Together with the list above,
                                     // this pins down how empty entries are joined.
                                     d.listPicSizes = QStringList{"", "2"};
                                     // Flattened to width, height, width, height: 640,480,100,200.
                                     d.listPicRects = {QSize(640, 480), QSize(100, 200)};
                                     // With type 5 the info value is the JSON of linkInfo,
                                     // percent-encoded as a whole.
                                     d.nType = 5;
                                     d.linkInfo = link;
                                 }),
                                 1);
           })
        << "/center/status/update.do"
        << QByteArray("nick=n&topicId=7&content=%E4%BD%A0&title=t&picUrls=p1%2C%2Cp3&picSizes=2"
                      "&picRects=640%2C480%2C100%2C200&type=5&info=")
               + QUrl::toPercentEncoding(link.toJson())
        << true;
    // The nick key is sent even when the nick is empty, and type 3 brings an info key with nothing
    // after it. The first row, which sets no type, has neither type nor info.
    QTest::newRow("publish, type 3")
        << Call([](HttpDynamicFun *f) { f->publishDynamic(request([](DynamicRequestData &d) { d.nType = 3; }), 0); })
        << "/center/status/update.do" << QByteArray("nick=&type=3&info=") << true;
    // The sender's own nick goes out as praiseNick and strStatusUid as bePraiseUid. The author's
    // nick is not set here, yet its key must still be present with an empty value.
    QTest::newRow("praise")
        << Call([](HttpDynamicFun *f) {
               f->praiseDynamic(request([](DynamicRequestData &d) {
                                    d.strStatusId = "9";
                                    d.strNick = "me";
                                    d.strStatusUid = "u2";
                                }),
                                0);
           })
        << "/center/status/addPraise.do" << QByteArray("statusId=9&praiseNick=me&bePraiseUid=u2&bePraiseNick=") << true;
    // fillPeople() also sets the answered user's uid and nick. The expected body holds only Bo, so
    // a praise that read one of the other two fields would fail this row.
    QTest::newRow("praise, author's nick")
        << Call([](HttpDynamicFun *f) {
               f->praiseDynamic(request([](DynamicRequestData &d) {
                                    d.strStatusId = "9";
                                    d.strNick = "me";
                                    d.strStatusUid = "u2";
                                    fillPeople(d);
                                }),
                                0);
           })
        << "/center/status/addPraise.do" << QByteArray("statusId=9&praiseNick=me&bePraiseUid=u2&bePraiseNick=Bo") << true;
    // This request has no parameters at all, and the server must see an empty body.
    QTest::newRow("query forum admin") << Call([](HttpDynamicFun *f) { f->queryForumAdmin(); })
                                       << "/center/topic/queryAdmin.do" << QByteArray() << false;
    QTest::newRow("add black list") << Call([](HttpDynamicFun *f) { f->addForumBlackList("5", 30); })
                                    << "/center/status/addBlackList.do" << QByteArray("statusId=5&timeLimit=30") << false;
    // The same field strStatusUid that a praise sends as bePraiseUid travels here under the key
    // statusUid.
    QTest::newRow("cancel praise")
        << Call([](HttpDynamicFun *f) {
               f->cancelPraise(request([](DynamicRequestData &d) {
                                   d.strStatusId = "9";
                                   d.strStatusUid = "u2";
                               }),
                               0);
           })
        << "/center/status/cancelPraise.do" << QByteArray("statusId=9&statusUid=u2") << false;
    // Here uid and nick belong to the answered user, while the sender's nick is replyNick. No
    // strCommentId is set, which is sent as replyCMTId=0. The ampersand in the text has to become
    // %26, or the server would take "c" for a further key.
    QTest::newRow("comment")
        << Call([](HttpDynamicFun *f) {
               f->commentDynamic(request([](DynamicRequestData &d) {
                                     d.strStatusId = "9";
                                     d.strStatusUid = "u2";
                                     fillPeople(d);
                                     d.strNick = "me";
                                     d.strContent = "a b&c";
                                 }),
                                 0);
           })
        << "/center/status/addComment.do"
        << QByteArray("statusId=9&statusUid=u2&uid=u3&nick=Cy&replyCMTId=0&replyNick=me&comment=a%20b%26c") << true;
    // The uid comes before the post id in both delete requests, the other way round from a comment
    // or a cancelled praise.
    QTest::newRow("delete comment")
        << Call([](HttpDynamicFun *f) {
               f->deleteComment(request([](DynamicRequestData &d) {
                                    d.strStatusUid = "u2";
                                    d.strStatusId = "9";
                                    d.strCommentId = "4";
                                }),
                                0);
           })
        << "/center/status/removeComment.do" << QByteArray("statusUid=u2&statusId=9&cmtId=4") << false;
    QTest::newRow("delete post")
        << Call([](HttpDynamicFun *f) {
               f->deleteDynamic(request([](DynamicRequestData &d) {
                                    d.strStatusUid = "u2";
                                    d.strStatusId = "9";
                                }),
                                0);
           })
        << "/center/status/destroy.do" << QByteArray("statusUid=u2&statusId=9") << false;
    QTest::newRow("comments of a post")
        << Call([](HttpDynamicFun *f) {
               f->getCommentContent(request([](DynamicRequestData &d) {
                                        d.strStatusUid = "u2";
                                        d.strStatusId = "9";
                                        d.strLastId = "3";
                                    }),
                                    0);
           })
        << "/center/status/getComments.do" << QByteArray("statusUid=u2&statusId=9&lastId=3") << false;
    // With nFlag left alone, getDynamic() asks for a user's timeline. nickNum=20 is sent although
    // the row sets no such value, and the final argument 0 shows as isForum=false.
    QTest::newRow("user timeline")
        << Call([](HttpDynamicFun *f) {
               f->getDynamic(request([](DynamicRequestData &d) {
                                 d.strStatusUid = "u1";
                                 d.strCount = "10";
                             }),
                             0);
           })
        << "/center/status/userTimeline.do"
        << QByteArray("nickNum=20&count=10&uidReq=u1&withComments=true&isForum=false") << false;
    QTest::newRow("topic timeline")
        << Call([](HttpDynamicFun *f) {
               f->getDynamic(request([](DynamicRequestData &d) {
                                 // The flag alone switches getDynamic() to another address and to
                                 // topicId in place of uidReq. The count is not set and its key is
                                 // left out, and the final argument 1 gives isForum=true.
                                 d.nFlag = DynamicRequestData::TopicTimeline;
                                 d.strTopicId = "7";
                             }),
                             1);
           })
        << "/center/status/getStatusByTopic.do" << QByteArray("nickNum=20&topicId=7&withComments=true&isForum=true")
        << false;
    QTest::newRow("post by id")
        << Call([](HttpDynamicFun *f) {
               f->getDynamicById(request([](DynamicRequestData &d) {
                                     d.strStatusId = "9";
                                     d.strStatusUid = "u2";
                                 }),
                                 1);
           })
        << "/center/status/showById.do" << QByteArray("statusId=9&statusUid=u2&isForum=true") << false;
    // Offset and count are sent here even when they are empty, unlike in the home timeline rows,
    // where unset values leave no key.
    QTest::newRow("essence") << Call([](HttpDynamicFun *f) { f->getForumEssenseStatus(DynamicRequestData()); })
                             << "/center/status/getEssenseStatus.do" << QByteArray("offset=&count=") << false;
    QTest::newRow("home timeline, nothing set")
        << Call([](HttpDynamicFun *f) { f->getHomeTimeline(DynamicRequestData(), false, 0); })
        << "/center/status/homeTimeline.do" << QByteArray("withComments=true&isForum=false") << false;
    // With only the last id set, the body starts with an ampersand, and the comparison includes
    // it. The argument true adds autoFresh=true, which is absent from the row before, where it is
    // false.
    QTest::newRow("home timeline, last id only")
        << Call([](HttpDynamicFun *f) {
               f->getHomeTimeline(request([](DynamicRequestData &d) { d.strLastId = "5"; }), true, 1);
           })
        << "/center/status/homeTimeline.do" << QByteArray("&lastId=5&withComments=true&autoFresh=true&isForum=true")
        << false;
    QTest::newRow("hot status")
        << Call([](HttpDynamicFun *f) {
               f->getHotStatus(request([](DynamicRequestData &d) {
                                   d.strOffset = "0";
                                   d.strCount = "20";
                               }),
                               0);
           })
        << "/center/status/getHotStatus.do" << QByteArray("offset=0&count=20&withComments=true&isForum=false") << false;
    // Without a count nothing is sent, not even isForum, although an index is passed.
    QTest::newRow("hot topics, no count") << Call([](HttpDynamicFun *f) { f->getHotTopics(DynamicRequestData(), 0); })
                                          << "/center/topic/getHotTopics.do" << QByteArray() << false;
    QTest::newRow("latest status id") << Call([](HttpDynamicFun *f) { f->getLatestStatusId(false, 0); })
                                      << "/center/status/getSquareLatestStatusId.do" << QByteArray("isForum=false") << false;
    QTest::newRow("latest topic") << Call([](HttpDynamicFun *f) { f->getLatestTopic(false, 0); })
                                  << "/center/topic/partakeTopicList.do" << QByteArray("&isForum=false") << false;
    QTest::newRow("notices, nothing set") << Call([](HttpDynamicFun *f) { f->getNoticeContent(DynamicRequestData(), 1); })
                                          << "/center/notice/getList.do" << QByteArray("&isForum=true") << false;
    QTest::newRow("notice count") << Call([](HttpDynamicFun *f) { f->getNoticeCount(0); }) << "/center/notice/getCount.do"
                                  << QByteArray() << false;
    // The count key stands after autoFresh and is sent with an empty value when no count is set.
    QTest::newRow("square")
        << Call([](HttpDynamicFun *f) {
               f->getSquareList(request([](DynamicRequestData &d) { d.strLastId = "99"; }), true, 1);
           })
        << "/center/status/getSquareStatus.do" << QByteArray("lastId=99&withComments=true&autoFresh=true&count=&isForum=true")
        << false;
    QTest::newRow("classifications") << Call([](HttpDynamicFun *f) { f->getTopicClassifyList(true, 0); })
                                     << "/center/topicClassify/classifyList.do" << QByteArray("needTopic=true") << false;
    // The classification id is a separate argument and is encoded like the record's fields: "c 1"
    // becomes c%201.
    QTest::newRow("topics of a classification")
        << Call([](HttpDynamicFun *f) {
               f->getTopicListById(request([](DynamicRequestData &d) { d.strPage = "2"; }), "c 1", 0);
           })
        << "/center/topic/listByClassify.do" << QByteArray("classifyId=c%201&page=2") << false;
}

// Makes the row's call on a new object and looks at the server only once that object is gone, so a
// second request sent during its lifetime would be counted too.
void TestHttpDynamicFun::wire()
{
    QFETCH(Call, call);
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    QFETCH(bool, clientType);
    // QPointer turns null when the object is destroyed, which lets the test watch the release
    // without owning the object.
    QPointer<HttpDynamicFun> object = new HttpDynamicFun;
    call(object);
    // Runs the event loop until the object has gone; without it neither the network traffic nor a
    // deferred delete would be processed.
    QTRY_VERIFY(object.isNull());
    QCOMPARE(m_server.requests().size(), 1);
    const LoopbackRequest seen = m_server.requests().first();
    QCOMPARE(seen.method, QByteArray("POST"));
    QCOMPARE(seen.path, path);
    QCOMPARE(seen.body, body);
    QCOMPARE(seen.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    // An absent header is expected to read as an empty array, so the rows with false fail as soon
    // as the header carries any value.
    QCOMPARE(seen.header("clientType"), clientType ? QByteArray("WINDOWS") : QByteArray());
    QVERIFY(seen.header("User-Agent") != "PcClient");
}

// Checks that the item is built from the request before any answer has come, and that the same
// content is then delivered with the result.
void TestHttpDynamicFun::publish_fillsPendingItem()
{
    auto *object = new HttpDynamicFun;
    QSignalSpy done(object, &HttpDynamicFun::signal_publishDynamicDone);
    DynamicRequestData data;
    data.strParam1 = QStringLiteral("u1");
    data.strContent = QStringLiteral("hello");
    data.nType = 2;
    data.serviceInfo = DynamicServiceInfo();
    object->publishDynamic(data, 3);
    // Read directly after the call, before the event loop has run, so publishDynamic() must fill
    // the item synchronously. The numeric type 2 is held as the text "2".
    QCOMPARE(object->pendingItem().strType, QStringLiteral("2"));
    QCOMPARE(object->pendingItem().strUid, QStringLiteral("u1"));
    QVERIFY(object->pendingItem().listPraises.isEmpty());
    // From here on only the spy is read. It holds its own copies of the arguments, so it does not
    // matter whether the object has already released itself.
    QTRY_COMPARE(done.size(), 1);
    QCOMPARE(done.first().at(0).toBool(), true);
    QCOMPARE(done.first().at(2).toInt(), 3);
    QCOMPARE(done.first().at(3).value<DynamicResponseData>().strContent, QStringLiteral("hello"));
}

// The refused reply has no data, so the comment id stays empty while everything else is still
// echoed. In the accepted reply the id is the number 57 and is delivered as the text "57".
void TestHttpDynamicFun::comment_echoesTheAnsweredUser_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("succeeded");
    QTest::addColumn<QString>("commentId");
    QTest::newRow("accepted") << QByteArray("{\"code\":0,\"data\":{\"cmtId\":57,\"createTime\":900}}") << true
                              << QStringLiteral("57");
    QTest::newRow("refused") << QByteArray("{\"code\":3005}") << false << QString();
}

// The caller gets its whole comment back with the result, whether the server took it or not, and
// only the new comment's id depends on the reply.
void TestHttpDynamicFun::comment_echoesTheAnsweredUser()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, succeeded);
    QFETCH(QString, commentId);
    m_server.enqueue(QStringLiteral("/center/status/addComment.do"), reply(200, body));
    QPointer<HttpDynamicFun> object = new HttpDynamicFun;
    QSignalSpy done(object.data(), &HttpDynamicFun::signal_commentDynamicDone);
    object->commentDynamic(request([](DynamicRequestData &d) {
                               d.strParam1 = "me1";
                               d.strNick = "me";
                               d.strStatusId = "9";
                               d.strCommentId = "4";
                               d.strStatusUid = "u2";
                               // Not part of the body; the object carries it along and returns it
                               // as the fourth argument, so that a caller can match the result to
                               // its call.
                               d.strParam23 = "call-1";
                               d.strContent = "hi";
                               fillPeople(d);
                           }),
                           6);
    QTRY_VERIFY(object.isNull());
    QCOMPARE(done.size(), 1);
    const QList<QVariant> &args = done.first();
    QCOMPARE(args.at(0).toBool(), succeeded);
    QCOMPARE(args.at(2).toInt(), 6);
    QCOMPARE(args.at(3).toString(), QStringLiteral("call-1"));
    QCOMPARE(args.at(4).toString(), QStringLiteral("9"));
    const DynamicResponseData item = args.at(5).value<DynamicResponseData>();
    QCOMPARE(item.strUid, QStringLiteral("me1"));
    QCOMPARE(item.strNick, QStringLiteral("me"));
    QCOMPARE(item.strComment, QStringLiteral("hi"));
    // The request's strCommentId names the comment being answered, so it returns as
    // strReplyCommentId. The item's own strCommentId, checked last, is the id given by the server.
    QCOMPARE(item.strReplyCommentId, QStringLiteral("4"));
    QCOMPARE(item.strReplyUid, QStringLiteral("u3"));
    QCOMPARE(item.strReplyNick, QStringLiteral("Cy"));
    QCOMPARE(item.strStatusUid, QStringLiteral("u2"));
    QCOMPARE(item.strCommentId, commentId);
}

// The flag picks between two calls that must both end in a failure without anything being sent.
void TestHttpDynamicFun::emptyUrl_failsWithoutSending_data()
{
    QTest::addColumn<bool>("clear");
    QTest::newRow("clear notices") << true;
    QTest::newRow("timeline of unknown kind") << false;
}

void TestHttpDynamicFun::emptyUrl_failsWithoutSending()
{
    QFETCH(bool, clear);
    QPointer<HttpDynamicFun> object = new HttpDynamicFun;
    QSignalSpy cleared(object.data(), &HttpDynamicFun::signal_clearNoticeDone);
    QSignalSpy timeline(object.data(), &HttpDynamicFun::signal_getDynamicDone);
    DynamicRequestData data;
    // getDynamic() is expected to have no address for this value, which is what the timeline row
    // relies on.
    data.nFlag = 1;
    if (clear)
        object->clearNotice(data, 4);
    else
        object->getDynamic(data, 4);
    // The failure must not be signalled from inside the call: a caller that connects or stores the
    // object right after the call would miss it. Adding both counts also catches a signal of the
    // wrong kind.
    QCOMPARE(cleared.size() + timeline.size(), 0);
    QTRY_COMPARE(cleared.size() + timeline.size(), 1);
    // Exactly one of the spies has fired by now. Picking the one that belongs to the call makes
    // first() valid only if it was the right one.
    QSignalSpy &spy = clear ? cleared : timeline;
    QCOMPARE(spy.first().at(0).toBool(), false);
    QTRY_VERIFY(object.isNull());
    QVERIFY(m_server.requests().isEmpty());
}

// Success needs both status 200 and a numeric code 0. The last row sends a good body with status
// 500 and must fail, so the status outranks the body. Only 490 raises the authority signal.
void TestHttpDynamicFun::statuses_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("succeeded");
    QTest::addColumn<int>("authorityErrors");
    QTest::newRow("200 code 0") << 200 << QByteArray("{\"code\":0}") << true << 0;
    QTest::newRow("200 code 5") << 200 << QByteArray("{\"code\":5}") << false << 0;
    QTest::newRow("200 empty") << 200 << QByteArray() << false << 0;
    QTest::newRow("200 not json") << 200 << QByteArray("<html>") << false << 0;
    QTest::newRow("302") << 302 << QByteArray() << false << 0;
    QTest::newRow("480") << 480 << QByteArray() << false << 0;
    QTest::newRow("490") << 490 << QByteArray() << false << 1;
    QTest::newRow("500") << 500 << QByteArray("{\"code\":0}") << false << 0;
}

// Every road has to end in exactly one result that still carries the post id and the index of the
// call. The authority signal comes in addition to that result and does not replace it.
void TestHttpDynamicFun::statuses()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, succeeded);
    QFETCH(int, authorityErrors);
    m_server.enqueue(QStringLiteral("/center/status/destroy.do"), reply(status, body));
    QPointer<HttpDynamicFun> object = new HttpDynamicFun;
    QSignalSpy done(object.data(), &HttpDynamicFun::signal_deleteDynamicDone);
    QSignalSpy authority(object.data(), &HttpDynamicFun::signal_UserAuthorityError);
    object->deleteDynamic(request([](DynamicRequestData &d) { d.strStatusId = "9"; }), 2);
    QTRY_VERIFY(object.isNull());
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.first().at(0).toBool(), succeeded);
    QCOMPARE(done.first().at(1).toString(), QStringLiteral("9"));
    QCOMPARE(done.first().at(2).toInt(), 2);
    QCOMPARE(authority.size(), authorityErrors);
    // first() must not be called on an empty list, so the text is looked at only in the row that
    // expects the signal.
    if (authorityErrors)
        QCOMPARE(authority.first().at(0).toString(), QStringLiteral("490"));
}

FRIENDMGR_TEST_MAIN(TestHttpDynamicFun)
#include "tst_httpdynamicfun.moc"
