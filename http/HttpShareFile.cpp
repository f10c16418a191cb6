/*
 * Sends the four requests on a room's shared files and turns each reply into a success or a
 * failure signal. A request method stores the ids it will need, builds the form and calls send
 * with its request row, a reply handler and the URL from addressOf. The handler lets accepted
 * decide whether the reply may be read; list replies then go through readFileList. The signals
 * take their ids from the members, so an object must not start a second request while one is
 * pending.
 */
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

// "code" as the class reads it: missing is 0, a code that is no integer is unreadable.
bool readCodeOfRow(const Json::Value &root, int *code)
{
    // Adapts readCode, which takes a reference, to the pointer signature that withCodeReader
    // expects; code must point to an int.
    return HttpShareFile::readCode(root, *code);
}

// What the four requests share. Every answer files its HTTP record, before the
// reply is read (so a refusal puts no code into it); every status without a
// network error, 302 included, is read as an answer; 480 tells the sign-on
// holder; the object's own time-out files "103". The class writes every line.
HttpRequestRow shareFileRow(const char *name)
{
    // The row has no address function (nullptr) because the URLs come from "allurl.ini": each
    // request looks its own up and passes it as the last argument of send.
    return HttpRequestRow(name, nullptr)
        .filingRecords()
        .route(100, 399, HttpPath::ReadEnvelope)
        .callingSignOn(480, HttpSignOnCall::UserOverdue)
        .withCodeReader(&readCodeOfRow)
        .recordingOwnTimeout(HttpRequestRow::kTimeoutCode);
}

// The page request asks for a new auth id only when a 302 points at the
// sign-on page (refreshOnLoginRedirect); the others on every 302.
const HttpRequestRow kPageRow = shareFileRow("HttpShareFile::getMucPageFileInfos");
const HttpRequestRow kSearchRow = shareFileRow("HttpShareFile::searchFileInfos")
                                      .callingSignOn(302, HttpSignOnCall::RefreshAuthId);
// Upload and delete are marked as changing state because they alter the server's list; the page
// and search rows only read and go without the mark.
const HttpRequestRow kUploadRow = shareFileRow("HttpShareFile::uploadShareFile")
                                      .callingSignOn(302, HttpSignOnCall::RefreshAuthId)
                                      .changesState();
const HttpRequestRow kDeleteRow = shareFileRow("HttpShareFile::deleteShareFile")
                                      .callingSignOn(302, HttpSignOnCall::RefreshAuthId)
                                      .changesState();

} // namespace

HttpShareFile::HttpShareFile(QObject *parent)
    : HttpRequestFrame(parent)
{
}

// Reads the setting for each request instead of once per row. The reason for an empty result is
// logged here, which is why accepted stays silent on a Refused outcome.
QString HttpShareFile::addressOf(const QString &key)
{
    const QString text = AllUrlSettings::instance()->settings()->value(key).toString().trimmed();
    const QUrl url(text, QUrl::TolerantMode);
    if (text.isEmpty() || !url.isValid() || url.host().isEmpty()
        || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))) {
        LOG_ERROR << "HttpShareFile::addressOf() ERROR: no usable address for " << key << " in allurl.ini";
        return QString();
    }
    // Returns the trimmed setting itself, not the form QUrl may have corrected in tolerant mode.
    return text;
}

void HttpShareFile::getMucPageFileInfos(const QString &, const QString &, const QString &strRoomJid,
                                        const QString &strIndex, const QString &strPage)
{
    // Within this class m_type only labels the time-out line in accepted, where a page request and
    // a search both show as 2.
    m_type = List;
    m_strRoomJid = strRoomJid;
    // Same fields and same address as a search; only "value" differs, being empty here.
    HttpForm form{{"groupid", strRoomJid}, {"index", strIndex}, {"page", strPage}, {"value", QString()}};
    send(kPageRow, form,
         [this](const HttpResult &result) {
             // Comes first because readList emits the final signal. Asking for a new auth id does
             // not repeat this request; the same result is still read and reported.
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

// Goes through uploadForm, as uploadShareFile does, so the returned text and the body sent are
// built by the same code.
QString HttpShareFile::makeUploadFormBody(const QString &strFileDownId, const QString &strFileName,
                                          const QString &strRoomJid, const QString &strFileSize)
{
    return uploadForm(strFileDownId, strFileName, strRoomJid, strFileSize).body();
}

HttpForm HttpShareFile::uploadForm(const QString &strFileDownId, const QString &strFileName,
                                   const QString &strRoomJid, const QString &strFileSize)
{
    // QMap iterates in key order, so the order of the inserts does not matter. Adding the fields
    // to the form directly in the order below would put "groupid" before "filesize".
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
             // The two names only label the log line: the first is used for a transfer error, the
             // second for a reply that arrived but was refused or could not be read.
             if (!accepted(result, "slot_UpLoadFinished", "resolveUploadShareFileJson")) {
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
    // Only the file id goes to the server; the room is kept for the two result signals.
    send(kDeleteRow, HttpForm{{"fileid", strFileId}},
         [this](const HttpResult &result) {
             if (!accepted(result, "slot_DeleLoadFinished", "resolveDeleteShareFileJson")) {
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
    // The empty test is needed because contains() is true for an empty text: without it, every 302
    // would ask for a new auth id when no login address is known.
    if (login.isEmpty() || !QString::fromUtf8(result.header("Location")).contains(login))
        return;
    // The context or its sign-on holder may be absent; then nothing is asked for and the reply is
    // handled as usual.
    HostContext *context = CommonFun::getHostContext();
    if (CPassportLoginServer *holder = context ? context->passportLoginServer() : nullptr)
        holder->ManualRefreshAuthID();
}

bool HttpShareFile::readCode(const Json::Value &root, int &nCode)
{
    // Set before any test, so a false return leaves 0 in nCode as well.
    nCode = 0;
    if (!root.isObject())
        return false;
    if (!SafeJson::hasMember(root, "code"))
        return true;
    const Json::Value &code = SafeJson::member(root, "code");
    // isIntegral() also accepts integers beyond int, which isInt() then rejects: 3000000000 is
    // unreadable, and so is the text "7".
    if (!code.isIntegral() || !code.isInt())
        return false;
    nCode = SafeJson::asInt(code);
    return true;
}

bool HttpShareFile::readFileList(const Json::Value &root, const QString &strRoomJid, ShareFileMap &mapFiles)
{
    // Cleared first, so a false return never leaves records of an earlier reply in the map.
    mapFiles.clear();
    const Json::Value &pages = SafeJson::member(root, "pagecounts");
    const Json::Value &data = SafeJson::member(root, "data");
    // Null passes for both members, so a reply without "data" and "pagecounts" is a valid empty
    // list. A "pagecounts" of "3" as text, or a "data" that is an object, makes the whole reply
    // unreadable.
    if (!root.isObject() || !(pages.isNull() || pages.isIntegral()) || !(data.isNull() || data.isArray()))
        return false;
    // Page count and total belong to the whole list, but the map has no place for them, so each
    // record gets a copy. A list without records therefore carries neither.
    const QString strPageCounts = QString::number(SafeJson::asInt64(pages));
    const QString strTotal = SafeJson::getText(root, "totalsize");
    QList<QMap<QString, QVariant>> files;
    for (int i = 0; i < SafeJson::arraySize(data); ++i) {
        const Json::Value &item = SafeJson::element(data, i);
        if (!item.isObject())
            continue;
        const QString strFileId = SafeJson::getText(item, "fileid");
        // An entry without an id is dropped alone and does not fail the list: of three entries
        // with one lacking "fileid", two records remain.
        if (strFileId.isEmpty())
            continue;
        QMap<QString, QVariant> file;
        file.insert(QStringLiteral("fileid"), strFileId);
        file.insert(QStringLiteral("filedownid"), SafeJson::getText(item, "filedownid"));
        // Some keys change on the way: the reply's "size", "sender" and "nickname" become
        // "filesize", "filesender" and "nick".
        file.insert(QStringLiteral("filesize"), SafeJson::getText(item, "size"));
        file.insert(QStringLiteral("filesender"), SafeJson::getText(item, "sender"));
        file.insert(QStringLiteral("createtime"), SafeJson::getText(item, "createtime"));
        file.insert(QStringLiteral("filename"), SafeJson::getText(item, "filename"));
        file.insert(QStringLiteral("pagecounts"), strPageCounts);
        file.insert(QStringLiteral("nick"), SafeJson::getText(item, "nickname"));
        file.insert(QStringLiteral("totalfile"), strTotal);
        files.append(file);
    }
    // The room becomes a key only when it has records, so a consumer must expect an empty map on
    // success.
    if (!files.isEmpty())
        mapFiles.insert(strRoomJid, files);
    return true;
}

// Sorts a result in a fixed order: outcomes that need no line here, the object's own time-out,
// network errors, and only then the outcome of a reply that was really received. Every path but
// Success returns false, and the caller then emits its failure signal.
bool HttpShareFile::accepted(const HttpResult &result, const char *slot, const char *reader)
{
    switch (result.outcome) {
    case HttpResult::LoginExpired: // the sign-on holder was told
    case HttpResult::Refused:      // no address: logged where it was looked up
        return false;
    case HttpResult::TimedOut:
        if (result.networkError != QNetworkReply::NoError)
            break; // the session gave up: a network error like any other
        LOG_WARN << "time out. m_type=" << m_type;
        return false;
    default:
        break;
    }
    // A reply with a network error is never read, whatever its status.
    if (result.networkError == QNetworkReply::NoError) {
        // Only these three outcomes are settled here; any other one without a network error falls
        // through to the general line below.
        switch (result.outcome) {
        case HttpResult::Success:
            return true;
        case HttpResult::ServerError:
            LOG_ERROR << "HttpShareFile::" << reader << " was error,errorCode=" << result.code
                      << " result=" << LogRedaction::replyExcerpt(result.body);
            return false;
        case HttpResult::BadReply:
            // An empty body is no reply to read; a cut one was logged by the frame.
            if (!result.body.isEmpty())
                LOG_ERROR << "HttpShareFile::" << reader << " was error,errorCode= result="
                          << LogRedaction::replyExcerpt(result.body);
            return false;
        default:
            break;
        }
    }
    // Without an error text the status number is printed instead, for example "404".
    LOG_ERROR << "HttpShareFile::" << slot << " http error,errorString="
              << (result.errorText.isEmpty() ? QString::number(result.status) : result.errorText);
    return false;
}

// The common end of page and search requests: bSearch picks the names for the log and the pair of
// signals. One of the two signals goes out on every path, so the caller is not left waiting.
void HttpShareFile::readList(const HttpResult &result, bool bSearch)
{
    const char *reader = bSearch ? "resolveSearchFileInfosJson" : "resolveMucPageFileInfosJson";
    ShareFileMap mapFiles;
    bool ok = accepted(result, bSearch ? "slot_DownLoadAllFinished" : "slot_DownLoadFinished", reader);
    if (ok && !readFileList(result.root, m_strRoomJid, mapFiles)) {
        // The code is printed as 0 because accepted has already passed this reply; it is the shape
        // of the list that failed.
        LOG_ERROR << "HttpShareFile::" << reader << " was error,errorCode=0 result="
                  << LogRedaction::replyExcerpt(result.body);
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
