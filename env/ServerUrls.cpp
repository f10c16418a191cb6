#include "env/ServerUrls.h"

#include "common/CommonFun.h"
#include "env/ServerUrlCatalogue.h"

#include <QHostAddress>
#include <QStringList>
#include <QUrl>

namespace {

// The environment index the host has selected; production without a host context.
int serverEnvironment()
{
    return CommonFun::getServerEnvironment();
}

QString current(ServerUrlId id)
{
    return ServerUrlCatalogue::instance().text(id, serverEnvironment());
}

QString queryValue(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

#define SERVER_URL_Url(getter)                                                                                         \
    QString ServerUrls::getter() { return current(ServerUrlId_##getter); }
#define SERVER_URL_UrlArg(getter)                                                                                      \
    QString ServerUrls::getter(QString) { return current(ServerUrlId_##getter); }
#define SERVER_URL_Base SERVER_URL_Url
#define SERVER_URL_BaseArg SERVER_URL_UrlArg
#define SERVER_URL_Presigned SERVER_URL_Url
#define SERVER_URL_Link SERVER_URL_Url
#define SERVER_URL_Host SERVER_URL_Url
#define SERVER_URL_Text SERVER_URL_Url
#define SERVER_URL_Empty SERVER_URL_Url
#define SERVER_URL_Port(getter)                                                                                        \
    int ServerUrls::getter() { return current(ServerUrlId_##getter).toInt(nullptr, 10); }
#define SERVER_URL_Port64(getter)                                                                                      \
    qint64 ServerUrls::getter() { return current(ServerUrlId_##getter).toInt(nullptr, 10); }

#define ENDPOINT(getter, kind, service, bases, pattern, path, sitPath) SERVER_URL_##kind(getter)
#include "env/ServerUrlTable.inc"
#undef ENDPOINT

QString ServerUrls::getUrlLivev2UploadReplay(const QString &roomId)
{
    return CommonFun::fillMarkers(getUrlLivev2UploadReplay(), {queryValue(roomId)});
}

QString ServerUrls::getUrlResRoamingMessages(const QString &sessionId)
{
    return CommonFun::fillMarkers(getUrlResRoamingMessages(), {queryValue(sessionId)});
}

QString ServerUrls::getUrlCalendarNewCalendarForPC(const QString &roomName, const QString &imUserIds)
{
    return CommonFun::fillMarkers(getUrlCalendarNewCalendarForPC(), {queryValue(roomName), queryValue(imUserIds)});
}

QString ServerUrls::getUrlPassportMailDraftLink(const QString &imUserIds)
{
    // The marker sits inside an encoded level: the value is encoded for its own query, then for the level.
    return CommonFun::fillMarkers(getUrlPassportMailDraftLink(), {ServerUrlCatalogue::encodeLevel(queryValue(imUserIds), true)});
}

QString ServerUrls::getUrlByKey(QString key)
{
    return ServerUrlCatalogue::instance().textByKey(key, serverEnvironment());
}

QString ServerUrls::userSettingsFile()
{
    return ServerUrlCatalogue::userSettingsFile();
}

bool ServerUrls::isServiceHost(const QUrl &url)
{
    return ServerUrlCatalogue::instance().isServiceOrigin(url, serverEnvironment());
}

bool ServerUrls::acceptsSignOnCookie(const QUrl &url)
{
    if (!url.isValid() || !isServiceHost(url))
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    const QString host = url.host().toLower();
    return host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
}
