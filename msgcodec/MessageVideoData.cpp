/*
 * Converts a video content between its record and its JSON text, covering both the file and its
 * preview picture. The two sizes stay at 64 bits, while the three other numbers are held as int.
 */
#include "msgcodec/MessageVideoData.h"

#include "common/SafeJson.h"

MessageVideoData::MessageVideoData() = default;
MessageVideoData::MessageVideoData(const MessageVideoData &other) = default;
MessageVideoData &MessageVideoData::operator=(const MessageVideoData &other) = default;
MessageVideoData::~MessageVideoData() = default;

// extraText is neither set nor cleared here, so a reused record keeps its earlier one, and toJson
// does not write it.
bool MessageVideoData::fromJson(const QString &text)
{
    Json::Value root;
    if (!SafeJson::parse(text, root))
        return false;
    id = SafeJson::getText(root, "id");
    n = SafeJson::getText(root, "n");
    sz = SafeJson::getInt64(root, "sz");
    // This and the next two are read at 64 bits and cut to the low 32: 4294967301 becomes 5.
    du = static_cast<int>(SafeJson::getInt64(root, "du"));
    ro = static_cast<int>(SafeJson::getInt64(root, "ro"));
    fo = static_cast<int>(SafeJson::getInt64(root, "fo"));
    pid = SafeJson::getText(root, "pid");
    pn = SafeJson::getText(root, "pn");
    psz = SafeJson::getInt64(root, "psz");
    return true;
}

QString MessageVideoData::toJson() const
{
    Json::Value root(Json::objectValue);
    root["id"] = SafeJson::fromText(id);
    root["n"] = SafeJson::fromText(n);
    root["sz"] = Json::Int64(sz);
    root["du"] = du;
    root["ro"] = ro;
    root["fo"] = fo;
    root["pid"] = SafeJson::fromText(pid);
    root["pn"] = SafeJson::fromText(pn);
    root["psz"] = Json::Int64(psz);
    return SafeJson::writeCompact(root);
}
