#include "msgcodec/MessageDataPartC.h"

#include "common/SafeJson.h"

MessageDataPartC::MessageDataPartC() = default;
MessageDataPartC::MessageDataPartC(const MessageDataPartC &other) = default;
MessageDataPartC &MessageDataPartC::operator=(const MessageDataPartC &other) = default;
MessageDataPartC::~MessageDataPartC() = default;

bool MessageDataPartC::fromJson(const QString &text)
{
    Json::Value root;
    if (!SafeJson::parse(text, root))
        return false;
    id = SafeJson::getText(root, "id");
    n = SafeJson::getText(root, "n");
    sz = SafeJson::getInt64(root, "sz");
    const Json::Value &document = SafeJson::member(root, "did");
    if (!document.isNull())
        did = SafeJson::asText(document);
    const Json::Value &passed = SafeJson::member(root, "mt");
    if (!passed.isNull())
        mt = SafeJson::asText(passed);
    return true;
}

QString MessageDataPartC::toJson() const
{
    Json::Value root(Json::objectValue);
    root["id"] = SafeJson::fromText(id);
    root["n"] = SafeJson::fromText(n);
    root["did"] = SafeJson::fromText(did);
    root["sz"] = Json::Int64(sz);
    root["mt"] = SafeJson::fromText(mt);
    return SafeJson::writeCompact(root);
}
