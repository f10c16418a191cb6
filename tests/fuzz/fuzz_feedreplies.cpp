// The feed reply envelope and the feed item and topic readers on any text.
// Byte 0 picks the rules of the envelope (its low bits) and the reader (its
// high bits); the rest is the reply, read as the request frame reads it. The
// readers get the reply's "data" (or the root when it has none). Besides not
// crashing: the verdict agrees with the frame's outcome (an empty reply only
// for an empty body, a null root one without "code"), and the records keep
// their shapes (picture lists in step, sticky marks together, no negative
// participant counts, both photo fields alike, ids and times as decimal text).

#include <QRegularExpression>

#include "common/SafeJson.h"
#include "http/HttpFeedEnvelope.h"
#include "http/HttpFeedItemParser.h"
#include "http/HttpTopicReplyParser.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// At least one digit is needed, so an empty string fails, as do "-", "1.0" and "1e5", while "-12"
// passes. Callers that allow a missing id must test isEmpty() first.
bool decimal(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("^-?[0-9]+$"));
    return digits.match(text).hasMatch();
}

// Shared by readers 0, 1, 2 and 5. Comments and notices (readers 3 and 4) are not held to these
// rules and have checks of their own.
void checkItem(const DynamicResponseData &item)
{
    FuzzSupport::check(item.listPhotoIds.size() == item.listPhotoSizes.size(), "picture ids and sizes in step");
    // Rects may be fewer than pictures, so this does not prove that rect i belongs to picture i.
    FuzzSupport::check(item.listPhotoRects.size() <= item.listPhotoIds.size(), "no more rects than pictures");
    FuzzSupport::check(item.bSticky == item.bSticky2, "sticky marks set together");
    // QSize::isEmpty() is true when either side is zero or less, so 0x40 is refused as well as a
    // default QSize of -1x-1.
    for (const QSize &rect : item.listPhotoRects)
        FuzzSupport::check(!rect.isEmpty(), "only usable rects");
    FuzzSupport::check(decimal(item.strId), "post ids are decimal", item.strId);
    // Stricter than decimal(): a comment time may not carry a minus sign.
    static const QRegularExpression unsignedDigits(QStringLiteral("^[0-9]+$"));
    for (const DynamicCommentData &comment : item.listComments)
        FuzzSupport::check(unsignedDigits.match(comment.create).hasMatch(), "comment times are unsigned decimal",
                           comment.create);
}

// The topic's id is left out here; only the classless read in reader 6 checks it.
void checkTopic(const TopicData &topic)
{
    FuzzSupport::check(topic.nPartakeNum >= 0, "no negative participants");
    FuzzSupport::check(topic.strPhotoId == topic.strPhotoId2, "both photo fields alike");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::prepare();
    if (size < 1)
        return 0;
    // Bits 0 to 3 set the rules and bits 4 to 6 the reader; bit 0 is used again as an argument by
    // readers 2 and 6. For example 0x25 sets singlesOutInBlack, clears needsData and picks reader
    // 2 with its flag on.
    const uint8_t pick = data[0];
    HttpFeedEnvelope::Rules rules;
    rules.singlesOutInBlack = pick & 1;
    rules.dataOptional = pick & 2;
    // This bit is inverted, so a pick byte of 0 gives rules that do need data.
    rules.needsData = !(pick & 4);
    // 0 stands for no second success code, as code 0 is already barred from refusals in the check
    // below.
    rules.otherSuccessCode = (pick & 8) ? 10002 : 0;

    const HttpRequestRow row = HttpFeedEnvelope::withFeedCodes(HttpRequestRow("FuzzFeed::request", nullptr), rules);
    // The guard on size above keeps size - 1 from wrapping round; with only the pick byte present
    // the body has length 0.
    const HttpResult result = HttpFeedEnvelope::read(row, FuzzSupport::bytes(data + 1, size - 1));
    const HttpFeedEnvelope::Verdict verdict = HttpFeedEnvelope::judge(result, rules);
    // One way only: a successful outcome may still be judged something other than Success.
    if (verdict == HttpFeedEnvelope::Success)
        FuzzSupport::check(result.outcome == HttpResult::Success, "success comes from a successful reply");
    // size counts the pick byte, so 1 means an empty body. Comparing the two bools tests both
    // directions: a body of one space must not be judged Empty.
    FuzzSupport::check((verdict == HttpFeedEnvelope::Empty) == (size == 1), "empty exactly for an empty body");
    FuzzSupport::check(verdict != HttpFeedEnvelope::Unread, "a body read whole is never unread");
    if (result.outcome == HttpResult::ServerError)
        FuzzSupport::check(result.code != 0 && result.code != rules.otherSuccessCode, "success codes never refused");
    if (verdict == HttpFeedEnvelope::InBlack) {
        FuzzSupport::check(result.code == HttpFeedEnvelope::kInBlackCode, "in black only for 1024");
        FuzzSupport::check(result.serverErrorCode.isEmpty(), "in black filed nowhere");
    }
    // Code 1024 is exempt only while its rule is on. With bit 0 clear it is an ordinary refusal
    // and must be filed like the others.
    if (result.outcome == HttpResult::ServerError && !(rules.singlesOutInBlack && result.code == 1024))
        FuzzSupport::check(result.serverErrorCode == HttpFeedEnvelope::serverErrorCode(), "every refusal filed");

    // A "data" that is null also falls back to the root, so a bare payload without an envelope
    // still reaches the readers.
    const Json::Value &payload = result.data().isNull() ? result.root : result.data();
    // The shift leaves 0 to 15 and the modulus folds 8 to 15 onto 0 to 7, so 0x10 and 0x90 pick
    // the same reader. The default case is reader 7.
    switch ((pick >> 4) % 8) {
    case 0: {
        QList<DynamicResponseData> items;
        // Both calls append to one list, so the checks below cover sticky and ordinary items
        // together.
        HttpFeedItemParser::appendItems(SafeJson::member(payload, "stickyStatuses"), HttpFeedItemParser::Sticky, items);
        HttpFeedItemParser::appendItems(SafeJson::member(payload, "statuses"), HttpFeedItemParser::LeavesAudited, items);
        for (const DynamicResponseData &item : items)
            checkItem(item);
        break;
    }
    case 1:
        checkItem(HttpFeedItemParser::parseItem(payload, HttpFeedItemParser::LeavesTitle));
        break;
    case 2: {
        const DynamicResponseData post = HttpFeedItemParser::parseSinglePost(payload, pick & 1);
        checkItem(post);
        FuzzSupport::check(post.bForum == bool(pick & 1), "single post's forum flag from the send type");
        // Since this list must be empty, the comment time loop in checkItem has nothing to test
        // for a single post.
        FuzzSupport::check(post.listComments.isEmpty(), "single post comments as items");
        break;
    }
    case 3:
        // A comment whose replied id is "0" must also have an empty replied uid; any other id
        // leaves the uid free.
        for (const DynamicResponseData &comment :
             HttpFeedItemParser::parseCommentItems(SafeJson::member(payload, "comments")))
            FuzzSupport::check(comment.strReplyCommentId != QLatin1String("0") || comment.strReplyUid.isEmpty(),
                               "no target without a replied comment");
        break;
    case 4:
        for (const DynamicResponseData &notice : HttpFeedItemParser::parseNotices(payload))
            FuzzSupport::check(notice.listPhotoIds.size() <= 1, "a notice has at most one picture");
        break;
    case 5:
        for (const DynamicResponseData &item : HttpFeedItemParser::parseRefreshItems(payload)) {
            checkItem(item);
            // With checkItem's rules, no picture ids also means no sizes and no rects.
            FuzzSupport::check(item.strUid.isEmpty() && item.listPhotoIds.isEmpty(), "refresh reads no author");
            FuzzSupport::check(item.strTopicId.isEmpty() || decimal(item.strTopicId), "topic ids are decimal",
                               item.strTopicId);
        }
        break;
    case 6: {
        const QString classId = QStringLiteral("c1");
        // The class id goes in by pointer; the second call below leaves it out, which is what
        // makes those topics keep "none".
        for (const TopicData &topic : HttpTopicReplyParser::parseTopics(payload, pick & 1, &classId)) {
            checkTopic(topic);
            FuzzSupport::check(topic.strClassifyId == classId, "topics under the asked class");
        }
        // A search's topics keep their default classification.
        for (const TopicData &topic : HttpTopicReplyParser::parseTopics(payload, false)) {
            checkTopic(topic);
            FuzzSupport::check(decimal(topic.strId), "topic ids are decimal", topic.strId);
            FuzzSupport::check(topic.strClassifyId == QLatin1String("none"), "searched topics have no classification");
        }
        checkTopic(HttpTopicReplyParser::parseTimelineHeader(payload, QStringLiteral("t")));
        break;
    }
    default: {
        QList<TopicClassData> classes;
        QList<TopicData> topics;
        // Only the topics are checked; the classes are read just to see that the reader copes.
        HttpTopicReplyParser::parseClassList(payload, classes, topics);
        for (const TopicData &topic : topics)
            checkTopic(topic);
        break;
    }
    }
    return 0;
}
