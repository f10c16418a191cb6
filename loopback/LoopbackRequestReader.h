#pragma once
// Reads HTTP/1.1 requests off the bytes a loopback connection received: the
// request line, the headers and a Content-Length body. A connection feeds its
// buffer to take() until a request is complete; chunked bodies are refused.

#include "loopback/LoopbackRequest.h"

#include <QByteArray>

class LoopbackRequestReader
{
public:
    enum class Result { NeedMore, Complete, Bad };

    // Takes one request off the front of *buffer when it is there in full.
    // Bad: the bytes are no request this server reads; errorStatus() says why.
    Result take(QByteArray *buffer, LoopbackRequest *request);

    // Of the last complete request: whether the connection stays open after the answer.
    bool keepAlive() const { return m_keepAlive; }
    // True once per request whose head asked for "Expect: 100-continue" and whose body is still to come.
    bool takeContinueRequest();
    int errorStatus() const { return m_errorStatus; }
    QByteArray errorText() const { return m_errorText; }

    static constexpr int kMaxHeadBytes = 64 * 1024;
    static constexpr qint64 kMaxBodyBytes = qint64(1) << 30;

private:
    bool readHead(const QByteArray &head);
    Result fail(int status, const char *text);

    bool m_haveHead = false;
    LoopbackRequest m_pending;
    qint64 m_bodyLength = 0;
    bool m_keepAlive = true;
    bool m_pendingKeepAlive = true;
    bool m_continueWanted = false;
    int m_errorStatus = 0;
    QByteArray m_errorText;
};
