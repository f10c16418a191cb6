/*
 * Checks the records behind the feed and the favorites: defaults, independence of copies, topic
 * equality, type registration, and the JSON that favorites are written to and read from. A
 * FavoriteData can hold several kinds of message record, and its favoriteType text decides which
 * of them a copy keeps and which one becomes the JSON content. buildFavoriteJson turns a favorite
 * into text and parseFavoriteItem fills one from a parsed item. The two are tested apart, because
 * they do not mirror each other: a dynamic favorite is written from its request record but read
 * into its response record.
 */
#include "common/SafeJson.h"
#include "records/DynamicRequestData.h"
#include "records/DynamicResponseData.h"
#include "records/FavoriteData.h"
#include "records/RecordMetaTypes.h"
#include "records/TopicData.h"
#include "tests/support/TestEnvironment.h"

#include <QMetaType>
#include <QtTest>

// Functions ending in _data supply the rows for the test of the same name without the suffix,
// which then runs once per row. The others run once.
class TestFeedRecords : public QObject
{
    Q_OBJECT

private slots:
    void responseDefaults();
    void responseCopyIsDeep();
    void requestDefaults();
    void topicDefaultsAndEquality_data();
    void topicDefaultsAndEquality();
    void metatypesRegistered();
    void favoriteCopyKeepsOnlyItsKind();
    void favoriteAssignmentDoesNotShare();
    void favoriteSetterWithItsOwnRecord();
    void favoriteJson_data();
    void favoriteJson();
    void favoriteDynamicJson_data();
    void favoriteDynamicJson();
    void parseItemNumbers_data();
    void parseItemNumbers();
    void parseItemKinds();
    void parseItemWrongShapes();
};

void TestFeedRecords::responseDefaults()
{
    const DynamicResponseData item;
    QVERIFY(item.strId.isEmpty() && item.strType.isEmpty() && item.strTopicId.isEmpty());
    QCOMPARE(item.nLatestStatusId, qint64(0));
    QCOMPARE(item.nCommentCount, 0);
    QCOMPARE(item.nReadCount, qint64(0));
    QCOMPARE(item.nPraiseCount, 0);
    QCOMPARE(item.nAudited, 0);
    QCOMPARE(item.location.lat, 0.0);
    QCOMPARE(item.location.lng, 0.0);
    QVERIFY(!item.bPraised && !item.bSticky && !item.bSticky2 && !item.bDeleted && !item.bForum && !item.bEssence);
    QVERIFY(item.listPhotoIds.isEmpty() && item.listPraises.isEmpty() && item.listCommentItems.isEmpty());
}

// A post holds its comments as nested records of its own type, so a copy has to reach down into
// them. The test edits the copy's comment, praises and link, and then finds the original
// unchanged.
void TestFeedRecords::responseCopyIsDeep()
{
    DynamicResponseData comment;
    comment.strCommentId = QStringLiteral("c1");
    comment.strComment = QStringLiteral("nice");
    comment.strReplyUid = QStringLiteral("u9");
    DynamicResponseData post;
    post.strId = QStringLiteral("42");
    post.linkInfo.t = QStringLiteral("Weekly");
    post.listCommentItems << comment;
    post.setPraises({{QStringLiteral("u2"), QStringLiteral("Bo")}});
    post.setPhotoName(QStringLiteral("p.png"));

    DynamicResponseData copy(post);
    QCOMPARE(copy.strPhotoName, QStringLiteral("p.png"));
    QCOMPARE(copy.linkInfo.t, QStringLiteral("Weekly"));
    QCOMPARE(copy.listCommentItems.size(), 1);
    QCOMPARE(copy.listCommentItems.at(0).strComment, QStringLiteral("nice"));
    QCOMPARE(copy.listCommentItems.at(0).strReplyUid, QStringLiteral("u9"));
    copy.listCommentItems[0].strComment = QStringLiteral("changed");
    copy.listPraises.clear();
    copy.linkInfo.t.clear();
    QCOMPARE(post.listCommentItems.at(0).strComment, QStringLiteral("nice"));
    QCOMPARE(post.listPraises.size(), 1);
    QCOMPARE(post.linkInfo.t, QStringLiteral("Weekly"));
}

void TestFeedRecords::requestDefaults()
{
    const DynamicRequestData request;
    // The one text here that does not start empty: with no comment chosen the id is the digit 0,
    // so an isEmpty check would not detect that case.
    QCOMPARE(request.strCommentId, QStringLiteral("0"));
    QCOMPARE(request.nFlag, 0);
    QCOMPARE(request.reqType(), DynamicRequestData::UserTimeline);
    QCOMPARE(request.nType, 0);
    QCOMPARE(request.dLatitude, 0.0);
    QVERIFY(!request.bParam33);
    QVERIFY(request.strNick.isEmpty() && request.listPicUrls.isEmpty());
}

void TestFeedRecords::topicDefaultsAndEquality_data()
{
    QTest::addColumn<QString>("leftId");
    QTest::addColumn<QString>("leftClass");
    QTest::addColumn<QString>("rightId");
    QTest::addColumn<QString>("rightClass");
    QTest::addColumn<bool>("equal");
    QTest::newRow("both default class") << "1" << "none" << "1" << "none" << true;
    QTest::newRow("default vs classified") << "1" << "none" << "1" << "7" << false;
    // Equality is one-sided: a class of -1 on the left matches whatever class the right one has,
    // but -1 on the right gets no such treatment. So a == b can be true while b == a is false, and
    // code that searches with this operator depends on which side the pattern stands. The ids have
    // to match in either case, as the last row shows.
    QTest::newRow("wildcard on the left") << "1" << "-1" << "1" << "7" << true;
    QTest::newRow("wildcard on the right") << "1" << "7" << "1" << "-1" << false;
    QTest::newRow("other id") << "1" << "-1" << "2" << "-1" << false;
}

void TestFeedRecords::topicDefaultsAndEquality()
{
    QFETCH(QString, leftId);
    QFETCH(QString, leftClass);
    QFETCH(QString, rightId);
    QFETCH(QString, rightClass);
    QFETCH(bool, equal);
    const TopicData fresh;
    // A fresh topic has the class none, an ordinary value that equals only itself; it is not the
    // wildcard -1.
    QCOMPARE(fresh.strClassifyId, QStringLiteral("none"));
    QCOMPARE(fresh.nPartakeNum, 0);
    QCOMPARE(fresh.nProperty, 0);
    QVERIFY(!fresh.bRecommended);
    TopicData left;
    left.strId = leftId;
    left.strClassifyId = leftClass;
    TopicData right;
    right.strId = rightId;
    right.strClassifyId = rightClass;
    QCOMPARE(left == right, equal);
}

void TestFeedRecords::metatypesRegistered()
{
    RecordMetaTypes::registerAll();
    for (const char *name : {"DynamicRequestData", "DynamicResponseData", "TopicData", "TopicClassData", "FavoriteData",
                             "QList<DynamicResponseData>", "QList<TopicData>", "QList<TopicClassData>",
                             "QList<FavoriteData>", "DynamicRequestData::DynamicReqType"})
        QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);
}

void TestFeedRecords::favoriteCopyKeepsOnlyItsKind()
{
    FavoriteChatData chat;
    chat.body = QStringLiteral("hi");
    FavoriteData favorite = FavoriteData::fromChatMessage(chat);
    // The favorite now holds two records while its type stays chatMessage. The copy keeps the chat
    // record and the code and drops the web record, which does not belong to the type.
    favorite.setWebMessage(FavoriteWebData());
    favorite.favoriteCode = 5;
    const FavoriteData copy(favorite);
    QCOMPARE(copy.favoriteCode, qint64(5));
    QVERIFY(copy.chatMessage());
    QCOMPARE(copy.chatMessage()->body, QStringLiteral("hi"));
    QVERIFY(!copy.webMessage());

    FavoriteData dynamic;
    // This kind is the exception that keeps two records: both the request and the response survive
    // the copy.
    dynamic.favoriteType = QStringLiteral("dynamicMessage");
    dynamic.setDynamicRequest(DynamicRequestData());
    dynamic.setDynamicResponse(DynamicResponseData());
    const FavoriteData dynamicCopy(dynamic);
    QVERIFY(dynamicCopy.dynamicRequest() && dynamicCopy.dynamicResponse());
}

void TestFeedRecords::favoriteAssignmentDoesNotShare()
{
    FavoriteServiceMixData mix;
    mix.title = QStringLiteral("card");
    mix.imgs << MessageImageData();
    FavoriteData first;
    first.favoriteType = QStringLiteral("serviceMixMessage");
    first.setServiceMixMessage(mix);
    QList<FavoriteData> list;
    // The list holds two copies of first, so replacing the card in first afterwards must leave
    // both of them, and second, with the old title and its one picture.
    list << first << first;
    FavoriteData second;
    second = list.at(0);
    first.setServiceMixMessage(FavoriteServiceMixData());
    QCOMPARE(second.serviceMixMessage()->title, QStringLiteral("card"));
    QCOMPARE(list.at(1).serviceMixMessage()->imgs.size(), 1);
    // Self-assignment: an operator that released its records before copying from the right-hand
    // side would lose the title here.
    second = second;
    QCOMPARE(second.serviceMixMessage()->title, QStringLiteral("card"));
}

void TestFeedRecords::favoriteSetterWithItsOwnRecord()
{
    FavoriteWebData web;
    web.t = QStringLiteral("Weekly");
    FavoriteData favorite = FavoriteData::fromLinkInfo({});
    favorite.setWebMessage(web);
    // The argument is the very record the setter is about to replace. It has to be read before the
    // old one is released, or Weekly would be lost.
    favorite.setWebMessage(*favorite.webMessage());
    QCOMPARE(favorite.webMessage()->t, QStringLiteral("Weekly"));
}

void TestFeedRecords::favoriteJson_data()
{
    // The expected texts are compared character by character, so they fix the layout too: three
    // spaces per level, a space on each side of the colon, keys in alphabetical order and a line
    // break at the end.
    QTest::addColumn<FavoriteData>("favorite");
    QTest::addColumn<QString>("json");

    FavoriteWebData web;
    web.t = QStringLiteral("Weekly");
    web.img = QStringLiteral("i.png");
    web.hlk = QStringLiteral("https://a.example/x");
    web.creater = QStringLiteral("u1");
    FavoriteData webFavorite;
    webFavorite.favoriteType = QStringLiteral("webMessage");
    webFavorite.setWebMessage(web);
    QTest::newRow("web") << webFavorite
                         << QStringLiteral("{\n   \"content\" : {\n      \"creater\" : \"u1\",\n"
                                           "      \"hlk\" : \"https://a.example/x\",\n      \"img\" : \"i.png\",\n"
                                           "      \"t\" : \"Weekly\"\n   },\n   \"favoriteType\" : \"webMessage\"\n}\n");

    FavoriteChatData chat;
    chat.creater = QStringLiteral("u1");
    chat.subType = 3;
    chat.body = QStringLiteral("你好");
    QTest::newRow("chat without request id")
        << FavoriteData::fromChatMessage(chat)
        << QStringLiteral("{\n   \"content\" : {\n      \"body\" : \"你好\",\n      \"creater\" : \"u1\",\n"
                          "      \"subType\" : 3\n   },\n   \"favoriteType\" : \"chatMessage\"\n}\n");
    // An empty request id leaves its key out altogether, as in the row above; a set one adds it.
    // The earlier row already holds its own copy of the favorite, so changing chat here does not
    // affect it.
    chat.requestId = QStringLiteral("r1");
    QTest::newRow("chat with request id")
        << FavoriteData::fromChatMessage(chat)
        << QStringLiteral("{\n   \"content\" : {\n      \"body\" : \"你好\",\n      \"creater\" : \"u1\",\n"
                          "      \"requestId\" : \"r1\",\n      \"subType\" : 3\n   },\n   \"favoriteType\" : \"chatMessage\"\n}\n");

    MessageContentData card;
    // The card's short names change on the way out: sc becomes iServiceCode, t becomes title and
    // srvType becomes type. The members left unset are still written, as empty texts or false.
    card.sc = QStringLiteral("s1");
    card.t = QStringLiteral("T");
    card.srvType = 2;
    QTest::newRow("mixed card without pictures")
        << FavoriteData::fromServiceMixMessage(card)
        << QStringLiteral("{\n   \"content\" : {\n      \"at\" : \"\",\n      \"content\" : \"\",\n"
                          "      \"iServiceCode\" : \"s1\",\n      \"imgs\" : null,\n      \"se\" : false,\n"
                          "      \"serviceIcon\" : \"\",\n      \"serviceName\" : \"\",\n      \"title\" : \"T\",\n"
                          "      \"type\" : 2\n   },\n   \"favoriteType\" : \"serviceMixMessage\"\n}\n");
    MessageImageData first;
    first.id = QStringLiteral("a");
    first.sz = 10;
    MessageImageData second;
    second.id = QStringLiteral("b");
    second.tp = 1;
    // With pictures, imgs turns from null into an array in the order they were added, each entry
    // with its six members even where they are zero or empty.
    card.imgs << first << second;
    QTest::newRow("mixed card with two pictures")
        << FavoriteData::fromServiceMixMessage(card)
        << QStringLiteral("{\n   \"content\" : {\n      \"at\" : \"\",\n      \"content\" : \"\",\n"
                          "      \"iServiceCode\" : \"s1\",\n      \"imgs\" : [\n         {\n            \"fid\" : \"\",\n"
                          "            \"h\" : 0,\n            \"id\" : \"a\",\n            \"sz\" : 10,\n"
                          "            \"tp\" : 0,\n            \"w\" : 0\n         },\n         {\n"
                          "            \"fid\" : \"\",\n            \"h\" : 0,\n            \"id\" : \"b\",\n"
                          "            \"sz\" : 0,\n            \"tp\" : 1,\n            \"w\" : 0\n         }\n      ],\n"
                          "      \"se\" : false,\n      \"serviceIcon\" : \"\",\n      \"serviceName\" : \"\",\n"
                          "      \"title\" : \"T\",\n      \"type\" : 2\n   },\n   \"favoriteType\" : \"serviceMixMessage\"\n}\n");

    // A type outside the known kinds is written with null content rather than failing, and its
    // name is kept.
    FavoriteData unknown;
    unknown.favoriteType = QStringLiteral("other");
    QTest::newRow("unknown kind") << unknown
                                  << QStringLiteral("{\n   \"content\" : null,\n   \"favoriteType\" : \"other\"\n}\n");
    // Here the type is known but its record was not set. The content then comes out as an object
    // with empty texts, not as null as for an unknown type.
    FavoriteData absent;
    absent.favoriteType = QStringLiteral("webMessage");
    QTest::newRow("kind without its record")
        << absent
        << QStringLiteral("{\n   \"content\" : {\n      \"creater\" : \"\",\n      \"hlk\" : \"\",\n      \"img\" : \"\",\n"
                          "      \"t\" : \"\"\n   },\n   \"favoriteType\" : \"webMessage\"\n}\n");
}

void TestFeedRecords::favoriteJson()
{
    QFETCH(FavoriteData, favorite);
    QFETCH(QString, json);
    QCOMPARE(buildFavoriteJson(favorite), json);
}

void TestFeedRecords::favoriteDynamicJson_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("addressMember");
    QTest::addColumn<bool>("hasType");
    QTest::addColumn<bool>("hasBody");
    // The address is split at the semicolons into province, city and district; parts that are
    // missing become empty, as in the next row. Of these three rows only kind 5 has a body, and
    // kind 7 has no type member either.
    QTest::newRow("full address, kind 0") << "P1;C1;D1" << 0
                                          << "{\n   \"city\" : \"C1\",\n   \"district\" : \"D1\",\n   \"province\" : \"P1\"\n}\n"
                                          << true << false;
    QTest::newRow("province only, kind 5") << "P1" << 5
                                           << "{\n   \"city\" : \"\",\n   \"district\" : \"\",\n   \"province\" : \"P1\"\n}\n"
                                           << true << true;
    // With no address the member stays an empty text instead of an object with three empty parts.
    QTest::newRow("no address, kind 7") << "" << 7 << "" << false << false;
}

void TestFeedRecords::favoriteDynamicJson()
{
    QFETCH(QString, address);
    QFETCH(int, type);
    QFETCH(QString, addressMember);
    QFETCH(bool, hasType);
    QFETCH(bool, hasBody);
    DynamicRequestData request;
    request.strParam1 = QStringLiteral("u1");
    request.strParam26 = address;
    request.nType = type;
    // Set for each row, so that a missing body follows from the kind and not from an empty link.
    request.linkInfo.t = QStringLiteral("L");
    request.listPicUrls << QStringLiteral("p1") << QStringLiteral("p2");
    // Sizes belong to the pictures by position: p1 gets 12, and p2 gets 0 because x is not a
    // number.
    request.listPicSizes << QStringLiteral("12") << QStringLiteral("x");
    FavoriteData favorite;
    favorite.favoriteType = QStringLiteral("dynamicMessage");
    favorite.setDynamicRequest(request);
    Json::Value root;
    QVERIFY(SafeJson::parse(buildFavoriteJson(favorite), root));
    // A const reference, so looking up a member through it cannot insert a null entry, which
    // jsoncpp does on a non-const value. It points into root, which must outlive it.
    const Json::Value &content = root["content"];
    QCOMPARE(SafeJson::getText(content, "creater"), QStringLiteral("u1"));
    // The address travels as JSON text inside a string member, not as a nested object, so it is
    // compared as text, final line break included.
    QCOMPARE(SafeJson::getText(content, "address"), addressMember);
    QCOMPARE(content.isMember("type"), hasType);
    QCOMPARE(content.isMember("body"), hasBody);
    if (hasBody)
        QCOMPARE(SafeJson::getText(content, "body"), request.linkInfo.toJson());
    // The u suffix matters: jsoncpp's size is unsigned, and QCOMPARE wants both sides to have the
    // same type.
    QCOMPARE(content["pictures"].size(), 2u);
    QCOMPARE(content["pictures"][0]["size"].asInt(), 12);
    QCOMPARE(content["pictures"][1]["size"].asInt(), 0);
}

void TestFeedRecords::parseItemNumbers_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<qint64>("code");
    QTest::newRow("integer") << "{\"favoriteCode\":12}" << qint64(12);
    QTest::newRow("double") << "{\"favoriteCode\":12.0}" << qint64(12);
    // A number in quotes is not converted for this member: the code stays 0.
    QTest::newRow("string") << "{\"favoriteCode\":\"12\"}" << qint64(0);
    QTest::newRow("missing") << "{}" << qint64(0);
    // 2^53 + 1 has no exact double; going through one would give 9007199254740992. The value must
    // therefore be read as a 64-bit integer.
    QTest::newRow("above 2^53 keeps every digit") << "{\"favoriteCode\":9007199254740993}" << qint64(9007199254740993LL);
    QTest::newRow("largest 64-bit") << "{\"favoriteCode\":9223372036854775807}" << qint64(9223372036854775807LL);
    QTest::newRow("negative") << "{\"favoriteCode\":-3}" << qint64(-3);
    QTest::newRow("fraction truncated") << "{\"favoriteCode\":12.75}" << qint64(12);
    // Numbers outside the signed 64-bit range are not cast or clamped: both 1e300 and 2^64 - 1 end
    // as 0.
    QTest::newRow("beyond 64 bits left as it was") << "{\"favoriteCode\":1e300}" << qint64(0);
    QTest::newRow("unsigned beyond 64-bit signed") << "{\"favoriteCode\":18446744073709551615}" << qint64(0);
}

void TestFeedRecords::parseItemNumbers()
{
    QFETCH(QString, item);
    QFETCH(qint64, code);
    Json::Value root;
    QVERIFY(SafeJson::parse(item, root));
    FavoriteData favorite;
    parseFavoriteItem(favorite, root);
    QCOMPARE(favorite.favoriteCode, code);
}

void TestFeedRecords::parseItemKinds()
{
    Json::Value root;
    QVERIFY(SafeJson::parse(QStringLiteral(
                                "{\"favoriteCode\":7,\"createTime\":1700000000000,\"favoriteType\":\"dynamicMessage\","
                                "\"content\":{\"creater\":\"u1\",\"nickName\":\"Ann\",\"employeeCode\":\"E1\","
                                "\"photoName\":\"a.png\",\"content\":\"hello\",\"create\":1700000000001,\"type\":5,"
                                "\"body\":{\"t\":\"Weekly\",\"img\":\"i\",\"hlk\":\"h\"},\"lat\":1.5,\"lng\":2.5,"
                                "\"address\":\"{\\\"province\\\":\\\"P\\\",\\\"city\\\":\\\"C\\\",\\\"district\\\":\\\"D\\\"}\","
                                "\"pictures\":[{\"photoid\":\"p1\"},{\"photoid\":\"p2\"}]}}"),
                            root));
    FavoriteData favorite;
    parseFavoriteItem(favorite, root);
    QCOMPARE(favorite.favoriteCode, qint64(7));
    QCOMPARE(favorite.createTime, qint64(1700000000000));
    // The accessor returns a null pointer when the record is absent, so the check below has to
    // come before the first member is read.
    const DynamicResponseData *post = favorite.dynamicResponse();
    QVERIFY(post);
    QCOMPARE(post->strUid, QStringLiteral("u1"));
    QCOMPARE(post->strText35, QStringLiteral("E1"));
    QCOMPARE(post->strText34, QStringLiteral("a.png"));
    // Time and type arrive as numbers but are kept as decimal texts in the response.
    QCOMPARE(post->strCreateTime, QStringLiteral("1700000000001"));
    QCOMPARE(post->strType, QStringLiteral("5"));
    QCOMPARE(post->linkInfo.t, QStringLiteral("Weekly"));
    QCOMPARE(post->location.lat, 1.5);
    // The address member is a string that itself contains JSON. It is parsed a second time, and
    // province, city and district are joined without a separator: P, C and D give PCD.
    QCOMPARE(post->location.address, QStringLiteral("PCD"));
    QCOMPARE(post->listPhotoIds, QStringList({QStringLiteral("p1"), QStringLiteral("p2")}));
    // The input has no line breaks, so a break after the brace shows that contentJson is written
    // anew from the parsed value, not cut from the source text.
    QVERIFY(favorite.contentJson.startsWith(QLatin1String("{\n")));

    QVERIFY(SafeJson::parse(QStringLiteral("{\"favoriteType\":\"chatMessage\",\"content\":{\"creater\":\"u2\","
                                           "\"subType\":4,\"body\":{\"a\":1},\"requestId\":\"r\"}}"),
                            root));
    FavoriteData chat;
    parseFavoriteItem(chat, root);
    QVERIFY(chat.chatMessage());
    QCOMPARE(chat.chatMessage()->subType, 4);
    // A body given as an object is stored as its formatted JSON text, final line break included.
    QCOMPARE(chat.chatMessage()->body, QStringLiteral("{\n   \"a\" : 1\n}\n"));
    // The item does carry a requestId, but reading leaves it out, although buildFavoriteJson
    // writes one that is set.
    QVERIFY(chat.chatMessage()->requestId.isEmpty());

    QVERIFY(SafeJson::parse(QStringLiteral("{\"favoriteType\":\"serviceMixMessage\",\"content\":{\"type\":\"3\","
                                           "\"imgs\":[{\"id\":\"a\",\"sz\":5,\"type\":2},7]}}"),
                            root));
    FavoriteData mix;
    parseFavoriteItem(mix, root);
    // Unlike favoriteCode, this member accepts a number in quotes: the text 3 becomes 3.
    QCOMPARE(mix.serviceMixMessage()->type, 3);
    // The second entry of imgs is the bare number 7. It is skipped because it is not an object,
    // and the picture before it is kept.
    QCOMPARE(mix.serviceMixMessage()->imgs.size(), 1);
    // The picture's kind is read from the key type here, while buildFavoriteJson writes it under
    // tp.
    QCOMPARE(mix.serviceMixMessage()->imgs.at(0).tp, qint64(2));
}

void TestFeedRecords::parseItemWrongShapes()
{
    // Each text is valid JSON with a value of the wrong type somewhere: an array or a text as
    // content, an object as pictures, an array as the item itself. jsoncpp raises an error on a
    // member lookup in a value that is neither an object nor null, so the parser has to check
    // types first. Nothing is compared afterwards; returning normally is the test.
    for (const char *text : {"{\"favoriteType\":\"webMessage\",\"content\":[1,2]}",
                             "{\"favoriteType\":\"dynamicMessage\",\"content\":{\"pictures\":{\"a\":1},\"type\":[],"
                             "\"address\":5,\"create\":\"x\"}}",
                             "{\"favoriteType\":\"serviceMessage\",\"content\":\"text\"}", "[1]"}) {
        Json::Value root;
        QVERIFY(SafeJson::parse(QString::fromUtf8(text), root));
        FavoriteData favorite;
        parseFavoriteItem(favorite, root);
    }
    FavoriteData favorite;
    // Text that does not parse leaves the favorite without a service record, and the same favorite
    // can still take a valid text afterwards.
    favorite.parseServiceMessageText(QStringLiteral("not json"));
    QVERIFY(!favorite.serviceMessage());
    favorite.parseServiceMessageText(QStringLiteral("{\"title\":\"T\",\"se\":true}"));
    QCOMPARE(favorite.serviceMessage()->title, QStringLiteral("T"));
    QVERIFY(favorite.serviceMessage()->se);
}

FRIENDMGR_TEST_MAIN(TestFeedRecords)
#include "tst_feedrecords.moc"
