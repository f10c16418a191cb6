#pragma once
// One scripted answer of the loopback server: what it sends back for a request
// to a path (see LoopbackHttpServer::enqueue and the reply script format in
// LoopbackReplyScript.h).

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

struct LoopbackReply {
    int status = 200;
    QByteArray reason;  // empty: a standard reason phrase
    QList<QPair<QByteArray, QByteArray>> headers;  // Content-Length is added by the server
    QByteArray body;
    int delayMs = 0;              // wait before answering
    bool dropConnection = false;  // close the socket without answering (after the delay)
    QString redirectTo;           // non-empty: status 302 (unless status is 301/302/303/307/308) with Location
    QString bodyFile;             // non-empty: the body is this file's bytes, streamed (large downloads)
    bool honourRange = false;     // true: "Range: bytes=N-" gets 206, Content-Range and the slice
    qint64 cutAfter = -1;         // >= 0: the head announces the whole length, only this many body
                                  // bytes follow, then the connection closes cleanly
    bool closeDelimited = false;  // true: no Content-Length, the body ends where the connection closes
};
