#include "msgcodec/MessageRequestNoticeData.h"

#include "common/SafeJson.h"

namespace {

QString escapedText(const Json::Value &root, const char *key)
{
    return SafeJson::getText(root, key).toHtmlEscaped();
}

} // namespace

MessageRequestNoticeData::MessageRequestNoticeData() = default;
MessageRequestNoticeData::MessageRequestNoticeData(const MessageRequestNoticeData &other) = default;
MessageRequestNoticeData &MessageRequestNoticeData::operator=(const MessageRequestNoticeData &other) = default;
MessageRequestNoticeData::~MessageRequestNoticeData() = default;

bool MessageRequestNoticeData::fromJson(const QString &text)
{
    Json::Value root;
    if (!SafeJson::parse(text, root))
        return false;
    const Json::Value &kind = SafeJson::member(root, "tp");
    if (kind.isString())
        tp = SafeJson::asText(kind).toInt();
    else
        tp = static_cast<int>(SafeJson::asInt64(kind));

    if (tp == 1) {
        t = escapedText(root, "t");
        c = escapedText(root, "c");
    } else if (tp == 2) {
        uid = SafeJson::getText(root, "uid");
        n = SafeJson::getText(root, "n");
        p = SafeJson::getText(root, "p");
        reqContent = escapedText(root, "c");
        reqId = SafeJson::getText(root, "reqId");
        type = SafeJson::getText(root, "type");
        state = 2;
    }
    return true;
}
