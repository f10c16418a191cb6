#pragma once
// Readers of the feed service's post-shaped JSON: a post of a list reply (with
// its attachment, place, pictures, praises and comments), the single post,
// comments shaped as posts, notices and the items of a batch refresh.
// HttpDynamicFun's resolvers hand them parts of a parsed reply; they fill
// records from any JSON shape and never throw.

#include <QList>
#include <QString>

#include <json/json.h>

#include "records/DynamicResponseData.h"

class HttpFeedItemParser
{
public:
    // How a list reads its posts: keys it leaves out (their fields keep their
    // defaults) and whether the array is a sticky one.
    enum Option {
        LeavesTitle = 0x01,
        LeavesIsForum = 0x02,
        LeavesEssense = 0x04,
        LeavesAudited = 0x08,
        LeavesTopicName = 0x10,
        LeavesTopics = 0x20,
        Sticky = 0x40, // both sticky marks set
    };
    using Options = int;

    // One post of a list reply.
    static DynamicResponseData parseItem(const Json::Value &item, Options options);
    // Appends one post per element of the array, in order; a non-array adds none.
    static void appendItems(const Json::Value &array, Options options, QList<DynamicResponseData> &list);

    // The post of a single-post reply: every key but "isForum", which follows
    // the request's send type (1 true, any other false); "topics" element 0 as
    // text; its comments become comment items.
    static DynamicResponseData parseSinglePost(const Json::Value &post, int nSendReqType);

    // A comment of a comment-list reply or a single post, shaped as a post: its
    // author in uid/nick, the user it answers in the reply fields.
    static DynamicResponseData parseCommentItem(const Json::Value &comment);
    static QList<DynamicResponseData> parseCommentItems(const Json::Value &array);
    // A comment of a post in a list reply.
    static DynamicCommentData parseComment(const Json::Value &comment);

    // One notice, and the "notices" of a notice-list reply's data.
    static DynamicResponseData parseNotice(const Json::Value &notice);
    static QList<DynamicResponseData> parseNotices(const Json::Value &data);

    // One post of a batch refresh: ids, counters, flags, topic, attachment,
    // praises and comments only; and the "statuses" of its data.
    static DynamicResponseData parseRefreshItem(const Json::Value &item);
    static QList<DynamicResponseData> parseRefreshItems(const Json::Value &data);

    // A member as text (a number or flag gives its JSON text), up to the first NUL.
    static QString textOf(const Json::Value &object, const char *key);
    // An integer as decimal text (64-bit, so large ids stay whole; a fraction
    // is dropped; what is no number gives "0").
    static QString idText(const Json::Value &value);
    // A time in milliseconds as unsigned decimal text, fraction dropped;
    // a negative, not-a-number or too large value gives "0".
    static QString timeText(const Json::Value &value);

private:
    HttpFeedItemParser() = delete;
};
