/*
 * Copies feed JSON into flat records, field by field. Posts of lists and single posts go through
 * readPost, which ends in readShared; a refreshed post fills its own few fields and joins at
 * readShared. Options travel down that path as bits and decide which keys are skipped and which
 * form topics and comments take. Notices and comments have readers of their own, but text, ids and
 * times pass through textOf, idText and timeText everywhere. No state is kept between calls.
 */
#include "http/HttpFeedItemParser.h"

#include <QSize>

#include "common/SafeJson.h"

namespace {

// Readings of the single post beside the public options.
constexpr int kTopicsAsText = 0x100;
// Both private bits lie above the highest public option, 0x40, so a single Options value can carry
// them beside the public ones.
constexpr int kCommentsAsItems = 0x200;

// Keeps what stands before the first NUL: "ab", NUL, "cd" gives "ab", and a leading NUL gives an
// empty text. Text without a NUL comes back unchanged.
QString untilNul(const QString &value)
{
    const int end = value.indexOf(QChar(0));
    return end < 0 ? value : value.left(end);
}

bool has(HttpFeedItemParser::Options options, int option)
{
    return (options & option) != 0;
}

QString text(const Json::Value &object, const char *key)
{
    return HttpFeedItemParser::textOf(object, key);
}

// "topics": element 0, "-1" for an empty array; false (field untouched) when
// there is no array.
bool readTopic(const Json::Value &item, bool asText, QString &topicId)
{
    const Json::Value &topics = SafeJson::member(item, "topics");
    if (!topics.isArray())
        return false;
    if (topics.empty()) {
        topicId = QStringLiteral("-1");
        return true;
    }
    const Json::Value &first = SafeJson::element(topics, 0);
    // Only a string element can be taken as text. A numeric one goes through idText in both modes,
    // so 12 gives "12" either way.
    topicId = asText && first.isString() ? untilNul(SafeJson::asText(first)) : HttpFeedItemParser::idText(first);
    return true;
}

// The attachment "type" names ("1" to "5"), read from the "info" text.
void readAttachment(const QString &type, const QString &info, DynamicResponseData &item)
{
    // The comparison is with exact decimal text, so callers normalise the number first. A type
    // such as "0" or "6" matches no branch and leaves the item without an attachment.
    if (type == QLatin1String("1")) {
        DynamicTopicInfo record;
        record.fromJson(info);
        item.setTopicInfo(record);
    } else if (type == QLatin1String("2")) {
        DynamicServiceInfo record;
        record.fromJson(info);
        item.setServiceInfo(record);
    } else if (type == QLatin1String("3")) {
        DynamicVideoInfo record;
        record.fromJson(info);
        item.setVideoInfo(record);
    } else if (type == QLatin1String("4")) {
        DynamicVideoShareInfo record;
        record.fromJson(info);
        item.setVideoShareInfo(record);
    } else if (type == QLatin1String("5")) {
        DynamicLinkInfo record;
        record.fromJson(info);
        item.setLinkInfo(record);
    }
}

// "address" holds a JSON document of its own with province, city and district.
void readPlace(const Json::Value &item, DynamicResponseData &record)
{
    DynamicLocation location;
    location.lat = SafeJson::getDouble(item, "lat");
    location.lng = SafeJson::getDouble(item, "lng");
    QString fields;
    Json::Value place;
    // "address" is a string that has to be parsed a second time. If that fails, the coordinates
    // are still stored, while the address and strArea stay empty.
    if (SafeJson::parse(text(item, "address"), place) && place.isObject()) {
        const QString province = text(place, "province");
        const QString city = text(place, "city");
        const QString district = text(place, "district");
        // The same three parts are kept in two forms: "A", "B" and "C" give the address "ABC" and
        // the area "A;B;C". Empty parts keep their separators, as in "A;B;", so a reader can split
        // the area by position.
        location.address = province + city + district;
        fields = province + QLatin1Char(';') + city + QLatin1Char(';') + district;
    }
    record.location = location;
    record.strArea = fields;
}

void readPictures(const Json::Value &pictures, DynamicResponseData &record)
{
    QStringList ids;
    QStringList sizes;
    QList<QSize> rects;
    for (int i = 0; i < SafeJson::arraySize(pictures); ++i) {
        const Json::Value &picture = SafeJson::element(pictures, i);
        ids << text(picture, "photoid");
        sizes << text(picture, "size");
        QSize rect;
        const Json::Value &width = SafeJson::member(picture, "width");
        const Json::Value &height = SafeJson::member(picture, "height");
        if (!width.isNull())
            rect.setWidth(SafeJson::asInt(width));
        if (!height.isNull())
            rect.setHeight(SafeJson::asInt(height));
        // A default QSize is -1 by -1 and counts as empty while either side is below 1, so a
        // picture lacking a side adds no rect. Ids and sizes get an entry for every picture: three
        // pictures, one of them without "width", give three ids but two rects. Do not pair rects
        // with ids by index.
        if (!rect.isEmpty())
            rects << rect;
    }
    record.setPhotoIds(ids);
    record.listPhotoSizes = sizes;
    record.setPhotoRects(rects);
}

void readPraises(const Json::Value &praises, DynamicResponseData &record)
{
    QList<DynamicPraiseData> list;
    for (int i = 0; i < SafeJson::arraySize(praises); ++i) {
        const Json::Value &praise = SafeJson::element(praises, i);
        DynamicPraiseData data;
        data.uid = text(praise, "uid");
        data.nick = text(praise, "nick");
        list << data;
    }
    record.setPraises(list);
}

// The members a post and a refreshed post share: type with its attachment,
// topic, praises and comments.
void readShared(const Json::Value &item, HttpFeedItemParser::Options options, DynamicResponseData &record)
{
    // The type has to be set before the attachment is read, because readAttachment below is handed
    // record.strType.
    record.setType(QString::number(SafeJson::getInt(item, "type")));
    if (!has(options, HttpFeedItemParser::LeavesTopicName))
        record.setTopicName(text(item, "topicName"));
    QString topicId;
    // The option is tested first, so a skipped "topics" is not even looked at. When readTopic
    // returns false, the topic id keeps its default instead of becoming empty text.
    if (!has(options, HttpFeedItemParser::LeavesTopics) && readTopic(item, has(options, kTopicsAsText), topicId))
        record.setTopicId(topicId);
    readAttachment(record.strType, text(item, "info"), record);

    // A missing or null "praises" leaves the record's list alone, while an empty array still sets
    // an empty one.
    const Json::Value &praises = SafeJson::member(item, "praises");
    if (!praises.isNull())
        readPraises(praises, record);
    const Json::Value &comments = SafeJson::member(item, "comments");
    if (comments.isNull())
        return;
    // Comments land in listCommentItems or in listComments, never in both, so a consumer must know
    // which reader built the record.
    if (has(options, kCommentsAsItems)) {
        record.listCommentItems = HttpFeedItemParser::parseCommentItems(comments);
        return;
    }
    QList<DynamicCommentData> list;
    for (int i = 0; i < SafeJson::arraySize(comments); ++i)
        list << HttpFeedItemParser::parseComment(SafeJson::element(comments, i));
    record.listComments = list;
}

DynamicResponseData readPost(const Json::Value &item, HttpFeedItemParser::Options options)
{
    DynamicResponseData record;
    record.bSticky = record.bSticky2 = has(options, HttpFeedItemParser::Sticky);
    record.strId = HttpFeedItemParser::idText(SafeJson::member(item, "_id"));
    record.strUid = text(item, "uid");
    record.strNick = text(item, "nick");
    record.setPhotoName(text(item, "photoName"));
    record.strContent = text(item, "content");
    if (!has(options, HttpFeedItemParser::LeavesTitle))
        record.setTitle(text(item, "title"));
    record.strCreateTime = HttpFeedItemParser::timeText(SafeJson::member(item, "create"));
    record.nCommentCount = SafeJson::getInt(item, "countComment");
    record.nReadCount = SafeJson::getInt64(item, "readCount");
    record.nPraiseCount = SafeJson::getInt(item, "countPraise");
    if (!has(options, HttpFeedItemParser::LeavesIsForum))
        record.bForum = SafeJson::getBool(item, "isForum");
    if (!has(options, HttpFeedItemParser::LeavesEssense))
        record.bEssence = SafeJson::getBool(item, "essense");
    if (!has(options, HttpFeedItemParser::LeavesAudited))
        record.nAudited = SafeJson::getInt(item, "audited");
    const Json::Value &praiseFlag = SafeJson::member(item, "praiseFlag");
    // Only a value read as 1 counts as praised; 2 does not. parseRefreshItem reads the same key as
    // a flag instead.
    record.bPraised = !praiseFlag.isNull() && SafeJson::asInt(praiseFlag) == 1;
    readPlace(item, record);
    const Json::Value &pictures = SafeJson::member(item, "pictures");
    if (!pictures.isNull())
        readPictures(pictures, record);
    readShared(item, options, record);
    return record;
}

} // namespace

DynamicResponseData HttpFeedItemParser::parseItem(const Json::Value &item, Options options)
{
    // The private bits are cleared so that a list post cannot switch to the single-post forms:
    // 0x340 becomes 0x40, which is Sticky alone.
    return readPost(item, options & ~(kTopicsAsText | kCommentsAsItems));
}

void HttpFeedItemParser::appendItems(const Json::Value &array, Options options, QList<DynamicResponseData> &list)
{
    // Entries already in the list stay, so arrays with different options can be gathered into one
    // list by repeated calls.
    for (int i = 0; i < SafeJson::arraySize(array); ++i)
        list << parseItem(SafeJson::element(array, i), options);
}

DynamicResponseData HttpFeedItemParser::parseSinglePost(const Json::Value &post, int nSendReqType)
{
    DynamicResponseData record = readPost(post, LeavesIsForum | kTopicsAsText | kCommentsAsItems);
    // Set after readPost, which builds the whole record and was told to leave "isForum" out.
    record.bForum = nSendReqType == 1;
    return record;
}

DynamicResponseData HttpFeedItemParser::parseCommentItem(const Json::Value &comment)
{
    DynamicResponseData record;
    record.strCommentId = idText(SafeJson::member(comment, "_id"));
    record.strComment = text(comment, "comment");
    record.strCreateTime = timeText(SafeJson::member(comment, "create"));
    record.strReplyCommentId = idText(SafeJson::member(comment, "replyCMTId"));
    // The keys are crossed on purpose of the record's shape: "replyUid" and "replyNick" name the
    // comment's author, "uid" and "nick" the user being answered.
    record.strUid = text(comment, "replyUid");
    record.strNick = text(comment, "replyNick");
    record.setPhotoName(text(comment, "photoName"));
    // idText gives "0" for a missing id as well as for a real 0, so both mean a comment that
    // answers no other. With 57, the answered user is filled in.
    if (record.strReplyCommentId != QLatin1String("0")) {
        record.strReplyUid = text(comment, "uid");
        record.strReplyNick = text(comment, "nick");
    }
    return record;
}

QList<DynamicResponseData> HttpFeedItemParser::parseCommentItems(const Json::Value &array)
{
    QList<DynamicResponseData> list;
    for (int i = 0; i < SafeJson::arraySize(array); ++i)
        list << parseCommentItem(SafeJson::element(array, i));
    return list;
}

// Unlike parseCommentItem, this keeps each value under the name of its key: nothing is crossed,
// and the reply fields are filled even when replyCMTId is "0".
DynamicCommentData HttpFeedItemParser::parseComment(const Json::Value &comment)
{
    DynamicCommentData data;
    data.cmtId = idText(SafeJson::member(comment, "_id"));
    data.uid = text(comment, "uid");
    data.nick = text(comment, "nick");
    data.comment = text(comment, "comment");
    data.create = timeText(SafeJson::member(comment, "create"));
    data.replyCMTId = idText(SafeJson::member(comment, "replyCMTId"));
    data.replyUid = text(comment, "replyUid");
    data.replyNick = text(comment, "replyNick");
    data.photoName = text(comment, "photoName");
    return data;
}

DynamicResponseData HttpFeedItemParser::parseNotice(const Json::Value &notice)
{
    DynamicResponseData record;
    // strId holds the id of the post the notice is about; the notice's own "_id" goes to
    // strNoticeId.
    record.strId = idText(SafeJson::member(notice, "statusId"));
    record.strStatusUid = text(notice, "statusUid");
    record.strNoticeId = idText(SafeJson::member(notice, "_id"));
    record.strCommentId = idText(SafeJson::member(notice, "cmtId"));
    record.strNoticeType = idText(SafeJson::member(notice, "type"));
    // The sender comes from "from" and "fnick", which leaves "uid" and "nick" for the reply
    // fields.
    record.strUid = text(notice, "from");
    record.strNick = text(notice, "fnick");
    record.strReplyUid = text(notice, "uid");
    record.strReplyNick = text(notice, "nick");
    record.strContent = text(notice, "content");
    record.strComment = text(notice, "comment");
    record.strCreateTime = timeText(SafeJson::member(notice, "create"));
    record.bDeleted = SafeJson::getBool(notice, "deleted");
    // A number or a text holding one; anything else is type 0.
    record.setType(QString::number(text(notice, "statusType").toInt()));
    // The attachment follows "statusType", not the "type" stored in strNoticeType. A statusType of
    // 2 or "2" reads "info" as service info; a text such as "abc" becomes 0 and attaches nothing.
    readAttachment(record.strType, text(notice, "info"), record);
    const Json::Value &picture = SafeJson::member(notice, "picture");
    // A notice carries one picture object, not an array, so at most one photo id is set and no
    // sizes or rects.
    if (picture.isObject())
        record.setPhotoIds(QStringList{text(picture, "photoid")});
    return record;
}

QList<DynamicResponseData> HttpFeedItemParser::parseNotices(const Json::Value &data)
{
    QList<DynamicResponseData> list;
    const Json::Value &notices = SafeJson::member(data, "notices");
    for (int i = 0; i < SafeJson::arraySize(notices); ++i)
        list << parseNotice(SafeJson::element(notices, i));
    return list;
}

DynamicResponseData HttpFeedItemParser::parseRefreshItem(const Json::Value &item)
{
    // The result is partial: author, content, title, time, place and pictures keep their defaults,
    // so it must not replace a full post.
    DynamicResponseData record;
    record.strId = idText(SafeJson::member(item, "_id"));
    record.nCommentCount = SafeJson::getInt(item, "countComment");
    record.nReadCount = SafeJson::getInt64(item, "readCount");
    record.nPraiseCount = SafeJson::getInt(item, "countPraise");
    record.bPraised = SafeJson::getBool(item, "praiseFlag");
    record.bForum = SafeJson::getBool(item, "isForum");
    record.bEssence = SafeJson::getBool(item, "essense");
    // Options 0 skip none of the shared keys; topic element 0 goes through idText and comments go
    // to listComments.
    readShared(item, 0, record);
    return record;
}

QList<DynamicResponseData> HttpFeedItemParser::parseRefreshItems(const Json::Value &data)
{
    QList<DynamicResponseData> list;
    const Json::Value &statuses = SafeJson::member(data, "statuses");
    for (int i = 0; i < SafeJson::arraySize(statuses); ++i)
        list << parseRefreshItem(SafeJson::element(statuses, i));
    return list;
}

QString HttpFeedItemParser::textOf(const Json::Value &object, const char *key)
{
    return untilNul(SafeJson::getText(object, key));
}

QString HttpFeedItemParser::idText(const Json::Value &value)
{
    // The 64-bit test comes first because a plain int could not hold an id such as 5000000000. A
    // value with a fraction fails it and takes the int path, so 12.7 gives "12".
    if (value.isInt64())
        return QString::number(SafeJson::asInt64(value));
    return QString::number(SafeJson::asInt(value));
}

QString HttpFeedItemParser::timeText(const Json::Value &value)
{
    // Whole numbers skip the double below, which has 53 bits of precision and could change the
    // last digits of a large value. A negative one is clamped, so -5 gives "0".
    if (value.isInt64()) {
        const qint64 whole = SafeJson::asInt64(value);
        return QString::number(whole < 0 ? 0 : whole);
    }
    // Fractions and whole numbers beyond the signed 64-bit range arrive here. The check is written
    // as a negated >= because every comparison with a NaN is false; "number < 0.0" would let a NaN
    // through to the cast.
    const double number = SafeJson::asDouble(value);
    // 2^64: the first value an unsigned 64-bit integer cannot hold.
    if (!(number >= 0.0) || number >= 18446744073709551616.0)
        return QStringLiteral("0");
    // The range check has to come before this cast, as converting a double that does not fit is
    // undefined behaviour. 1500.9 gives "1500".
    return QString::number(static_cast<quint64>(number));
}
