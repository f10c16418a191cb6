/*
 * Reads a titled text's JSON into its three fields, touching none of them until the parse has
 * succeeded.
 */
#include "msgcodec/MessageTitledTextData.h"

#include "common/SafeJson.h"

MessageTitledTextData::MessageTitledTextData() = default;
MessageTitledTextData::MessageTitledTextData(const MessageTitledTextData &other) = default;
MessageTitledTextData &MessageTitledTextData::operator=(const MessageTitledTextData &other) = default;
MessageTitledTextData::~MessageTitledTextData() = default;

bool MessageTitledTextData::fromJson(const QString &text)
{
    Json::Value root;
    if (!SafeJson::parse(text, root))
        return false;
    n = SafeJson::getText(root, "n");
    t = SafeJson::getText(root, "t");
    // Only c is escaped; n and t are held as they came, so the three fields must not be treated
    // alike when shown.
    c = SafeJson::getText(root, "c").toHtmlEscaped();
    return true;
}
