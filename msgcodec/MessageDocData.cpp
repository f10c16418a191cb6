#include "msgcodec/MessageDocData.h"

#include "common/SafeJson.h"
#include "msgcodec/EscapedText.h"

MessageDocData::MessageDocData() = default;
MessageDocData::MessageDocData(const MessageDocData &other) = default;
MessageDocData &MessageDocData::operator=(const MessageDocData &other) = default;
MessageDocData::~MessageDocData() = default;

bool MessageDocData::fromJson(const QString &text)
{
    Json::Value root;
    if (!SafeJson::parse(text, root))
        return false;
    did = SafeJson::getText(root, "did");
    t = SafeJson::getText(root, "t").toHtmlEscaped();
    return true;
}

QString MessageDocData::toJson() const
{
    Json::Value root(Json::objectValue);
    root["did"] = SafeJson::fromText(did);
    root["t"] = SafeJson::fromText(EscapedText::unescape(t));
    return SafeJson::writeCompact(root);
}
