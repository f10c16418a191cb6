// The profile worker's user requests: e-mail addresses of users or of a
// room's members, the login record, the source of a customer-service session,
// and avatar downloads through the transfer worker.

#include "http/HttpProfileFun.h"

#include <QFileInfo>

#include "common/CommonFun.h"
#include "common/SafeJson.h"
#include "env/LogLine.h"
#include "env/ServerUrls.h"
#include "http/core/CHttpFunNew.h"
#include "http/core/HttpForm.h"
#include "records/FileTransferData.h"

namespace {

const QString kImageSuffix = QStringLiteral(".jpg");

const HttpProfileFun::ErrorCodes kGetEmailsCodes{{-1230, QStringLiteral("pelto-vCard-20009")},
                                                 {-1231, QStringLiteral("pelto-vCard-20010")}};

} // namespace

void HttpProfileFun::getEmails(QString ids, bool room)
{
    static const HttpRequestRow row = profileRow("HttpProfileFun::getEmails", &ServerUrls::getUrlUserGetEmails)
                                          .withoutSignOnCall(302)
                                          .monitor("vCard", "Basicuser information");
    m_funType = GetEmails;
    m_strEmailIds = ids;
    send(row, HttpForm{{room ? "roomId" : "userIds", ids}},
         [this](const HttpResult &result) { resolveJsonGetEmails(result); });
}

void HttpProfileFun::recordUserLoginInfo(const QString &dcType)
{
    // Its reply slot reads the status: no sign-on call, no record, no line;
    // only its own time-out is recorded.
    // Each post records one login: never re-sent.
    static const HttpRequestRow row =
        HttpRequestRow("HttpProfileFun::recordUserLoginInfo", &ServerUrls::getUrlUserRecordUserLoginInfo)
            .changesState()
            .queued()
            .recordingOwnTimeout(HttpRequestRow::kTimeoutCode);
    m_funType = RecordUserLoginInfo;
    send(row, HttpForm{{"dcType", dcType.isEmpty() ? QStringLiteral("pc") : dcType}},
         [this](const HttpResult &result) { resolveJsonRecordUserLoginInfo(result); });
}

void HttpProfileFun::getUserResource(const QString &sessionId)
{
    // The own timer only counted this request: the session's time-out decides.
    static const HttpRequestRow row =
        profileRow("HttpProfileFun::getUserResource", &ServerUrls::getUrlAgentGetUserSource)
            .withoutOwnTimer()
            .withoutSignOnCall(302);
    m_funType = GetUserResource;
    m_strAgentSessionId = sessionId;
    send(row, HttpForm{{"agentSessionId", sessionId}},
         [this](const HttpResult &result) { resolveJsonGetUserResource(result); });
}

void HttpProfileFun::downloadAvatar(const QString &transferId, const QString &objectName, const QString &localPath,
                                    int resultType)
{
    // Unusable names leave the record blank: the transfer worker refuses it
    // with its own failure result, relayed like any other.
    const AvatarNames names = avatarNames(objectName, localPath);
    FileTransferData data;
    data.setKind(5);
    data.strFolder = names.objectId;
    data.strLocalPath = names.fileName;
    data.strFilePath = names.savePath;
    data.strTransferId = transferId;
    data.strParam26 = CommonFun::getMyUserId();
    data.nParam10 = resultType;

    auto *transfer = new CHttpFunNew;
    connect(transfer, &CHttpFunNew::signal_httpRequestFinished, this, [this](const HttpResponseData &result) {
        emit signal_downloadAvatarFinished(result);
        deleteLater();
    }, Qt::QueuedConnection); // after the call returns, also for a refused record
    // A cancelled transfer ends without a result: the worker goes with it.
    connect(transfer, &QObject::destroyed, this, &QObject::deleteLater);
    transfer->sendFileDownloadFirstRequest(data);
}

HttpProfileFun::DataShape HttpProfileFun::readEmailsData(const Json::Value &data, QString &emails)
{
    emails.clear();
    if (data.isNull())
        return DataShape::Empty;
    if (data.isObject() || data.isArray())
        return DataShape::WrongShape;
    emails = SafeJson::asText(data);
    return emails.isEmpty() ? DataShape::Empty : DataShape::Filled;
}

HttpProfileFun::DataShape HttpProfileFun::readUserResourceData(const Json::Value &data, UserResourceData &resource)
{
    resource = UserResourceData();
    if (data.isNull())
        return DataShape::Empty;
    if (!data.isObject())
        return DataShape::WrongShape;
    resource.strUserIp = SafeJson::getText(data, "userIp");
    resource.strUserAddress = SafeJson::getText(data, "userAddress");
    resource.strSystemName = SafeJson::getText(data, "systemName");
    resource.strFromUrl = SafeJson::getText(data, "fromUrl");
    resource.strWorkGroupName = SafeJson::getText(data, "workGroupName");
    return DataShape::Filled;
}

HttpProfileFun::AvatarNames HttpProfileFun::avatarNames(const QString &objectName, const QString &localPath)
{
    AvatarNames names;
    const int dot = objectName.lastIndexOf(QLatin1Char('.'));
    const QString objectId = dot < 0 ? objectName : objectName.left(dot);
    QString fileName = CommonFun::safeLeafName(objectName);
    if (objectId.isEmpty() || fileName.isEmpty() || localPath.isEmpty()) {
        LOG_ERROR << "HttpProfileFun::avatarNames() ERROR: unusable avatar name=" << objectName;
        return names;
    }
    if (!fileName.contains(QLatin1Char('.')))
        fileName += kImageSuffix;
    names.objectId = objectId;
    names.fileName = fileName;
    // Only the file part decides: a dot in a folder name is no suffix.
    names.savePath = localPath;
    if (!QFileInfo(localPath).fileName().contains(QLatin1Char('.')))
        names.savePath += kImageSuffix;
    return names;
}

void HttpProfileFun::resolveJsonGetEmails(const HttpResult &result)
{
    logFailure(result);
    logRefusal("resolveJsonGetEmails", result);
    QString emails;
    if (result.succeeded() && readEmailsData(result.data(), emails) != DataShape::WrongShape) {
        emit signal_getEmailResult(emails, m_strEmailIds);
        return;
    }
    emit signal_getEmailResult(QString(), QString());
    reportRefusal(result, kGetEmailsCodes);
}

void HttpProfileFun::resolveJsonRecordUserLoginInfo(const HttpResult &result)
{
    // The answer's body is not examined beyond a refusal the server spells out.
    const bool answered = result.outcome == HttpResult::Success
        || (result.outcome == HttpResult::BadReply && result.status == 200);
    emit signal_recordUserLoginInfoFinished(answered);
}

void HttpProfileFun::resolveJsonGetUserResource(const HttpResult &result)
{
    logFailure(result);
    logRefusal("resolveJsonGetUserResource", result);
    UserResourceData resource;
    if (result.succeeded() && readUserResourceData(result.data(), resource) != DataShape::WrongShape) {
        resource.strRequestText = m_strAgentSessionId;
        emit signal_UserResourceData(resource);
        return;
    }
    emit signal_UserResourceData(UserResourceData());
}
