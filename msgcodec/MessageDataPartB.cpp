#include "msgcodec/MessageDataPartB.h"

#include "common/SafeJson.h"

MessageDataPartB::MessageDataPartB() = default;
MessageDataPartB::MessageDataPartB(const MessageDataPartB &other) = default;
MessageDataPartB &MessageDataPartB::operator=(const MessageDataPartB &other) = default;
MessageDataPartB::~MessageDataPartB() = default;

bool MessageDataPartB::fromJson(const QString &text)
{
    Json::Value root;
    if (!SafeJson::parse(text, root))
        return false;
    uid = SafeJson::getText(root, "uid");
    n = SafeJson::getText(root, "n");
    vid = SafeJson::getText(root, "vid");
    t = SafeJson::getText(root, "t");
    sm = SafeJson::getBool(root, "sm");
    return true;
}

QString MessageDataPartB::toJson() const
{
    Json::Value root(Json::objectValue);
    root["uid"] = SafeJson::fromText(uid);
    root["n"] = SafeJson::fromText(n);
    root["vid"] = SafeJson::fromText(vid);
    root["t"] = SafeJson::fromText(t);
    root["sm"] = sm;
    return SafeJson::writeCompact(root);
}
