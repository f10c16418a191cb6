/*
 * Reads a room request's JSON text into its record: the single fields first, then the users in one
 * pass that extends the list and both joined texts together.
 */
#include "msgcodec/MessageRoomRequestData.h"

#include "common/SafeJson.h"

MessageRoomRequestData::MessageRoomRequestData() = default;
MessageRoomRequestData::MessageRoomRequestData(const MessageRoomRequestData &other) = default;
MessageRoomRequestData &MessageRoomRequestData::operator=(const MessageRoomRequestData &other) = default;
MessageRoomRequestData::~MessageRoomRequestData() = default;

bool MessageRoomRequestData::fromJson(const QString &text)
{
    Json::Value root;
    if (!SafeJson::parse(text, root))
        return false;
    // Escaping turns "a & b" into "a &amp; b"; escaping the held text again would show the entity
    // itself.
    s = SafeJson::getText(root, "s").toHtmlEscaped();
    sid = SafeJson::getText(root, "sid");
    rs = SafeJson::getText(root, "rs");
    hsy = SafeJson::getBool(root, "hsy");
    rn = SafeJson::getText(root, "rn").toHtmlEscaped();
    rid = SafeJson::getText(root, "rid");
    info = SafeJson::getText(root, "info").toHtmlEscaped();
    st = SafeJson::getInt(root, "st");
    sc = SafeJson::getInt(root, "sc");
    reqid = SafeJson::getText(root, "reqid");
    auName = SafeJson::getText(root, "auName");
    auid = SafeJson::getText(root, "auid");

    const Json::Value &users = SafeJson::member(root, "us");
    const int count = SafeJson::arraySize(users);
    for (int i = 0; i < count; ++i) {
        const Json::Value &element = SafeJson::element(users, i);
        MessageUserRefData user;
        user.id = SafeJson::getText(element, "id");
        user.n = SafeJson::getText(element, "n").toHtmlEscaped();
        us.append(user);
        // The separator is added only when the joined text already holds something: A and B give
        // "A、B", and a second read carries on from there. A first user with an empty name adds no
        // separator, so the parts need not match the users one to one.
        if (!userNames.isEmpty())
            userNames += QStringLiteral("、");
        userNames += user.n;
        if (!userIds.isEmpty())
            userIds += QLatin1Char(',');
        userIds += user.id;
    }
    return true;
}
