#pragma once
// Carries out one file transfer described by a FileTransferData: asks the IM
// server about it (the first request), then uploads the local file to object
// storage and runs the step the transfer type asks for after it (storage
// callback, object-id query, group share, save to cloud), or downloads a stored
// object into a temporary file that is renamed into place once complete.
// Callers create it with new, connect its two signals and call
// sendFileDownloadFirstRequest once; every transfer ends in exactly one
// signal_httpRequestFinished unless it is cancelled, and the worker then
// releases itself. GUI thread only.

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

#include "http/core/HttpRequestFrame.h"
#include "http/core/MonitorCustomData.h"
#include "records/FileTransferData.h"
#include "records/HttpResponseData.h"

class QFile;
class QNetworkAccessManager;
class ReplyBodyDecoder;
class QNetworkReply;
class QTimer;
class QUrl;

class CHttpFunNew : public QObject
{
    Q_OBJECT

public:
    // Milliseconds without progress after which a storage transfer is aborted.
    static constexpr int kStallTimeoutMs = 20000;
    // The object-id query's and the group share's own time-out.
    static constexpr int kFollowUpTimeoutMs = 20000;
    // At most one resume-file write per this many milliseconds while data arrives.
    static constexpr int kResumeWriteIntervalMs = 1000;
    // Bytes Qt may hold unread for a download reply before it stops reading the socket.
    static constexpr qint64 kDownloadReadBufferBytes = 4 * 1024 * 1024;
    // Decoded bytes of the storage's answer to an upload that are read; a longer answer fails.
    static constexpr qint64 kStorageAnswerLimit = HttpRequestRow::kDefaultReplyLimit;
    // Compressed bytes of a download decoded at a time (at most about a thousand times that comes out).
    static constexpr int kDecodePieceBytes = 16 * 1024;

    explicit CHttpFunNew(QObject *parent = nullptr);
    ~CHttpFunNew() override;

    // Keeps a copy of the record and sends the transfer's first request.
    void sendFileDownloadFirstRequest(const FileTransferData &data);
    // The first request's form for the record's type, keys in ascending order;
    // empty when a value the type needs is blank.
    static QString buildFirstRequestForm(const FileTransferData &data);
    // Upper-case SHA-1 hex of the name plus "." and the local file's suffix
    // (the "." only with a suffix unless always is set).
    static QString hashedFileName(const FileTransferData &data, bool alwaysDot);
    // "temporary" for types 3, 9, 13 and 16, else "permanent".
    static QString storageFileType(int type);
    // Whether a download may be fetched from the URL: https, or plain http to a
    // host of the client's own services; never file:, data:, ftp: or others.
    static bool isAcceptedDownloadUrl(const QString &url);

    // Resource type of the first request's session (15: video message); takes
    // effect when called before sendFileDownloadFirstRequest.
    void setResourceType(short resourceType);
    // As slot_CancelFileTransfer for this transfer's own id.
    void cancelTransfer();

    // The stall time-out every new worker starts with; tests shorten it.
    static void setStallTimeout(int nTimeoutMs);
    static int stallTimeout();
    // The own time-out of the object-id query and the group share; tests shorten it.
    static void setFollowUpTimeout(int nTimeoutMs);
    static int followUpTimeout();

signals:
    // The transfer's one result.
    void signal_httpRequestFinished(const HttpResponseData &data);
    // Bytes done and total of the storage transfer (a resumed download counts
    // its offset in both), with the record's transfer id.
    void signal_httpProgress(QString id, qlonglong done, qlonglong total);

public slots:
    // Cancels when strID is this transfer's id: a pending first reply is dropped,
    // a storage transfer aborted; a cancelled download ends without a result.
    void slot_CancelFileTransfer(QString strID);

private slots:
    void slot_httpProgress(qlonglong done, qlonglong total);
    void slot_uploadFinished();
    void slot_uploadReadyRead();
    void slot_downloadFinished();
    void slot_readyRead();
    void slot_SecondReplyDisconnect();

private:
    // What every server request of a transfer shares: each answer files an HTTP
    // record; the frame writes no line (the worker writes its own), calls no
    // sign-on hook and sends nothing again unless the row says so.
    static HttpRequestRow serverRow(const char *name, QString (*url)());
    // Server requests go through the request frame, one object each.
    void sendForm(const HttpRequestRow &row, const HttpForm &form, void (CHttpFunNew::*reader)(const HttpResult &),
                  const QString &url = QString(), QPointer<HttpRequestFrame> *keep = nullptr);
    static HttpForm firstRequestForm(const FileTransferData &data);
    HttpResponseData startResult(bool withContext2) const;
    // Emits the one result and releases the worker; later calls do nothing.
    void finish(const HttpResponseData &result);
    void release();
    static QString returnCodeSuffix(const HttpResult &reply);
    static QString headerText(const HttpResult &reply, const char *name);
    qint64 recordFileSize() const;

    // First request.
    void slot_sendSecondRequest(const HttpResult &reply);
    void failFirstReply(HttpResponseData result, const HttpResult &reply, bool onStatus490);

    // Upload (CHttpFunNewUpload.cpp).
    void httpUpload(const HttpResponseData &first);
    void slot_xossCallbackFinished(const HttpResult &reply);
    void xossCallback(const QString &requestId, const QString &fileType, const QString &objectId, qint64 fileSize,
                      const QString &fileName);
    void afterUpload(const QString &transferId, const QString &requestId, const QString &objectId, int type,
                     qint64 fileSize);
    void failUpload(QNetworkReply *reply, const QString &why = QString());
    // Reads what the storage answered so far: decoded under kStorageAnswerLimit
    // in the header form, dropped unread in the query form (its status decides).
    void readUploadAnswer();

    // Download (CHttpFunNewDownload.cpp).
    void httpDownload(const QString &url);
    bool prepareDownloadFile();
    void sendDownloadRequest(bool withRange);
    void checkDownloadAnswer();
    // False, with the reply aborted, when the storage announces another size than the record.
    bool announcedSizeAgrees();
    // The object's size as the record gives it; -1 when it gives none.
    qint64 recordObjectSize() const;
    // Reads what the reply holds; a compressed body is decoded piece by piece.
    void readDownloadBytes();
    void writeDownloadChunk(const QByteArray &bytes);
    void writeResumeFile(bool withTransferred);
    bool isResumableType() const;

    // After the upload (CHttpFunNewFollowUps.cpp).
    void queryObjectID(const QString &requestId);
    void slot_QueryObjectID(const HttpResult &reply);
    void ShareMucFile(const QString &requestId);
    void slot_ShareMucFileFinish(const HttpResult &reply);
    void SaveToCloud(const QString &requestId);
    void slot_SaveToCloudFinish(const HttpResult &reply);

    // Starts the custom monitoring record of a storage transfer: time, names, "ZM" and "Url".
    void beginCustomRecord(const QString &name, const QUrl &url);
    QNetworkAccessManager *storageManager();
    void startTransferTimer();

    FileTransferData m_data;
    QNetworkAccessManager *m_manager = nullptr;
    QNetworkReply *m_transferReply = nullptr;
    QPointer<HttpRequestFrame> m_objectIdQuery;
    bool m_cancelled = false;
    bool m_finished = false;
    QFile *m_file = nullptr;
    qint64 m_transferredBytes = 0;
    QString m_targetFilePath;
    QString m_redirectLocation;
    QTimer *m_transferTimer = nullptr;
    MonitorCustomData m_custom;
    qint64 m_startMs = 0;
    bool m_isXoss = false;
    QString m_keptRequestId;
    QString m_keptObjectId;
    short m_resourceType = 0;
    std::unique_ptr<ReplyBodyDecoder> m_uploadAnswer;
    bool m_uploadAnswerStarted = false;

    // Download state: the offset the written file continues from (0 once a
    // resume was refused), whether the answer's status and range were judged,
    // whether the range was refused and the GET is re-sent whole, and the last
    // resume-file write; the size the file must reach as the answer announces it
    // (-1: none), and whether that differs from the record's.
    qint64 m_resumeOffset = 0;
    bool m_rangeRequested = false;
    bool m_answerChecked = false;
    bool m_answerUsable = false;
    bool m_restartWhole = false;
    bool m_writeFailed = false;
    qint64 m_lastResumeWriteMs = 0;
    qint64 m_announcedSize = -1;
    bool m_sizeMismatch = false;
    // A compressed answer is decoded here, not by Qt, so that Qt holds the
    // compressed bytes against their announced length and reports a cut.
    std::unique_ptr<ReplyBodyDecoder> m_downloadDecoder;
    bool m_undecodable = false;
};
