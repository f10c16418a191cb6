/*
 * Turns the answers to feed requests into Qt signals. A static table pairs each resolver with the
 * rules its reply is judged by and, for some, a line to log when the reply is empty. A resolver
 * first calls judgeFeed, which applies the row in m_reply, does the logging and filing and returns
 * a verdict; on success the resolver then reads the reply and emits its result. judgeFeed has side
 * effects, so it must run once per reply. The request's own members, such as m_strId and
 * m_nSendReqType, go back out with most signals so that receivers can match answer to request.
 */
#include "http/HttpDynamicFun.h"

#include "common/SafeJson.h"
#include "env/LogLine.h"
#include "http/HttpFeedItemParser.h"
#include "http/HttpTopicReplyParser.h"

// The reply side of the feed requests: every resolver judges its result with
// the feed envelope, reads its data through the feed parsers and emits exactly
// one signal: its result, or signal_inblack where the reader singles 1024 out.

namespace {

using Verdict = HttpFeedEnvelope::Verdict;
using Rules = HttpFeedEnvelope::Rules;
using Parser = HttpFeedItemParser;

// The result code of a comment or publish failure without a server code.
constexpr int kNoUsableAnswer = 10001;
constexpr int kTooLarge = 10003; // HTTP 413
constexpr int kStatus999 = 999;

// A reader of a reply: a refusal's code and text go into the HTTP record and
// are filed; inBlack: 1024 is signal_inblack and recorded nowhere.
Rules reader(bool inBlack = false)
{
    // Only this one switch is set here. The other fields keep the defaults of Rules, so changing a
    // default there changes every row built on reader().
    Rules rules;
    rules.singlesOutInBlack = inBlack;
    return rules;
}

// A reader whose missing "data" is an empty success.
Rules optionalData(Rules rules)
{
    // The rules come in by value and go out changed, so this wraps another reader:
    // optionalData(reader(true)) still singles 1024 out.
    rules.dataOptional = true;
    return rules;
}

// A short answer read in the reply slot: refusals are filed (their code and
// text go into the HTTP record only where resCode says so), unreadable
// replies are not.
enum InlineCode { kNoResCode, kResCode };
// The first argument is an enum, not a bool, so swapping the two arguments in a table row does not
// compile. needsData is true only for the slots that read "data": the forum admins and the notice
// count.
Rules inlineReply(InlineCode resCode, bool needsData)
{
    Rules rules;
    rules.needsData = needsData;
    rules.recordsRefusals = resCode == kResCode;
    rules.filesBadReplies = false;
    return rules;
}

// Everything but Success is a failure here, Empty and InBlack included. A resolver whose row
// singles 1024 out must therefore test for InBlack before it reports a failure.
bool succeeded(Verdict verdict)
{
    return verdict == HttpFeedEnvelope::Success;
}

// The code of a comment, praise or cancel failure: the server's on a refusal,
// 999 and 413 (comment only) by status, 10001 for anything else.
int refusalOrNoAnswer(const HttpResult &result, Verdict verdict, bool tells413)
{
    // The refusal is tested first, so the server's code wins over the HTTP status.
    if (verdict == HttpFeedEnvelope::Refused)
        return result.code;
    // The status counts only under NoAnswer; with any other verdict but Refused the caller gets
    // 10001, whatever the status was.
    if (verdict == HttpFeedEnvelope::NoAnswer && result.status == 999)
        return kStatus999;
    // With status 413 a comment fails with 10003, while praise and cancel pass tells413 as false
    // and fall through to 10001.
    if (verdict == HttpFeedEnvelope::NoAnswer && tells413 && result.status == 413)
        return kTooLarge;
    // A status such as 500 ends here too and is not passed on; resolveJsonPublishDynamic differs
    // and reports 500 itself.
    return kNoUsableAnswer;
}

// For the ordinary posts of the essence, home and square lists. resolveJsonGetDynamic passes 0 in
// its place, and the hot list adds LeavesTitle.
const Parser::Options kNotAudited = Parser::LeavesAudited;
// Shared by the sticky posts of resolveJsonGetDynamic, the essence list and the square list; the
// hot list spells out a longer set of its own.
const Parser::Options kStickyWithoutForum = Parser::Sticky | Parser::LeavesIsForum | Parser::LeavesAudited;

// The posts of a list reply's data: the sticky array's (when named) first, then "statuses".
QList<DynamicResponseData> posts(const Json::Value &data, const char *stickyKey, Parser::Options sticky,
                                 Parser::Options ordinary)
{
    // Both calls append to the same list, so their order is the order the receiver sees. With a
    // null stickyKey the sticky options are not used at all.
    QList<DynamicResponseData> items;
    if (stickyKey)
        Parser::appendItems(SafeJson::member(data, stickyKey), sticky, items);
    Parser::appendItems(SafeJson::member(data, "statuses"), ordinary, items);
    return items;
}

// Deleting a post reads no data and takes 10002 (already deleted) as success.
Rules deletion()
{
    // Starts from the plain reader, so any refusal other than 10002 is still recorded and filed.
    // No data is needed because resolveJsonDeleteDynamic looks at nothing but the verdict.
    Rules rules = reader();
    rules.needsData = false;
    rules.otherSuccessCode = 10002;
    return rules;
}

// The latest id records a refusal in the HTTP record only: it files no
// business error at all.
Rules latestId()
{
    // Keeps both the 1024 case and the optional data, so the resolver can meet a success without
    // "data". The two switches below are what judgeFeed consults, through filesBusinessError,
    // before it files anything.
    Rules rules = optionalData(reader(true));
    rules.filesRefusals = false;
    rules.filesBadReplies = false;
    return rules;
}

} // namespace

// Finds the row by comparing member function pointers. The rows are static, so the returned
// reference stays valid for the life of the program and its address may be kept, as m_reply does.
// A new resolver needs a row of its own here: without one it gets the fallback, which logs no
// empty reply, does not single out 1024 and knows no extra success code. In each row the text in
// the middle is what judgeFeed logs for an empty reply; nullptr means that nothing is logged.
const HttpDynamicFun::ReplyRule &HttpDynamicFun::replyRule(Resolver resolver)
{
    // The reply slots' table: each request's reader, or its answer read in the slot.
    static const ReplyRule rules[] = {
        {&HttpDynamicFun::resolveJsonPublishDynamic,
         "HttpDynamicFun::resolveJsonPublishDynamic strJson.isEmpty", reader()},
        {&HttpDynamicFun::resolveJsonPraiseDynamic, nullptr, inlineReply(kResCode, false)},
        {&HttpDynamicFun::resolveJsonQueryForumAdmin, nullptr, inlineReply(kNoResCode, true)},
        {&HttpDynamicFun::resolveJsonAddForumBlackList, nullptr, inlineReply(kNoResCode, false)},
        {&HttpDynamicFun::resolveJsonCancelPraise, nullptr, inlineReply(kResCode, false)},
        {&HttpDynamicFun::resolveJsonClearNotice, nullptr, inlineReply(kNoResCode, false)},
        {&HttpDynamicFun::resolveJsonCommentDynamic,
         "HttpDynamicFun::resolveJsonCommentDynamic strJson.isEmpty", reader()},
        {&HttpDynamicFun::resolveJsonDeleteComment, nullptr, inlineReply(kResCode, false)},
        {&HttpDynamicFun::resolveJsonDeleteDynamic,
         "HttpDynamicFun::resolveJsonDeleteDynamic strJson.isEmpty", deletion()},
        {&HttpDynamicFun::resolveJsonGetCommentContent,
         "HttpDynamicFun::resolveJsonGetCommentContent strJson.isEmpty", reader()},
        {&HttpDynamicFun::resolveJsonGetDynamic,
         "HttpDynamicFun::resolveJsonGetDynamic strJson.isEmpty", reader(true)},
        {&HttpDynamicFun::resolveJsonGetDynamicById,
         "HttpDynamicFun::resolveJsonGetDynamicById strJson.isEmpty", reader()},
        {&HttpDynamicFun::resolveJsonGetForumEssenseStatus,
         "HttpDynamicFun::resolveJsonGetForumEssenseStatus strJson.isEmpty", reader(true)},
        {&HttpDynamicFun::resolveJsonGetHomeTimeline,
         "HttpDynamicFun::resolveJsonGetHomeTimeline strJson.isEmpty", reader(true)},
        {&HttpDynamicFun::resolveJsonGetHotStatus,
         "HttpDynamicFun::resolveJsonGetHotStatus strJson.isEmpty", optionalData(reader(true))},
        {&HttpDynamicFun::resolveJsonGetHotTopics,
         "HttpDynamicFun::resolveJsonGetHotTopics strJson.isEmpty", reader(true)},
        {&HttpDynamicFun::resolveJsonGetLatestStatusId,
         "HttpDynamicFun::resolveJsonGetLatestStatusId strJson.isEmpty", latestId()},
        {&HttpDynamicFun::resolveJsonGetLatestTopic,
         "HttpDynamicFun::resolveJsonGetLatestTopic strJson.isEmpty", optionalData(reader())},
        {&HttpDynamicFun::resolveJsonGetNoticeContent,
         "HttpDynamicFun::resolveJsonGetNoticeContent strJson.isEmpty", reader(true)},
        {&HttpDynamicFun::resolveJsonGetNoticeCount, nullptr, inlineReply(kResCode, true)},
        {&HttpDynamicFun::resolveJsonGetSquareList,
         "HttpDynamicFun::resolveJsonGetSquareList strJson.isEmpty", reader(true)},
        {&HttpDynamicFun::resolveJsonGetTopicClassifyList,
         "HttpDynamicFun::resolveJsonGetTopicClassifyList strJson.isEmpty", reader()},
        {&HttpDynamicFun::resolveJsonGetTopicListById,
         "HttpDynamicFun::resolveJsonGetTopicListById strJson.isEmpty", reader()},
        {&HttpDynamicFun::resolveJsonSearchTopic,
         "HttpDynamicFun::resolveJsonSearchTopic strJson.isEmpty", reader()},
        {&HttpDynamicFun::resolveJsonSetForumEssense, nullptr, inlineReply(kNoResCode, false)},
        {&HttpDynamicFun::resolveJsonSetForumTop, nullptr, inlineReply(kNoResCode, false)},
        {&HttpDynamicFun::resolveJsonUpdateDynamic,
         "HttpDynamicFun::resolveJsonUpdateDynamic strJson.isEmpty", reader()},
    };
    // A plain search from the top, so if a resolver were listed twice the first row would win.
    for (const ReplyRule &rule : rules) {
        if (rule.resolver == resolver)
            return rule;
    }
    // Every resolver has its row above; a plain reader is the safe fallback.
    static const ReplyRule fallback{nullptr, nullptr, reader()};
    // A null resolver also ends here, since no row has one; judgeFeed relies on that when m_reply
    // is not set.
    return fallback;
}

// The common first step of all the resolvers. It does whatever does not depend on the kind of
// request, and leaves the result signal to the caller.
HttpFeedEnvelope::Verdict HttpDynamicFun::judgeFeed(const HttpResult &result)
{
    // Without a current row the null resolver is looked up, which yields the plain reader, so the
    // reference is bound in either case.
    const ReplyRule &rule = m_reply ? *m_reply : replyRule(nullptr);
    const Verdict verdict = HttpFeedEnvelope::judge(result, rule.rules);
    if (verdict == HttpFeedEnvelope::Empty && rule.emptyLine)
        LOG_DEBUG << rule.emptyLine;
    // Whether a failure is filed depends on the verdict and the row together: a latest-id refusal
    // files nothing, while the same refusal of a comment does.
    if (HttpFeedEnvelope::filesBusinessError(verdict, rule.rules))
        reportBusinessError(result, HttpFeedEnvelope::serverErrorCode());
    // This signal takes the place of the result signal. The resolver has to return at once on
    // InBlack, or the receiver would get a second, failed answer for the same request.
    if (verdict == HttpFeedEnvelope::InBlack)
        emit signal_inblack(m_nSendReqType);
    return verdict;
}

// Completes the pending post with what the server assigned and hands it to the receiver. The
// fields not set here keep what m_pendingItem held before the reply.
void HttpDynamicFun::resolveJsonPublishDynamic(const HttpResult &result)
{
    const Verdict verdict = judgeFeed(result);
    if (succeeded(verdict)) {
        const Json::Value &data = HttpFeedEnvelope::data(result);
        m_pendingItem.strId = Parser::idText(SafeJson::member(data, "statusId"));
        m_pendingItem.strCreateTime = Parser::timeText(SafeJson::member(data, "createTime"));
        // These values are set, not read from the reply: a post just published starts without
        // reads and is neither sticky nor essence.
        m_pendingItem.nReadCount = 0;
        m_pendingItem.bSticky = false;
        m_pendingItem.bSticky2 = false;
        m_pendingItem.bEssence = false;
        emit signal_publishDynamicDone(true, 0, m_nSendReqType, m_pendingItem);
        return;
    }
    // 10001 stands unless a case below replaces it. A refusal with code 5 gives 5, status 413
    // gives 10003, status 500 gives 500, and status 302 stays at 10001. The 413 test has to come
    // before the general one, which would otherwise report 413 itself. As the code can be 0 on a
    // failure, receivers must go by the bool.
    int code = kNoUsableAnswer;
    if (verdict == HttpFeedEnvelope::Refused)
        code = result.code;
    else if (verdict == HttpFeedEnvelope::NoAnswer && result.status == 413)
        code = kTooLarge;
    else if (verdict == HttpFeedEnvelope::NoAnswer && result.status != 302)
        code = result.status; // the HTTP status itself, 0 without an answer
    // The failure carries an empty item even on a refusal, unlike a failed comment, which then
    // gets its pending item back.
    emit signal_publishDynamicDone(false, code, m_nSendReqType, DynamicResponseData());
}

void HttpDynamicFun::resolveJsonPraiseDynamic(const HttpResult &result)
{
    const Verdict verdict = judgeFeed(result);
    if (succeeded(verdict)) {
        // The id and the count stand at the top level of the reply, not under "data"; that is why
        // this row asks for no data.
        emit signal_praiseDynamicDone(true, 0, m_strId, m_strStatusId, m_nSendReqType,
                                      Parser::idText(SafeJson::member(result.root, "id")),
                                      SafeJson::getInt(result.root, "countPraise"));
        return;
    }
    // The ids come from the request, so the receiver can undo the right entry; the reply's id and
    // count are blank.
    emit signal_praiseDynamicDone(false, refusalOrNoAnswer(result, verdict, false), m_strId, m_strStatusId,
                                  m_nSendReqType, QString(), 0);
}

void HttpDynamicFun::resolveJsonQueryForumAdmin(const HttpResult &result)
{
    // Stays empty on failure, so an empty list alone does not tell "no topics" from "request
    // failed"; the bool does.
    QStringList topics;
    const bool ok = succeeded(judgeFeed(result));
    if (ok) {
        const Json::Value &list = SafeJson::member(HttpFeedEnvelope::data(result), "topics");
        for (int i = 0; i < SafeJson::arraySize(list); ++i) {
            // A list such as ["12", 34, null] gives the two entries "12" and "34". The type test
            // keeps nulls, objects and arrays from ending up as topic ids.
            const Json::Value &topic = SafeJson::element(list, i);
            // Ids come as texts; a number keeps its text, anything else is skipped.
            if (topic.isString() || topic.isNumeric())
                topics << SafeJson::asText(topic);
        }
    }
    emit signal_queryForumAdminFinished(ok, topics);
}

void HttpDynamicFun::resolveJsonAddForumBlackList(const HttpResult &result)
{
    // The verdict is the whole answer: a refusal and a lost connection both reach the receiver as
    // false.
    emit signal_addForumBlackListFinished(succeeded(judgeFeed(result)));
}

void HttpDynamicFun::resolveJsonCancelPraise(const HttpResult &result)
{
    const Verdict verdict = judgeFeed(result);
    if (succeeded(verdict)) {
        // Reads the new count from the top level, as for praise, but there is no id to pass on.
        emit signal_cancelPraiseDone(true, 0, m_strId, m_strStatusId, m_nSendReqType,
                                     SafeJson::getInt(result.root, "countPraise"));
        return;
    }
    emit signal_cancelPraiseDone(false, refusalOrNoAnswer(result, verdict, false), m_strId, m_strStatusId,
                                 m_nSendReqType, 0);
}

void HttpDynamicFun::resolveJsonClearNotice(const HttpResult &result)
{
    emit signal_clearNoticeDone(succeeded(judgeFeed(result)), m_nSendReqType);
}

void HttpDynamicFun::resolveJsonCommentDynamic(const HttpResult &result)
{
    const Verdict verdict = judgeFeed(result);
    if (succeeded(verdict)) {
        const Json::Value &data = HttpFeedEnvelope::data(result);
        // The comment's id and time come from the server; the rest of the pending item goes out as
        // it was. Both must be set before the emit, which passes the item on.
        m_pendingItem.strCommentId = Parser::idText(SafeJson::member(data, "cmtId"));
        m_pendingItem.strCreateTime = Parser::timeText(SafeJson::member(data, "createTime"));
        emit signal_commentDynamicDone(true, 0, m_nSendReqType, m_strId, m_strStatusId, m_pendingItem);
        return;
    }
    // A refusal hands back the comment as it was sent; the ids always name the request.
    emit signal_commentDynamicDone(false, refusalOrNoAnswer(result, verdict, true), m_nSendReqType, m_strId,
                                   m_strStatusId,
                                   verdict == HttpFeedEnvelope::Refused ? m_pendingItem : DynamicResponseData());
}

void HttpDynamicFun::resolveJsonDeleteComment(const HttpResult &result)
{
    const Verdict verdict = judgeFeed(result);
    // This signal has a scale of its own: 0 for success, the server's code for a refusal and -1
    // for everything else. Status 413 or 999 gives -1 here, not 10003 or 999.
    const int code = succeeded(verdict) ? 0 : verdict == HttpFeedEnvelope::Refused ? result.code : -1;
    // The status id comes before m_strId here, the reverse of the praise and comment signals.
    emit signal_deleteCommentDone(succeeded(verdict), code, m_strStatusId, m_strId, m_nSendReqType);
}

void HttpDynamicFun::resolveJsonDeleteDynamic(const HttpResult &result)
{
    // A post that was already gone counts as deleted here, because the row accepts 10002 before
    // this line sees the verdict.
    emit signal_deleteDynamicDone(succeeded(judgeFeed(result)), m_strId, m_nSendReqType);
}

void HttpDynamicFun::resolveJsonGetCommentContent(const HttpResult &result)
{
    // Filled only on success; a failure goes out with an empty list and the same ids.
    QList<DynamicResponseData> comments;
    const bool ok = succeeded(judgeFeed(result));
    if (ok)
        comments = Parser::parseCommentItems(SafeJson::member(HttpFeedEnvelope::data(result), "comments"));
    emit signal_getCommentContentDone(ok, m_strId, m_strStatusId, m_nSendReqType, m_strOwnerUid, comments);
}

void HttpDynamicFun::resolveJsonGetDynamic(const HttpResult &result)
{
    const Verdict verdict = judgeFeed(result);
    // judgeFeed has already emitted signal_inblack, so nothing more may be sent.
    if (verdict == HttpFeedEnvelope::InBlack)
        return;
    QList<DynamicResponseData> items;
    TopicData header;
    const bool ok = succeeded(verdict);
    if (ok) {
        const Json::Value &data = HttpFeedEnvelope::data(result);
        // Only a topic timeline has a header to read. For other request types, and on failure, the
        // receiver gets a default TopicData.
        if (m_reqType == DynamicRequestData::TopicTimeline)
            header = HttpTopicReplyParser::parseTimelineHeader(data, m_strId);
        items = posts(data, "stickyStatuses", kStickyWithoutForum, 0);
    }
    emit signal_getDynamicDone(ok, m_strId, m_reqType, m_nSendReqType, items, header, 0);
}

void HttpDynamicFun::resolveJsonGetDynamicById(const HttpResult &result)
{
    if (succeeded(judgeFeed(result))) {
        // Here "data" is itself the post, not a list, and the parser is also told the request
        // type.
        emit signal_getDynamicByIdDone(true, m_nSendReqType,
                                       Parser::parseSinglePost(HttpFeedEnvelope::data(result), m_nSendReqType));
        return;
    }
    // The failure names the post that was asked for.
    DynamicResponseData item;
    item.strId = m_strId;
    emit signal_getDynamicByIdDone(false, m_nSendReqType, item);
}

void HttpDynamicFun::resolveJsonGetForumEssenseStatus(const HttpResult &result)
{
    const Verdict verdict = judgeFeed(result);
    if (verdict == HttpFeedEnvelope::InBlack)
        return;
    // The sticky key below is "stickyStatus", while resolveJsonGetDynamic and the square list read
    // "stickyStatuses". The keys are not interchangeable: the wrong one would lose the sticky
    // posts without an error.
    QList<DynamicResponseData> items;
    if (succeeded(verdict))
        items = posts(HttpFeedEnvelope::data(result), "stickyStatus", kStickyWithoutForum, kNotAudited);
    emit signal_getForumEssenseStatusFinished(succeeded(verdict), items);
}

void HttpDynamicFun::resolveJsonGetHomeTimeline(const HttpResult &result)
{
    const Verdict verdict = judgeFeed(result);
    if (verdict == HttpFeedEnvelope::InBlack)
        return;
    // The null key below means that no sticky array is looked for; the list is made from
    // "statuses" alone.
    QList<DynamicResponseData> items;
    if (succeeded(verdict))
        items = posts(HttpFeedEnvelope::data(result), nullptr, 0, kNotAudited);
    emit signal_getHomeTimelineFinished(succeeded(verdict), m_nSendReqType, items);
}

void HttpDynamicFun::resolveJsonGetHotStatus(const HttpResult &result)
{
    const Verdict verdict = judgeFeed(result);
    if (verdict == HttpFeedEnvelope::InBlack)
        return;
    // A reply without "data" still goes out as a success, since this row makes it optional. The
    // sticky posts leave more fields alone than the ordinary ones do.
    QList<DynamicResponseData> items;
    if (succeeded(verdict)) {
        // A missing "data" reads as an empty one.
        items = posts(HttpFeedEnvelope::data(result), "stickyStatus",
                      Parser::Sticky | Parser::LeavesTitle | Parser::LeavesIsForum | Parser::LeavesEssense
                          | Parser::LeavesAudited | Parser::LeavesTopicName | Parser::LeavesTopics,
                      Parser::LeavesTitle | Parser::LeavesAudited);
    }
    emit signal_getHotStatusDone(succeeded(verdict), m_nSendReqType, items);
}

void HttpDynamicFun::resolveJsonGetHotTopics(const HttpResult &result)
{
    const Verdict verdict = judgeFeed(result);
    if (verdict == HttpFeedEnvelope::InBlack)
        return;
    // No topic id is passed to the parser here, in contrast to the latest topics and the list by
    // id.
    QList<TopicData> topics;
    if (succeeded(verdict))
        topics = HttpTopicReplyParser::parseTopics(HttpFeedEnvelope::data(result), false);
    emit signal_getHotTopicsDone(succeeded(verdict), m_nSendReqType, topics);
}

void HttpDynamicFun::resolveJsonGetLatestStatusId(const HttpResult &result)
{
    const Verdict verdict = judgeFeed(result);
    if (verdict == HttpFeedEnvelope::InBlack)
        return;
    // A whole response item is used to carry one number. It keeps its default values on failure,
    // so the id is to be read only when the bool is true.
    DynamicResponseData latest;
    if (succeeded(verdict))
        latest.nLatestStatusId = SafeJson::getInt64(HttpFeedEnvelope::data(result), "statusId");
    emit signal_getLatestStatusIdDone(succeeded(verdict), m_nSendReqType, latest);
}

void HttpDynamicFun::resolveJsonGetLatestTopic(const HttpResult &result)
{
    QList<TopicData> topics;
    // This row does not single 1024 out, so that code is an ordinary refusal and ends as ok =
    // false; no InBlack test is needed.
    const bool ok = succeeded(judgeFeed(result));
    if (ok)
        topics = HttpTopicReplyParser::parseTopics(HttpFeedEnvelope::data(result), false, &m_strId);
    emit signal_getLatestTopicDone(ok, m_nSendReqType, topics);
}

void HttpDynamicFun::resolveJsonGetNoticeContent(const HttpResult &result)
{
    const Verdict verdict = judgeFeed(result);
    if (verdict == HttpFeedEnvelope::InBlack)
        return;
    // Stays empty on failure, and is not sent at all on InBlack.
    QList<DynamicResponseData> notices;
    if (succeeded(verdict))
        notices = Parser::parseNotices(HttpFeedEnvelope::data(result));
    emit signal_getNoticeContentDone(succeeded(verdict), m_nSendReqType, notices);
}

void HttpDynamicFun::resolveJsonGetNoticeCount(const HttpResult &result)
{
    // Unlike the praise count, the notice count lies under "data", so the row demands it and a
    // reply without it fails.
    if (succeeded(judgeFeed(result))) {
        const Json::Value &data = HttpFeedEnvelope::data(result);
        emit signal_getNoticeCountDone(true, SafeJson::getInt(data, "countNotice"), m_nSendReqType,
                                       Parser::textOf(data, "imgId"));
        return;
    }
    // A count of 0 is sent here as well, so receivers need the bool to tell a failure from having
    // no notices.
    emit signal_getNoticeCountDone(false, 0, m_nSendReqType, QString());
}

void HttpDynamicFun::resolveJsonGetSquareList(const HttpResult &result)
{
    const Verdict verdict = judgeFeed(result);
    if (verdict == HttpFeedEnvelope::InBlack)
        return;
    // Sticky posts lead the list, followed by the ordinary ones, each group in the order in which
    // the parser adds it.
    QList<DynamicResponseData> items;
    if (succeeded(verdict))
        items = posts(HttpFeedEnvelope::data(result), "stickyStatuses", kStickyWithoutForum, kNotAudited);
    emit signal_getSquareListFinished(succeeded(verdict), m_nSendReqType, items);
}

void HttpDynamicFun::resolveJsonGetTopicClassifyList(const HttpResult &result)
{
    QList<TopicClassData> classes;
    QList<TopicData> topics;
    const bool ok = succeeded(judgeFeed(result));
    // One call fills both lists, the classes and the topics; on failure both go out empty.
    if (ok)
        HttpTopicReplyParser::parseClassList(HttpFeedEnvelope::data(result), classes, topics);
    emit signal_getTopicClassDone(ok, m_nSendReqType, classes, topics);
}

void HttpDynamicFun::resolveJsonGetTopicListById(const HttpResult &result)
{
    QList<TopicData> topics;
    const bool ok = succeeded(judgeFeed(result));
    // The only parseTopics call that passes true; the hot, latest and search lists pass false.
    if (ok)
        topics = HttpTopicReplyParser::parseTopics(HttpFeedEnvelope::data(result), true, &m_strId);
    emit signal_getTopicListByIdDone(ok, m_strId, m_nSendReqType, topics);
}

void HttpDynamicFun::resolveJsonSearchTopic(const HttpResult &result)
{
    QList<TopicData> topics;
    const bool ok = succeeded(judgeFeed(result));
    // Reads the same shape as the hot topics, but 1024 is a plain failure here.
    if (ok)
        topics = HttpTopicReplyParser::parseTopics(HttpFeedEnvelope::data(result), false);
    emit signal_searchTopicDone(ok, m_nSendReqType, topics);
}

void HttpDynamicFun::resolveJsonSetForumEssense(const HttpResult &result)
{
    // The id and flag of the request are echoed, as the reply is only judged. The id comes before
    // the flag here.
    emit signal_setForumEssenseFinished(succeeded(judgeFeed(result)), m_strStatusId, m_nForumFlag);
}

void HttpDynamicFun::resolveJsonSetForumTop(const HttpResult &result)
{
    // The flag comes before the id, the reverse of signal_setForumEssenseFinished; check the order
    // when copying one to the other.
    emit signal_setForumTopFinished(succeeded(judgeFeed(result)), m_nForumFlag, m_strStatusId);
}

void HttpDynamicFun::resolveJsonUpdateDynamic(const HttpResult &result)
{
    QList<DynamicResponseData> items;
    const bool ok = succeeded(judgeFeed(result));
    // Uses the parser's refresh reader and not posts(), so neither the sticky arrays nor the
    // option sets above apply.
    if (ok)
        items = Parser::parseRefreshItems(HttpFeedEnvelope::data(result));
    emit signal_updateDynamicDone(ok, m_strId, m_nSendReqType, items);
}
