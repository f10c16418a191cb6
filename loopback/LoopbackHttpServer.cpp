#include "loopback/LoopbackHttpServer.h"

#include "loopback/LoopbackConnection.h"
#include "loopback/LoopbackListener.h"
#include "loopback/LoopbackReplyScript.h"
#include "loopback/LoopbackTlsFixture.h"

#include <QSslSocket>

namespace {

LoopbackReply notFound()
{
    LoopbackReply reply;
    reply.status = 404;
    return reply;
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer(QObject *parent)
    : QObject(parent)
    , m_listener(new LoopbackListener(this))
    , m_default(notFound())
{
    qRegisterMetaType<LoopbackRequest>();
    connect(m_listener, &LoopbackListener::accepted, this, &LoopbackHttpServer::accept);
}

LoopbackHttpServer::~LoopbackHttpServer() = default;

bool LoopbackHttpServer::listen()
{
    return listenAs(Mode::Plain);
}

bool LoopbackHttpServer::listenTls()
{
    return listenAs(Mode::Tls);
}

bool LoopbackHttpServer::listenPlainAndTls()
{
    return listenAs(Mode::Either);
}

bool LoopbackHttpServer::listenAs(Mode mode)
{
    if (mode != Mode::Plain && !QSslSocket::supportsSsl()) {
        qWarning("LoopbackHttpServer: this Qt has no TLS");
        return false;
    }
    m_mode = mode;
    if (!m_listener->listen(QHostAddress::LocalHost, 0)) {
        qWarning("LoopbackHttpServer: cannot listen: %s", qPrintable(m_listener->errorString()));
        return false;
    }
    return true;
}

QList<QSslCertificate> LoopbackHttpServer::caCertificates()
{
    return LoopbackTlsFixture::caCertificates();
}

quint16 LoopbackHttpServer::port() const
{
    return m_listener->serverPort();
}

QUrl LoopbackHttpServer::baseUrl() const
{
    const QString scheme = m_mode == Mode::Tls ? QStringLiteral("https") : QStringLiteral("http");
    return QUrl(scheme + QStringLiteral("://127.0.0.1:") + QString::number(port()));
}

void LoopbackHttpServer::enqueue(const QString &path, const LoopbackReply &reply)
{
    m_queued[path].append(reply);
}

void LoopbackHttpServer::setDefaultReply(const LoopbackReply &reply)
{
    m_default = reply;
}

bool LoopbackHttpServer::loadScript(const QString &file, QString *error)
{
    LoopbackReplyScript script;
    QString reason;
    if (!script.load(file, &reason)) {
        if (error)
            *error = reason;
        return false;
    }
    const auto replies = script.replies();
    for (const auto &entry : replies)
        enqueue(entry.first, entry.second);
    if (script.hasDefaultReply())
        setDefaultReply(script.defaultReply());
    return true;
}

QList<LoopbackRequest> LoopbackHttpServer::requests() const
{
    return m_requests;
}

void LoopbackHttpServer::clearRequests()
{
    m_requests.clear();
}

void LoopbackHttpServer::accept(qintptr socketDescriptor)
{
    const LoopbackConnection::Security security = m_mode == Mode::Plain ? LoopbackConnection::Security::Plain
        : m_mode == Mode::Tls                                           ? LoopbackConnection::Security::Tls
                                                                        : LoopbackConnection::Security::Either;
    new LoopbackConnection(socketDescriptor, security, this);
}

LoopbackReply LoopbackHttpServer::takeReply(const LoopbackRequest &request)
{
    m_requests.append(request);
    emit requestReceived(request);
    auto queued = m_queued.find(request.path);
    if (queued != m_queued.end() && !queued->isEmpty()) {
        const LoopbackReply reply = queued->takeFirst();
        m_lastGiven.insert(request.path, reply);
        return reply;
    }
    return m_lastGiven.value(request.path, m_default);
}
