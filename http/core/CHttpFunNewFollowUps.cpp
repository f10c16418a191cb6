// The requests of CHttpFunNew after an upload: the object-id query (types 1 and
// 16 in the query form), the group share (type 13) and the save to cloud
// (type 9). Each ends the transfer with its result.

#include "http/core/CHttpFunNew.h"

#include <QFileInfo>

#include "common/LogRedaction.h"
#include "common/SafeJson.h"
#include "env/LogLine.h"
#include "env/ServerUrls.h"
#include "http/core/HttpForm.h"

void CHttpFunNew::queryObjectID(const QString &requestId)
{
    Q_UNUSED(requestId);
    // 302 asks for a new auth id and 480 tells the holder, both then fail; its
    // 20-second timer aborts the request as the session's own time-out does.
    // Only an answer of 400 or more puts Qt's error into the record.
    const HttpRequestRow row = serverRow("CHttpFunNew::queryObjectID", &ServerUrls::getUrlImGetObjectId)
                                              .recordingAnswerErrorFrom(400)
                                              .callingSignOn(302, HttpSignOnCall::RefreshAuthId)
                                              .callingSignOn(480, HttpSignOnCall::UserOverdue)
                                              .withOwnTimerInterval(followUpTimeout())
                                              .ownTimeoutAsAbort();
    sendForm(row, HttpForm{{QStringLiteral("requestId"), m_keptRequestId}}, &CHttpFunNew::slot_QueryObjectID,
             QString(), &m_objectIdQuery);
    LOG_INFO << "HttpFunNew::queryObjectID(),m_QueryObjectIDTimer start.";
}

void CHttpFunNew::slot_QueryObjectID(const HttpResult &reply)
{
    HttpResponseData result = startResult(true);
    result.strResultText12 = m_targetFilePath;
    if (reply.status == 490) {
        const QString retMsg = headerText(reply, "ZMRetMsg");
        result.strErrorText = reply.errorText + QLatin1Char(';') + retMsg;
        result.strHttpStatus = QString::number(reply.status);
        LOG_ERROR << "HttpFunNew::slot_sendSecondRequest() error:" << retMsg << " HttpCode=" << result.strHttpStatus;
        finish(result);
        return;
    }

    switch (reply.outcome) {
    case HttpResult::Success: {
        const QString objectId = SafeJson::getText(reply.root, "objectId");
        if (!objectId.isEmpty()) {
            result.strResultText12.clear();
            result.strFileId = objectId;
            LOG_INFO << "HttpFunNew::slot_QueryObjectID(),success.";
            finish(result);
            return;
        }
        result.strHttpStatus = QStringLiteral("0");
        result.strErrorText = QStringLiteral("Server Error,code:0,objectId is empty");
        break;
    }
    case HttpResult::ServerError:
        result.strHttpStatus = QString::number(reply.code);
        result.strErrorText = QStringLiteral("Server Error,code:") + result.strHttpStatus;
        break;
    case HttpResult::BadReply:
        result.strHttpStatus = QString::number(reply.status);
        result.strErrorText = QStringLiteral("JsonString prase error!,code:") + result.strHttpStatus;
        break;
    default:
        // No answer, an expired sign-on or another status.
        result.strHttpStatus = QString::number(reply.status);
        result.strErrorText = reply.errorText + QStringLiteral(",code:") + result.strHttpStatus;
        break;
    }
    LOG_ERROR << "HttpFunNew::slot_QueryObjectID(), failed. errorCode=" << result.strHttpStatus;
    finish(result);
}

void CHttpFunNew::ShareMucFile(const QString &requestId)
{
    const QString fileName = QFileInfo(m_data.strFilePath).fileName();
    if (fileName.isEmpty()) {
        HttpResponseData result = startResult(false);
        result.strErrorText = QStringLiteral("文件名错误");
        result.strResultText12 = m_targetFilePath;
        finish(result);
        return;
    }
    // Judged without its status: every answer without a network error (below
    // 400) is read; no sign-on call, 302 and 480 are plain failures; its
    // 20-second timer aborts the request as the session's own time-out does.
    const HttpRequestRow row = serverRow("CHttpFunNew::ShareMucFile", &ServerUrls::getUrlGroupshareShare)
                                             .route(200, 399, HttpPath::ReadEnvelope)
                                             .withOwnTimerInterval(followUpTimeout())
                                             .ownTimeoutAsAbort()
                                             .changesState();
    HttpForm form;
    form.add(QStringLiteral("fileName"), fileName)
        .add(QStringLiteral("fileSize"), m_data.strParam6)
        .add(QStringLiteral("groupId"), m_data.strParam12)
        .add(QStringLiteral("requestId"), requestId);
    sendForm(row, form, &CHttpFunNew::slot_ShareMucFileFinish);
    LOG_INFO << "HttpFunNew::ShareMucFile(),m_QueryObjectIDTimer start.";
}

void CHttpFunNew::slot_ShareMucFileFinish(const HttpResult &reply)
{
    HttpResponseData result = startResult(false);
    const QString suffix = returnCodeSuffix(reply);
    // The shared file's id is taken from any answer that carries one.
    Json::Value root = reply.root;
    if (root.isNull())
        SafeJson::parse(reply.body, root);
    const QString sharedFileId = SafeJson::getText(root, "fileId");
    if (!sharedFileId.isEmpty())
        result.strResultText32 = sharedFileId;

    const bool shared = reply.succeeded() && (suffix.isEmpty() || suffix == QLatin1String("s")) && !sharedFileId.isEmpty();
    if (shared) {
        result.strFileId = m_keptRequestId;
        LOG_INFO << "HttpFunNew::slot_QueryObjectID(), success.";
    } else {
        result.strErrorText = reply.errorText + QLatin1Char(';') + headerText(reply, "ZMRetMsg") +
                              QString::number(reply.status);
        result.strResultText12 = m_targetFilePath;
        LOG_ERROR << "HttpFunNew::slot_QueryObjectID failed error " << result.strErrorText;
    }
    finish(result);
}

void CHttpFunNew::SaveToCloud(const QString &requestId)
{
    // A refusal is recorded with its code; 302 and 480 call the sign-on holder,
    // then fail. No timer of its own: the session's applies.
    static const HttpRequestRow kSaveToCloud =
        HttpRequestRow::conventional("CHttpFunNew::SaveToCloud", &ServerUrls::getUrlCloudDumpOfflineFile)
            .withoutOwnTimer()
            .changesState();
    HttpForm form;
    form.add(QStringLiteral("folderId"), m_data.strParam20)
        .add(QStringLiteral("userId"), m_data.strParam23)
        .add(QStringLiteral("requestId"), requestId)
        .add(QStringLiteral("fileName"), QFileInfo(m_data.strFilePath).fileName());
    sendForm(kSaveToCloud, form, &CHttpFunNew::slot_SaveToCloudFinish);
}

void CHttpFunNew::slot_SaveToCloudFinish(const HttpResult &reply)
{
    HttpResponseData result = startResult(false);
    const bool answered = reply.outcome == HttpResult::Success || reply.outcome == HttpResult::ServerError ||
                          reply.outcome == HttpResult::BadReply;
    if (!answered || reply.status != 200) {
        // 302 has refreshed the sign-on and 480 told the holder; both end here too.
        if (reply.status == 490)
            result.strHttpStatus = QString::number(reply.status);
        result.strErrorText = QStringLiteral("http error,code=") + QString::number(reply.status);
        result.strResultText12 = m_targetFilePath;
        LOG_ERROR << "HttpFunNew::slot_uploadFinished,http error!";
        finish(result);
        return;
    }

    const QString body = QString::fromUtf8(reply.body);
    result.parseUploadResult(body);
    if (reply.outcome != HttpResult::Success) {
        result.strErrorText = QStringLiteral("errorString=") + reply.errorText + QStringLiteral(" result=") + body;
        result.strResultText12 = m_targetFilePath;
        result.strHttpStatus = reply.outcome == HttpResult::ServerError ? QString::number(reply.code) : QString();
        LOG_ERROR << "HttpFunNew::slot_uploadFinished error:" << "errorString=" << reply.errorText
                  << " result=" << LogRedaction::replyExcerpt(reply.body);
        finish(result);
        return;
    }
    LOG_INFO << "HttpFunNew::slot_uploadFinished(),success:" << LogRedaction::replyExcerpt(reply.body);
    result.strFileId = m_keptRequestId;
    result.strResultText16 = m_data.strParam6;
    finish(result);
}
