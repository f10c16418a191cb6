#pragma once
// One text item of an interactive answer, with the event it may carry (its
// kind, address and text to send). The answer and its image entries hold
// items in lists; every text is kept HTML-escaped.

#include <QString>

#include <json/value.h>

struct MessageInteractiveItemData
{
    MessageInteractiveItemData();
    MessageInteractiveItemData(const MessageInteractiveItemData &other);
    MessageInteractiveItemData &operator=(const MessageInteractiveItemData &other);
    ~MessageInteractiveItemData();

    // Fills the item from one element: "text", and the event's "type",
    // "url" and "sendText" when "event" has a member (hasEvent then true).
    void readJson(const Json::Value &item);

    QString text;
    bool hasEvent = false;
    QString type;
    QString url;
    QString sendText;
};
