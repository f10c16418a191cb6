#include "msgcodec/MessageInteractiveData.h"

#include "common/SafeJson.h"

namespace {

void appendItems(const Json::Value &object, const char *key, QList<MessageInteractiveItemData> &items)
{
    const Json::Value &array = SafeJson::member(object, key);
    const int count = SafeJson::arraySize(array);
    for (int i = 0; i < count; ++i) {
        MessageInteractiveItemData item;
        item.readJson(SafeJson::element(array, i));
        items.append(item);
    }
}

} // namespace

MessageInteractiveData::MessageInteractiveData() = default;
MessageInteractiveData::MessageInteractiveData(const MessageInteractiveData &other) = default;
MessageInteractiveData &MessageInteractiveData::operator=(const MessageInteractiveData &other) = default;
MessageInteractiveData::~MessageInteractiveData() = default;

bool MessageInteractiveData::fromJson(const QString &text)
{
    Json::Value root;
    if (!SafeJson::parse(text, root))
        return false;
    const Json::Value &kind = SafeJson::member(root, "tp");
    if (kind.isInt())
        tp = SafeJson::asInt(kind);
    appendItems(root, "content", content);
    appendItems(root, "hint", hint);
    appendItems(root, "linkedList", linkedList);

    const Json::Value &entries = SafeJson::member(root, "rList");
    const int count = SafeJson::arraySize(entries);
    for (int i = 0; i < count; ++i) {
        const Json::Value &element = SafeJson::element(entries, i);
        MessageInteractiveImageData entry;
        const Json::Value &image = SafeJson::getObject(element, "img");
        if (image.size() > 0) {
            entry.src = SafeJson::getText(image, "src").toHtmlEscaped();
            entry.alt = SafeJson::getText(image, "alt").toHtmlEscaped();
        }
        appendItems(element, "content", entry.items);
        rList.append(entry);
    }
    return true;
}
