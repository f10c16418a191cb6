#include "msgcodec/MessageFontTextData.h"

#include "common/SafeJson.h"

MessageFontTextData::MessageFontTextData() = default;
MessageFontTextData::MessageFontTextData(const MessageFontTextData &other) = default;
MessageFontTextData &MessageFontTextData::operator=(const MessageFontTextData &other) = default;
MessageFontTextData::~MessageFontTextData() = default;

bool MessageFontTextData::fromJson(const QString &text)
{
    Json::Value root;
    if (!SafeJson::parse(text, root))
        return false;
    t = SafeJson::getText(root, "t");
    ff = SafeJson::getText(root, "ff");
    fs = SafeJson::getText(root, "fs");
    cl = SafeJson::getText(root, "cl");
    fw = SafeJson::getText(root, "fw");
    st = SafeJson::getText(root, "st");
    td = SafeJson::getText(root, "td");
    return true;
}

QString MessageFontTextData::toJson() const
{
    Json::Value root(Json::objectValue);
    root["t"] = SafeJson::fromText(t);
    const struct
    {
        const char *key;
        const QString &value;
    } attributes[] = {{"ff", ff}, {"fs", fs}, {"cl", cl}, {"fw", fw}, {"st", st}, {"td", td}};
    for (const auto &attribute : attributes) {
        if (!attribute.value.isEmpty())
            root[attribute.key] = SafeJson::fromText(attribute.value);
    }
    return SafeJson::writeCompact(root);
}
