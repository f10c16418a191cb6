#pragma once
// The feed service's reply envelope over the request frame's: the feed's server
// codes on a row, and the verdict a feed resolver acts on for one result.
// HttpDynamicFun gives its rows the codes and judges every result here; the
// verdict depends on the result and the rules alone, so it can be tested alone.

#include <QByteArray>
#include <QString>

#include "http/core/HttpRequestRow.h"
#include "http/core/HttpResult.h"

class HttpFeedEnvelope
{
public:
    // The business-error code of every refused feed request.
    static const QString &serverErrorCode();
    // The server's black-list code, reported by some readers as signal_inblack.
    static constexpr int kInBlackCode = 1024;

    enum Verdict {
        Success,   // "code" 0 (or a code the rules count as success), with the data the rules need
        InBlack,   // "code" 1024 where the rules single it out
        Refused,   // another "code": the server refused
        NoData,    // "code" 0 without a "data" object where the rules need one
        Empty,     // a 200 without a body
        Unread,    // a 200 the session could not read: over its cap, or not decodable
        NotJson,   // not a JSON object
        NoCode,    // no integer "code" (a null root has none either)
        NoAnswer,  // no answer to read: a failing status, the network, a time-out, not sent
    };

    struct Rules
    {
        bool singlesOutInBlack = false; // 1024 is InBlack, recorded nowhere, rather than Refused
        bool needsData = true;          // "code" 0 needs a "data" object
        bool dataOptional = false;      // with needsData: a null or absent "data" still succeeds
        int otherSuccessCode = 0;       // a further "code" that counts as success (0: none)
        bool recordsRefusals = true;    // a refusal's code and text go into the HTTP record ("ResCode")
        bool filesRefusals = true;      // a refusal is filed as a business error
        bool filesBadReplies = true;    // NotJson and NoData are filed as business errors
    };

    // Gives the row the feed's codes of the rules: the further success code;
    // 1024, where inblack is singled out, recorded nowhere; every other refusal
    // into the HTTP record where the rules record refusals, and filed under
    // serverErrorCode() where they file them.
    static HttpRequestRow withFeedCodes(HttpRequestRow row, const Rules &rules);

    // Reads a status-200 body as the frame does for the row.
    static HttpResult read(const HttpRequestRow &row, const QByteArray &body);

    static Verdict judge(const HttpResult &result, const Rules &rules);
    // The reply's "data" when it is an object, the null value otherwise.
    static const Json::Value &data(const HttpResult &result);
    // Whether the verdict asks for a business error beside the ones the row files.
    static bool filesBusinessError(Verdict verdict, const Rules &rules);

private:
    HttpFeedEnvelope() = delete;
};
