#pragma once
// A real HTTP/1.1 server on 127.0.0.1 for the tests of the HTTP classes and for
// imhost: it records every request (method, path, query, headers, body) and answers
// from a script of replies per path (status, headers, body or streamed body file,
// delay, redirect, dropped connection, byte ranges). Plain, TLS with the fixture
// certificate (clients trust caCertificates()), or both on one port. Lives on the
// thread that made it; the client must run on another thread or an event loop
// (QNetworkAccessManager does).

#include "loopback/LoopbackReply.h"
#include "loopback/LoopbackRequest.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QUrl>

class LoopbackConnection;
class LoopbackListener;

class LoopbackHttpServer : public QObject
{
    Q_OBJECT
public:
    explicit LoopbackHttpServer(QObject *parent = nullptr);
    ~LoopbackHttpServer() override;

    bool listen();              // plain HTTP on 127.0.0.1, any free port
    bool listenTls();           // TLS on 127.0.0.1 with the fixture certificate (see caCertificates())
    bool listenPlainAndTls();   // both on one port, told apart by the client's first byte
    static QList<QSslCertificate> caCertificates();  // what a client must trust for TLS
    quint16 port() const;
    QUrl baseUrl() const;       // "http://127.0.0.1:<port>", "https://..." after listenTls()

    // Script: answers per path ("/center/isrv/listIsrv.do"), used in order; when a path's
    // queue is empty the last one given for it repeats; a path with none gets the default (404).
    void enqueue(const QString &path, const LoopbackReply &reply);
    void setDefaultReply(const LoopbackReply &reply);
    // Adds the replies of a script file (format in LoopbackReplyScript.h) and its default;
    // a bad file changes nothing and gives false with the reason.
    bool loadScript(const QString &file, QString *error = nullptr);

    QList<LoopbackRequest> requests() const;  // every request received, in order
    void clearRequests();

signals:
    // Once the whole request was read, before it is answered.
    void requestReceived(const LoopbackRequest &request);

private:
    friend class LoopbackConnection;
    enum class Mode { Plain, Tls, Either };

    bool listenAs(Mode mode);
    void accept(qintptr socketDescriptor);
    // Records the request and takes the reply that answers it.
    LoopbackReply takeReply(const LoopbackRequest &request);

    LoopbackListener *m_listener;
    Mode m_mode = Mode::Plain;
    QHash<QString, QList<LoopbackReply>> m_queued;
    QHash<QString, LoopbackReply> m_lastGiven;
    LoopbackReply m_default;
    QList<LoopbackRequest> m_requests;
};
