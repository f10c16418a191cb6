#include "http/core/SignOnCookieJar.h"

#include <QString>

#include "common/ThemeConstants.h"
#include "env/ServerUrls.h"

namespace {

const QByteArray kAuthIdCookie = QByteArrayLiteral("imAuthId");

int defaultPort(const QString &scheme)
{
    if (scheme == QLatin1String("https"))
        return 443;
    if (scheme == QLatin1String("http"))
        return 80;
    return -1;
}

bool sameOrigin(const QUrl &a, const QUrl &b)
{
    const QString scheme = a.scheme().toLower();
    return !a.host().isEmpty() && scheme == b.scheme().toLower()
        && a.host().compare(b.host(), Qt::CaseInsensitive) == 0
        && a.port(defaultPort(scheme)) == b.port(defaultPort(scheme));
}

// The folder a cookie set for the URL defaults to: its path up to the last "/".
QString folderOf(const QUrl &url)
{
    const QString path = url.path();
    const QString folder = path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
    return folder.isEmpty() ? QStringLiteral("/") : folder;
}

} // namespace

SignOnCookieJar::SignOnCookieJar(QObject *parent)
    : QNetworkCookieJar(parent)
{
}

void SignOnCookieJar::setSignOnCookies(const QList<QNetworkCookie> &cookies, const QUrl &loginUrl)
{
    m_signOn = cookies;
    m_loginUrl = loginUrl;
}

QList<QNetworkCookie> SignOnCookieJar::cookiesForUrl(const QUrl &url) const
{
    QList<QNetworkCookie> cookies;
    if (!m_signOn.isEmpty() && ServerUrls::acceptsSignOnCookie(url)) {
        const bool https = url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
        const bool atLogin = sameOrigin(url, m_loginUrl) && url.path().startsWith(folderOf(m_loginUrl));
        for (const QNetworkCookie &cookie : m_signOn) {
            if (cookie.isSecure() && !https)
                continue;
            if (atLogin || cookie.name() == kAuthIdCookie)
                cookies.append(cookie);
        }
    }
    cookies += QNetworkCookieJar::cookiesForUrl(url);
    return cookies;
}

bool SignOnCookieJar::insertCookie(const QNetworkCookie &cookie)
{
    if (isSignOnCookieName(cookie.name()))
        return false;
    return QNetworkCookieJar::insertCookie(cookie);
}

bool SignOnCookieJar::isSignOnCookieName(const QByteArray &name)
{
    if (name == kAuthIdCookie)
        return true;
    const QString text = QString::fromLatin1(name);
    for (const QString *known : {&TgcCookieName(), &TgcCookieNameSit(), &TgcCookieNamePrexg(), &IdsRCookieName(),
                                 &IdsRCookieNameSit(), &IdsRCookieNamePrexg()}) {
        if (text == *known)
            return true;
    }
    return false;
}
