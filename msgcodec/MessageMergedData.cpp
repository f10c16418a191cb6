#include "msgcodec/MessageMergedData.h"

#include "common/SafeJson.h"
#include "msgcodec/MessageMergedPreview.h"

namespace {

const int kPictureType = 3;
const int kTextWithPicturesType = 4;

void appendFileId(const Json::Value &picture, QStringList &fids)
{
    const QString fid = SafeJson::getText(picture, "fid");
    if (!fid.isEmpty())
        fids.append(fid);
}

// The file ids of the pictures in a sub-message body of type 3 or 4.
void collectFileIds(int subtp, const QString &body, QStringList &fids)
{
    if (subtp != kPictureType && subtp != kTextWithPicturesType)
        return;
    Json::Value root;
    if (!SafeJson::parse(body, root))
        return;
    if (subtp == kPictureType) {
        appendFileId(root, fids);
        return;
    }
    const Json::Value &pictures = SafeJson::member(root, "img");
    const int count = SafeJson::arraySize(pictures);
    for (int i = 0; i < count; ++i)
        appendFileId(SafeJson::element(pictures, i), fids);
}

} // namespace

MessageMergedData::MessageMergedData() = default;
MessageMergedData::MessageMergedData(const MessageMergedData &other) = default;
MessageMergedData &MessageMergedData::operator=(const MessageMergedData &other) = default;
MessageMergedData::~MessageMergedData() = default;

void MessageMergedData::fromJson(const QString &text)
{
    if (text.isEmpty())
        return;
    Json::Value root;
    if (!SafeJson::parse(text, root))
        return;
    const Json::Value &title = SafeJson::member(root, "tt");
    if (title.isString())
        tt = SafeJson::asText(title);

    QStringList collected;
    const Json::Value &messages = SafeJson::member(root, "subMsgs");
    const int count = SafeJson::arraySize(messages);
    for (int i = 0; i < count; ++i) {
        const Json::Value &message = SafeJson::element(messages, i);
        MessageMergedItemData item;
        item.ctr = SafeJson::getText(message, "ctr");
        item.ctrNn = SafeJson::getText(message, "ctrNn");
        item.subtp = SafeJson::getInt(message, "subtp");
        item.ct = SafeJson::getInt64(message, "ct");
        item.bd = SafeJson::getText(message, "bd");
        collectFileIds(item.subtp, item.bd, collected);
        subMsgs.append(item);
    }
    if (!collected.isEmpty())
        fids = collected;
}

QString MessageMergedData::toJson() const
{
    Json::Value messages;
    for (const MessageMergedItemData &item : subMsgs) {
        Json::Value message(Json::objectValue);
        message["ctr"] = SafeJson::fromText(item.ctr);
        message["ctrNn"] = SafeJson::fromText(item.ctrNn);
        message["subtp"] = item.subtp;
        message["ct"] = Json::Int64(item.ct);
        message["bd"] = SafeJson::fromText(item.bd);
        messages.append(message);
    }
    Json::Value root(Json::objectValue);
    root["tt"] = SafeJson::fromText(tt);
    root["subMsgs"] = messages;
    return SafeJson::writeCompact(root);
}

QList<MessageMergedItemData> MessageMergedData::previewItems() const
{
    return MessageMergedPreview::previewItems(subMsgs);
}
