#include "msgcodec/MessageMergedPreview.h"

#include "common/SafeJson.h"
#include "msgcodec/MessageImageData.h"
#include "msgcodec/MessageStyledTextData.h"

#include <algorithm>

namespace {

const QString &pictureText(const MessageImageData &picture)
{
    static const QString sticker = QStringLiteral("[动画表情]");
    static const QString image = QStringLiteral("[图片]");
    return picture.tp == 2 ? sticker : image;
}

QString linkCardTitle(const QString &body)
{
    Json::Value root;
    SafeJson::parse(body, root);
    return SafeJson::getText(root, "t");
}

QString pictureBody(const QString &body)
{
    MessageImageData picture;
    picture.fromJson(body);
    return pictureText(picture);
}

// The styled text, trimmed, each picture naming the next "{@img}" marker.
QString styledTextBody(const QString &body)
{
    static const QString marker = QStringLiteral("{@img}");
    MessageStyledTextData styled;
    styled.fromJson(body);
    QString text = styled.t.trimmed();
    for (const MessageImageData &picture : qAsConst(styled.img)) {
        const int at = text.indexOf(marker);
        if (at < 0)
            break;
        text.replace(at, marker.size(), pictureText(picture));
    }
    return text;
}

} // namespace

QString MessageMergedPreview::previewText(const MessageMergedItemData &item)
{
    switch (item.subtp) {
    case 2:
        return linkCardTitle(item.bd);
    case 3:
        return pictureBody(item.bd);
    case 4:
        return styledTextBody(item.bd);
    default:
        return item.bd;
    }
}

QList<MessageMergedItemData> MessageMergedPreview::previewItems(const QList<MessageMergedItemData> &subMsgs)
{
    QList<MessageMergedItemData> items;
    const int count = std::min(kMaxItems, subMsgs.size());
    items.reserve(count);
    for (int i = 0; i < count; ++i) {
        MessageMergedItemData item = subMsgs.at(i);
        item.preview = previewText(item);
        items.append(item);
    }
    return items;
}
