// The XML service card reader and the companions of the service fields: the
// service extension JSON, the link fields as JSON, one card entry as a
// content of its own and the text of an approval status.
#include "msgcodec/MessageContentData.h"

#include "common/CommonFun.h"
#include "common/SafeJson.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QDomElement>
#include <QXmlStreamReader>

namespace {

// Deepest element nesting a card may have; a deeper text is shown as plain
// text instead of being built into a document.
constexpr int kMaxCardDepth = 64;

QString childText(const QDomElement &parent, const char *name)
{
    return parent.firstChildElement(QLatin1String(name)).text();
}

bool nestingWithinLimit(const QString &text)
{
    QXmlStreamReader reader(text);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > kMaxCardDepth)
                return false;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return true;
}

bool readCard(MessageContentData &d, const QString &text)
{
    if (!text.startsWith(QLatin1String("<service>")) || !nestingWithinLimit(text))
        return false;
    QDomDocument document;
    if (!document.setContent(text, false))
        return false;
    const QDomElement root = document.documentElement();
    d.tp = childText(root, "type");
    d.c = childText(root, "content");
    if (d.t.isEmpty())
        d.t = childText(root, "title");
    if (d.tp == QLatin1String("2")) {
        d.img = childText(root, "img");
        d.lb = childText(root, "label");
        d.hlk = childText(root, "hlink");
        d.plk = childText(root, "plink");
        d.mlk = childText(root, "mlink");
        const QDomElement sub = root.firstChildElement(QStringLiteral("sub"));
        for (QDomElement item = sub.firstChildElement(QStringLiteral("item")); !item.isNull();
             item = item.nextSiblingElement(QStringLiteral("item"))) {
            MessageCardEntryData entry;
            entry.t = childText(item, "title");
            entry.c = childText(item, "content");
            entry.img = childText(item, "img");
            entry.hlk = childText(item, "hlink");
            entry.plk = childText(item, "plink");
            entry.mlk = childText(item, "mlink");
            d.items.append(entry);
        }
    } else if (d.tp == QLatin1String("3")) {
        d.fn = childText(root, "fileName");
        d.obj = childText(root, "objectId");
        d.du = childText(root, "duration").toInt();
    }
    return true;
}

} // namespace

void MessageContentData::parseServiceCardXml(const QString &text)
{
    if (!readCard(*this, text)) {
        tp = QStringLiteral("1");
        c = text;
    }
    // The text comes from other users and is shown as HTML: markup in it is
    // escaped before blank runs and addresses are turned into HTML.
    c = c.toHtmlEscaped();
    CommonFun::spaceToNbsp(c);
    CommonFun::textToLinkHtml(c, QString());
}

void MessageContentData::parseServiceExtJson(const QString &text)
{
    if (text.isEmpty()) {
        srvType = 0;
        return;
    }
    Json::Value root;
    if (!SafeJson::parse(text, root))
        return;
    srvType = SafeJson::getInt(root, "srvType");
    const Json::Value &service = SafeJson::member(root, "sc");
    if (!service.isNull())
        sc = SafeJson::asText(service);
    if (srvType != 0) {
        businessCode = SafeJson::getText(root, "businessCode");
        status = SafeJson::getInt(root, "status");
    }
}

QString MessageContentData::serviceExtToJson() const
{
    Json::Value root(Json::objectValue);
    root["srvType"] = srvType;
    root["sc"] = SafeJson::fromText(sc);
    if (srvType != 0) {
        root["businessCode"] = SafeJson::fromText(businessCode);
        root["status"] = status;
    }
    return SafeJson::writeStyled(root);
}

QString linkContentToJson(const MessageContentData &content)
{
    Json::Value root(Json::objectValue);
    root["tp"] = content.tp.toInt();
    root["t"] = SafeJson::fromText(content.t);
    root["c"] = SafeJson::fromText(content.c);
    root["img"] = SafeJson::fromText(content.img);
    root["hlk"] = SafeJson::fromText(content.hlk);
    root["plk"] = SafeJson::fromText(content.plk);
    root["mlk"] = SafeJson::fromText(content.mlk);
    return SafeJson::writeCompact(root, true);
}

MessageContentData pickCardEntry(const MessageContentData &card, int index)
{
    MessageContentData picked;
    picked.sc = card.sc;
    if (index == 0) {
        picked.tp = card.tp;
        picked.t = card.t;
        picked.c = card.c;
        picked.img = card.img;
        picked.hlk = card.hlk;
        picked.plk = card.plk;
        picked.mlk = card.mlk;
        picked.se = card.se;
    } else if (index >= 1 && index <= card.items.size()) {
        const MessageCardEntryData &entry = card.items.at(index - 1);
        picked.tp = card.tp;
        picked.se = card.se;
        picked.t = entry.t;
        picked.c = entry.c;
        picked.img = entry.img;
        picked.hlk = entry.hlk;
        picked.plk = entry.plk;
        picked.mlk = entry.mlk;
    }
    picked.aux = card.aux;
    return picked;
}

QString approvalStatusText(const QString &status)
{
    switch (status.toInt()) {
    case 1: return QCoreApplication::translate("QObject", "agreed");
    case 2: return QCoreApplication::translate("QObject", "disagreed");
    case 3: return QCoreApplication::translate("QObject", "rejected");
    case 4: return QCoreApplication::translate("QObject", "approved");
    default: return QString();
    }
}
