#include "msgcodec/MessageEventData.h"

#include "common/SafeJson.h"

#include <QDateTime>

MessageEventData::MessageEventData() = default;
MessageEventData::MessageEventData(const MessageEventData &other) = default;
MessageEventData &MessageEventData::operator=(const MessageEventData &other) = default;
MessageEventData::~MessageEventData() = default;

bool MessageEventData::fromJson(const QString &text)
{
    Json::Value root;
    if (!SafeJson::parse(text, root))
        return false;
    s = SafeJson::getText(root, "s").toHtmlEscaped();
    a = SafeJson::getText(root, "a").toHtmlEscaped();
    n = SafeJson::getText(root, "n");
    const Json::Value &start = SafeJson::member(root, "sd");
    if (start.isInt64()) {
        sd = QDateTime::fromMSecsSinceEpoch(SafeJson::asInt64(start), Qt::LocalTime)
                 .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    } else if (start.isString()) {
        sd = SafeJson::asText(start);
    }
    eid = SafeJson::getText(root, "eid");
    plk = SafeJson::getText(root, "plk");
    prlk = SafeJson::getText(root, "prlk");
    pralk = SafeJson::getText(root, "pralk");
    ptlk = SafeJson::getText(root, "ptlk");
    return true;
}
