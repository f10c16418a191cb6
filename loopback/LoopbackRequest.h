#pragma once
// One HTTP request as the loopback server read it off the wire. The server
// records every request in this form; tests and imhost read them back to see
// what a client sent (method, path, query, headers in wire order, body).

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>

struct LoopbackRequest {
    QByteArray method;  // "POST", "GET", ...
    QString path;       // decoded path, no query
    QString query;      // raw query text after '?', empty if none
    QList<QPair<QByteArray, QByteArray>> headers;  // in wire order, names as sent
    QByteArray body;

    // First value of a header, the name compared case-insensitively; empty if none.
    QByteArray header(const QByteArray &name) const;
    // Every value of that header, in wire order.
    QList<QByteArray> headerValues(const QByteArray &name) const;
};

Q_DECLARE_METATYPE(LoopbackRequest)
