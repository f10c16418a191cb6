#include "http/HttpShareFile.h"

#include <QSettings>
#include <QUrl>

#include "common/CommonFun.h"
#include "common/LogRedaction.h"
#include "common/SafeJson.h"
#include "env/AllUrlSettings.h"
#include "env/LogLine.h"
#include "env/ServerUrls.h"
#include "http/core/BasicAuthorization.h"
#include "http/core/CPassportLoginServer.h"
#include "plugin/HostContext.h"

namespace {

// The frame judges "code" as the class reads it (missing is 0), so that a refusal
// reaches the HTTP record with the server's code.
bool readCodeOfRow(const Json::Value &root, int *code)
{
    return HttpShareFile::readCode(root, *code);
}

// The page request refreshes the sign-on on a 302 only when it points at the
// sign-on page (see refreshOnLoginRedirect); the others on every 302.
const HttpRequestRow kPageRow = HttpRequestRow::conventional("HttpShareFile::getMucPageFileInfos", nullptr).logging(kEnvelopeLines | kFailureLines | kTimeoutLine).recordingOwnTimeout(HttpRequestRow::kTimeoutCode)
                                    .route(302, HttpPath::ReadEnvelope)
                                    .withoutSignOnCall(302)
                                    .withCodeReader(&readCodeOfRow);
const HttpRequestRow kSearchRow = HttpRequestRow::conventional("HttpShareFile::searchFileInfos", nullptr).logging(kEnvelopeLines | kFailureLines | kTimeoutLine).recordingOwnTimeout(HttpRequestRow::kTimeoutCode).route(302, HttpPath::ReadEnvelope).withCodeReader(&readCodeOfRow);
const HttpRequestRow kUploadRow = HttpRequestRow::conventional("HttpShareFile::uploadShareFile", nullptr).logging(kEnvelopeLines | kFailureLines | kTimeoutLine).recordingOwnTimeout(HttpRequestRow::kTimeoutCode)
                                      .changesState()
                                      .route(302, HttpPath::ReadEnvelope)
                                      .withCodeReader(&readCodeOfRow);
const HttpRequestRow kDeleteRow = HttpRequestRow::conventional("HttpShareFile::deleteShareFile", nullptr).logging(kEnvelopeLines | kFailureLines | kTimeoutLine).recordingOwnTimeout(HttpRequestRow::kTimeoutCode)
                                      .changesState()
                                      .route(302, HttpPath::ReadEnvelope)
                                      .withCodeReader(&readCodeOfRow);

QString replyText(const HttpResult &result)
{
    return LogRedaction::replyExcerpt(SafeJson::writeCompactUtf8(result.root).c_str());
}

} // namespace

HttpShareFile::HttpShareFile(QObject *parent)
    : HttpRequestFrame(parent)
{
}

QString HttpShareFile::addressOf(const QString &key)
{
    const QString text = AllUrlSettings::instance()->settings()->value(key).toString().trimmed();
    const QUrl url(text, QUrl::TolerantMode);
    if (text.isEmpty() || !url.isValid() || url.host().isEmpty()
        || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))) {
        LOG_ERROR << "HttpShareFile::addressOf() ERROR: no usable address for " << key << " in allurl.ini";
        return QString();
    }
    return text;
}

void HttpShareFile::getMucPageFileInfos(const QString &, const QString &, const QString &strRoomJid,
                                        const QString &strIndex, const QString &strPage)
{
    m_type = List;
    m_strRoomJid = strRoomJid;
    HttpForm form{{"groupid", strRoomJid}, {"index", strIndex}, {"page", strPage}, {"value", QString()}};
    send(kPageRow, form,
         [this](const HttpResult &result) {
             refreshOnLoginRedirect(result);
             readList(result, false);
         },
         addressOf(QStringLiteral("sharefiledown/theurl")));
}

void HttpShareFile::searchFileInfos(const QString &, const QString &, const QString &strRoomJid,
                                    const QString &strIndex, const QString &strPage, const QString &strValue)
{
    m_type = List;
    m_strRoomJid = strRoomJid;
    HttpForm form{{"groupid", strRoomJid}, {"index", strIndex}, {"page", strPage}, {"value", strValue}};
    send(kSearchRow, form, [this](const HttpResult &result) { readList(result, true); },
         addressOf(QStringLiteral("sharefiledown/theurl")));
}

QString HttpShareFile::makeUploadFormBody(const QString &strFileDownId, const QString &strFileName,
                                          const QString &strRoomJid, const QString &strFileSize)
{
    return uploadForm(strFileDownId, strFileName, strRoomJid, strFileSize).body();
}

HttpForm HttpShareFile::uploadForm(const QString &strFileDownId, const QString &strFileName,
                                   const QString &strRoomJid, const QString &strFileSize)
{
    QMap<QString, QString> fields;
    fields.insert(QStringLiteral("filedownid"), strFileDownId);
    fields.insert(QStringLiteral("filename"), strFileName);
    fields.insert(QStringLiteral("groupid"), strRoomJid);
    fields.insert(QStringLiteral("filesize"), strFileSize);
    HttpForm form;
    for (auto it = fields.constBegin(); it != fields.constEnd(); ++it)
        form.add(it.key(), it.value());
    return form;
}

void HttpShareFile::uploadShareFile(const QString &, const QString &, const QString &strFileDownId,
                                    const QString &strFileName, const QString &strRoomJid, const QString &strFileSize)
{
    m_type = Upload;
    m_strRoomJid = strRoomJid;
    m_strFileDownId = strFileDownId;
    send(kUploadRow, uploadForm(strFileDownId, strFileName, strRoomJid, strFileSize),
         [this](const HttpResult &result) {
             if (!accepted(result, "resolveUploadShareFileJson")) {
                 emit signal_mucShareFileUploadFailed(m_strRoomJid, m_strFileDownId);
                 return;
             }
             emit signal_mucShareFileUploadSuccess(m_strRoomJid, SafeJson::getText(result.root, "fileid"),
                                                   m_strFileDownId);
         },
         addressOf(QStringLiteral("sharefileup/theurl")));
}

void HttpShareFile::deleteShareFile(const QString &, const QString &, QString strRoomJid, const QString &strFileId)
{
    m_type = Delete;
    m_strRoomJid = strRoomJid;
    m_strFileId = strFileId;
    send(kDeleteRow, HttpForm{{"fileid", strFileId}},
         [this](const HttpResult &result) {
             if (!accepted(result, "resolveDeleteShareFileJson")) {
                 emit signal_deleteFailed(m_strRoomJid, m_strFileId);
                 return;
             }
             emit signal_deleteSuccess(m_strRoomJid, m_strFileId);
         },
         addressOf(QStringLiteral("sharefiledele/theurl")));
}

void HttpShareFile::refreshOnLoginRedirect(const HttpResult &result)
{
    if (result.status != 302)
        return;
    const QString login = ServerUrls::getUrlSsoLogin();
    if (login.isEmpty() || !QString::fromUtf8(result.header("Location")).contains(login))
        return;
    HostContext *context = CommonFun::getHostContext();
    if (CPassportLoginServer *holder = context ? context->passportLoginServer() : nullptr)
        holder->ManualRefreshAuthID();
}

void HttpShareFile::attemptTimedOut(int)
{
    LOG_WARN << "time out. m_type=" << m_type;
}

bool HttpShareFile::readCode(const Json::Value &root, int &nCode)
{
    nCode = 0;
    if (!root.isObject())
        return false;
    if (!SafeJson::hasMember(root, "code"))
        return true;
    const Json::Value &code = SafeJson::member(root, "code");
    if (!code.isIntegral() || !code.isInt())
        return false;
    nCode = SafeJson::asInt(code);
    return true;
}

bool HttpShareFile::readFileList(const Json::Value &root, const QString &strRoomJid, ShareFileMap &mapFiles)
{
    mapFiles.clear();
    const Json::Value &pages = SafeJson::member(root, "pagecounts");
    const Json::Value &data = SafeJson::member(root, "data");
    if (!root.isObject() || !(pages.isNull() || pages.isIntegral()) || !(data.isNull() || data.isArray()))
        return false;
    const QString strPageCounts = QString::number(SafeJson::asInt64(pages));
    const QString strTotal = SafeJson::getText(root, "totalsize");
    QList<QMap<QString, QVariant>> files;
    for (int i = 0; i < SafeJson::arraySize(data); ++i) {
        const Json::Value &item = SafeJson::element(data, i);
        if (!item.isObject())
            continue;
        const QString strFileId = SafeJson::getText(item, "fileid");
        if (strFileId.isEmpty())
            continue;
        QMap<QString, QVariant> file;
        file.insert(QStringLiteral("fileid"), strFileId);
        file.insert(QStringLiteral("filedownid"), SafeJson::getText(item, "filedownid"));
        file.insert(QStringLiteral("filesize"), SafeJson::getText(item, "size"));
        file.insert(QStringLiteral("filesender"), SafeJson::getText(item, "sender"));
        file.insert(QStringLiteral("createtime"), SafeJson::getText(item, "createtime"));
        file.insert(QStringLiteral("filename"), SafeJson::getText(item, "filename"));
        file.insert(QStringLiteral("pagecounts"), strPageCounts);
        file.insert(QStringLiteral("nick"), SafeJson::getText(item, "nickname"));
        file.insert(QStringLiteral("totalfile"), strTotal);
        files.append(file);
    }
    if (!files.isEmpty())
        mapFiles.insert(strRoomJid, files);
    return true;
}

bool HttpShareFile::accepted(const HttpResult &result, const char *function)
{
    switch (result.outcome) {
    case HttpResult::Success:
        break;
    case HttpResult::BadReply:
        if (result.root.isNull())
            LOG_ERROR << "HttpShareFile::" << function << " was error,errorCode= result=(not JSON)";
        else
            LOG_ERROR << "HttpShareFile::" << function << " was error,errorCode= result=" << replyText(result);
        return false;
    case HttpResult::ServerError:
        LOG_ERROR << "HttpShareFile::" << function << " was error,errorCode=" << result.code
                  << " result=" << replyText(result);
        return false;
    case HttpResult::NetworkError:
    case HttpResult::TimedOut:
    case HttpResult::HttpError:
        LOG_ERROR << "HttpShareFile::" << function << " http error,errorString="
                  << (result.errorText.isEmpty() ? QString::number(result.status) : result.errorText);
        return false;
    default:
        LOG_ERROR << "HttpShareFile::" << function << " ERROR: no answer, outcome=" << int(result.outcome)
                  << " m_type=" << m_type;
        return false;
    }
    if (!SafeJson::hasMember(result.root, "code"))
        LOG_WARN << "HttpShareFile::" << function << " reply without code, taken as success";
    return true;
}

void HttpShareFile::readList(const HttpResult &result, bool bSearch)
{
    const char *function = bSearch ? "resolveSearchFileInfosJson" : "resolveMucPageFileInfosJson";
    ShareFileMap mapFiles;
    bool ok = accepted(result, function);
    if (ok && !readFileList(result.root, m_strRoomJid, mapFiles)) {
        LOG_ERROR << "HttpShareFile::" << function << " was error,errorCode=0 result=" << replyText(result);
        ok = false;
    }
    if (bSearch) {
        if (ok)
            emit signal_searchFileInfoRecved(m_strRoomJid, mapFiles);
        else
            emit signal_searchfileInfosFailed(m_strRoomJid);
    } else {
        if (ok)
            emit signal_mucpageFileInfoRecved(m_strRoomJid, mapFiles);
        else
            emit signal_downPagefileInfosFailed(m_strRoomJid);
    }
}

QString HttpShareFile::makeBasicAuthHeader(QString user, QString password)
{
    return BasicAuthorization::basicAuthValue(user, password);
}
