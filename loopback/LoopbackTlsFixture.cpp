#include "loopback/LoopbackTlsFixture.h"

#include <QFile>

static void initLoopbackFixtures()
{
    Q_INIT_RESOURCE(loopback_fixtures);
}

namespace {

QByteArray fixture(const char *name)
{
    static const bool initialised = (initLoopbackFixtures(), true);
    Q_UNUSED(initialised);
    QFile file(QStringLiteral(":/loopback/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("loopback fixture %s missing", name);
    return file.readAll();
}

} // namespace

QList<QSslCertificate> LoopbackTlsFixture::caCertificates()
{
    return QSslCertificate::fromData(fixture("ca.pem"), QSsl::Pem);
}

QSslCertificate LoopbackTlsFixture::serverCertificate()
{
    return QSslCertificate(fixture("server.pem"), QSsl::Pem);
}

QSslKey LoopbackTlsFixture::serverKey()
{
    return QSslKey(fixture("server.key"), QSsl::Rsa, QSsl::Pem, QSsl::PrivateKey);
}
