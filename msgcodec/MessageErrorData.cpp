#include "msgcodec/MessageErrorData.h"

#include "common/SafeJson.h"

MessageErrorData::MessageErrorData() = default;
MessageErrorData::MessageErrorData(const MessageErrorData &other) = default;
MessageErrorData &MessageErrorData::operator=(const MessageErrorData &other) = default;
MessageErrorData::~MessageErrorData() = default;

bool MessageErrorData::fromJson(const QString &text)
{
    Json::Value root;
    if (!SafeJson::parse(text, root))
        return false;
    errCode = SafeJson::getText(root, "errCode").toInt();
    message = SafeJson::getText(root, "message");
    return true;
}
