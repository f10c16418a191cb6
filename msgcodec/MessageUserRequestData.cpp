/*
 * Reads a request about one user from its JSON text; every field is replaced once the parse has
 * succeeded.
 */
#include "msgcodec/MessageUserRequestData.h"

#include "common/SafeJson.h"

MessageUserRequestData::MessageUserRequestData() = default;
MessageUserRequestData::MessageUserRequestData(const MessageUserRequestData &other) = default;
MessageUserRequestData &MessageUserRequestData::operator=(const MessageUserRequestData &other) = default;
MessageUserRequestData::~MessageUserRequestData() = default;

bool MessageUserRequestData::fromJson(const QString &text)
{
    Json::Value root;
    if (!SafeJson::parse(text, root))
        return false;
    reqid = SafeJson::getText(root, "reqid");
    uid = SafeJson::getText(root, "uid");
    n = SafeJson::getText(root, "n");
    p = SafeJson::getText(root, "p");
    cpn = SafeJson::getText(root, "cpn");
    rs = SafeJson::getText(root, "rs");
    // Not taken from the text: a read resets the state, so a caller must set it after reading, not
    // before.
    state = 0;
    // The null pointer drops the success flag, so "0" and "abc" both give 0.
    au = SafeJson::getText(root, "au").toInt(nullptr, 10);
    return true;
}
