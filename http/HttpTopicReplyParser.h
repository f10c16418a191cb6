#pragma once
// Readers of the feed service's topic JSON: topic lists (short or full topics),
// the classification list with its topics, and the header of a topic's
// timeline. HttpDynamicFun's resolvers hand them a reply's "data"; they fill
// records from any JSON shape and never throw.

#include <QList>
#include <QString>

#include <json/json.h>

#include "records/TopicData.h"

class HttpTopicReplyParser
{
public:
    // One topic: id, name, description, participants (negative counts 0) and
    // photo id (in both photo fields); a full topic also its recommendation
    // flag, administrators and property.
    static TopicData parseTopic(const Json::Value &topic, bool full);
    // The "topics" of data, in order. classifyId, when given, becomes every
    // topic's classification; otherwise it stays "none".
    static QList<TopicData> parseTopics(const Json::Value &data, bool full, const QString *classifyId = nullptr);
    // The "classifyList" of data: the classifications, and one flat list of
    // their "topicList" topics (short), each under its classification's id.
    static void parseClassList(const Json::Value &data, QList<TopicClassData> &classes, QList<TopicData> &topics);
    // The header of a topic's timeline: the requested id, name, description,
    // photo id, picture id ("topicPic"), administrators and participants.
    static TopicData parseTimelineHeader(const Json::Value &data, const QString &topicId);
    // One administrator per element of the array, in order.
    static QList<TopicAdminData> parseAdmins(const Json::Value &array);

private:
    HttpTopicReplyParser() = delete;
};
