#pragma once
// One client connection of a LoopbackHttpServer: reads requests one after the
// other (keep-alive), hands each to the server to record and to pick the
// scripted reply, and writes that reply, streaming a body file in slices.
// Owns its socket and deletes itself when the client goes.

#include "loopback/LoopbackReply.h"
#include "loopback/LoopbackRequest.h"
#include "loopback/LoopbackRequestReader.h"

#include <QObject>

#include <memory>

class LoopbackHttpServer;
class QFile;
class QSslSocket;

class LoopbackConnection : public QObject
{
    Q_OBJECT
public:
    enum class Security { Plain, Tls, Either };

    LoopbackConnection(qintptr socketDescriptor, Security security, LoopbackHttpServer *server);
    ~LoopbackConnection() override;

private:
    void onReadyRead();
    void readRequests();
    void answer(const LoopbackRequest &request, const LoopbackReply &reply);
    void writeReply(const LoopbackRequest &request, const LoopbackReply &reply);
    void writeHead(int status, const QByteArray &reason, const QList<QPair<QByteArray, QByteArray>> &headers,
                   qint64 length);
    void refuse(int status, const QByteArray &text);
    void pumpFile();
    void replyDone();
    void drop();

    LoopbackHttpServer *m_server;
    QSslSocket *m_socket;
    Security m_security;
    bool m_decided = false;
    QByteArray m_buffer;
    LoopbackRequestReader m_reader;
    bool m_busy = false;
    bool m_closeAfterReply = false;
    std::unique_ptr<QFile> m_file;
    qint64 m_fileLeft = 0;
};
