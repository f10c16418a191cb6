// The feed reply envelope and the feed item and topic readers, alone: JSON in,
// verdicts and records out, for the service's examples and wrong-shaped JSON.

#include <QtTest>

#include "common/SafeJson.h"
#include "http/HttpFeedEnvelope.h"
#include "http/HttpFeedItemParser.h"
#include "http/HttpTopicReplyParser.h"
#include "tests/support/TestEnvironment.h"

using Parser = HttpFeedItemParser;

namespace {

// Text that does not parse gives a warning, not a failure, and the value is still returned. A
// mistyped row therefore shows in the test output and then in whatever check follows.
Json::Value json(const QByteArray &text)
{
    Json::Value root;
    if (!SafeJson::parse(text, root))
        qWarning("test JSON does not parse: %s", text.constData());
    return root;
}

// Two sizes read "640x480,10x20", and an empty list gives an empty text.
QString rectsText(const QList<QSize> &rects)
{
    QStringList parts;
    for (const QSize &rect : rects)
        parts << QStringLiteral("%1x%2").arg(rect.width()).arg(rect.height());
    return parts.join(QLatin1Char(','));
}

QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// One field of a feed item as text, by the record's field name.
QString field(const DynamicResponseData &item, const QString &name)
{
    if (name == "strId") return item.strId;
    if (name == "strStatusUid") return item.strStatusUid;
    if (name == "strNoticeId") return item.strNoticeId;
    if (name == "strCommentId") return item.strCommentId;
    if (name == "strUid") return item.strUid;
    if (name == "strNick") return item.strNick;
    if (name == "strPhotoName") return item.strPhotoName;
    if (name == "strContent") return item.strContent;
    if (name == "strCreateTime") return item.strCreateTime;
    if (name == "nCommentCount") return QString::number(item.nCommentCount);
    if (name == "nReadCount") return QString::number(item.nReadCount);
    if (name == "strComment") return item.strComment;
    // An empty last entry shows as a closing bar: ids a, b, c and an empty one give "a|b|c|". A
    // list with one empty entry and an empty list both give "", so that difference needs a check
    // of the size.
    if (name == "listPhotoIds") return item.listPhotoIds.join(QLatin1Char('|'));
    if (name == "listPhotoSizes") return item.listPhotoSizes.join(QLatin1Char('|'));
    if (name == "listPhotoRects") return rectsText(item.listPhotoRects);
    if (name == "lat") return QString::number(item.location.lat);
    if (name == "lng") return QString::number(item.location.lng);
    if (name == "address") return item.location.address;
    if (name == "strArea") return item.strArea;
    if (name == "praises") {
        QStringList parts;
        for (const DynamicPraiseData &praise : item.listPraises)
            parts << praise.uid + QLatin1Char('/') + praise.nick;
        return parts.join(QLatin1Char(','));
    }
    if (name == "comments") {
        QStringList parts;
        // Nine values in a fixed order, with empty ones kept as neighbouring slashes. A comment
        // that has only the id 5 reads "5///0/////0", because the two missing numbers become 0 and
        // the missing texts stay empty.
        for (const DynamicCommentData &c : item.listComments)
            parts << QStringList{c.cmtId, c.uid, c.nick, c.replyCMTId, c.replyUid, c.replyNick, c.photoName, c.comment,
                                 c.create}
                         .join(QLatin1Char('/'));
        return parts.join(QLatin1Char(','));
    }
    if (name == "commentItems") {
        QStringList parts;
        // These are the comments turned into feed records of their own, a different list from
        // listComments. Eight values are shown, without the photo name.
        for (const DynamicResponseData &c : item.listCommentItems)
            parts << QStringList{c.strCommentId, c.strUid, c.strNick, c.strReplyCommentId, c.strReplyUid,
                                 c.strReplyNick, c.strComment, c.strCreateTime}
                         .join(QLatin1Char('/'));
        return parts.join(QLatin1Char(','));
    }
    if (name == "strNoticeType") return item.strNoticeType;
    if (name == "bPraised") return flag(item.bPraised);
    if (name == "nPraiseCount") return QString::number(item.nPraiseCount);
    // Compared as its whole JSON text, so a row checks all the members that toJson writes at once.
    // The video and link records are shown the same way.
    if (name == "topicInfo") return item.topicInfo.toJson();
    if (name == "videoInfo") return item.videoInfo.toJson();
    if (name == "linkInfo") return item.linkInfo.toJson();
    if (name == "strReplyCommentId") return item.strReplyCommentId;
    if (name == "strReplyUid") return item.strReplyUid;
    if (name == "strReplyNick") return item.strReplyNick;
    if (name == "strType") return item.strType;
    // Both sticky marks in one text, so a row sees when only one of them is set.
    if (name == "sticky") return flag(item.bSticky) + QLatin1Char('/') + flag(item.bSticky2);
    if (name == "bDeleted") return flag(item.bDeleted);
    if (name == "strTitle") return item.strTitle;
    if (name == "bForum") return flag(item.bForum);
    if (name == "bEssence") return flag(item.bEssence);
    if (name == "strTopicId") return item.strTopicId;
    if (name == "nAudited") return QString::number(item.nAudited);
    if (name == "strTopicName") return item.strTopicName;
    // A mistyped field name in a row would otherwise look like an empty field. The "?" makes the
    // comparison fail, since no row expects it.
    qWarning("no such field: %s", qPrintable(name));
    return QStringLiteral("?");
}

// Puts a whole topic into one line of eleven values, so a row also pins the members that a reader
// must leave alone. The photo id appears twice because the record holds it in two fields.
QString topicText(const TopicData &topic)
{
    QStringList admins;
    for (const TopicAdminData &admin : topic.listAdmins)
        admins << admin.strUserId + QLatin1Char('/') + admin.strNickName;
    return QStringList{topic.strId, topic.strName, topic.strDesc, topic.strText4, topic.strPhotoId,
                       QString::number(topic.nPartakeNum), topic.strClassifyId, topic.strPhotoId2,
                       flag(topic.bRecommended), admins.join(QLatin1Char(',')), QString::number(topic.nProperty)}
        .join(QLatin1Char(';'));
}

// The service sends an attachment as JSON inside a JSON string. This is that inner text, written
// by the record itself, so a row can send it and expect the very same text back.
QString linkInfoText()
{
    DynamicLinkInfo link;
    link.t = QStringLiteral("Title");
    link.img = QStringLiteral("img1");
    return link.toJson();
}

QString topicInfoText()
{
    DynamicTopicInfo topic;
    topic.topicId = QStringLiteral("33");
    return topic.toJson();
}

// A JSON string holding the text.
QByteArray quoted(const QString &text)
{
    // The writer adds the outer quotes and escapes the inner ones, so {"city":"C"} becomes
    // "{\"city\":\"C\"}" and can stand as a member value in a hand-written body.
    return QByteArray::fromStdString(SafeJson::writeCompactUtf8(SafeJson::fromText(text)));
}

} // namespace

// Works on JSON in memory, without a server or an event loop. Apart from the envelope tests, most
// functions feed one small JSON value to a static reader and compare a single field as text, so a
// failing row names the member that went wrong.
class TestHttpFeedReplyParsers : public QObject
{
    Q_OBJECT

private slots:
    void envelope_data();
    void envelope();
    void feedCodes_data();
    void feedCodes();
    void feedItem_data();
    void feedItem();
    void feedItem_list_keepsOrderAndDuplicates();
    void singlePost_data();
    void singlePost();
    void commentItem_data();
    void commentItem();
    void notice_data();
    void notice();
    void refreshItem_data();
    void refreshItem();
    void topics_data();
    void topics();
    void classList_twoClasses();
    void timelineHeader_data();
    void timelineHeader();
    void wrongShapes_data();
    void wrongShapes();
};

namespace {

// A request row without feed codes. Both envelope tests pass it through withFeedCodes, which adds
// the ones that follow from the rules.
HttpRequestRow plainRow()
{
    return HttpRequestRow("TestFeed::request", nullptr);
}

// Turns the words of a row into rules. They may be combined, as in "nodata 10002", and an empty
// text leaves the defaults. Words are found by substring, so a new one must not contain an
// existing one.
HttpFeedEnvelope::Rules rules(const QString &kind)
{
    HttpFeedEnvelope::Rules rules;
    if (kind.contains("inblack"))
        rules.singlesOutInBlack = true;
    if (kind.contains("optional"))
        rules.dataOptional = true;
    if (kind.contains("nodata"))
        rules.needsData = false;
    if (kind.contains("10002"))
        rules.otherSuccessCode = 10002;
    // Switches off the filing of refusals and of unreadable replies alike. "inline" below switches
    // off only the latter, so refusals are still filed under it.
    if (kind.contains("nofiling")) {
        rules.filesRefusals = false;
        rules.filesBadReplies = false;
    }
    if (kind.contains("inline"))
        rules.filesBadReplies = false;
    return rules;
}

} // namespace

void TestHttpFeedReplyParsers::envelope_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("rules");
    QTest::addColumn<int>("verdict");
    // Covers replies that are unreadable or lack their data. Refusals expect false here, because
    // their filing goes through serverErrorCode, which feedCodes checks.
    QTest::addColumn<bool>("filesBusinessError");

    using E = HttpFeedEnvelope;
    // An empty body has a verdict of its own and files nothing, whereas any other text that is not
    // JSON is filed by default.
    QTest::newRow("empty") << QByteArray() << "" << int(E::Empty) << false;
    QTest::newRow("not json") << QByteArray("<html>") << "" << int(E::NotJson) << true;
    QTest::newRow("array root") << QByteArray("[1,2]") << "" << int(E::NotJson) << true;
    // A null root is a reply without "code"; only the null document is one.
    QTest::newRow("null root") << QByteArray("null") << "" << int(E::NoCode) << false;
    QTest::newRow("null root, latest id") << QByteArray("null") << "inblack optional nofiling" << int(E::NoCode) << false;
    QTest::newRow("null root among blanks and a comment") << QByteArray(" /* none */ null\n") << "inblack"
                                                          << int(E::NoCode) << false;
    // The word null in quotes is a text, not the null document, so it falls under NotJson and is
    // filed.
    QTest::newRow("text root \"null\"") << QByteArray("\"null\"") << "" << int(E::NotJson) << true;
    QTest::newRow("array of null") << QByteArray("[null]") << "" << int(E::NotJson) << true;
    QTest::newRow("number root") << QByteArray("0") << "" << int(E::NotJson) << true;
    QTest::newRow("not json, inline") << QByteArray("oops") << "inline" << int(E::NotJson) << false;
    QTest::newRow("code as text") << QByteArray("{\"code\":\"0\",\"data\":{}}") << "" << int(E::NoCode) << false;
    // A code must be a whole number. 0.5 is treated as no code and is not cut down to 0, which
    // would have meant success; 0.0 further down is whole and does succeed.
    QTest::newRow("code 0.5") << QByteArray("{\"code\":0.5,\"data\":{}}") << "" << int(E::NoCode) << false;
    QTest::newRow("no code") << QByteArray("{\"data\":{}}") << "" << int(E::NoCode) << false;
    // 4294967296 is 2^32. Cut to 32 bits it would become 0 and pass for success, so a code out of
    // range has to read as no code.
    QTest::newRow("code beyond 32 bits") << QByteArray("{\"code\":4294967296}") << "" << int(E::NoCode) << false;
    QTest::newRow("code 0.0") << QByteArray("{\"code\":0.0,\"data\":{}}") << "" << int(E::Success) << false;
    QTest::newRow("success") << QByteArray("{\"code\":0,\"data\":{\"statuses\":[]}}") << "" << int(E::Success) << false;
    QTest::newRow("no data") << QByteArray("{\"code\":0}") << "" << int(E::NoData) << true;
    QTest::newRow("null data") << QByteArray("{\"code\":0,\"data\":null}") << "" << int(E::NoData) << true;
    // The optional rule excuses data that is missing, not data of the wrong type. An array still
    // gives NoData and is filed.
    QTest::newRow("data an array") << QByteArray("{\"code\":0,\"data\":[]}") << "optional" << int(E::NoData) << true;
    QTest::newRow("no data, optional") << QByteArray("{\"code\":0}") << "optional" << int(E::Success) << false;
    QTest::newRow("no data, not needed") << QByteArray("{\"code\":0}") << "nodata" << int(E::Success) << false;
    QTest::newRow("no data, inline") << QByteArray("{\"code\":0}") << "inline" << int(E::NoData) << false;
    QTest::newRow("no data, no filing") << QByteArray("{\"code\":0}") << "nofiling" << int(E::NoData) << false;
    QTest::newRow("code 7") << QByteArray("{\"code\":7}") << "" << int(E::Refused) << false;
    // The same code gives two verdicts: InBlack when the rules single it out, and an ordinary
    // refusal in the next row, where they do not.
    QTest::newRow("1024 singled out") << QByteArray("{\"code\":1024}") << "inblack" << int(E::InBlack) << false;
    QTest::newRow("1024 a refusal") << QByteArray("{\"code\":1024}") << "" << int(E::Refused) << false;
    // Code 10002 counts as success only under the rule that names it. "nodata" is needed beside
    // it, as this reply carries no data.
    QTest::newRow("10002 deleted") << QByteArray("{\"code\":10002}") << "nodata 10002" << int(E::Success) << false;
    QTest::newRow("10002 elsewhere") << QByteArray("{\"code\":10002}") << "" << int(E::Refused) << false;
}

// Takes the steps a request takes: the rules add codes to the row, read turns the body into a
// result, judge names the verdict, and filesBusinessError decides on filing from verdict and
// rules.
void TestHttpFeedReplyParsers::envelope()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, rules);
    QFETCH(int, verdict);
    QFETCH(bool, filesBusinessError);
    // The fetched column named rules hides the function of that name, so the function is called
    // with a leading "::".
    const HttpFeedEnvelope::Rules given = ::rules(rules);
    const HttpResult result = HttpFeedEnvelope::read(HttpFeedEnvelope::withFeedCodes(plainRow(), given), body);
    const HttpFeedEnvelope::Verdict seen = HttpFeedEnvelope::judge(result, given);
    QCOMPARE(int(seen), verdict);
    QCOMPARE(HttpFeedEnvelope::filesBusinessError(seen, given), filesBusinessError);
}

// The codes the rules give a row, as the frame reads a reply with them.
void TestHttpFeedReplyParsers::feedCodes_data()
{
    QTest::addColumn<QString>("rules");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("outcome");
    // The error code a refusal is filed under. Empty means that nothing is filed.
    QTest::addColumn<QString>("filedAs");
    const int refused = HttpResult::ServerError;
    QTest::newRow("any refusal") << "" << 7 << refused << "pelto-forum-20001";
    QTest::newRow("1024 refused") << "" << 1024 << refused << "pelto-forum-20001";
    // Singling 1024 out changes only the filing. The outcome is still a server error, and judge is
    // what later turns it into InBlack.
    QTest::newRow("1024 singled out") << "inblack" << 1024 << refused << "";
    // The exception holds for 1024 alone; other refusals under the same rules are still filed.
    QTest::newRow("other code beside inblack") << "inblack" << 500 << refused << "pelto-forum-20001";
    QTest::newRow("10002 success") << "nodata 10002" << 10002 << int(HttpResult::Success) << "";
    QTest::newRow("10002 elsewhere") << "" << 10002 << refused << "pelto-forum-20001";
    QTest::newRow("nothing filed") << "inblack nofiling" << 5 << refused << "";
}

void TestHttpFeedReplyParsers::feedCodes()
{
    QFETCH(QString, rules);
    QFETCH(int, code);
    QFETCH(int, outcome);
    QFETCH(QString, filedAs);
    const HttpRequestRow row = HttpFeedEnvelope::withFeedCodes(plainRow(), ::rules(rules));
    const HttpResult result = HttpFeedEnvelope::read(row, "{\"code\":" + QByteArray::number(code) + "}");
    QCOMPARE(int(result.outcome), outcome);
    QCOMPARE(result.code, code);
    QCOMPARE(result.serverErrorCode, filedAs);
}

// Each row reads one small item and looks at one field of the record. The options column takes the
// parser's flags, with 0 for a plain read.
void TestHttpFeedReplyParsers::feedItem_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<int>("options");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");

    const int none = 0;
    QTest::newRow("_id") << QByteArray("{\"_id\":4711}") << none << "strId" << "4711";
    // A missing number gives "0", not an empty text. The same holds for create and type further
    // down.
    QTest::newRow("_id absent") << QByteArray("{}") << none << "strId" << "0";
    // 1099511627776 is 2^40. Its lower 32 bits are all zero, so a 32-bit read would return "0" and
    // look just like a missing id.
    QTest::newRow("_id beyond 32 bits") << QByteArray("{\"_id\":1099511627776}") << none << "strId" << "1099511627776";
    QTest::newRow("texts") << QByteArray("{\"uid\":\"u1\",\"nick\":\"N\",\"content\":\"c\"}") << none << "strUid" << "u1";
    QTest::newRow("photo name") << QByteArray("{\"photoName\":\"p.jpg\"}") << none << "strPhotoName" << "p.jpg";
    // A text ends at an embedded NUL character, so "cd" is dropped.
    QTest::newRow("text up to NUL") << QByteArray("{\"content\":\"ab\\u0000cd\"}") << none << "strContent" << "ab";
    // The fraction is cut off, not rounded: 12.9 gives 12.
    QTest::newRow("create fraction dropped") << QByteArray("{\"create\":12.9}") << none << "strCreateTime" << "12";
    QTest::newRow("create absent") << QByteArray("{}") << none << "strCreateTime" << "0";
    QTest::newRow("create 13 digits") << QByteArray("{\"create\":1700000000123}") << none << "strCreateTime"
                                      << "1700000000123";
    // A time below zero or beyond the range gives "0", the same as a missing one.
    QTest::newRow("create negative") << QByteArray("{\"create\":-5}") << none << "strCreateTime" << "0";
    QTest::newRow("create too large") << QByteArray("{\"create\":1e30}") << none << "strCreateTime" << "0";
    QTest::newRow("counts") << QByteArray("{\"countComment\":3,\"countPraise\":4}") << none << "nPraiseCount" << "4";
    QTest::newRow("read count") << QByteArray("{\"readCount\":77}") << none << "nReadCount" << "77";
    // Three cases to keep apart: an empty array gives "-1", a missing member an empty text, and a
    // filled array its first number, so [7,9] gives 7.
    QTest::newRow("topics empty") << QByteArray("{\"topics\":[]}") << none << "strTopicId" << "-1";
    QTest::newRow("topics absent") << QByteArray("{}") << none << "strTopicId" << "";
    QTest::newRow("topics 7 and 9") << QByteArray("{\"topics\":[7,9]}") << none << "strTopicId" << "7";
    QTest::newRow("topics left out") << QByteArray("{\"topics\":[7]}") << int(Parser::LeavesTopics) << "strTopicId"
                                     << "";
    QTest::newRow("praiseFlag 1") << QByteArray("{\"praiseFlag\":1}") << none << "bPraised" << "true";
    // In a list item only 1 and true mean praised. The refresh reader takes 2 as praised too, as
    // its own rows show.
    QTest::newRow("praiseFlag 2") << QByteArray("{\"praiseFlag\":2}") << none << "bPraised" << "false";
    QTest::newRow("praiseFlag true") << QByteArray("{\"praiseFlag\":true}") << none << "bPraised" << "true";
    QTest::newRow("praiseFlag absent") << QByteArray("{}") << none << "bPraised" << "false";
    // The address member is a text that holds JSON itself. This one has no district, which shows
    // how the two address fields treat a missing part.
    const QByteArray place =
        "{\"lat\":30.5,\"lng\":114.25,\"address\":" + quoted("{\"province\":\"P\",\"city\":\"C\"}") + "}";
    QTest::newRow("address without district") << place << none << "address" << "PC";
    // address joins the parts directly and gives "PC". strArea separates them with ';' and keeps
    // the place of the missing district, so it ends in a separator; with district D it reads
    // "P;C;D".
    QTest::newRow("address fields end in ;") << place << none << "strArea" << "P;C;";
    QTest::newRow("address whole") << "{\"address\":" + quoted("{\"province\":\"P\",\"city\":\"C\",\"district\":\"D\"}")
                                          + "}"
                                   << none << "strArea" << "P;C;D";
    // Coordinates do not depend on the address and are read without one.
    QTest::newRow("address absent, lat kept") << QByteArray("{\"lat\":30.5,\"lng\":114.25}") << none << "lat"
                                              << "30.5";
    QTest::newRow("address absent, empty") << QByteArray("{\"lat\":30.5}") << none << "strArea" << "";
    QTest::newRow("address not json") << QByteArray("{\"address\":\"x{\"}") << none << "address" << "";
    // Four pictures, of which only the first has both measures. The second lacks a width, the
    // third has width 0 and the last is an empty object.
    const QByteArray pictures = "{\"pictures\":[{\"photoid\":\"a\",\"size\":\"10\",\"width\":640,\"height\":480},"
                                "{\"photoid\":\"b\",\"size\":\"20\",\"height\":5},"
                                "{\"photoid\":\"c\",\"size\":\"30\",\"width\":0,\"height\":5},{}]}";
    QTest::newRow("picture ids") << pictures << none << "listPhotoIds" << "a|b|c|";
    // Ids and sizes get an entry for each picture, the empty object included, so the same index
    // fits both lists.
    QTest::newRow("picture sizes") << pictures << none << "listPhotoSizes" << "10|20|30|";
    // A picture without a positive width and height adds no rect. The list is then shorter than
    // the ids, so a rect cannot be matched to a picture by its index.
    QTest::newRow("picture rects skip unsized") << pictures << none << "listPhotoRects" << "640x480";
    QTest::newRow("praises") << QByteArray("{\"praises\":[{\"uid\":\"u1\",\"nick\":\"A\"},{\"uid\":\"u2\"}]}") << none
                             << "praises" << "u1/A,u2/";
    // Members are filled in an order unlike that of the JSON, so a mix-up would show. create 9.5
    // loses its fraction here as well.
    QTest::newRow("comments") << QByteArray("{\"comments\":[{\"_id\":5,\"uid\":\"u\",\"nick\":\"n\",\"comment\":\"hi\","
                                            "\"create\":9.5,\"replyCMTId\":4,\"replyUid\":\"r\",\"replyNick\":\"rn\","
                                            "\"photoName\":\"ph\"}]}")
                              << none << "comments" << "5/u/n/4/r/rn/ph/hi/9";
    QTest::newRow("comment without replyCMTId") << QByteArray("{\"comments\":[{\"_id\":5}]}") << none << "comments"
                                                << "5///0/////0";
    // The info text is valid link JSON, yet type 6 reads no attachment, so the link record equals
    // a freshly made one. The type itself is still kept, as the next row shows.
    QTest::newRow("type 6, no attachment") << "{\"type\":6,\"info\":" + quoted(linkInfoText()) + "}" << none
                                           << "linkInfo" << DynamicLinkInfo().toJson();
    QTest::newRow("type 6 kept") << QByteArray("{\"type\":6}") << none << "strType" << "6";
    QTest::newRow("type absent") << QByteArray("{}") << none << "strType" << "0";
    QTest::newRow("type 5 link") << "{\"type\":5,\"info\":" + quoted(linkInfoText()) + "}" << none << "linkInfo"
                                 << linkInfoText();
    // The type decides which record info goes into: 1 fills the topic, 5 the link. The other
    // record stays as newly made, which the "leaves topic" row checks.
    QTest::newRow("type 1 topic") << "{\"type\":1,\"info\":" + quoted(topicInfoText()) + "}" << none << "topicInfo"
                                  << topicInfoText();
    // Info that does not parse leaves the record empty and does not spoil the item.
    QTest::newRow("type 1, info not json") << QByteArray("{\"type\":1,\"info\":\"{oops\"}") << none << "topicInfo"
                                           << DynamicTopicInfo().toJson();
    QTest::newRow("type 5 leaves topic") << "{\"type\":5,\"info\":" + quoted(linkInfoText()) + "}" << none
                                         << "topicInfo" << DynamicTopicInfo().toJson();
    // The JSON key is spelled "essense" while the field is bEssence. The number 1 counts as true.
    QTest::newRow("flags") << QByteArray("{\"isForum\":true,\"essense\":1,\"audited\":2}") << none << "bEssence"
                           << "true";
    QTest::newRow("audited read") << QByteArray("{\"audited\":2}") << none << "nAudited" << "2";
    // With a Leaves flag the member is skipped although the JSON has it, so the field keeps its
    // starting value. The rows below do the same for the other members.
    QTest::newRow("audited left out") << QByteArray("{\"audited\":2}") << int(Parser::LeavesAudited) << "nAudited"
                                      << "0";
    QTest::newRow("isForum left out") << QByteArray("{\"isForum\":true}") << int(Parser::LeavesIsForum) << "bForum"
                                      << "false";
    QTest::newRow("title read") << QByteArray("{\"title\":\"T\"}") << none << "strTitle" << "T";
    QTest::newRow("title left out") << QByteArray("{\"title\":\"T\"}") << int(Parser::LeavesTitle) << "strTitle" << "";
    QTest::newRow("topic name left out") << QByteArray("{\"topicName\":\"X\"}") << int(Parser::LeavesTopicName)
                                         << "strTopicName" << "";
    QTest::newRow("essense left out") << QByteArray("{\"essense\":true}") << int(Parser::LeavesEssense) << "bEssence"
                                      << "false";
    // The marks come from the caller's option, not from the JSON: an empty item gets both of them.
    QTest::newRow("sticky marks") << QByteArray("{}") << int(Parser::Sticky) << "sticky" << "true/true";
    QTest::newRow("not sticky") << QByteArray("{}") << none << "sticky" << "false/false";
}

void TestHttpFeedReplyParsers::feedItem()
{
    QFETCH(QByteArray, item);
    QFETCH(int, options);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    // The column variable named field hides the helper of that name, so the helper is called with
    // a leading "::".
    QCOMPARE(::field(Parser::parseItem(json(item), options), field), expected);
}

// appendItems adds to what the list holds and does not look for duplicates. Post 2 comes in both
// calls and stays in the list twice, first with the sticky marks and then without, in the order of
// the calls.
void TestHttpFeedReplyParsers::feedItem_list_keepsOrderAndDuplicates()
{
    QList<DynamicResponseData> list;
    Parser::appendItems(json("[{\"_id\":1},{\"_id\":2}]"), Parser::Sticky, list);
    Parser::appendItems(json("[{\"_id\":2},{\"_id\":3}]"), 0, list);
    Parser::appendItems(json("{\"_id\":9}"), 0, list); // not an array: nothing
    QCOMPARE(list.size(), 4);
    QStringList ids;
    for (const DynamicResponseData &item : list)
        ids << item.strId + QLatin1Char(':') + field(item, "sticky");
    QCOMPARE(ids, QStringList({"1:true/true", "2:true/true", "2:false/false", "3:false/false"}));
}

// A single post is read much like a list item, with two differences shown here: the forum flag
// comes from the send type, and the comments become feed records.
void TestHttpFeedReplyParsers::singlePost_data()
{
    QTest::addColumn<QByteArray>("post");
    QTest::addColumn<int>("sendType");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");

    QTest::newRow("send type 1 is forum") << QByteArray("{}") << 1 << "bForum" << "true";
    // isForum in the JSON is ignored. Only send type 1 makes a forum post, so 0 and 2 give false
    // although the post says true.
    QTest::newRow("send type 0") << QByteArray("{\"isForum\":true}") << 0 << "bForum" << "false";
    QTest::newRow("send type 2") << QByteArray("{\"isForum\":true}") << 2 << "bForum" << "false";
    // The topic id may come as a text or as a number, and both give "8".
    QTest::newRow("topics text") << QByteArray("{\"topics\":[\"8\"]}") << 0 << "strTopicId" << "8";
    QTest::newRow("topics number") << QByteArray("{\"topics\":[8]}") << 0 << "strTopicId" << "8";
    QTest::newRow("topics empty") << QByteArray("{\"topics\":[]}") << 0 << "strTopicId" << "-1";
    QTest::newRow("topics absent") << QByteArray("{}") << 0 << "strTopicId" << "";
    QTest::newRow("audited read") << QByteArray("{\"audited\":2}") << 0 << "nAudited" << "2";
    QTest::newRow("audited absent") << QByteArray("{}") << 0 << "nAudited" << "0";
    QTest::newRow("not sticky") << QByteArray("{}") << 0 << "sticky" << "false/false";
    // In this JSON, replyUid and replyNick name the author of a comment, while uid and nick name
    // the person answered. The second comment is written by b and answers comment 10 by a.
    const QByteArray comments = "{\"comments\":[{\"_id\":10,\"replyCMTId\":0,\"uid\":\"x\",\"nick\":\"X\","
                                "\"replyUid\":\"a\",\"replyNick\":\"A\",\"comment\":\"one\",\"create\":5},"
                                "{\"_id\":11,\"replyCMTId\":10,\"uid\":\"a\",\"nick\":\"A\",\"replyUid\":\"b\","
                                "\"replyNick\":\"B\",\"comment\":\"two\",\"create\":6}]}";
    // The first comment has replyCMTId 0, so its target x is dropped: "10/a/A/0///one/5". The
    // second keeps its target and reads "11/b/B/10/a/A/two/6".
    QTest::newRow("comments become items") << comments << 0 << "commentItems"
                                           << "10/a/A/0///one/5,11/b/B/10/a/A/two/6";
    // Comments of a single post go into listCommentItems alone; listComments stays empty.
    QTest::newRow("comments not as list comments") << comments << 0 << "comments" << "";
    QTest::newRow("no comments") << QByteArray("{}") << 0 << "commentItems" << "";
    QTest::newRow("the post itself") << QByteArray("{\"_id\":4711,\"title\":\"T\",\"type\":5}") << 0 << "strId"
                                     << "4711";
}

void TestHttpFeedReplyParsers::singlePost()
{
    QFETCH(QByteArray, post);
    QFETCH(int, sendType);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    QCOMPARE(::field(Parser::parseSinglePost(json(post), sendType), field), expected);
}

// The names cross over between JSON and record: the JSON's replyUid becomes strUid, the author,
// and its uid becomes strReplyUid, the person answered.
void TestHttpFeedReplyParsers::commentItem_data()
{
    QTest::addColumn<QByteArray>("comment");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");

    const QByteArray answering = "{\"_id\":20,\"replyCMTId\":12,\"uid\":\"t\",\"nick\":\"T\",\"replyUid\":\"a\","
                                 "\"replyNick\":\"A\",\"photoName\":\"p\",\"comment\":\"c\",\"create\":12.9}";
    QTest::newRow("answering: target uid") << answering << "strReplyUid" << "t";
    QTest::newRow("answering: target nick") << answering << "strReplyNick" << "T";
    QTest::newRow("answering: replyCMTId") << answering << "strReplyCommentId" << "12";
    QTest::newRow("author from replyUid") << answering << "strUid" << "a";
    QTest::newRow("author nick from replyNick") << answering << "strNick" << "A";
    QTest::newRow("photo name") << answering << "strPhotoName" << "p";
    QTest::newRow("comment id") << answering << "strCommentId" << "20";
    QTest::newRow("create truncated") << answering << "strCreateTime" << "12";
    // With replyCMTId 0 the comment answers nobody, so the uid and nick that came along are not
    // taken over as a target.
    const QByteArray plain = "{\"replyCMTId\":0,\"uid\":\"t\",\"nick\":\"T\"}";
    QTest::newRow("answering nobody: no target uid") << plain << "strReplyUid" << "";
    QTest::newRow("answering nobody: no target nick") << plain << "strReplyNick" << "";
    QTest::newRow("no replyCMTId gives 0") << QByteArray("{\"uid\":\"t\"}") << "strReplyCommentId" << "0";
    QTest::newRow("no replyCMTId, no target") << QByteArray("{\"uid\":\"t\"}") << "strReplyUid" << "";
    QTest::newRow("no _id gives 0") << QByteArray("{}") << "strCommentId" << "0";
    QTest::newRow("no create gives 0") << QByteArray("{}") << "strCreateTime" << "0";
}

void TestHttpFeedReplyParsers::commentItem()
{
    QFETCH(QByteArray, comment);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    QCOMPARE(::field(Parser::parseCommentItem(json(comment)), field), expected);
}

void TestHttpFeedReplyParsers::notice_data()
{
    QTest::addColumn<QByteArray>("notice");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");

    // This notice carries several ids that are easily confused: statusId is the post, _id the
    // notice and cmtId the comment. They have different values here, so a swap would show.
    const QByteArray full = "{\"statusId\":88,\"statusUid\":\"su\",\"_id\":5,\"cmtId\":6,\"type\":2,\"from\":\"f\","
                            "\"fnick\":\"F\",\"uid\":\"u\",\"nick\":\"U\",\"content\":\"c\",\"comment\":\"m\","
                            "\"create\":1700000000123,\"deleted\":true}";
    QTest::newRow("statusId is the post") << full << "strId" << "88";
    QTest::newRow("status author") << full << "strStatusUid" << "su";
    QTest::newRow("_id is the notice") << full << "strNoticeId" << "5";
    QTest::newRow("cmtId") << full << "strCommentId" << "6";
    QTest::newRow("notice type") << full << "strNoticeType" << "2";
    QTest::newRow("from is the acting user") << full << "strUid" << "f";
    QTest::newRow("fnick is its nick") << full << "strNick" << "F";
    QTest::newRow("uid is the user addressed") << full << "strReplyUid" << "u";
    QTest::newRow("nick is that user's") << full << "strReplyNick" << "U";
    QTest::newRow("comment") << full << "strComment" << "m";
    QTest::newRow("create 13 digits") << full << "strCreateTime" << "1700000000123";
    QTest::newRow("deleted") << full << "bDeleted" << "true";
    QTest::newRow("absent ids give 0") << QByteArray("{}") << "strNoticeId" << "0";
    // In a notice the attachment depends on statusType, because type already holds the kind of
    // notice.
    QTest::newRow("status type 1, topic")
        << "{\"statusType\":1,\"info\":" + quoted(topicInfoText()) + "}" << "topicInfo" << topicInfoText();
    QTest::newRow("status type 1 kept") << QByteArray("{\"statusType\":1}") << "strType" << "1";
    // A status type may arrive as text. "3" is taken as 3, while "x1" in a later row is no number
    // and gives "0".
    QTest::newRow("status type as text") << QByteArray("{\"statusType\":\"3\"}") << "strType" << "3";
    QTest::newRow("status type 7, no attachment")
        << "{\"statusType\":7,\"info\":" + quoted(topicInfoText()) + "}" << "topicInfo" << DynamicTopicInfo().toJson();
    QTest::newRow("status type 7 kept") << QByteArray("{\"statusType\":7}") << "strType" << "7";
    QTest::newRow("status type absent") << QByteArray("{}") << "strType" << "0";
    QTest::newRow("status type not a number") << QByteArray("{\"statusType\":\"x1\"}") << "strType" << "0";
    QTest::newRow("picture") << QByteArray("{\"picture\":{\"photoid\":\"ph\"}}") << "listPhotoIds" << "ph";
    // An object without a photoid still adds one empty id, whereas a missing picture adds none.
    // Both look the same in this text, so the test function also compares the size of the list.
    QTest::newRow("picture without photoid") << QByteArray("{\"picture\":{}}") << "listPhotoIds" << "";
    QTest::newRow("no picture") << QByteArray("{}") << "listPhotoIds" << "";
    // Post counters are not read from a notice, even if the JSON has them.
    QTest::newRow("no counters read") << QByteArray("{\"countPraise\":3,\"title\":\"T\"}") << "nPraiseCount" << "0";
}

void TestHttpFeedReplyParsers::notice()
{
    QFETCH(QByteArray, notice);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    QCOMPARE(::field(Parser::parseNotice(json(notice)), field), expected);
    // Only this row needs it: one empty id and no id both join to "".
    if (notice == "{\"picture\":{}}")
        QCOMPARE(Parser::parseNotice(json(notice)).listPhotoIds.size(), 1);
}

// A refresh carries just what can change on a known post: counters, flags, topic, praises and
// comments. The rows show those being read, and author, text, pictures and place being left out
// although the JSON holds them.
void TestHttpFeedReplyParsers::refreshItem_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");

    const QByteArray item = "{\"_id\":3,\"uid\":\"u\",\"nick\":\"N\",\"content\":\"c\",\"title\":\"T\",\"create\":5,"
                            "\"countComment\":2,\"readCount\":9,\"countPraise\":4,\"praiseFlag\":2,\"isForum\":true,"
                            "\"essense\":true,\"type\":5,\"topicName\":\"tn\",\"topics\":[12,34],"
                            "\"pictures\":[{\"photoid\":\"p\"}],\"lat\":1.5,"
                            "\"praises\":[{\"uid\":\"a\",\"nick\":\"A\"}],\"comments\":[{\"_id\":8}]}";
    QTest::newRow("id") << item << "strId" << "3";
    QTest::newRow("counters") << item << "nReadCount" << "9";
    // Here the flag counts as true for 2 as well, unlike in a list item, where 2 means not
    // praised.
    QTest::newRow("praiseFlag 2 is a flag") << item << "bPraised" << "true";
    QTest::newRow("forum") << item << "bForum" << "true";
    QTest::newRow("topic") << item << "strTopicId" << "12";
    QTest::newRow("topic name") << item << "strTopicName" << "tn";
    QTest::newRow("praises") << item << "praises" << "a/A";
    QTest::newRow("comments") << item << "comments" << "8///0/////0";
    QTest::newRow("no uid") << item << "strUid" << "";
    QTest::newRow("no content") << item << "strContent" << "";
    QTest::newRow("no title") << item << "strTitle" << "";
    // Empty, not "0": the time is not read at all, whereas a list item without create gives "0". A
    // caller merging a refresh must not take this field over.
    QTest::newRow("no create") << item << "strCreateTime" << "";
    QTest::newRow("no pictures") << item << "listPhotoIds" << "";
    QTest::newRow("no place") << item << "lat" << "0";
    QTest::newRow("not sticky") << item << "sticky" << "false/false";
    QTest::newRow("praiseFlag absent") << QByteArray("{}") << "bPraised" << "false";
}

// Reads the same item alone and wrapped in a statuses array, so the single and the list reader
// have to agree on the field.
void TestHttpFeedReplyParsers::refreshItem()
{
    QFETCH(QByteArray, item);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    QCOMPARE(::field(Parser::parseRefreshItem(json(item)), field), expected);
    const QList<DynamicResponseData> list = Parser::parseRefreshItems(json("{\"statuses\":[" + item + "]}"));
    QCOMPARE(list.size(), 1);
    QCOMPARE(::field(list.first(), field), expected);
}

void TestHttpFeedReplyParsers::topics_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("full");
    QTest::addColumn<QString>("classifyId"); // "-" leaves "none"
    QTest::addColumn<QStringList>("expected");

    // id;name;desc;topicPic;photoid;partakeNum;classifyId;photoid again;recommended;admins;property
    const QByteArray topic = "{\"_id\":5,\"name\":\"N\",\"desc\":\"D\",\"partakeNum\":12,\"photoid\":\"ph\","
                             "\"topicPic\":7,\"recommended\":1,\"property\":3,"
                             "\"admin\":[{\"userId\":\"a\",\"nickName\":\"A\"},{\"userId\":\"b\"}]}";
    // The JSON has recommendation, admins and property, but a short read leaves them at false,
    // empty and 0. The full read in the next row fills them.
    QTest::newRow("short topic, none")
        << "{\"topics\":[" + topic + "]}" << false << "-" << QStringList{"5;N;D;;ph;12;none;ph;false;;0"};
    QTest::newRow("full topic, by class")
        << "{\"topics\":[" + topic + "]}" << true << "c9" << QStringList{"5;N;D;;ph;12;c9;ph;true;a/A,b/;3"};
    // An empty class id is still a given one and replaces the record's "none", which stays only if
    // no class id is passed.
    QTest::newRow("latest, empty class id") << "{\"topics\":[" + topic + "]}" << false << ""
                                            << QStringList{"5;N;D;;ph;12;;ph;false;;0"};
    // A negative number of partakers is raised to 0, and a missing id gives "0".
    QTest::newRow("negative partakers, no id")
        << QByteArray("{\"topics\":[{\"partakeNum\":-3}]}") << false << "-" << QStringList{"0;;;;;0;none;;false;;0"};
    QTest::newRow("recommended true") << QByteArray("{\"topics\":[{\"recommended\":true}]}") << true << "-"
                                      << QStringList{"0;;;;;0;none;;true;;0"};
    // Only 1 and true mean recommended; another number does not.
    QTest::newRow("recommended 2") << QByteArray("{\"topics\":[{\"recommended\":2}]}") << true << "-"
                                   << QStringList{"0;;;;;0;none;;false;;0"};
    // A topic listed twice is delivered twice, as the reader does not filter.
    QTest::newRow("listed twice") << QByteArray("{\"topics\":[{\"_id\":1},{\"_id\":1}]}") << false << "-"
                                  << QStringList{"1;;;;;0;none;;false;;0", "1;;;;;0;none;;false;;0"};
    QTest::newRow("empty topics") << QByteArray("{\"topics\":[]}") << false << "-" << QStringList();
    QTest::newRow("no topics") << QByteArray("{}") << false << "-" << QStringList();
    QTest::newRow("name up to NUL") << QByteArray("{\"topics\":[{\"name\":\"ab\\u0000c\"}]}") << false << "-"
                                    << QStringList{"0;ab;;;;0;none;;false;;0"};
}

void TestHttpFeedReplyParsers::topics()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, full);
    QFETCH(QString, classifyId);
    QFETCH(QStringList, expected);
    // "-" becomes a null pointer, which leaves the record's own class id in place. An empty text
    // goes in as a pointer to an empty string and overwrites it.
    const QList<TopicData> list =
        HttpTopicReplyParser::parseTopics(json(data), full, classifyId == "-" ? nullptr : &classifyId);
    QStringList seen;
    for (const TopicData &topic : list)
        seen << topicText(topic);
    QCOMPARE(seen, expected);
}

// The reader fills two flat lists: the classes, and the topics of all classes together. A topic's
// link to its class is the class id stored in it, so 10 and 11 both carry "1". The second class
// has no topicList and adds only itself.
void TestHttpFeedReplyParsers::classList_twoClasses()
{
    QList<TopicClassData> classes;
    QList<TopicData> topics;
    HttpTopicReplyParser::parseClassList(
        json("{\"classifyCount\":2,\"classifyList\":[{\"_id\":1,\"name\":\"One\",\"topicList\":[{\"_id\":10,"
             "\"recommended\":1},{\"_id\":11}]},{\"_id\":2,\"name\":\"Two\"}]}"),
        classes, topics);
    QCOMPARE(classes.size(), 2);
    QCOMPARE(classes.at(0).strId, QStringLiteral("1"));
    QCOMPARE(classes.at(0).strName, QStringLiteral("One"));
    QCOMPARE(classes.at(1).strId, QStringLiteral("2"));
    QCOMPARE(topics.size(), 2);
    QCOMPARE(topicText(topics.at(0)), QStringLiteral("10;;;;;0;1;;false;;0")); // short: no recommendation
    QCOMPARE(topics.at(1).strId, QStringLiteral("11"));
    QCOMPARE(topics.at(1).strClassifyId, QStringLiteral("1"));

    // The test empties both lists itself, so the check does not depend on whether the reader would
    // do so.
    classes.clear();
    topics.clear();
    HttpTopicReplyParser::parseClassList(json("{\"classifyList\":[]}"), classes, topics);
    QVERIFY(classes.isEmpty() && topics.isEmpty());
}

// The header of a topic's page is read by rules of its own: topicPic goes into the fourth value,
// with "0" when missing, and admins are read, but recommendation and property are not.
void TestHttpFeedReplyParsers::timelineHeader_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("expected");

    QTest::newRow("topic page")
        << QByteArray("{\"name\":\"N\",\"desc\":\"D\",\"photoid\":\"ph\",\"topicPic\":7,\"partakeNum\":12,"
                      "\"recommended\":1,\"property\":4,\"admin\":[{\"userId\":\"a\"}]}")
        << "t1;N;D;7;ph;12;none;ph;false;a/;0";
    // A negative count, a null and a missing member all give 0.
    QTest::newRow("negative partakers") << QByteArray("{\"partakeNum\":-5}") << "t1;;;0;;0;none;;false;;0";
    QTest::newRow("null partakers") << QByteArray("{\"partakeNum\":null}") << "t1;;;0;;0;none;;false;;0";
    QTest::newRow("no members") << QByteArray("{}") << "t1;;;0;;0;none;;false;;0";
    QTest::newRow("admin an object") << QByteArray("{\"admin\":{\"userId\":\"a\"}}") << "t1;;;0;;0;none;;false;;0";
}

void TestHttpFeedReplyParsers::timelineHeader()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, expected);
    // The id comes from the argument, not from the JSON, so t1 is present even for an empty
    // object.
    QCOMPARE(topicText(HttpTopicReplyParser::parseTimelineHeader(json(data), QStringLiteral("t1"))), expected);
}

// The values are valid JSON of the wrong shape. One object holds members of many readers at once,
// so the same row can be given to all of them.
void TestHttpFeedReplyParsers::wrongShapes_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("topicId");

    QTest::newRow("wrong-typed post members")
        << QByteArray("{\"_id\":\"abc\",\"uid\":{\"a\":1},\"nick\":[1],\"create\":\"x\",\"countComment\":\"3\","
                      "\"readCount\":[],\"isForum\":\"yes\",\"type\":{},\"topics\":{\"a\":1},\"info\":[1],"
                      "\"praiseFlag\":\"1\",\"lat\":\"y\",\"address\":{\"province\":\"P\"},\"pictures\":{\"x\":1},"
                      "\"praises\":\"s\",\"comments\":5,\"notices\":7,\"statuses\":{},\"picture\":[1],"
                      "\"statusType\":[],\"admin\":{},\"partakeNum\":\"9\",\"topicList\":3,\"classifyList\":{}}")
        << "";
    // Here the containers have the right type and their elements do not, which takes the readers
    // one level deeper. The huge numbers test the limits for ids, times and counts.
    QTest::newRow("wrong-typed elements")
        << QByteArray("{\"topics\":[\"x\",{}],\"pictures\":[1,\"a\",[2]],\"praises\":[null,3],\"comments\":[[1]],"
                      "\"notices\":[1,\"n\"],\"statuses\":[2],\"admin\":[1,\"a\"],\"classifyList\":[1,{\"topicList\":"
                      "[5]}],\"_id\":1e300,\"create\":-1e300,\"readCount\":1e300}")
        << "0"; // a topic that is no number
    QTest::newRow("array") << QByteArray("[1,2,3]") << "";
    QTest::newRow("string") << QByteArray("\"text\"") << "";
    QTest::newRow("number") << QByteArray("42") << "";
    QTest::newRow("null") << QByteArray("null") << "";
}

void TestHttpFeedReplyParsers::wrongShapes()
{
    QFETCH(QByteArray, value);
    QFETCH(QString, topicId);
    // Each value goes through every reader below, including those it was not written for. The
    // arrays and plain values also test the readers on a root that is not an object.
    const Json::Value root = json(value);
    // Nothing may throw; members of a wrong type read as absent.
    const DynamicResponseData item = Parser::parseItem(root, 0);
    const DynamicResponseData post = Parser::parseSinglePost(root, 1);
    const DynamicResponseData notice = Parser::parseNotice(root);
    const DynamicResponseData refreshed = Parser::parseRefreshItem(root);
    const QList<DynamicResponseData> comments = Parser::parseCommentItems(root);
    const QList<DynamicResponseData> notices = Parser::parseNotices(root);
    const QList<DynamicResponseData> refreshedList = Parser::parseRefreshItems(root);
    QList<DynamicResponseData> items;
    Parser::appendItems(root, Parser::Sticky, items);
    const QList<TopicData> topics = HttpTopicReplyParser::parseTopics(root, true);
    QList<TopicClassData> classes;
    QList<TopicData> classTopics;
    HttpTopicReplyParser::parseClassList(root, classes, classTopics);
    const TopicData header = HttpTopicReplyParser::parseTimelineHeader(root, QStringLiteral("t"));
    const TopicData topic = HttpTopicReplyParser::parseTopic(root, true);

    QVERIFY(item.strUid.isEmpty());
    QVERIFY(item.strNick.isEmpty());
    // An element that is no number still fills the field, with "0". A topics member that is not an
    // array counts as missing and leaves it empty.
    QCOMPARE(item.strTopicId, topicId);
    QVERIFY(item.listPhotoRects.size() <= item.listPhotoIds.size());
    // Holds for broken pictures too: ids and sizes grow together, while the rects checked above
    // may be fewer.
    QCOMPARE(item.listPhotoIds.size(), item.listPhotoSizes.size());
    QVERIFY(item.strArea.isEmpty());
    QCOMPARE(item.linkInfo.toJson(), DynamicLinkInfo().toJson());
    QVERIFY(item.strId == "0" || item.strId == "1");
    QCOMPARE(item.strCreateTime, QStringLiteral("0"));
    // The send type passed in was 1, so the forum flag is set whatever the JSON holds.
    QCOMPARE(post.bForum, true);
    QVERIFY(notice.listPhotoIds.isEmpty());
    QCOMPARE(notice.strType, QStringLiteral("0"));
    QVERIFY(refreshed.strTopicName.isEmpty());
    QVERIFY(header.nPartakeNum >= 0);
    // The text "9" is not converted; a number of partakers has to be a JSON number.
    QCOMPARE(topic.nPartakeNum, 0);
    QCOMPARE(header.strId, QStringLiteral("t"));
    // The photo id goes into both photo fields of a listed topic, so they must be equal even if
    // nothing could be read.
    for (const TopicData &listed : topics + classTopics)
        QCOMPARE(listed.strPhotoId, listed.strPhotoId2);
    // Joins the lists of four readers, so a record made from a broken element must have an empty
    // uid whichever reader made it. Empty lists pass.
    for (const DynamicResponseData &listed : comments + notices + refreshedList + items)
        QVERIFY(listed.strUid.isEmpty());
}

FRIENDMGR_TEST_MAIN(TestHttpFeedReplyParsers)
#include "tst_httpfeedreplyparsers.moc"
