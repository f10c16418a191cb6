// File and text digests, file sizes and the machine's addresses.
#include "common/CommonFun.h"

#include "env/LogLine.h"
#include "platform/OsEdition.h"
#include "plugin/HostContext.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QNetworkInterface>

namespace {

// The digest of the bytes the file holds when it is opened, read in blocks
// of 4096 bytes. A file that ends early (it shrank) gives the digest of what
// was there; a read error gives an empty text.
QString fileDigest(const QString &path, QCryptographicHash::Algorithm algorithm)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(algorithm);
    const qint64 total = file.size();
    qint64 remaining = total;
    char buffer[4096];
    while (remaining > 0) {
        const qint64 read = file.read(buffer, qMin<qint64>(remaining, sizeof(buffer)));
        if (read < 0) {
            LOG_ERROR << "CommonFun: reading for a digest failed: " << file.errorString();
            return QString();
        }
        if (read == 0)
            break;
        hash.addData(buffer, int(read));
        remaining -= read;
    }
    file.close();
    return QString::fromLatin1(hash.result().toHex().toUpper());
}

} // namespace

QString CommonFun::getFileMd5(QString path)
{
    return fileDigest(path, QCryptographicHash::Md5);
}

QString CommonFun::getFileSha1(QString path)
{
    return fileDigest(path, QCryptographicHash::Sha1);
}

QString CommonFun::getFileSizeText(const QString &path)
{
    // The whole 64-bit size: files of 2 GiB and more keep their size.
    return QString::number(QFileInfo(path).size());
}

QString CommonFun::getTextMd5(QString text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex().toUpper());
}

bool CommonFun::isWindowsServer()
{
    return OsEdition::isServer();
}

QString CommonFun::getLocalIpv4Address()
{
    const QNetworkInterface::InterfaceFlags required = QNetworkInterface::IsUp | QNetworkInterface::IsRunning |
                                                      QNetworkInterface::CanBroadcast |
                                                      QNetworkInterface::CanMulticast;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &networkInterface : interfaces) {
        const QNetworkInterface::InterfaceFlags flags = networkInterface.flags();
        if ((flags & required) != required || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        const QList<QNetworkAddressEntry> entries = networkInterface.addressEntries();
        for (const QNetworkAddressEntry &entry : entries) {
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol)
                return entry.ip().toString();
        }
    }
    return QString();
}

QString CommonFun::readMacAddress()
{
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    const QNetworkInterface *current = nullptr;
    for (int i = 0; i < interfaces.size(); ++i) {
        if (!interfaces.at(i).isValid())
            continue;
        current = &interfaces.at(i);
        if (!current->name().isEmpty() && !current->hardwareAddress().isEmpty())
            break;
    }
    return current ? current->hardwareAddress() : QString();
}

QString CommonFun::getMacAddress()
{
    HostContext *context = getHostContext();
    if (!context)
        return QString();
    if (context->macAddress().isEmpty())
        context->setMacAddress(readMacAddress());
    return context->macAddress();
}
