#pragma once
// The cookie jar of the HTTP session's manager pool. The sign-on cookies are the
// holder's, put in by the session before every send: "imAuthId" goes to the
// client's own services (the hosts request preparation sends it to), the ticket
// and ids cookies only to the scheme, host and port of the login address, under
// its folder. No reply's Set-Cookie stores a sign-on name here; the session takes
// its own services' values into the holder instead. Other cookies are kept as a
// plain jar keeps them.

#include <QByteArray>
#include <QList>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QUrl>

class SignOnCookieJar : public QNetworkCookieJar
{
public:
    explicit SignOnCookieJar(QObject *parent = nullptr);

    // Replaces the sign-on cookies held with these, issued for the login URL.
    void setSignOnCookies(const QList<QNetworkCookie> &cookies, const QUrl &loginUrl);

    // Qt replaces a request's own Cookie header with this list whenever it is not
    // empty, so for an own service it carries the holder's imAuthId as well.
    QList<QNetworkCookie> cookiesForUrl(const QUrl &url) const override;
    // Refuses the sign-on names, whoever sets them.
    bool insertCookie(const QNetworkCookie &cookie) override;

    // "imAuthId" and the ticket and ids cookie names of every environment.
    static bool isSignOnCookieName(const QByteArray &name);

private:
    QList<QNetworkCookie> m_signOn;
    QUrl m_loginUrl;
};
