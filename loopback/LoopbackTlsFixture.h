#pragma once
// The TLS identity of the loopback server: a test CA and a server certificate for
// 127.0.0.1 and localhost signed by it, with the server's key (fixtures/, compiled
// in as resources). Test material only; trusted by nothing but the tests and imhost.

#include <QList>
#include <QSslCertificate>
#include <QSslKey>

class LoopbackTlsFixture
{
public:
    static QList<QSslCertificate> caCertificates();
    static QSslCertificate serverCertificate();
    static QSslKey serverKey();
};
