#include "platform/NativeSettings.h"

#include <QCryptographicHash>
#include <QStandardPaths>
#include <QUrl>

std::unique_ptr<QSettings> NativeSettings::open(const QString &nativePath)
{
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(nativePath, QSettings::NativeFormat);
#else
    return std::make_unique<QSettings>(storeFile(nativePath), QSettings::IniFormat);
#endif
}

QString NativeSettings::storeFile(const QString &nativePath)
{
#ifdef Q_OS_WIN
    Q_UNUSED(nativePath)
    return QString();
#else
    // Percent-encoding keeps distinct paths apart and leaves no separator in
    // the file name; long paths are shortened to a digest.
    QString name = QString::fromLatin1(QUrl::toPercentEncoding(nativePath));
    if (name.size() > 180)
        name = QString::fromLatin1(QCryptographicHash::hash(nativePath.toUtf8(), QCryptographicHash::Sha1).toHex());
    return QStandardPaths::writableLocation(QStandardPaths::ConfigLocation)
        + QStringLiteral("/FriendMgrNativeStore/") + name + QStringLiteral(".ini");
#endif
}
