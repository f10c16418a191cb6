#include "http/core/CHttpFunNew.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

#include "common/CommonFun.h"
#include "common/LogRedaction.h"
#include "env/LogLine.h"
#include "env/ServerUrls.h"
#include "http/core/CHttpSession.h"
#include "http/core/CMonitorLogger.h"
#include "http/core/HttpForm.h"
#include "http/core/MonitorLogClient.h"
#include "http/core/MonitorText.h"
#include "http/core/ReplyBodyDecoder.h"

namespace {

int g_stallTimeoutMs = CHttpFunNew::kStallTimeoutMs;
int g_followUpTimeoutMs = CHttpFunNew::kFollowUpTimeoutMs;

// Upload types: the file goes to object storage after the first reply.
bool isUploadType(int type)
{
    return type == 1 || type == 3 || type == 9 || type == 13 || type == 16;
}

// Download types whose stored object is named by the first reply's Location header.
bool isLocationDownloadType(int type)
{
    return type == 4 || type == 5 || type == 6 || type == 14;
}

QString withoutSpaces(QString text)
{
    return text.remove(QLatin1Char(' '));
}

// The first reply's "code" as parseUploadResult reads it: a number, else 0.
bool uploadResultCode(const Json::Value &root, int *code)
{
    *code = SafeJson::getInt(root, "code");
    return true;
}

// The first reply's refusal in its HTTP record: the result's message, which is
// the code appended to the message the reply leaves empty.
QString firstReplyRefusalText(const HttpResult &result)
{
    return QString::number(result.code);
}

// A request class of the frame whose requests the worker sends one object each.
class TransferRequest : public HttpRequestFrame
{
public:
    explicit TransferRequest(QObject *parent)
        : HttpRequestFrame(parent)
    {
    }
    using HttpRequestFrame::send;
};

} // namespace

CHttpFunNew::CHttpFunNew(QObject *parent)
    : QObject(parent)
{
}

CHttpFunNew::~CHttpFunNew()
{
    if (m_transferTimer) {
        m_transferTimer->stop();
        delete m_transferTimer;
    }
    if (m_file) {
        m_file->close();
        delete m_file;
    }
    // The manager is a child: it takes a pending storage reply with it.
}

void CHttpFunNew::setStallTimeout(int nTimeoutMs)
{
    g_stallTimeoutMs = nTimeoutMs > 0 ? nTimeoutMs : kStallTimeoutMs;
}

int CHttpFunNew::stallTimeout()
{
    return g_stallTimeoutMs;
}

void CHttpFunNew::setFollowUpTimeout(int nTimeoutMs)
{
    g_followUpTimeoutMs = nTimeoutMs > 0 ? nTimeoutMs : kFollowUpTimeoutMs;
}

int CHttpFunNew::followUpTimeout()
{
    return g_followUpTimeoutMs;
}

void CHttpFunNew::setResourceType(short resourceType)
{
    m_resourceType = resourceType;
}

QString CHttpFunNew::storageFileType(int type)
{
    return (type == 3 || type == 9 || type == 13 || type == 16) ? QStringLiteral("temporary")
                                                                : QStringLiteral("permanent");
}

QString CHttpFunNew::hashedFileName(const FileTransferData &data, bool alwaysDot)
{
    const QString suffix = QFileInfo(data.strFilePath).suffix();
    QString name = CommonFun::sha1String(data.strLocalPath);
    if (alwaysDot || !suffix.isEmpty())
        name += QLatin1Char('.') + suffix;
    return name;
}

HttpForm CHttpFunNew::firstRequestForm(const FileTransferData &data)
{
    QMap<QString, QString> fields;
    const int type = data.nKind;
    switch (type) {
    case 1: case 3: case 9: case 13: case 16:
        fields.insert(QStringLiteral("fileSize"), data.strParam6);
        fields.insert(QStringLiteral("fileName"), hashedFileName(data, false));
        break;
    case 4: case 14:
        fields.insert(QStringLiteral("requestId"), withoutSpaces(data.strFolder));
        fields.insert(QStringLiteral("fileName"), hashedFileName(data, false));
        break;
    case 5:
        fields.insert(QStringLiteral("objectId"), withoutSpaces(data.strFolder));
        fields.insert(QStringLiteral("fileName"), data.strLocalPath);
        fields.insert(QStringLiteral("isThumbnail"), data.nParam14 ? QStringLiteral("true") : QStringLiteral("false"));
        break;
    case 6:
        fields.insert(QStringLiteral("requestId"), withoutSpaces(data.strFolder));
        fields.insert(QStringLiteral("fileName"), hashedFileName(data, true));
        fields.insert(QStringLiteral("isThumbnail"), data.nParam14 ? QStringLiteral("true") : QStringLiteral("false"));
        break;
    case 10:
        fields.insert(QStringLiteral("userId"), data.strParam23);
        fields.insert(QStringLiteral("objectId"), data.strFolder);
        break;
    default:
        break;
    }

    if (isLocationDownloadType(type) && withoutSpaces(data.strFolder).isEmpty())
        return HttpForm();
    if (type == 10 && (withoutSpaces(data.strFolder).isEmpty() || withoutSpaces(data.strParam23).isEmpty()))
        return HttpForm();

    switch (type) {
    case 3: case 9: case 13:
        fields.insert(QStringLiteral("fileType"), QStringLiteral("temporary"));
        fields.insert(QStringLiteral("sender"), data.strParam11);
        fields.insert(QStringLiteral("receiver"), data.strParam12);
        break;
    case 4: case 6: case 14:
        fields.insert(QStringLiteral("fileType"), QStringLiteral("temporary"));
        fields.insert(QStringLiteral("sessionId"), data.strParam27);
        fields.insert(QStringLiteral("sequence"), data.strParam28);
        break;
    case 16:
        fields.insert(QStringLiteral("fileType"), QStringLiteral("temporary"));
        break;
    case 10:
        break;
    default:
        fields.insert(QStringLiteral("fileType"), QStringLiteral("permanent"));
        break;
    }

    // Every value is encoded, so that no value can add a field of its own.
    HttpForm form;
    for (auto it = fields.constBegin(); it != fields.constEnd(); ++it)
        form.add(it.key(), it.value());
    return form;
}

QString CHttpFunNew::buildFirstRequestForm(const FileTransferData &data)
{
    return firstRequestForm(data).body();
}

HttpRequestRow CHttpFunNew::serverRow(const char *name, QString (*url)())
{
    return HttpRequestRow(name, url).filingRecords();
}

void CHttpFunNew::sendForm(const HttpRequestRow &row, const HttpForm &form,
                           void (CHttpFunNew::*reader)(const HttpResult &), const QString &url,
                           QPointer<HttpRequestFrame> *keep)
{
    auto *request = new TransferRequest(this);
    if (keep)
        *keep = request;
    request->send(row, form, [this, reader](const HttpResult &result) { (this->*reader)(result); }, url);
}

HttpResponseData CHttpFunNew::startResult(bool withContext2) const
{
    HttpResponseData result;
    result.strTransferId = m_data.strTransferId;
    result.nTransferValue = m_data.nParam10;
    result.strResultText33 = m_data.strParam29;
    if (withContext2)
        result.strResultText34 = m_data.strParam31;
    return result;
}

void CHttpFunNew::finish(const HttpResponseData &result)
{
    if (m_finished)
        return;
    m_finished = true;
    emit signal_httpRequestFinished(result);
    deleteLater();
}

void CHttpFunNew::release()
{
    m_finished = true;
    deleteLater();
}

QString CHttpFunNew::headerText(const HttpResult &reply, const char *name)
{
    return QString::fromUtf8(reply.header(QByteArray(name)));
}

QString CHttpFunNew::returnCodeSuffix(const HttpResult &reply)
{
    const QString code = headerText(reply, "ZMRetCode");
    const int underscore = code.lastIndexOf(QLatin1Char('_'));
    return underscore < 0 ? code : code.mid(underscore + 1);
}

qint64 CHttpFunNew::recordFileSize() const
{
    bool ok = false;
    const qint64 size = m_data.strParam6.trimmed().toLongLong(&ok);
    return ok && size >= 0 ? size : 0;
}

void CHttpFunNew::sendFileDownloadFirstRequest(const FileTransferData &data)
{
    m_data = data;
    const HttpForm form = firstRequestForm(m_data);
    if (form.isEmpty() || m_data.strServiceUrl.isEmpty()) {
        LOG_ERROR << "HttpFunNew::sendFileDownloadFirstRequest() error Parameter! type=" << m_data.nKind
                  << (form.isEmpty() ? " (a required value is blank)" : " (no service URL)");
        HttpResponseData result = startResult(true);
        result.strErrorText = QStringLiteral("error Parameter!");
        result.strResultText12 = m_targetFilePath;
        finish(result);
        return;
    }
    if (isUploadType(m_data.nKind))
        m_data.strLocalPath = hashedFileName(m_data, false);

    // Every answer without a network error (a status below 400) is read as the
    // answer, the storage redirect of a download (a 301 or 302 the session hands
    // back instead of following) included; a refusal is recorded with its code;
    // 480 tells the sign-on holder. No timer of its own: the session's applies.
    HttpRequestRow row = serverRow("CHttpFunNew::sendFileDownloadFirstRequest", nullptr)
                             .route(200, 399, HttpPath::ReadEnvelope)
                             .withCodeReader(&uploadResultCode)
                             .recordingRefusals()
                             .withRefusalText(&firstReplyRefusalText)
                             .callingSignOn(480, HttpSignOnCall::UserOverdue);
    row.withoutOwnTimer().queued().keepingStorageRedirects().withResourceType(m_resourceType);
    if (isLocationDownloadType(m_data.nKind)) {
        row.asGet();
        sendForm(row, HttpForm(), &CHttpFunNew::slot_sendSecondRequest,
                 m_data.strServiceUrl + QLatin1Char('?') + form.body());
    } else {
        row.changesState();
        sendForm(row, form, &CHttpFunNew::slot_sendSecondRequest, m_data.strServiceUrl);
    }
}

void CHttpFunNew::failFirstReply(HttpResponseData result, const HttpResult &reply, bool onStatus490)
{
    const QString retMsg = headerText(reply, "ZMRetMsg");
    result.strErrorText = reply.errorText + QLatin1Char(';') + retMsg;
    result.strResultText12 = m_targetFilePath;
    result.strHttpStatus = QString::number(reply.status);
    if (m_data.nKind == 6 && !onStatus490)
        result.strFileUrl = m_data.strFolder;
    LOG_ERROR << "HttpFunNew::slot_sendSecondRequest() error:" << retMsg << " HttpCode=" << reply.status;
    finish(result);
}

void CHttpFunNew::slot_sendSecondRequest(const HttpResult &reply)
{
    if (m_cancelled) {
        release();
        return;
    }
    HttpResponseData result = startResult(true);

    const QString suffix = returnCodeSuffix(reply);
    const bool goodSuffix = suffix.isEmpty() || suffix == QLatin1String("s");
    const bool answered = reply.outcome == HttpResult::Success || reply.outcome == HttpResult::ServerError ||
                          reply.outcome == HttpResult::BadReply;
    // No answer, 490, another status of 400 or more, or 480 (the sign-on holder
    // has heard of it; the caller hears a failure).
    if (!answered || !goodSuffix) {
        failFirstReply(result, reply, reply.status == 490);
        return;
    }

    const int type = m_data.nKind;
    QString location;
    for (const auto &header : reply.headers) {
        if (header.first.toLower() == "location")
            location = QString::fromUtf8(header.second);
    }
    // A redirect to storage needs no JSON body; every other answer does.
    const bool answeredByLocation = isLocationDownloadType(type) && !location.isEmpty();
    if (reply.outcome == HttpResult::BadReply && !answeredByLocation) {
        result.strHttpStatus = QString::number(reply.status);
        result.strErrorText = QStringLiteral("JsonString prase error!");
        result.strResultText12 = m_targetFilePath;
        LOG_ERROR << "HttpFunNew::slot_sendSecondRequest() JsonString prase error! HttpCode=" << reply.status
                  << " result=" << LogRedaction::replyExcerpt(reply.body);
        finish(result);
        return;
    }

    result.parseUploadResult(QString::fromUtf8(reply.body));
    if (result.nCode != 0) {
        result.strHttpStatus = QString::number(result.nCode);
        result.strErrorText += result.strHttpStatus;
        result.strResultText12 = m_targetFilePath;
        LOG_ERROR << "QEL response code is " << result.strErrorText << " code=" << result.nCode;
        finish(result);
        return;
    }
    m_keptRequestId = result.strRequestId;

    if (isUploadType(type)) {
        httpUpload(result);
        return;
    }
    if (isLocationDownloadType(type) || type == 10) {
        m_redirectLocation = type == 10 ? result.strDataUrl : location;
        if (m_redirectLocation.isEmpty()) {
            result.strErrorText = QStringLiteral("Null Url");
            result.strHttpStatus = QStringLiteral("404");
            result.strResultText12 = m_targetFilePath;
            if (type != 10)
                LOG_ERROR << "Null RedirectUrl " << "type=" << type;
            finish(result);
            return;
        }
        httpDownload(m_redirectLocation);
        return;
    }
    // Types that only ask the server have nothing to transfer: the caller still hears the end.
    result.strErrorText = QStringLiteral("no road for type %1").arg(type);
    result.strResultText12 = m_targetFilePath;
    LOG_ERROR << "HttpFunNew::slot_sendSecondRequest() no road for type " << type;
    finish(result);
}

void CHttpFunNew::cancelTransfer()
{
    slot_CancelFileTransfer(m_data.strTransferId);
}

void CHttpFunNew::slot_CancelFileTransfer(QString strID)
{
    if (strID != m_data.strTransferId || m_finished)
        return;
    LOG_INFO << "HttpFunNew::slot_CancelFileTransfer() transferId=" << strID;
    m_cancelled = true;
    if (m_transferReply)
        m_transferReply->abort();
    if (m_objectIdQuery) {
        // Taking the query away aborts its reply; the transfer ends with the failure.
        delete m_objectIdQuery.data();
        HttpResponseData result = startResult(true);
        result.strErrorText = QStringLiteral("Operation canceled,code:0");
        result.strResultText12 = m_targetFilePath;
        LOG_ERROR << "HttpFunNew::slot_QueryObjectID(), failed. errorCode=0 (cancelled)";
        finish(result);
    }
}

void CHttpFunNew::slot_httpProgress(qlonglong done, qlonglong total)
{
    if (m_transferTimer)
        m_transferTimer->stop();
    checkDownloadAnswer();
    m_transferredBytes = m_resumeOffset + done;
    emit signal_httpProgress(m_data.strTransferId, m_resumeOffset + done, total < 0 ? total : m_resumeOffset + total);
    if (m_transferTimer && m_transferReply)
        m_transferTimer->start(g_stallTimeoutMs);
}

void CHttpFunNew::slot_SecondReplyDisconnect()
{
    if (m_transferTimer)
        m_transferTimer->stop();
    if (m_transferReply) {
        LOG_ERROR << "HttpFunNew::slot_SecondReplyDisconnect() no progress for " << g_stallTimeoutMs
                  << " ms, url=" << LogRedaction::shortUrl(m_transferReply->url());
        m_transferReply->abort();
    }
}

QNetworkAccessManager *CHttpFunNew::storageManager()
{
    if (!m_manager)
        m_manager = new QNetworkAccessManager(this);
    CHttpSession::keepNetworkAccessible(m_manager);
    return m_manager;
}

void CHttpFunNew::beginCustomRecord(const QString &name, const QUrl &url)
{
    m_startMs = MonitorText::nowMs();
    m_custom = MonitorCustomData();
    m_custom.restart();
    m_custom.time = MonitorText::nowText();
    m_custom.category = QStringLiteral("biz");
    m_custom.name = name;
    CMonitorLogger *logger = MonitorLogClient::instance()->logger();
    m_custom.addItem(QStringLiteral("ZM"), logger ? logger->userId() : QString(), QStringLiteral("S"));
    // Scheme, host and last path segment only: a signed query never reaches monitoring.
    m_custom.addItem(QStringLiteral("Url"), LogRedaction::shortUrl(url), QStringLiteral("S"));
}

void CHttpFunNew::startTransferTimer()
{
    if (!m_transferTimer) {
        m_transferTimer = new QTimer;
        m_transferTimer->setSingleShot(true);
        connect(m_transferTimer, SIGNAL(timeout()), this, SLOT(slot_SecondReplyDisconnect()));
    }
    m_transferTimer->start(g_stallTimeoutMs);
}

bool CHttpFunNew::isAcceptedDownloadUrl(const QString &url)
{
    const QUrl parsed(url, QUrl::TolerantMode);
    if (!parsed.isValid() || parsed.host().isEmpty())
        return false;
    const QString scheme = parsed.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    return scheme == QLatin1String("http") && ServerUrls::isServiceHost(parsed);
}
