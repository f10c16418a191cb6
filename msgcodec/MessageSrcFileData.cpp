/*
 * Converts a file content between its record and its JSON text; the flag is a bool in the record
 * but the number 1 or 0 in the text.
 */
#include "msgcodec/MessageSrcFileData.h"

#include "common/SafeJson.h"

MessageSrcFileData::MessageSrcFileData() = default;
MessageSrcFileData::MessageSrcFileData(const MessageSrcFileData &other) = default;
MessageSrcFileData &MessageSrcFileData::operator=(const MessageSrcFileData &other) = default;
MessageSrcFileData::~MessageSrcFileData() = default;

bool MessageSrcFileData::fromJson(const QString &text)
{
    Json::Value root;
    if (!SafeJson::parse(text, root))
        return false;
    id = SafeJson::getText(root, "id");
    n = SafeJson::getText(root, "n");
    sz = SafeJson::getInt64(root, "sz");
    // Only 1 sets the flag; a 2 reads as false and is later written as 0.
    src = SafeJson::getInt(root, "src") == 1;
    return true;
}

QString MessageSrcFileData::toJson() const
{
    Json::Value root(Json::objectValue);
    root["id"] = SafeJson::fromText(id);
    root["n"] = SafeJson::fromText(n);
    // jsoncpp's 64-bit type may differ from qint64; the cast keeps the choice of Json::Value
    // constructor unambiguous.
    root["sz"] = Json::Int64(sz);
    root["src"] = src ? 1 : 0;
    return SafeJson::writeCompact(root);
}
