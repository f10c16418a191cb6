/*
 * Carries one set of Rules through both ends of a feed request. withFeedCodes writes them into the
 * request row, which steers how the frame reads the reply; judge then turns the finished result
 * into one verdict, and data hands out the payload. Row and judge need the same Rules, because
 * judge trusts the outcome and never compares otherSuccessCode itself.
 */
#include "http/HttpFeedEnvelope.h"

#include "http/core/HttpRequestFrame.h"

const QString &HttpFeedEnvelope::serverErrorCode()
{
    static const QString code = QStringLiteral("pelto-forum-20001");
    return code;
}

HttpRequestRow HttpFeedEnvelope::withFeedCodes(HttpRequestRow row, const Rules &rules)
{
    if (rules.otherSuccessCode != 0)
        row.succeedingOn(rules.otherSuccessCode);
    if (rules.singlesOutInBlack)
        row.recordingNothingFor(kInBlackCode);
    row.recordingRefusals(rules.recordsRefusals);
    if (rules.filesRefusals)
        row.serverErrorCode(HttpRequestRow::kAnyCode, serverErrorCode());
    return row;
}

HttpResult HttpFeedEnvelope::read(const HttpRequestRow &row, const QByteArray &body)
{
    HttpResult result;
    result.status = 200;
    // judge looks at this body later to tell Empty from NotJson.
    result.body = body;
    HttpRequestFrame::readEnvelope(row, body, result);
    return result;
}

const Json::Value &HttpFeedEnvelope::data(const HttpResult &result)
{
    // Static, so the reference returned for a payload of another shape outlives the call.
    static const Json::Value none;
    const Json::Value &value = result.data();
    return value.isObject() ? value : none;
}

HttpFeedEnvelope::Verdict HttpFeedEnvelope::judge(const HttpResult &result, const Rules &rules)
{
    switch (result.outcome) {
    case HttpResult::Success:
        break;
    case HttpResult::ServerError:
        // Code 1024 without the rule falls through to Refused like any other code.
        if (rules.singlesOutInBlack && result.code == kInBlackCode)
            return InBlack;
        return Refused;
    case HttpResult::BadReply:
        switch (result.replyFault) {
        case HttpResult::Unread:
            // The frame has logged it and dropped its body.
            return Unread;
        case HttpResult::NotJson:
            return result.body.isEmpty() ? Empty : NotJson;
        case HttpResult::NullRoot: // a reply without "code"
        case HttpResult::NoCode:
            return NoCode;
        case HttpResult::NoFault:
        case HttpResult::OverValueBudget:
        case HttpResult::NotObject: // an array or a scalar is not JSON the feed reads
            break;
        }
        return NotJson;
    default:
        return NoAnswer;
    }
    // Without needsData the shape of "data" is not checked at all.
    if (!rules.needsData)
        return Success;
    const Json::Value &value = result.data();
    if (value.isObject())
        return Success;
    // A "data" of another shape is no payload either; only a missing one may be optional.
    if (value.isNull() && rules.dataOptional)
        return Success;
    return NoData;
}

bool HttpFeedEnvelope::filesBusinessError(Verdict verdict, const Rules &rules)
{
    // Empty, Unread and NoCode file nothing here, whatever the rules say.
    return rules.filesBadReplies && (verdict == NotJson || verdict == NoData);
}
