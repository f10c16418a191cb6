#pragma once
// A favourite the user saved (service card, mixed service card, feed post,
// chat message or web link) with the record of its kind. The favourites
// client builds its add-favourite JSON with buildFavoriteJson and reads each
// item of its list reply with parseFavoriteItem. Kind records are held by
// value: copies never share them.

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <json/json.h>

#include <optional>

#include "msgcodec/MessageContentData.h"
#include "msgcodec/MessageImageData.h"
#include "records/DynamicLinkInfo.h"
#include "records/DynamicRequestData.h"
#include "records/DynamicResponseData.h"

struct FavoriteServiceData
{
    QString iServiceCode;
    QString serviceName;
    QString serviceIcon;
    QString title;
    QString content;
    QString img;
    QString hlink;
    QString plink;
    QString mlink;
    bool se = false;
};

struct FavoriteServiceMixData
{
    QString iServiceCode;
    QString serviceName;
    QString serviceIcon;
    QString title;
    QString content;
    bool se = false;
    int type = 0;
    QString at;
    QList<MessageImageData> imgs;
};

struct FavoriteChatData
{
    int subType = 0;
    QString body;
    QString requestId;
    QString creater;
    QString employeeCode;
    QString nickName;
    QString photoName;
};

struct FavoriteWebData
{
    QString t;
    QString img;
    QString hlk;
    QString creater;
    QString employeeCode;
    QString nickName;
    QString photoName;
};

class FavoriteData
{
public:
    FavoriteData();
    // Copies the plain fields and only the kind record(s) favoriteType names
    // ("dynamicMessage": both the request and the response).
    FavoriteData(const FavoriteData &other);
    FavoriteData &operator=(const FavoriteData &other);
    ~FavoriteData();

    // The kind record, or null when there is none.
    const FavoriteServiceData *serviceMessage() const;
    const FavoriteServiceMixData *serviceMixMessage() const;
    const FavoriteChatData *chatMessage() const;
    const DynamicRequestData *dynamicRequest() const;
    const DynamicResponseData *dynamicResponse() const;
    const FavoriteWebData *webMessage() const;

    // Each replaces the record held before with a copy of the given one.
    void setServiceMessage(const FavoriteServiceData &data);
    void setServiceMixMessage(const FavoriteServiceMixData &data);
    void setChatMessage(const FavoriteChatData &data);
    void setDynamicRequest(const DynamicRequestData &data);
    void setDynamicResponse(const DynamicResponseData &data);
    void setWebMessage(const FavoriteWebData &data);

    static FavoriteData fromChatMessage(const FavoriteChatData &data);
    static FavoriteData fromServiceMessage(const MessageContentData &content);
    static FavoriteData fromServiceMixMessage(const MessageContentData &content);
    static FavoriteData fromLinkInfo(const DynamicLinkInfo &link);

    // The web record as a link (empty without one).
    DynamicLinkInfo toLinkInfo() const;
    // The service record as message content with kind "2".
    MessageContentData toServiceContent() const;

    // Kind parsers: each takes the item's parsed "content" object.
    void parseServiceMessage(const Json::Value &content);
    void parseServiceMessageText(const QString &text);
    void parseServiceMixMessage(const Json::Value &content);
    void parseChatMessage(const Json::Value &content);
    void parseDynamicMessage(const Json::Value &content);
    void parseWebMessage(const Json::Value &content);

    qint64 favoriteCode = 0;
    qint64 createTime = 0;
    QString favoriteType;
    QString contentJson;

private:
    std::optional<FavoriteServiceData> m_serviceMessage;
    std::optional<FavoriteServiceMixData> m_serviceMixMessage;
    std::optional<FavoriteChatData> m_chatMessage;
    std::optional<DynamicRequestData> m_dynamicRequest;
    std::optional<DynamicResponseData> m_dynamicResponse;
    std::optional<FavoriteWebData> m_webMessage;
};

// The add-favourite JSON (styled, final line feed).
QString buildFavoriteJson(const FavoriteData &favorite);
// Fills the record from one item of the favourites list reply.
void parseFavoriteItem(FavoriteData &favorite, const Json::Value &item);

Q_DECLARE_METATYPE(FavoriteData)
