/*
 * Turns a rich card's JSON text into its record and back. Reading takes the head and its link,
 * then hands each body entry to readElement, which uses "tp" to choose the one slot to fill;
 * writing goes back through elementJson, which chooses the slot by the same text. Both compare the
 * same six kind names, so a new kind needs a branch in each. The directions are not exact mirrors:
 * a text run's size is written but not read, and a row picture is written with a "tp" of "img"
 * that the reader does not look at.
 */
#include "msgcodec/MessageRichCardData.h"

#include "common/SafeJson.h"

namespace {

QString text(const Json::Value &object, const char *key)
{
    return SafeJson::getText(object, key);
}

// The text, weight and colour of a text run; its size is not read.
void readTextRun(MessageRichCardTextData &run, const Json::Value &object)
{
    run.text = text(object, "text");
    run.bold = SafeJson::getBool(object, "bold");
    run.color = text(object, "color");
}

// The picture of an image-text-image row: its id, and its style cut to 16
// bits, 1 when the picture names none.
void readRowPicture(MessageRichCardImageData &picture, const Json::Value &object)
{
    picture.id = text(object, "id");
    // The cut keeps the low 16 bits as a signed number: 65537 becomes 1 and 40000 becomes -25536.
    picture.style = SafeJson::hasMember(object, "style") ? qint16(SafeJson::getInt(object, "style")) : qint16(1);
}

// Only the branch that matches tp fills a slot. An unknown kind still comes back as an item with
// its tp and default slots, so the list keeps its place.
MessageRichCardItemData readElement(const Json::Value &element)
{
    MessageRichCardItemData item;
    item.tp = text(element, "tp");
    if (item.tp == QLatin1String("text")) {
        readTextRun(item.text, element);
    } else if (item.tp == QLatin1String("mixed")) {
        // Each part is read only when its member exists, so an absent picture keeps the default
        // style 0, while a present picture without "style" gets 1.
        if (SafeJson::hasMember(element, "l_img"))
            readRowPicture(item.mixed.l_img, SafeJson::member(element, "l_img"));
        if (SafeJson::hasMember(element, "r_img"))
            readRowPicture(item.mixed.r_img, SafeJson::member(element, "r_img"));
        if (SafeJson::hasMember(element, "c_text"))
            readTextRun(item.mixed.c_text, SafeJson::member(element, "c_text"));
    } else if (item.tp == QLatin1String("time")) {
        item.time.ts = text(element, "ts");
        item.time.remarks = text(element, "remarks");
    } else if (item.tp == QLatin1String("file")) {
        item.file.id = text(element, "id");
        item.file.name = text(element, "name");
        item.file.size = text(element, "size");
        item.file.docId = text(element, "docId");
    } else if (item.tp == QLatin1String("button")) {
        item.button.text = text(element, "text");
        // The address sits one level down; only "uri" is taken, without the "pc" and "mobile"
        // variants that the head's link has.
        item.button.uri = text(SafeJson::member(element, "multi_uri"), "uri");
    } else if (item.tp == QLatin1String("image")) {
        item.image.id = text(element, "id");
    }
    return item;
}

// The kind is passed in because the run does not hold it: a text element gives its own tp, the
// centre of a row the fixed "text".
Json::Value textRunJson(const QString &tp, const MessageRichCardTextData &run)
{
    Json::Value object(Json::objectValue);
    object["tp"] = SafeJson::fromText(tp);
    object["text"] = SafeJson::fromText(run.text);
    object["color"] = SafeJson::fromText(run.color);
    object["bold"] = run.bold;
    // The reader leaves size alone, so a card that was read and not changed since writes 0 here.
    object["size"] = run.size;
    return object;
}

Json::Value rowPictureJson(const MessageRichCardImageData &picture)
{
    Json::Value object(Json::objectValue);
    object["tp"] = "img";
    object["id"] = SafeJson::fromText(picture.id);
    object["style"] = int(picture.style);
    return object;
}

// The element's object, or null for a kind without a slot.
Json::Value elementJson(const MessageRichCardItemData &item)
{
    if (item.tp == QLatin1String("text"))
        return textRunJson(item.tp, item.text);

    Json::Value object(Json::objectValue);
    object["tp"] = SafeJson::fromText(item.tp);
    if (item.tp == QLatin1String("mixed")) {
        object["l_img"] = rowPictureJson(item.mixed.l_img);
        object["r_img"] = rowPictureJson(item.mixed.r_img);
        object["c_text"] = textRunJson(QStringLiteral("text"), item.mixed.c_text);
    } else if (item.tp == QLatin1String("time")) {
        object["ts"] = SafeJson::fromText(item.time.ts);
        object["remarks"] = SafeJson::fromText(item.time.remarks);
    } else if (item.tp == QLatin1String("file")) {
        object["id"] = SafeJson::fromText(item.file.id);
        object["name"] = SafeJson::fromText(item.file.name);
        object["size"] = SafeJson::fromText(item.file.size);
        object["docId"] = SafeJson::fromText(item.file.docId);
    } else if (item.tp == QLatin1String("button")) {
        object["text"] = SafeJson::fromText(item.button.text);
        Json::Value link(Json::objectValue);
        link["uri"] = SafeJson::fromText(item.button.uri);
        object["multi_uri"] = link;
    } else if (item.tp == QLatin1String("image")) {
        object["id"] = SafeJson::fromText(item.image.id);
    } else {
        // The partly built object is dropped. toJson appends this null, so the written body has as
        // many entries as the list, but the unknown tp is lost.
        return Json::Value();
    }
    return object;
}

} // namespace

// Copies go member by member; QString and QList share their data until one side changes it, so
// copying a card does not duplicate its elements at once.
MessageRichCardData::MessageRichCardData() = default;
MessageRichCardData::MessageRichCardData(const MessageRichCardData &other) = default;
MessageRichCardData &MessageRichCardData::operator=(const MessageRichCardData &other) = default;
MessageRichCardData::~MessageRichCardData() = default;

bool MessageRichCardData::fromJson(const QString &json)
{
    Json::Value root;
    if (!SafeJson::parse(json, root))
        return false;
    const Json::Value &head = SafeJson::member(root, "head");
    const Json::Value &link = SafeJson::member(head, "multi_uri");
    title = text(head, "title");
    bg_color = text(head, "bg_color");
    uri = text(link, "uri");
    pc = text(link, "pc");
    mobile = text(link, "mobile");

    const Json::Value &elements = SafeJson::member(root, "body");
    const int count = SafeJson::arraySize(elements);
    // The head fields above are replaced, but the body only grows: reading a card of 2 elements
    // into a record holding 3 leaves 5.
    for (int i = 0; i < count; ++i)
        body.append(readElement(SafeJson::element(elements, i)));
    return true;
}

// Works from the inside out, because assigning a Json::Value stores a copy: a key added to link
// after head has taken it would not reach the output.
QString MessageRichCardData::toJson() const
{
    Json::Value link(Json::objectValue);
    link["uri"] = SafeJson::fromText(uri);
    link["pc"] = SafeJson::fromText(pc);
    link["mobile"] = SafeJson::fromText(mobile);
    Json::Value head(Json::objectValue);
    head["title"] = SafeJson::fromText(title);
    head["bg_color"] = SafeJson::fromText(bg_color);
    head["multi_uri"] = link;

    // Starts as null, not as an empty array; the first append makes it an array, which is why an
    // empty body is written as null.
    Json::Value elements;
    for (const MessageRichCardItemData &item : body)
        elements.append(elementJson(item));

    Json::Value root(Json::objectValue);
    root["head"] = head;
    root["body"] = elements;
    return SafeJson::writeCompact(root);
}
