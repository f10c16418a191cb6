#include "loopback/LoopbackRequestReader.h"

#include <QList>
#include <QUrl>

namespace {

bool hasToken(const QByteArray &value, const char *token)
{
    for (const QByteArray &part : value.split(',')) {
        if (part.trimmed().compare(token, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

LoopbackRequestReader::Result LoopbackRequestReader::take(QByteArray *buffer, LoopbackRequest *request)
{
    if (!m_haveHead) {
        const int headEnd = buffer->indexOf("\r\n\r\n");
        if (headEnd < 0) {
            if (buffer->size() > kMaxHeadBytes)
                return fail(431, "request head too large");
            return Result::NeedMore;
        }
        if (headEnd > kMaxHeadBytes)
            return fail(431, "request head too large");
        const QByteArray head = buffer->left(headEnd);
        buffer->remove(0, headEnd + 4);
        if (!readHead(head))
            return Result::Bad;
        m_haveHead = true;
    }
    if (buffer->size() < m_bodyLength)
        return Result::NeedMore;
    m_pending.body = buffer->left(int(m_bodyLength));
    buffer->remove(0, int(m_bodyLength));
    *request = m_pending;
    m_pending = LoopbackRequest();
    m_keepAlive = m_pendingKeepAlive;
    m_haveHead = false;
    m_continueWanted = false;
    m_bodyLength = 0;
    return Result::Complete;
}

bool LoopbackRequestReader::takeContinueRequest()
{
    const bool wanted = m_continueWanted;
    m_continueWanted = false;
    return wanted;
}

bool LoopbackRequestReader::readHead(const QByteArray &head)
{
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    if (requestLine.size() != 3 || requestLine.at(0).isEmpty() || !requestLine.at(2).startsWith("HTTP/1.")) {
        fail(400, "bad request line");
        return false;
    }
    LoopbackRequest request;
    request.method = requestLine.at(0);
    QByteArray target = requestLine.at(1);
    if (target.startsWith("http://") || target.startsWith("https://")) {
        const QUrl url = QUrl::fromEncoded(target);
        target = url.path(QUrl::FullyEncoded).toLatin1();
        if (target.isEmpty())
            target = "/";
        if (url.hasQuery())
            target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    }
    if (!target.startsWith('/') && target != "*") {
        fail(400, "bad request target");
        return false;
    }
    const int mark = target.indexOf('?');
    request.path = QUrl::fromPercentEncoding(mark < 0 ? target : target.left(mark));
    if (mark >= 0)
        request.query = QString::fromLatin1(target.mid(mark + 1));

    qint64 length = -1;
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).endsWith('\r') ? lines.at(i).chopped(1) : lines.at(i);
        const int colon = line.indexOf(':');
        if (line.startsWith(' ') || line.startsWith('\t') || colon <= 0 || line.left(colon).contains(' ')) {
            fail(400, "bad header line");
            return false;
        }
        const QByteArray name = line.left(colon);
        const QByteArray value = line.mid(colon + 1).trimmed();
        request.headers.append({name, value});
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0) {
            bool ok = false;
            const qint64 n = value.toLongLong(&ok);
            if (!ok || n < 0 || (length >= 0 && n != length)) {
                fail(400, "bad Content-Length");
                return false;
            }
            length = n;
        }
    }
    if (!request.header("Transfer-Encoding").isEmpty()) {
        fail(501, "chunked request bodies are not read");
        return false;
    }
    if (length > kMaxBodyBytes) {
        fail(413, "request body too large");
        return false;
    }
    const QByteArray connection = request.header("Connection");
    m_pendingKeepAlive = requestLine.at(2) == "HTTP/1.0" ? hasToken(connection, "keep-alive")
                                                          : !hasToken(connection, "close");
    m_bodyLength = length < 0 ? 0 : length;
    m_continueWanted = m_bodyLength > 0 && hasToken(request.header("Expect"), "100-continue");
    m_pending = request;
    return true;
}

LoopbackRequestReader::Result LoopbackRequestReader::fail(int status, const char *text)
{
    m_errorStatus = status;
    m_errorText = text;
    return Result::Bad;
}
