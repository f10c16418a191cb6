#pragma once
// The listening socket of a LoopbackHttpServer: hands each accepted socket
// descriptor on, so the server can wrap it in a QSslSocket (plain or TLS).

#include <QTcpServer>

class LoopbackListener : public QTcpServer
{
    Q_OBJECT
public:
    using QTcpServer::QTcpServer;

signals:
    // A client connected; the receiver owns the descriptor.
    void accepted(qintptr socketDescriptor);

protected:
    void incomingConnection(qintptr socketDescriptor) override;
};
