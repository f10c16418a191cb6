#include "msgcodec/MessageInteractiveItemData.h"

#include "common/SafeJson.h"

MessageInteractiveItemData::MessageInteractiveItemData() = default;
MessageInteractiveItemData::MessageInteractiveItemData(const MessageInteractiveItemData &other) = default;
MessageInteractiveItemData &MessageInteractiveItemData::operator=(const MessageInteractiveItemData &other) = default;
MessageInteractiveItemData::~MessageInteractiveItemData() = default;

void MessageInteractiveItemData::readJson(const Json::Value &item)
{
    text = SafeJson::getText(item, "text").toHtmlEscaped();
    const Json::Value &event = SafeJson::getObject(item, "event");
    hasEvent = event.size() > 0;
    if (!hasEvent)
        return;
    type = SafeJson::getText(event, "type").toHtmlEscaped();
    url = SafeJson::getText(event, "url").toHtmlEscaped();
    sendText = SafeJson::getText(event, "sendText").toHtmlEscaped();
}
