/*
 * Converts a stored file's content between its record and its JSON text; both directions use the
 * same three keys, so a key changed in one must change in the other.
 */
#include "msgcodec/MessageStoredFileData.h"

#include "common/SafeJson.h"

MessageStoredFileData::MessageStoredFileData() = default;
MessageStoredFileData::MessageStoredFileData(const MessageStoredFileData &other) = default;
MessageStoredFileData &MessageStoredFileData::operator=(const MessageStoredFileData &other) = default;
MessageStoredFileData::~MessageStoredFileData() = default;

bool MessageStoredFileData::fromJson(const QString &text)
{
    Json::Value root;
    // Parsing goes into a local value first, so a failed parse cannot leave a mix of old and new
    // fields.
    if (!SafeJson::parse(text, root))
        return false;
    fid = SafeJson::getText(root, "fid");
    n = SafeJson::getText(root, "n");
    sz = SafeJson::getInt64(root, "sz");
    return true;
}

QString MessageStoredFileData::toJson() const
{
    Json::Value root(Json::objectValue);
    root["fid"] = SafeJson::fromText(fid);
    root["n"] = SafeJson::fromText(n);
    root["sz"] = Json::Int64(sz);
    return SafeJson::writeCompact(root);
}
