/*
 * Turns the feed service's topic JSON into topic, classification and administrator records.
 * parseTopic reads a single topic for both list readers, while parseTimelineHeader reads a header
 * directly from the reply's data. parseAdmins serves full topics and timeline headers alike.
 * Nothing is kept between calls, so they can come in any order.
 */
#include "http/HttpTopicReplyParser.h"

#include "common/SafeJson.h"
#include "http/HttpFeedItemParser.h"

namespace {

// Shared by topics and timeline headers so that both clamp alike: -3 becomes 0, 12 stays 12.
int partakers(const Json::Value &value)
{
    return qMax(0, SafeJson::asInt(value));
}

} // namespace

TopicData HttpTopicReplyParser::parseTopic(const Json::Value &topic, bool full)
{
    TopicData data;
    data.strId = HttpFeedItemParser::idText(SafeJson::member(topic, "_id"));
    data.strName = HttpFeedItemParser::textOf(topic, "name");
    data.strDesc = HttpFeedItemParser::textOf(topic, "desc");
    data.nPartakeNum = partakers(SafeJson::member(topic, "partakeNum"));
    data.strPhotoId = HttpFeedItemParser::textOf(topic, "photoid");
    data.strPhotoId2 = data.strPhotoId;
    // A short topic ends here; its recommendation flag, administrators and property keep the
    // defaults of TopicData.
    if (!full)
        return data;
    data.bRecommended = SafeJson::getInt(topic, "recommended") == 1;
    data.setAdmins(parseAdmins(SafeJson::member(topic, "admin")));
    data.nProperty = SafeJson::getInt(topic, "property");
    return data;
}

QList<TopicData> HttpTopicReplyParser::parseTopics(const Json::Value &data, bool full, const QString *classifyId)
{
    QList<TopicData> list;
    const Json::Value &topics = SafeJson::member(data, "topics");
    for (int i = 0; i < SafeJson::arraySize(topics); ++i) {
        TopicData topic = parseTopic(SafeJson::element(topics, i), full);
        // A null pointer leaves the default classification of TopicData in place.
        if (classifyId)
            topic.strClassifyId = *classifyId;
        list << topic;
    }
    return list;
}

// Appends to both lists without clearing them, so pass empty ones to get this reply alone. Two
// classifications with three topics and none give two classes and three topics.
void HttpTopicReplyParser::parseClassList(const Json::Value &data, QList<TopicClassData> &classes,
                                          QList<TopicData> &topics)
{
    const Json::Value &classList = SafeJson::member(data, "classifyList");
    for (int i = 0; i < SafeJson::arraySize(classList); ++i) {
        const Json::Value &entry = SafeJson::element(classList, i);
        TopicClassData classData;
        classData.strId = HttpFeedItemParser::idText(SafeJson::member(entry, "_id"));
        classData.strName = HttpFeedItemParser::textOf(entry, "name");
        classes << classData;
        const Json::Value &topicList = SafeJson::member(entry, "topicList");
        for (int j = 0; j < SafeJson::arraySize(topicList); ++j) {
            TopicData topic = parseTopic(SafeJson::element(topicList, j), false);
            // The flat list loses the nesting, so this id is the only link from a topic back to
            // its classification.
            topic.strClassifyId = classData.strId;
            topics << topic;
        }
    }
}

TopicData HttpTopicReplyParser::parseTimelineHeader(const Json::Value &data, const QString &topicId)
{
    TopicData header;
    header.strId = topicId;
    header.strName = HttpFeedItemParser::textOf(data, "name");
    header.strDesc = HttpFeedItemParser::textOf(data, "desc");
    header.strPhotoId = HttpFeedItemParser::textOf(data, "photoid");
    header.strPhotoId2 = header.strPhotoId;
    // The picture id is read as an integer and stored as text.
    header.strText4 = QString::number(SafeJson::getInt(data, "topicPic"));
    header.setAdmins(parseAdmins(SafeJson::member(data, "admin")));
    const Json::Value &partakeNum = SafeJson::member(data, "partakeNum");
    // A missing count keeps the default of TopicData, whereas parseTopic always stores a converted
    // value.
    if (!partakeNum.isNull())
        header.nPartakeNum = partakers(partakeNum);
    return header;
}

QList<TopicAdminData> HttpTopicReplyParser::parseAdmins(const Json::Value &array)
{
    QList<TopicAdminData> admins;
    for (int i = 0; i < SafeJson::arraySize(array); ++i) {
        // Each element adds a record whatever its kind, so positions match the array.
        const Json::Value &element = SafeJson::element(array, i);
        TopicAdminData admin;
        admin.strUserId = HttpFeedItemParser::textOf(element, "userId");
        admin.strNickName = HttpFeedItemParser::textOf(element, "nickName");
        admins << admin;
    }
    return admins;
}
