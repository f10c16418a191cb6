/*
 * Converts a styled text and its embedded pictures between the record and JSON text. The
 * attributes are handled as plain text with no check of their values, and each picture goes
 * through its own pair of helpers, readPicture and pictureJson, which must keep the same keys.
 */
#include "msgcodec/MessageStyledTextData.h"

#include "common/SafeJson.h"

namespace {

// The four numbers are read at 64 bits and written back at the same width, so none is narrowed on
// the way.
MessageImageData readPicture(const Json::Value &object)
{
    MessageImageData picture;
    picture.id = SafeJson::getText(object, "id");
    picture.fid = SafeJson::getText(object, "fid");
    picture.pkid = SafeJson::getText(object, "pkid");
    picture.sz = SafeJson::getInt64(object, "sz");
    picture.w = SafeJson::getInt64(object, "w");
    picture.h = SafeJson::getInt64(object, "h");
    picture.tp = SafeJson::getInt64(object, "tp");
    return picture;
}

Json::Value pictureJson(const MessageImageData &picture)
{
    Json::Value object(Json::objectValue);
    object["id"] = SafeJson::fromText(picture.id);
    object["fid"] = SafeJson::fromText(picture.fid);
    object["pkid"] = SafeJson::fromText(picture.pkid);
    object["sz"] = Json::Int64(picture.sz);
    object["w"] = Json::Int64(picture.w);
    object["h"] = Json::Int64(picture.h);
    object["tp"] = Json::Int64(picture.tp);
    return object;
}

// Leaves the key out for an empty value, so an attribute that was read as an empty text disappears
// from the written line instead of coming back as "".
void setUnlessEmpty(Json::Value &root, const char *key, const QString &value)
{
    if (!value.isEmpty())
        root[key] = SafeJson::fromText(value);
}

} // namespace

MessageStyledTextData::MessageStyledTextData() = default;
MessageStyledTextData::MessageStyledTextData(const MessageStyledTextData &other) = default;
MessageStyledTextData &MessageStyledTextData::operator=(const MessageStyledTextData &other) = default;
MessageStyledTextData::~MessageStyledTextData() = default;

bool MessageStyledTextData::fromJson(const QString &text)
{
    Json::Value root;
    if (!SafeJson::parse(text, root))
        return false;
    t = SafeJson::getText(root, "t");
    ff = SafeJson::getText(root, "ff");
    fs = SafeJson::getText(root, "fs");
    cl = SafeJson::getText(root, "cl");
    fw = SafeJson::getText(root, "fw");
    st = SafeJson::getText(root, "st");
    td = SafeJson::getText(root, "td");
    const Json::Value &pictures = SafeJson::member(root, "img");
    const int count = SafeJson::arraySize(pictures);
    // Text and attributes are replaced above, but pictures pile up: a second read of a text with 2
    // pictures leaves 4 in img, while t holds the markers of only the last text.
    for (int i = 0; i < count; ++i)
        img.append(readPicture(SafeJson::element(pictures, i)));
    return true;
}

QString MessageStyledTextData::toJson() const
{
    Json::Value root(Json::objectValue);
    root["t"] = SafeJson::fromText(t);
    setUnlessEmpty(root, "ff", ff);
    setUnlessEmpty(root, "fs", fs);
    setUnlessEmpty(root, "cl", cl);
    setUnlessEmpty(root, "fw", fw);
    setUnlessEmpty(root, "st", st);
    setUnlessEmpty(root, "td", td);
    // Left as null until the first append turns it into an array; the key itself is written in
    // both cases.
    Json::Value pictures;
    for (const MessageImageData &picture : img)
        pictures.append(pictureJson(picture));
    root["img"] = pictures;
    return SafeJson::writeCompact(root);
}
