#pragma once
// The result of one file transfer as the transfer client emits it: the HTTP
// status and error text, and what the storage service answered to the first
// request of the transfer or to a save-to-cloud request. Several fields are
// storage credentials (authorization, date, access key id): they are never
// logged.

#include <QMetaType>
#include <QString>

struct HttpResponseData
{
    HttpResponseData();
    HttpResponseData(const HttpResponseData &other);
    HttpResponseData &operator=(const HttpResponseData &other);
    ~HttpResponseData();

    // Fills the answer's fields from its JSON text ("data" members, then the
    // top-level ones) and returns a copy of the record. A text that does not
    // parse, or members of another type, read as empty, 0 or false.
    HttpResponseData parseUploadResult(const QString &answer);

    // Roles as the transfer worker (CHttpFunNew) fills them.
    QString strHttpStatus;     // HTTP status, server code or "404", as text
    QString strErrorText;      // failure text; empty when the transfer succeeded
    QString strNeedUpload;
    QString strUploadUrl;
    QString strUserId;
    QString strFileId;
    QString strFolderId;
    QString strResultText8;    // storage request id of an upload
    int nTransferValue = 0;    // business type of the transfer record
    QString strFileUrl;
    QString strDataUrl;
    QString strResultText12;   // the local file of the result
    QString strResultText13;
    int nResultValue14 = 0;
    QString strTransferId;
    QString strResultText16;   // file size in bytes, decimal
    int nCode = 0;
    bool bXoss = false;
    QString strUrl;
    QString strRequestId;
    QString strQelAccessKeyId;
    QString strCallbackUri;
    QString strAuthorization;
    QString strDate;
    QString strRange;
    QString strNeedUpload2;
    QString strUploadIp;
    QString strDataRequestId;
    QString strDataQelAccessKeyId;
    QString strDataCallbackUri;
    QString strBucketName;
    QString strResultText32;   // file id of a group share
    QString strResultText33;   // the record's strParam29
    QString strResultText34;   // the record's strParam31
};

Q_DECLARE_METATYPE(HttpResponseData)
