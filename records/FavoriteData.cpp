#include "records/FavoriteData.h"

#include "common/SafeJson.h"

namespace {

const QString kService = QStringLiteral("serviceMessage");
const QString kServiceMix = QStringLiteral("serviceMixMessage");
const QString kChat = QStringLiteral("chatMessage");
const QString kDynamic = QStringLiteral("dynamicMessage");
const QString kWeb = QStringLiteral("webMessage");

template <typename T>
const T *held(const std::optional<T> &record)
{
    return record ? &*record : nullptr;
}

Json::Value text(const QString &value)
{
    return SafeJson::fromText(value);
}

// The address object of a post from "province;city;district".
Json::Value addressValue(const QString &address)
{
    if (address.isEmpty())
        return Json::Value("");
    const QStringList parts = address.split(QLatin1Char(';'));
    Json::Value object(Json::objectValue);
    object["province"] = text(parts.value(0));
    object["city"] = text(parts.value(1));
    object["district"] = text(parts.value(2));
    return text(SafeJson::writeStyled(object));
}

Json::Value dynamicContent(const DynamicRequestData &request)
{
    Json::Value content(Json::objectValue);
    content["creater"] = text(request.strParam1);
    content["content"] = text(request.strContent);
    content["lat"] = request.dLatitude;
    content["lng"] = request.dLongitude;
    content["address"] = addressValue(request.strParam26);
    if (!request.listPicUrls.isEmpty()) {
        Json::Value pictures(Json::arrayValue);
        for (int i = 0; i < request.listPicUrls.size(); ++i) {
            Json::Value picture(Json::objectValue);
            picture["photoid"] = text(request.listPicUrls.at(i));
            bool ok = false;
            const int size = request.listPicSizes.value(i).toInt(&ok, 10);
            picture["size"] = ok ? size : 0;
            pictures.append(picture);
        }
        content["pictures"] = pictures;
    }
    switch (request.nType) {
    case 0:
        content["type"] = 0;
        break;
    case 1:
        content["type"] = 1;
        content["body"] = text(request.topicInfo.toJson());
        break;
    case 2:
        content["type"] = 2;
        content["body"] = text(request.serviceInfo.toJson());
        break;
    case 3:
        content["type"] = 3;
        content["body"] = text(request.videoInfo.toJson());
        break;
    case 4:
        content["type"] = 4;
        content["body"] = text(request.videoShareInfo.toJson());
        break;
    case 5:
        content["type"] = 5;
        content["body"] = text(request.linkInfo.toJson());
        break;
    default:
        break;
    }
    return content;
}

// A string member, or the styled text of an object member.
QString textOrStyled(const Json::Value &content, const char *key)
{
    const Json::Value &value = SafeJson::member(content, key);
    if (value.isObject())
        return SafeJson::writeStyled(value);
    return value.isString() ? SafeJson::asText(value) : QString();
}

// A number into a 64-bit field: whole numbers exactly (a code above 2^53 must
// keep every digit), a fraction truncated; a value outside the 64-bit range
// or no number leaves the field as it was.
void readWholeNumber(const Json::Value &value, qint64 &field)
{
    if (value.isInt64()) {
        field = SafeJson::asInt64(value);
        return;
    }
    if (!value.isNumeric())
        return;
    const double number = SafeJson::asDouble(value);
    if (number > -9223372036854775808.0 && number < 9223372036854775808.0)
        field = static_cast<qint64>(number);
}

} // namespace

FavoriteData::FavoriteData() = default;

FavoriteData::FavoriteData(const FavoriteData &other)
    : favoriteCode(other.favoriteCode)
    , createTime(other.createTime)
    , favoriteType(other.favoriteType)
    , contentJson(other.contentJson)
{
    if (favoriteType == kService)
        m_serviceMessage = other.m_serviceMessage;
    else if (favoriteType == kServiceMix)
        m_serviceMixMessage = other.m_serviceMixMessage;
    else if (favoriteType == kChat)
        m_chatMessage = other.m_chatMessage;
    else if (favoriteType == kWeb)
        m_webMessage = other.m_webMessage;
    else if (favoriteType == kDynamic) {
        m_dynamicRequest = other.m_dynamicRequest;
        m_dynamicResponse = other.m_dynamicResponse;
    }
}

FavoriteData &FavoriteData::operator=(const FavoriteData &other)
{
    if (this != &other) {
        FavoriteData copy(other);
        std::swap(favoriteCode, copy.favoriteCode);
        std::swap(createTime, copy.createTime);
        std::swap(favoriteType, copy.favoriteType);
        std::swap(contentJson, copy.contentJson);
        std::swap(m_serviceMessage, copy.m_serviceMessage);
        std::swap(m_serviceMixMessage, copy.m_serviceMixMessage);
        std::swap(m_chatMessage, copy.m_chatMessage);
        std::swap(m_dynamicRequest, copy.m_dynamicRequest);
        std::swap(m_dynamicResponse, copy.m_dynamicResponse);
        std::swap(m_webMessage, copy.m_webMessage);
    }
    return *this;
}

FavoriteData::~FavoriteData() = default;

const FavoriteServiceData *FavoriteData::serviceMessage() const { return held(m_serviceMessage); }
const FavoriteServiceMixData *FavoriteData::serviceMixMessage() const { return held(m_serviceMixMessage); }
const FavoriteChatData *FavoriteData::chatMessage() const { return held(m_chatMessage); }
const DynamicRequestData *FavoriteData::dynamicRequest() const { return held(m_dynamicRequest); }
const DynamicResponseData *FavoriteData::dynamicResponse() const { return held(m_dynamicResponse); }
const FavoriteWebData *FavoriteData::webMessage() const { return held(m_webMessage); }

// Assigning a copy first keeps a setter safe when given the record it holds.
void FavoriteData::setServiceMessage(const FavoriteServiceData &data) { m_serviceMessage = FavoriteServiceData(data); }
void FavoriteData::setServiceMixMessage(const FavoriteServiceMixData &data) { m_serviceMixMessage = FavoriteServiceMixData(data); }
void FavoriteData::setChatMessage(const FavoriteChatData &data) { m_chatMessage = FavoriteChatData(data); }
void FavoriteData::setDynamicRequest(const DynamicRequestData &data) { m_dynamicRequest = DynamicRequestData(data); }
void FavoriteData::setDynamicResponse(const DynamicResponseData &data) { m_dynamicResponse = DynamicResponseData(data); }
void FavoriteData::setWebMessage(const FavoriteWebData &data) { m_webMessage = FavoriteWebData(data); }

FavoriteData FavoriteData::fromChatMessage(const FavoriteChatData &data)
{
    FavoriteData favorite;
    favorite.favoriteType = kChat;
    favorite.setChatMessage(data);
    return favorite;
}

FavoriteData FavoriteData::fromServiceMessage(const MessageContentData &content)
{
    FavoriteServiceData service;
    service.iServiceCode = content.sc;
    service.title = content.t;
    service.content = content.c;
    service.img = content.img;
    service.hlink = content.hlk;
    service.plink = content.plk;
    service.mlink = content.mlk;
    service.se = content.se;
    FavoriteData favorite;
    favorite.favoriteType = kService;
    favorite.setServiceMessage(service);
    return favorite;
}

FavoriteData FavoriteData::fromServiceMixMessage(const MessageContentData &content)
{
    FavoriteServiceMixData mix;
    mix.iServiceCode = content.sc;
    mix.title = content.t;
    mix.content = content.c;
    mix.se = content.se;
    mix.type = content.srvType;
    mix.at = content.at;
    mix.imgs = content.imgs;
    FavoriteData favorite;
    favorite.favoriteType = kServiceMix;
    favorite.setServiceMixMessage(mix);
    return favorite;
}

FavoriteData FavoriteData::fromLinkInfo(const DynamicLinkInfo &link)
{
    FavoriteWebData web;
    web.t = link.t;
    web.img = link.img;
    web.hlk = link.hlk;
    FavoriteData favorite;
    favorite.favoriteType = kWeb;
    favorite.setWebMessage(web);
    return favorite;
}

DynamicLinkInfo FavoriteData::toLinkInfo() const
{
    DynamicLinkInfo link;
    if (m_webMessage) {
        link.t = m_webMessage->t;
        link.img = m_webMessage->img;
        link.hlk = m_webMessage->hlk;
    }
    return link;
}

MessageContentData FavoriteData::toServiceContent() const
{
    MessageContentData content;
    if (!m_serviceMessage)
        return content;
    content.sc = m_serviceMessage->iServiceCode;
    content.t = m_serviceMessage->title;
    content.tp = QStringLiteral("2");
    content.c = m_serviceMessage->content;
    content.img = m_serviceMessage->img;
    content.hlk = m_serviceMessage->hlink;
    content.plk = m_serviceMessage->plink;
    content.mlk = m_serviceMessage->mlink;
    return content;
}

void FavoriteData::parseServiceMessage(const Json::Value &content)
{
    FavoriteServiceData service;
    service.iServiceCode = SafeJson::getText(content, "iServiceCode");
    service.serviceName = SafeJson::getText(content, "serviceName");
    service.serviceIcon = SafeJson::getText(content, "serviceIcon");
    service.title = SafeJson::getText(content, "title");
    service.content = SafeJson::getText(content, "content");
    service.img = SafeJson::getText(content, "img");
    service.hlink = SafeJson::getText(content, "hlink");
    service.plink = SafeJson::getText(content, "plink");
    service.mlink = SafeJson::getText(content, "mlink");
    service.se = SafeJson::getBool(content, "se");
    setServiceMessage(service);
}

void FavoriteData::parseServiceMessageText(const QString &text)
{
    Json::Value content;
    if (SafeJson::parse(text, content))
        parseServiceMessage(content);
}

void FavoriteData::parseServiceMixMessage(const Json::Value &content)
{
    FavoriteServiceMixData mix;
    mix.serviceName = SafeJson::getText(content, "serviceName");
    mix.serviceIcon = SafeJson::getText(content, "serviceIcon");
    mix.title = SafeJson::getText(content, "title");
    mix.content = SafeJson::getText(content, "content");
    mix.at = SafeJson::getText(content, "at");
    mix.iServiceCode = SafeJson::getText(content, "iServiceCode");
    mix.se = SafeJson::getBool(content, "se");
    mix.type = SafeJson::getText(content, "type").toInt();
    const Json::Value &imgs = SafeJson::getArray(content, "imgs");
    for (int i = 0; i < SafeJson::arraySize(imgs); ++i) {
        const Json::Value &element = SafeJson::element(imgs, i);
        if (!element.isObject())
            continue;
        MessageImageData image;
        image.id = SafeJson::getText(element, "id");
        image.fid = SafeJson::getText(element, "fid");
        image.sz = SafeJson::getInt64(element, "sz");
        image.w = SafeJson::getInt64(element, "w");
        image.h = SafeJson::getInt64(element, "h");
        image.tp = SafeJson::getInt64(element, "type");
        mix.imgs.append(image);
    }
    setServiceMixMessage(mix);
}

void FavoriteData::parseChatMessage(const Json::Value &content)
{
    FavoriteChatData chat;
    chat.creater = SafeJson::getText(content, "creater");
    chat.employeeCode = SafeJson::getText(content, "employeeCode");
    chat.nickName = SafeJson::getText(content, "nickName");
    chat.photoName = SafeJson::getText(content, "photoName");
    const Json::Value &subType = SafeJson::member(content, "subType");
    if (subType.isInt())
        chat.subType = SafeJson::asInt(subType);
    chat.body = textOrStyled(content, "body");
    setChatMessage(chat);
}

void FavoriteData::parseDynamicMessage(const Json::Value &content)
{
    DynamicResponseData post;
    post.strUid = SafeJson::getText(content, "creater");
    post.strNick = SafeJson::getText(content, "nickName");
    post.strText35 = SafeJson::getText(content, "employeeCode");
    post.strText34 = SafeJson::getText(content, "photoName");
    post.strContent = SafeJson::getText(content, "content");
    post.strCreateTime = QString::number(SafeJson::getInt64(content, "create"));
    const Json::Value &type = SafeJson::member(content, "type");
    post.strType = type.isString() ? SafeJson::asText(type) : QString::number(SafeJson::asInt(type));
    const QString body = textOrStyled(content, "body");
    if (post.strType == QLatin1String("1"))
        post.topicInfo.fromJson(body);
    else if (post.strType == QLatin1String("2"))
        post.serviceInfo.fromJson(body);
    else if (post.strType == QLatin1String("3"))
        post.videoInfo.fromJson(body);
    else if (post.strType == QLatin1String("4"))
        post.videoShareInfo.fromJson(body);
    else if (post.strType == QLatin1String("5"))
        post.linkInfo.fromJson(body);
    post.location.lat = SafeJson::getDouble(content, "lat");
    post.location.lng = SafeJson::getDouble(content, "lng");
    Json::Value address;
    if (SafeJson::parse(SafeJson::getText(content, "address"), address) && address.isObject()) {
        post.location.address = SafeJson::getText(address, "province") + SafeJson::getText(address, "city")
                                + SafeJson::getText(address, "district");
    }
    const Json::Value &pictures = SafeJson::getArray(content, "pictures");
    QStringList ids;
    for (int i = 0; i < SafeJson::arraySize(pictures); ++i)
        ids << SafeJson::getText(SafeJson::element(pictures, i), "photoid");
    post.setPhotoIds(ids);
    setDynamicResponse(post);
}

void FavoriteData::parseWebMessage(const Json::Value &content)
{
    FavoriteWebData web;
    web.creater = SafeJson::getText(content, "creater");
    web.employeeCode = SafeJson::getText(content, "employeeCode");
    web.nickName = SafeJson::getText(content, "nickName");
    web.photoName = SafeJson::getText(content, "photoName");
    web.t = SafeJson::getText(content, "t");
    web.img = SafeJson::getText(content, "img");
    web.hlk = SafeJson::getText(content, "hlk");
    setWebMessage(web);
}

QString buildFavoriteJson(const FavoriteData &favorite)
{
    Json::Value root(Json::objectValue);
    root["favoriteType"] = text(favorite.favoriteType);
    Json::Value content(Json::nullValue);
    const QString &kind = favorite.favoriteType;
    // An absent kind record writes its members empty.
    if (kind == kService) {
        const FavoriteServiceData service = favorite.serviceMessage() ? *favorite.serviceMessage() : FavoriteServiceData();
        content = Json::Value(Json::objectValue);
        content["iServiceCode"] = text(service.iServiceCode);
        content["serviceName"] = text(service.serviceName);
        content["serviceIcon"] = text(service.serviceIcon);
        content["title"] = text(service.title);
        content["content"] = text(service.content);
        content["img"] = text(service.img);
        content["hlink"] = text(service.hlink);
        content["plink"] = text(service.plink);
        content["mlink"] = text(service.mlink);
        content["se"] = service.se;
    } else if (kind == kServiceMix) {
        const FavoriteServiceMixData mix = favorite.serviceMixMessage() ? *favorite.serviceMixMessage() : FavoriteServiceMixData();
        content = Json::Value(Json::objectValue);
        content["iServiceCode"] = text(mix.iServiceCode);
        content["serviceName"] = text(mix.serviceName);
        content["serviceIcon"] = text(mix.serviceIcon);
        content["title"] = text(mix.title);
        content["type"] = mix.type;
        content["at"] = text(mix.at);
        content["content"] = text(mix.content);
        content["se"] = mix.se;
        Json::Value imgs(Json::nullValue);
        for (const MessageImageData &image : mix.imgs) {
            Json::Value item(Json::objectValue);
            item["id"] = text(image.id);
            item["fid"] = text(image.fid);
            item["sz"] = Json::Int64(image.sz);
            item["w"] = Json::Int64(image.w);
            item["h"] = Json::Int64(image.h);
            item["tp"] = Json::Int64(image.tp);
            imgs.append(item);
        }
        content["imgs"] = imgs;
    } else if (kind == kDynamic) {
        content = dynamicContent(favorite.dynamicRequest() ? *favorite.dynamicRequest() : DynamicRequestData());
    } else if (kind == kChat) {
        const FavoriteChatData chat = favorite.chatMessage() ? *favorite.chatMessage() : FavoriteChatData();
        content = Json::Value(Json::objectValue);
        content["creater"] = text(chat.creater);
        content["subType"] = chat.subType;
        content["body"] = text(chat.body);
        if (!chat.requestId.isEmpty())
            content["requestId"] = text(chat.requestId);
    } else if (kind == kWeb) {
        const FavoriteWebData web = favorite.webMessage() ? *favorite.webMessage() : FavoriteWebData();
        content = Json::Value(Json::objectValue);
        content["creater"] = text(web.creater);
        content["t"] = text(web.t);
        content["img"] = text(web.img);
        content["hlk"] = text(web.hlk);
    }
    root["content"] = content;
    return SafeJson::writeStyled(root);
}

void parseFavoriteItem(FavoriteData &favorite, const Json::Value &item)
{
    readWholeNumber(SafeJson::member(item, "favoriteCode"), favorite.favoriteCode);
    readWholeNumber(SafeJson::member(item, "createTime"), favorite.createTime);
    favorite.favoriteType = SafeJson::getText(item, "favoriteType");
    const Json::Value &content = SafeJson::getObject(item, "content");
    const QString &kind = favorite.favoriteType;
    if (kind == kService)
        favorite.parseServiceMessage(content);
    if (kind == kServiceMix)
        favorite.parseServiceMixMessage(content);
    else if (kind == kChat)
        favorite.parseChatMessage(content);
    else if (kind == kDynamic)
        favorite.parseDynamicMessage(content);
    else if (kind == kWeb)
        favorite.parseWebMessage(content);
    favorite.contentJson = SafeJson::writeStyled(SafeJson::member(item, "content"));
}
