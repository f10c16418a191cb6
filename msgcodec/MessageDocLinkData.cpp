#include "msgcodec/MessageDocLinkData.h"

#include "common/SafeJson.h"
#include "msgcodec/EscapedText.h"

namespace {

// Assigns the member's text when it is present and not null.
void readIfGiven(QString &field, const Json::Value &root, const char *key)
{
    const Json::Value &value = SafeJson::member(root, key);
    if (!value.isNull())
        field = SafeJson::asText(value);
}

} // namespace

MessageDocLinkData::MessageDocLinkData() = default;
MessageDocLinkData::MessageDocLinkData(const MessageDocLinkData &other) = default;
MessageDocLinkData &MessageDocLinkData::operator=(const MessageDocLinkData &other) = default;
MessageDocLinkData::~MessageDocLinkData() = default;

bool MessageDocLinkData::fromJson(const QString &text)
{
    Json::Value root;
    if (!SafeJson::parse(text, root))
        return false;
    if (!SafeJson::member(root, "n").isNull())
        n = SafeJson::getText(root, "n").toHtmlEscaped();
    readIfGiven(sz, root, "sz");
    readIfGiven(lk, root, "lk");
    readIfGiven(did, root, "did");
    readIfGiven(cid, root, "cid");
    readIfGiven(mt, root, "mt");
    return true;
}

QString MessageDocLinkData::toJson() const
{
    Json::Value root(Json::objectValue);
    root["n"] = SafeJson::fromText(EscapedText::unescape(n));
    root["sz"] = SafeJson::fromText(sz);
    root["lk"] = SafeJson::fromText(lk);
    root["info"] = SafeJson::fromText(info);
    root["did"] = SafeJson::fromText(did);
    root["cid"] = SafeJson::fromText(cid);
    root["mt"] = SafeJson::fromText(mt);
    return SafeJson::writeCompact(root);
}
