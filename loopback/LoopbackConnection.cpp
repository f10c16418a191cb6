#include "loopback/LoopbackConnection.h"

#include "loopback/LoopbackHttpServer.h"
#include "loopback/LoopbackTlsFixture.h"

#include <QFile>
#include <QSslSocket>
#include <QTimer>

namespace {

constexpr qint64 kSlice = 64 * 1024;
constexpr qint64 kMaxQueued = 512 * 1024;
constexpr char kTlsHandshakeRecord = 0x16;

QByteArray standardReason(int status)
{
    switch (status) {
    case 100: return "Continue";
    case 200: return "OK";
    case 201: return "Created";
    case 202: return "Accepted";
    case 204: return "No Content";
    case 206: return "Partial Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 304: return "Not Modified";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 413: return "Payload Too Large";
    case 416: return "Range Not Satisfiable";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    default: return "Status";
    }
}

bool isRedirectStatus(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// "bytes=N-", "bytes=N-M" or "bytes=-N" against a body of `size` bytes: the first and
// last byte. False when the header is no single byte range (the whole body is sent).
bool parseRange(const QByteArray &header, qint64 size, qint64 *first, qint64 *last)
{
    if (!header.startsWith("bytes=") || header.contains(','))
        return false;
    const QByteArray spec = header.mid(6).trimmed();
    const int dash = spec.indexOf('-');
    if (dash < 0)
        return false;
    const QByteArray from = spec.left(dash).trimmed();
    const QByteArray to = spec.mid(dash + 1).trimmed();
    bool ok = false;
    if (from.isEmpty()) {
        const qint64 suffix = to.toLongLong(&ok);
        if (!ok || suffix <= 0)
            return false;
        *first = qMax<qint64>(0, size - suffix);
        *last = size - 1;
        return true;
    }
    *first = from.toLongLong(&ok);
    if (!ok || *first < 0)
        return false;
    *last = size - 1;
    if (!to.isEmpty()) {
        const qint64 end = to.toLongLong(&ok);
        if (!ok || end < *first)
            return false;
        *last = qMin(end, size - 1);
    }
    return true;
}

} // namespace

LoopbackConnection::LoopbackConnection(qintptr socketDescriptor, Security security, LoopbackHttpServer *server)
    : QObject(server)
    , m_server(server)
    , m_socket(new QSslSocket(this))
    , m_security(security)
{
    if (!m_socket->setSocketDescriptor(socketDescriptor)) {
        qWarning("LoopbackHttpServer: cannot take the connection: %s", qPrintable(m_socket->errorString()));
        deleteLater();
        return;
    }
    connect(m_socket, &QSslSocket::readyRead, this, &LoopbackConnection::onReadyRead);
    connect(m_socket, &QSslSocket::bytesWritten, this, &LoopbackConnection::pumpFile);
    connect(m_socket, &QSslSocket::encryptedBytesWritten, this, &LoopbackConnection::pumpFile);
    connect(m_socket, &QSslSocket::disconnected, this, &QObject::deleteLater);
    connect(m_socket, QOverload<const QList<QSslError> &>::of(&QSslSocket::sslErrors), this,
            [](const QList<QSslError> &errors) {
                for (const QSslError &error : errors)
                    qWarning("LoopbackHttpServer: TLS: %s", qPrintable(error.errorString()));
            });
    if (security != Security::Plain) {
        m_socket->setLocalCertificate(LoopbackTlsFixture::serverCertificate());
        m_socket->setPrivateKey(LoopbackTlsFixture::serverKey());
        m_socket->setPeerVerifyMode(QSslSocket::VerifyNone);
    }
    if (security == Security::Tls) {
        m_decided = true;
        m_socket->startServerEncryption();
    } else if (security == Security::Plain) {
        m_decided = true;
    }
}

LoopbackConnection::~LoopbackConnection() = default;

void LoopbackConnection::onReadyRead()
{
    if (!m_decided) {
        // One port for both: a TLS client opens with a handshake record, an HTTP one with a method.
        char first = 0;
        if (m_socket->peek(&first, 1) != 1)
            return;
        m_decided = true;
        if (first == kTlsHandshakeRecord) {
            m_socket->startServerEncryption();
            return;
        }
    }
    m_buffer += m_socket->readAll();
    readRequests();
}

void LoopbackConnection::readRequests()
{
    while (!m_busy) {
        LoopbackRequest request;
        const LoopbackRequestReader::Result result = m_reader.take(&m_buffer, &request);
        if (result == LoopbackRequestReader::Result::NeedMore) {
            if (m_reader.takeContinueRequest())
                m_socket->write("HTTP/1.1 100 Continue\r\n\r\n");
            return;
        }
        if (result == LoopbackRequestReader::Result::Bad) {
            qWarning("LoopbackHttpServer: %s", m_reader.errorText().constData());
            refuse(m_reader.errorStatus(), m_reader.errorText());
            return;
        }
        m_closeAfterReply = !m_reader.keepAlive();
        m_busy = true;
        const LoopbackReply reply = m_server->takeReply(request);
        if (reply.delayMs > 0)
            QTimer::singleShot(reply.delayMs, this, [this, request, reply] { answer(request, reply); });
        else
            answer(request, reply);
    }
}

void LoopbackConnection::answer(const LoopbackRequest &request, const LoopbackReply &reply)
{
    if (reply.dropConnection) {
        drop();
        return;
    }
    writeReply(request, reply);
}

void LoopbackConnection::writeReply(const LoopbackRequest &request, const LoopbackReply &reply)
{
    int status = reply.status;
    QList<QPair<QByteArray, QByteArray>> headers;
    for (const auto &header : reply.headers) {
        if (header.first.compare("Content-Length", Qt::CaseInsensitive) != 0)
            headers.append(header);
    }
    if (!reply.redirectTo.isEmpty()) {
        if (!isRedirectStatus(status))
            status = 302;
        headers.append({"Location", reply.redirectTo.toUtf8()});
    }
    QByteArray reason = reply.reason;
    if (reason.isEmpty() || status != reply.status)
        reason = standardReason(status);

    qint64 size = reply.body.size();
    if (!reply.bodyFile.isEmpty()) {
        m_file = std::make_unique<QFile>(reply.bodyFile);
        if (!m_file->open(QIODevice::ReadOnly)) {
            qWarning("LoopbackHttpServer: cannot read the body file %s", qPrintable(reply.bodyFile));
            m_file.reset();
            refuse(500, "body file unreadable");
            return;
        }
        size = m_file->size();
    }
    qint64 first = 0;
    qint64 length = size;
    qint64 rangeFirst = 0;
    qint64 rangeLast = 0;
    if (reply.honourRange && status == 200
        && parseRange(request.header("Range"), size, &rangeFirst, &rangeLast)) {
        const QByteArray total = QByteArray::number(size);
        if (rangeFirst >= size) {
            m_file.reset();
            writeHead(416, standardReason(416), {{"Content-Range", "bytes */" + total}}, 0);
            replyDone();
            return;
        }
        status = 206;
        reason = standardReason(206);
        first = rangeFirst;
        length = rangeLast - rangeFirst + 1;
        headers.append({"Content-Range", "bytes " + QByteArray::number(rangeFirst) + '-'
                                             + QByteArray::number(rangeLast) + '/' + total});
    }
    const bool noBody = request.method == "HEAD" || status == 204 || status == 304;
    if (reply.closeDelimited && !noBody)
        m_closeAfterReply = true;
    writeHead(status, reason, headers, status == 204 || status == 304 || reply.closeDelimited ? -1 : length);
    if (noBody) {
        m_file.reset();
        replyDone();
        return;
    }
    // A cut body: the head announced all of it, the connection ends after the part.
    const qint64 sent = reply.cutAfter >= 0 ? qMin(reply.cutAfter, length) : length;
    if (sent < length)
        m_closeAfterReply = true;
    if (!m_file) {
        m_socket->write(reply.body.mid(int(first), int(sent)));
        replyDone();
        return;
    }
    m_file->seek(first);
    m_fileLeft = sent;
    pumpFile();
}

void LoopbackConnection::writeHead(int status, const QByteArray &reason,
                                   const QList<QPair<QByteArray, QByteArray>> &headers, qint64 length)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n";
    for (const auto &header : headers)
        head += header.first + ": " + header.second + "\r\n";
    if (length >= 0)
        head += "Content-Length: " + QByteArray::number(length) + "\r\n";
    if (m_closeAfterReply)
        head += "Connection: close\r\n";
    head += "\r\n";
    m_socket->write(head);
}

void LoopbackConnection::refuse(int status, const QByteArray &text)
{
    m_closeAfterReply = true;
    m_busy = true;
    m_buffer.clear();
    writeHead(status, standardReason(status), {{"Content-Type", "text/plain"}}, text.size());
    m_socket->write(text);
    replyDone();
}

void LoopbackConnection::pumpFile()
{
    if (!m_file)
        return;
    while (m_fileLeft > 0 && m_socket->bytesToWrite() + m_socket->encryptedBytesToWrite() < kMaxQueued) {
        const QByteArray slice = m_file->read(qMin(kSlice, m_fileLeft));
        if (slice.isEmpty()) {
            qWarning("LoopbackHttpServer: the body file %s ended early", qPrintable(m_file->fileName()));
            m_file.reset();
            drop();
            return;
        }
        m_fileLeft -= slice.size();
        m_socket->write(slice);
    }
    if (m_fileLeft == 0) {
        m_file.reset();
        replyDone();
    }
}

void LoopbackConnection::replyDone()
{
    if (m_closeAfterReply) {
        m_socket->disconnectFromHost();
        return;
    }
    m_busy = false;
    if (!m_buffer.isEmpty())
        readRequests();
}

void LoopbackConnection::drop()
{
    m_file.reset();
    m_busy = true;
    m_socket->abort();
    deleteLater();
}
