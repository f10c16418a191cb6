#pragma once
// The one result of a request of the frame, handed to the row's reader: how it
// ended, the HTTP status, the network error, the server's "code" and its mapped
// error text, and the parsed reply. Valid only during the reader's call.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <json/json.h>

#include "common/SafeJson.h"

struct HttpResult
{
    enum Outcome {
        Success,      // 200 (or a row's other status routed to the envelope) with "code" 0
        ServerError,  // the server refused: "code" not 0
        BadReply,     // not JSON, not an object, or no integer "code"
        HttpError,    // a status the row fails on (302, 490, 999, 404, ...)
        LoginExpired, // 480, or the session's expired-login header
        NetworkError, // no answer: transfer or TLS failure
        TimedOut,     // no answer in time (the session's or the object's time-out)
        Refused,      // not sent: no URL, or called outside the GUI thread
    };

    // Why a reply routed to the envelope is a BadReply.
    enum ReplyFault {
        NoFault,
        NotJson,         // the body does not parse
        OverValueBudget, // more values than the row's budget: not parsed
        NotObject,       // JSON, but not the object the row reads
        NullRoot,        // the JSON null where the row reads an object
        NoCode,          // an object without a "code" that counts
        Unread,          // the session could not read it (over its cap, not decodable); no body
    };

    Outcome outcome = NetworkError;
    ReplyFault replyFault = NoFault;
    int status = 0;          // HTTP status, 0 without an answer
    int networkError = 0;    // QNetworkReply::NetworkError
    QString errorText;       // the network error text, URLs shortened
    int code = 0;            // the server's "code" (ServerError)
    QString serverErrorCode; // the row's text for that code ("pelto-isrv-20001"), empty when unmapped
    int attempts = 0;        // sends made, re-sends included
    Json::Value root;        // the parsed reply (Success, ServerError)
    QList<QPair<QByteArray, QByteArray>> headers; // reply headers as received
    QByteArray body;         // the reply's bytes as received

    bool succeeded() const { return outcome == Success; }
    // The object's own timer ended the call (the session's abort carries Qt's error).
    bool endedByOwnTimer() const { return outcome == TimedOut && networkError == 0; }
    const Json::Value &data() const { return SafeJson::member(root, "data"); }
    QByteArray header(const QByteArray &name) const
    {
        for (const auto &pair : headers) {
            if (pair.first.compare(name, Qt::CaseInsensitive) == 0)
                return pair.second;
        }
        return QByteArray();
    }
};
