#pragma once
// Reads a reply script file of the loopback server (LoopbackHttpServer::loadScript,
// imhost's "server" step). The file is JSON, UTF-8:
//
//   {
//     "default": { "status": 404, "body": "nothing scripted" },
//     "replies": [
//       { "path": "/center/isrv/listIsrv.do", "status": 200,
//         "headers": { "Content-Type": "application/json" },
//         "body": { "code": 0, "data": [] } },
//       { "path": "/files/big.bin", "bodyFile": "big.bin", "honourRange": true },
//       { "path": "/slow", "delay": 3000, "drop": true },
//       { "path": "/old", "redirect": "/new" }
//     ]
//   }
//
// A file that is only an array is the "replies" list. Keys of an entry:
//   path         required; the decoded request path, starting with "/"
//   status       100-599, default 200;  reason  the reason phrase, default the standard one
//   headers      an object {"Name": "value"}, or a list [["Name", "value"], ...] for repeated names
//   body         text (sent as UTF-8), or an object or array (sent as compact JSON)
//   bodyFile     a file whose bytes are the body, relative to the script file; not with "body"
//   delay        milliseconds to wait before answering;  drop  true: close without answering
//   redirect     the Location; status 302 unless status is 301, 302, 303, 307 or 308
//   honourRange  true: "Range: bytes=N-" gets 206 with Content-Range and the slice
//   cutAfter     send only this many bytes of the body (the Content-Length still counts
//                all of it), then close the connection cleanly: a body that ends short
// "default" takes the same keys except "path". Unknown keys are errors. Entries of one
// path answer in order; the last one repeats.

#include "loopback/LoopbackReply.h"

#include <QList>
#include <QPair>
#include <QString>

class QJsonObject;

class LoopbackReplyScript
{
public:
    // Reads the file; false with the reason in *error (file, entry and key) otherwise.
    bool load(const QString &file, QString *error);

    QList<QPair<QString, LoopbackReply>> replies() const { return m_replies; }
    bool hasDefaultReply() const { return m_hasDefault; }
    LoopbackReply defaultReply() const { return m_default; }

private:
    bool readReply(const QJsonObject &entry, bool withPath, QString *path, LoopbackReply *reply,
                   QString *error) const;

    QString m_folder;
    QList<QPair<QString, LoopbackReply>> m_replies;
    bool m_hasDefault = false;
    LoopbackReply m_default;
};
