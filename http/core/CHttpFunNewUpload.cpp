// The upload road of CHttpFunNew: the multipart upload to object storage in its
// query or header form, the storage callback and the step after the upload.

#include "http/core/CHttpFunNew.h"

#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include "common/LogRedaction.h"
#include "common/SafeJson.h"
#include "env/LogLine.h"
#include "env/ServerUrls.h"
#include "http/core/HttpForm.h"
#include "http/core/MonitorLogClient.h"
#include "http/core/MonitorText.h"
#include "http/core/ReplyBodyDecoder.h"

namespace {

// A value of the "req_params" list: encoded, so that "," "*" "&" "?" "#" "+"
// inside it cannot split the list or the query.
QString queryValue(const QString &value)
{
    // Everything but letters, digits and "-._~" becomes a percent escape, so "a,b*c" goes out as
    // "a%2Cb%2Ac" and the list keeps its own "," and "*" as separators.
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

// Takes the server's answer to the first request and sends the file to the address named there. It
// ends at once when nothing needs sending, the file cannot be opened or the transfer was
// cancelled; otherwise slot_uploadFinished() carries on once the reply ends.
void CHttpFunNew::httpUpload(const HttpResponseData &first)
{
    // Stored before anything else because the later steps choose by it: the verb, the accepted
    // status codes, whether the answer's body is read and what follows the upload.
    m_isXoss = first.bXoss;
    if (first.strNeedUpload == QLatin1String("false")) {
        // The storage already holds the file.
        emit signal_httpProgress(m_data.strTransferId, 100, 100);
        // The server's answer goes on unchanged as the result; neither the storage callback nor
        // afterUpload() runs on this road.
        finish(first);
        return;
    }
    LOG_INFO << "HttpFunNew::httpUpload uploadUrl:" << LogRedaction::shortUrl(QUrl(first.strUrl, QUrl::TolerantMode));

    QNetworkRequest request;
    if (m_isXoss) {
        request.setUrl(QUrl(first.strUrl, QUrl::TolerantMode));
        request.setRawHeader(QByteArrayLiteral("authorization"), first.strAuthorization.toUtf8());
        request.setRawHeader(QByteArrayLiteral("date"), first.strDate.toUtf8());
    } else {
        // The query form puts its credentials into one "req_params" value, a list of name*value
        // pairs joined by commas. For request id r1 it starts
        // "req_params=requestId*r1,qelAccessKeyId*". Each variable value passes through
        // queryValue(); the fixed separators must stay unencoded.
        const QString query = QStringLiteral("req_params=requestId*") + queryValue(first.strRequestId) +
                              QStringLiteral(",qelAccessKeyId*") + queryValue(first.strQelAccessKeyId) +
                              QStringLiteral(",userId*") + queryValue(m_data.strParam26) +
                              QStringLiteral(",policy*public-read,callbackUri*") + queryValue(first.strCallbackUri);
        request.setUrl(QUrl(first.strUrl + QLatin1Char('?') + query, QUrl::TolerantMode));
    }
    // The value Qt would send itself; asked for here, the answer comes undecoded
    // and is decoded under its cap instead of whole by Qt.
    request.setRawHeader(QByteArrayLiteral("Accept-Encoding"), QByteArrayLiteral("gzip, deflate"));

    auto *multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("file"));
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QStringLiteral("form-data; name=\"file\";filename=\"%1\"").arg(m_data.strLocalPath));

    auto *file = new QFile(m_data.strFilePath);
    // No reply exists yet that could own the two objects, so both are deleted by hand here. The
    // result is a copy of the server's answer, so its other fields reach the receiver together
    // with the error.
    if (!file->open(QIODevice::ReadOnly)) {
        LOG_ERROR << "HttpFunNew::httpUpload() File can not open! " << file->errorString();
        delete file;
        delete multiPart;
        HttpResponseData result = first;
        result.strHttpStatus = QStringLiteral("File can not open!");
        result.strErrorText = QStringLiteral("File can not open!");
        result.strResultText12 = m_targetFilePath;
        finish(result);
        return;
    }
    // The part streams the file as the request goes out; the body owns it.
    part.setBodyDevice(file);
    // setBodyDevice() does not take ownership. As a child of the multipart body the file stays
    // open for as long as the body is being sent, and is closed and deleted with it.
    file->setParent(multiPart);
    multiPart->append(part);

    // The last check before the network is used. Deleting the body also deletes its child, the
    // open file, and the transfer ends through release() without a result.
    if (m_cancelled) {
        delete multiPart;
        release();
        return;
    }

    // The monitoring record is opened here and completed in slot_uploadFinished() or failUpload(),
    // so its items have to stay in m_custom while the transfer runs.
    beginCustomRecord(QStringLiteral("QelFileUpload"), request.url());
    m_custom.addItem(QStringLiteral("FileSize"), QString::number(QFileInfo(m_data.strFilePath).size()),
                     QStringLiteral("D"));
    m_custom.addItem(QStringLiteral("BeginTime"), MonitorText::nowText(), QStringLiteral("T"));

    QNetworkAccessManager *manager = storageManager();
    // Each upload gets a fresh decoder, and the started flag is reset with it; otherwise
    // readUploadAnswer() would not pass on the new reply's content encoding.
    m_uploadAnswer = std::make_unique<ReplyBodyDecoder>(kStorageAnswerLimit);
    m_uploadAnswerStarted = false;
    m_transferReply = m_isXoss ? manager->put(request, multiPart) : manager->post(request, multiPart);
    // The body must outlive this method because Qt reads it while sending. As a child of the reply
    // it goes, with the file, when slot_uploadFinished() has the reply deleted.
    multiPart->setParent(m_transferReply);
    startTransferTimer();
    const bool connected =
        connect(m_transferReply, SIGNAL(uploadProgress(qint64, qint64)), this,
                SLOT(slot_httpProgress(qlonglong, qlonglong))) &&
        connect(m_transferReply, SIGNAL(readyRead()), this, SLOT(slot_uploadReadyRead())) &&
        connect(m_transferReply, SIGNAL(finished()), this, SLOT(slot_uploadFinished()));
    if (!connected)
        LOG_ERROR << "HttpFunNew::httpUpload() ERROR: the reply's signals are not connected";
}

// Drains the answer as it arrives and stops the transfer once the answer exceeds its limit.
void CHttpFunNew::slot_uploadReadyRead()
{
    if (!m_transferReply || !m_uploadAnswer)
        return;
    // Comparing the state before and after the read posts the abort just once, at the crossing.
    // The call is queued because abort() emits finished() synchronously, which would run
    // slot_uploadFinished() in the middle of this slot.
    const bool wasWithin = !m_uploadAnswer->overLimit();
    readUploadAnswer();
    // The failure is told once the reply has ended.
    if (wasWithin && m_uploadAnswer->overLimit())
        QMetaObject::invokeMethod(m_transferReply, "abort", Qt::QueuedConnection);
}

// Moves the bytes at hand from the reply into the decoder. Both m_transferReply and m_uploadAnswer
// must be set, which the two callers check. It runs for each batch and once more at the end.
void CHttpFunNew::readUploadAnswer()
{
    QNetworkReply *reply = m_transferReply;
    // The query form is judged by its status alone, so its body is dropped. After an overrun or a
    // decoding error further bytes are dropped too, which keeps them from piling up in the reply's
    // buffer.
    if (!m_isXoss || m_uploadAnswer->overLimit() || m_uploadAnswer->broken()) {
        reply->skip(reply->bytesAvailable());
        return;
    }
    // The encoding is known once the headers are in, that is at the first batch, and the decoder
    // may be told of it only once per answer.
    if (!m_uploadAnswerStarted) {
        m_uploadAnswerStarted = true;
        m_uploadAnswer->start(reply->rawHeader(QByteArrayLiteral("Content-Encoding")));
    }
    while (reply->bytesAvailable() > 0) {
        const QByteArray bytes = reply->read(ReplyBodyDecoder::kChunkBytes);
        if (bytes.isEmpty() || !m_uploadAnswer->append(bytes))
            break;
    }
    if (m_uploadAnswer->overLimit() || m_uploadAnswer->broken())
        reply->skip(reply->bytesAvailable());
}

// The common end of an upload the storage did not accept. A given reason replaces Qt's error text,
// which for an oversized answer would merely speak of a cancelled operation.
void CHttpFunNew::failUpload(QNetworkReply *reply, const QString &why)
{
    HttpResponseData result = startResult(false);
    result.strErrorText = (why.isEmpty() ? LogRedaction::withShortUrls(reply->errorString()) : why) +
                          QStringLiteral(",url=") + LogRedaction::shortUrl(reply->url());
    result.strResultText12 = m_targetFilePath;
    // The record is sent and emptied before finish(), so that its items are not carried into a
    // later record.
    m_custom.addItem(QStringLiteral("ErrorInfo"), result.strErrorText, QStringLiteral("S"));
    MonitorLogClient::instance()->addCustom(m_custom);
    m_custom.clearItems();
    LOG_ERROR << "HttpFunNew::slot_uploadFinished error:" << result.strErrorText;
    finish(result);
}

void CHttpFunNew::slot_uploadFinished()
{
    QNetworkReply *reply = m_transferReply;
    // Without a reply there is nothing to judge, so the transfer is released without a result.
    if (!reply) {
        release();
        return;
    }
    // Bytes may still be buffered when the reply ends. They have to be read before m_transferReply
    // is cleared, since readUploadAnswer() works on that member.
    if (m_uploadAnswer)
        readUploadAnswer();
    // From here on a late readyRead() finds no reply and returns. The deletion is deferred because
    // this slot is running inside the reply's own signal, and the reply is still read below.
    m_transferReply = nullptr;
    reply->deleteLater();
    if (m_transferTimer)
        m_transferTimer->stop();
    // Without an HTTP answer the attribute is empty and the status becomes 0, which neither form
    // accepts. A 201 counts as stored in the header form but as a failure in the query form.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    m_custom.addItem(QStringLiteral("EndTime"), MonitorText::nowText(), QStringLiteral("T"));
    m_custom.addItem(QStringLiteral("Length"), QString::number(MonitorText::nowMs() - m_startMs), QStringLiteral("D"));
    m_custom.addItem(QStringLiteral("StatusCode"), QString::number(status), QStringLiteral("D"));

    // Stored only when the storage said so, without a network error: any 2xx
    // status in the header form, only 200 in the query form.
    const bool stored = reply->error() == QNetworkReply::NoError
                        && (m_isXoss ? status >= 200 && status < 300 : status == 200);
    // Checked on its own because the last read above can cross the limit after the reply has
    // already ended without an error.
    const bool answerTooLong = m_uploadAnswer && m_uploadAnswer->overLimit();
    if (!stored || answerTooLong) {
        failUpload(reply, answerTooLong ? QStringLiteral("answer larger than %1 bytes, aborted").arg(kStorageAnswerLimit)
                                        : QString());
        return;
    }
    // The upload itself has succeeded, so its record goes out now, before the follow-up requests
    // that can still fail.
    MonitorLogClient::instance()->addCustom(m_custom);
    m_custom.clearItems();

    // The query form hands on an empty object id; for the kinds that need one, afterUpload() asks
    // the server.
    if (!m_isXoss) {
        LOG_INFO << "HttpFunNew::slot_uploadFinished() success,requestId=" << m_keptRequestId;
        afterUpload(m_data.strTransferId, m_keptRequestId, QString(), m_data.nKind, recordFileSize());
        return;
    }

    // A body that cannot be decoded is no answer either.
    const QByteArray body = m_uploadAnswer->broken() ? QByteArray() : m_uploadAnswer->takeBody();
    Json::Value root;
    SafeJson::parse(body, root);
    const QString objectId = SafeJson::getText(root, "Key");
    if (objectId.isEmpty()) {
        LOG_ERROR << "HttpFunNew::slot_uploadFinished() error,objectId is empty.result="
                  << LogRedaction::replyExcerpt(body);
        HttpResponseData result = startResult(false);
        result.strErrorText = QStringLiteral("objectId is empty,result=") + QString::fromUtf8(body);
        result.strResultText12 = m_targetFilePath;
        finish(result);
        return;
    }
    LOG_INFO << "HttpFunNew::slot_uploadFinished() success,objectId=" << objectId;
    // Kept in a member because slot_xossCallbackFinished() receives just the callback's reply and
    // still has to hand the id to afterUpload().
    m_keptObjectId = objectId;
    xossCallback(m_keptRequestId, storageFileType(m_data.nKind), objectId, recordFileSize(), m_data.strLocalPath);
}

// Tells the server that the storage holds the object. The file counts as delivered only after this
// call succeeds, so afterUpload() waits for its answer.
void CHttpFunNew::xossCallback(const QString &requestId, const QString &fileType, const QString &objectId,
                               qint64 fileSize, const QString &fileName)
{
    // Every other status fails, 480 after telling the sign-on holder; no timer
    // of its own: the session's applies.
    static const HttpRequestRow kCallback = serverRow("CHttpFunNew::xossCallback", &ServerUrls::getUrlImXossCallback)
                                                .callingSignOn(480, HttpSignOnCall::UserOverdue)
                                                .withoutOwnTimer()
                                                .changesState();
    HttpForm form;
    form.add(QStringLiteral("requestId"), requestId)
        .add(QStringLiteral("fileType"), fileType)
        .add(QStringLiteral("objectId"), objectId)
        .add(QStringLiteral("fileSize"), fileSize)
        .add(QStringLiteral("fileName"), fileName);
    sendForm(kCallback, form, &CHttpFunNew::slot_xossCallbackFinished);
}

void CHttpFunNew::slot_xossCallbackFinished(const HttpResult &reply)
{
    if (reply.succeeded()) {
        afterUpload(m_data.strTransferId, m_keptRequestId, m_keptObjectId, m_data.nKind, recordFileSize());
        return;
    }
    // Refused, unreadable, expired sign-on (the holder has heard of it) or no answer.
    HttpResponseData result = startResult(false);
    // The object is already stored at this point, yet the transfer is reported as failed. The text
    // names the callback's address, to tell it apart from a failed upload.
    result.strErrorText = QStringLiteral("xoss callback error,url=") +
                          LogRedaction::shortUrl(QUrl(ServerUrls::getUrlImXossCallback(), QUrl::TolerantMode));
    result.strResultText12 = m_targetFilePath;
    m_custom.addItem(QStringLiteral("ErrorInfo"), result.strErrorText, QStringLiteral("S"));
    MonitorLogClient::instance()->addCustom(m_custom);
    m_custom.clearItems();
    LOG_ERROR << "HttpFunNew::slot_uploadFinished error,code=" << reply.status << ",errorMsg=" << result.strErrorText;
    finish(result);
}

// Chooses the last step by the kind in m_data, not by the argument. Kinds 1, 16, 13 and 9 may
// start one more request, whose slot then ends the transfer; the others finish here.
void CHttpFunNew::afterUpload(const QString &transferId, const QString &requestId, const QString &objectId, int type,
                              qint64 fileSize)
{
    Q_UNUSED(transferId);
    Q_UNUSED(type);
    switch (m_data.nKind) {
    case 1:
    case 16:
        if (!m_isXoss) {
            queryObjectID(requestId);
            return;
        }
        {
            // In the header form the object id is already known from the storage's answer, so no
            // query is needed. It becomes the file id, and the request id travels beside it in
            // strResultText8.
            HttpResponseData result = startResult(false);
            result.strFileId = objectId;
            result.strResultText8 = requestId;
            result.strResultText16 = QString::number(fileSize);
            result.strResultText12 = m_data.strFilePath;
            finish(result);
        }
        return;
    case 13:
        ShareMucFile(requestId);
        return;
    case 9:
        SaveToCloud(requestId);
        return;
    default:
        break;
    }
    // Other kinds report the request id as file id, even when an object id is known. For kind 5
    // and 2048 bytes the result holds that id and "2048" in strResultText16.
    HttpResponseData result = startResult(false);
    result.strFileId = requestId;
    result.strResultText16 = QString::number(fileSize);
    finish(result);
}
