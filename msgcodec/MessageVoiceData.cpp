/*
 * Converts a voice content between its record and its JSON text; the writer puts out one key more
 * than the reader takes.
 */
#include "msgcodec/MessageVoiceData.h"

#include "common/SafeJson.h"

MessageVoiceData::MessageVoiceData() = default;
MessageVoiceData::MessageVoiceData(const MessageVoiceData &other) = default;
MessageVoiceData &MessageVoiceData::operator=(const MessageVoiceData &other) = default;
MessageVoiceData::~MessageVoiceData() = default;

bool MessageVoiceData::fromJson(const QString &text)
{
    Json::Value root;
    if (!SafeJson::parse(text, root))
        return false;
    id = SafeJson::getText(root, "id");
    n = SafeJson::getText(root, "n");
    // Cut to the low 32 bits, so 4294967356 becomes 60.
    du = static_cast<int>(SafeJson::getInt64(root, "du"));
    return true;
}

QString MessageVoiceData::toJson() const
{
    Json::Value root(Json::objectValue);
    root["id"] = SafeJson::fromText(id);
    root["n"] = SafeJson::fromText(n);
    // The reader skips "sz", so this is 0 for a new record that was only read; otherwise it is the
    // size set on the record.
    root["sz"] = Json::Int64(sz);
    root["du"] = du;
    return SafeJson::writeCompact(root);
}
