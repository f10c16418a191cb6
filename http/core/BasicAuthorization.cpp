#include "http/core/BasicAuthorization.h"

#include <QByteArray>
#include <QCryptographicHash>

QString BasicAuthorization::basicAuthValue(const QString &strUserName, const QString &strPassword)
{
    const QByteArray digest = QCryptographicHash::hash(strPassword.toLatin1(), QCryptographicHash::Md5).toHex();
    const QString credentials = strUserName + QLatin1Char(':') + QString::fromLatin1(digest);
    return QStringLiteral("Basic ") + QString::fromLatin1(credentials.toUtf8().toBase64());
}
