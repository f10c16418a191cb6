#pragma once
// The request worker of the user's profile: vCards, user labels, e-mail
// addresses, the login record, the source of a customer-service session and
// avatar downloads (through a transfer worker, whose result it relays).
// The request façade makes one worker per request, connects its result signals
// and calls one request operation; the worker posts the form, reads the reply,
// emits exactly one result signal (failures included) and releases itself.

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include <json/json.h>

#include "http/core/HttpRequestFrame.h"
#include "records/FriendData.h"
#include "records/HttpResponseData.h"
#include "records/LabelData.h"
#include "records/UserResourceData.h"

class HttpProfileFun : public HttpRequestFrame
{
    Q_OBJECT

public:
    // The function type of each request (m_funType); the two requests without
    // one (createDefaultHeadImage, downloadAvatar) leave NoFunType.
    enum FunType {
        NoFunType = -1,
        GetVcard = 0,
        UpdateVcard = 1,
        GetUserLabels = 2,
        AddUserLabels = 3,
        DeleteLabel = 4,
        ConfirmLabel = 5,
        GetEmails = 7,
        RecordUserLoginInfo = 8,
        GetUserResource = 9,
    };

    // Server "code" -> business-error code ("pelto-vCard-20001") of one request.
    using ErrorCodes = QList<QPair<int, QString>>;

    // How a reply's "data" was read.
    enum class DataShape { Filled, Empty, WrongShape };

    // Names of an avatar download, derived from the server's object name and
    // the caller's local path; empty texts when the object name is unsafe.
    struct AvatarNames {
        QString objectId;
        QString fileName;
        QString savePath;
    };

    explicit HttpProfileFun(QObject *parent = nullptr);

    // vCards
    void getVcard(QString userId, int fullVersion);
    void updateVcard(QString vcardJson);
    void createDefaultHeadImage();
    // User labels
    void getUserLabels(QString userId, QString confirm);
    void addUserLabels(QString labelflag, QString label, QString userId, QString jid);
    void deleteLabel(QString labelId, QString userId);
    void confirmLabel(QString labelId, QString userId);
    // E-mail addresses, login record, customer-service source
    void getEmails(QString ids, bool room);
    void recordUserLoginInfo(const QString &dcType);
    void getUserResource(const QString &sessionId);
    // Fetches the image objectName (".jpg" added without a suffix) into localPath
    // through a transfer worker; resultType comes back in the result's business
    // type. Ends in one signal_downloadAvatarFinished, then the worker releases itself.
    void downloadAvatar(const QString &transferId, const QString &objectName, const QString &localPath,
                        int resultType);

    int funType() const { return m_funType; }

    // "userId=<encoded id>&fullVersion=<decimal version>".
    static QString createVcardParam(QString userId, int fullVersion);
    static QString basicAuthValue(QString userName, QString password);

    // The reply readers, on a reply whose "code" was 0. WrongShape ends the
    // request in its failure signal.
    // A card from the "data" object; null or an empty object or array is Empty.
    static DataShape readVcardData(const Json::Value &data, VcardInfo &card);
    // The reply's array "labels": label id -> label text, a later duplicate id wins.
    static DataShape readConfirmedLabels(const Json::Value &root, QMap<QString, QString> &labels);
    // The e-mail text: a string or a number; null or missing is Empty.
    static DataShape readEmailsData(const Json::Value &data, QString &emails);
    // The source record; agentSessionId is left to the caller.
    static DataShape readUserResourceData(const Json::Value &data, UserResourceData &resource);
    static AvatarNames avatarNames(const QString &objectName, const QString &localPath);

signals:
    // Code 0 but no card data; username is the requested user id.
    void signal_getVcardInfoSuccess(QString username);
    void signal_getVcardInfo(VcardInfo info);
    void signal_getVcardInfoFail(QString username);
    void signal_updateVcard();
    // strCode: the server's code, else the HTTP status, else "103" (no answer).
    void signal_updateVcardFail(QString strCode);
    // Labels of a get with confirm "1": label id -> text.
    void signal_getConfirmLabels(QString jid, QMap<QString, QString> mapLabels);
    void signal_getUserLabelsFail();
    // Carries the requesting user id in its fifth text.
    void signal_addUserLabels(LabelData data);
    void signal_addUserLabelsFail();
    void signal_deleteLabel();
    void signal_deleteLabelFail();
    void signal_confirmLabel();
    void signal_confirmLabelFail();
    // The server's e-mail text and the ids asked for; two empty texts on failure.
    void signal_getEmailResult(QString strEmail, QString strJId);
    void signal_recordUserLoginInfoFinished(bool bResult);
    // An empty record on failure.
    void signal_UserResourceData(UserResourceData resourceData);
    // 0 when the server made the image; else the server's code, else the HTTP
    // status, else 103 (no answer).
    void signal_createDefaultHeadImage(int nCode);
    // The transfer worker's result, unchanged: an empty error text when the
    // image was saved.
    void signal_downloadAvatarFinished(const HttpResponseData &data);

protected:
    void attemptTimedOut(int attempt) override;
    void attemptFailed(int attempt, const HttpResult &result) override;

private:
    // A row of the worker's shared reply handling (see the source).
    static HttpRequestRow profileRow(const char *name, QString (*url)());

    // The shared reply handling's ERROR line for a failed attempt of the
    // request under way: its prefix, the status and its result text.
    void logFailedAttempt(int status, const QString &errorText, const QByteArray &body) const;
    // The same for the request's last answer, where the reply slot writes one.
    void logFailure(const HttpResult &result) const;
    // "was error,errorCode=" with the server's code and the reply, for a refusal.
    static void logRefusal(const char *reader, const HttpResult &result);

    void resolveJsonGetVcard(const HttpResult &result);
    void resolveJsonUpdateVcard(const HttpResult &result);
    void resolveJsonCreateDefaultHeadImage(const HttpResult &result);
    void resolveJsonGetUserLabels(const HttpResult &result);
    void resolveJsonAddUserLabels(const HttpResult &result);
    void resolveJsonDeleteLabel(const HttpResult &result);
    void resolveJsonConfirmLabel(const HttpResult &result);
    void resolveJsonGetEmails(const HttpResult &result);
    void resolveJsonRecordUserLoginInfo(const HttpResult &result);
    void resolveJsonGetUserResource(const HttpResult &result);

    // What the readers answer with; the frame keeps the body for re-sends.
    int m_funType = NoFunType;
    QString m_strVcardUserId;
    QString m_strUserId;
    QString m_strConfirm;
    QString m_strEmailIds;
    QString m_strAgentSessionId;
};
