// The user label requests of the profile worker: fetch, add, delete and
// confirm the labels of a user.

#include "http/HttpProfileFun.h"

#include "common/SafeJson.h"
#include "env/ServerUrls.h"
#include "http/core/HttpForm.h"

namespace {

// A label value jsoncpp's text conversion reads; objects and arrays are not.
bool isTextValue(const Json::Value &value)
{
    return !value.isObject() && !value.isArray();
}

} // namespace

// The label requests hand no record over for an expired login.
void HttpProfileFun::getUserLabels(QString userId, QString confirm)
{
    static const HttpRequestRow row =
        profileRow("HttpProfileFun::getUserLabels", &ServerUrls::getUrlUserInfoGetUserLabel)
            .recordingNothingForStatus(480);
    m_funType = GetUserLabels;
    m_strUserId = userId;
    m_strConfirm = confirm;
    send(row, HttpForm{{"userId", userId}, {"confirm", confirm}},
         [this](const HttpResult &result) { resolveJsonGetUserLabels(result); });
}

void HttpProfileFun::addUserLabels(QString labelflag, QString label, QString userId, QString jid)
{
    // Adding a label twice makes two: never re-sent.
    static const HttpRequestRow row =
        profileRow("HttpProfileFun::addUserLabels", &ServerUrls::getUrlUserInfoAddUserLabel).recordingNothingForStatus(480).changesState();
    m_funType = AddUserLabels;
    m_strUserId = userId;
    const Reader reader = [this](const HttpResult &result) { resolveJsonAddUserLabels(result); };
    if (labelflag == QLatin1String("0")) {
        send(row, HttpForm{{"labelflag", labelflag}, {"label", label}, {"friendjid", jid}}, reader);
    } else if (labelflag == QLatin1String("1")) {
        send(row, HttpForm{{"userId", userId}, {"labelForm", jid}, {"label", label}, {"confirm", "1"}}, reader);
    } else {
        refuse(row, reader, QStringLiteral("unknown label flag ") + labelflag);
    }
}

void HttpProfileFun::deleteLabel(QString labelId, QString userId)
{
    static const HttpRequestRow row =
        profileRow("HttpProfileFun::deleteLabel", &ServerUrls::getUrlUserInfoDeleteUserLabel).recordingNothingForStatus(480).changesState();
    m_funType = DeleteLabel;
    m_strUserId = userId;
    send(row, HttpForm{{"userId", userId}, {"labelId", labelId}},
         [this](const HttpResult &result) { resolveJsonDeleteLabel(result); });
}

void HttpProfileFun::confirmLabel(QString labelId, QString userId)
{
    static const HttpRequestRow row =
        profileRow("HttpProfileFun::confirmLabel", &ServerUrls::getUrlUserInfoConfirmUserLabel).recordingNothingForStatus(480).changesState();
    m_funType = ConfirmLabel;
    m_strUserId = userId;
    send(row, HttpForm{{"userId", userId}, {"labelId", labelId}},
         [this](const HttpResult &result) { resolveJsonConfirmLabel(result); });
}

HttpProfileFun::DataShape HttpProfileFun::readConfirmedLabels(const Json::Value &root, QMap<QString, QString> &labels)
{
    labels.clear();
    const Json::Value &list = SafeJson::member(root, "labels");
    if (list.isNull())
        return DataShape::Empty;
    if (!list.isArray())
        return DataShape::WrongShape;
    const int count = SafeJson::arraySize(list);
    for (int i = 0; i < count; ++i) {
        const Json::Value &item = SafeJson::element(list, i);
        const Json::Value &id = SafeJson::member(item, "labelId");
        const Json::Value &text = SafeJson::member(item, "label");
        if (!item.isObject() || !isTextValue(id) || !isTextValue(text)) {
            labels.clear();
            return DataShape::WrongShape;
        }
        labels.insert(SafeJson::asText(id), SafeJson::asText(text));
    }
    return labels.isEmpty() ? DataShape::Empty : DataShape::Filled;
}

void HttpProfileFun::resolveJsonGetUserLabels(const HttpResult &result)
{
    logFailure(result);
    logRefusal("resolveJsonGetUserLabels", result);
    QMap<QString, QString> labels;
    // Only confirmed labels have a result signal.
    if (result.succeeded() && readConfirmedLabels(result.root, labels) != DataShape::WrongShape
        && m_strConfirm == QLatin1String("1")) {
        emit signal_getConfirmLabels(m_strUserId, labels);
        return;
    }
    emit signal_getUserLabelsFail();
}

void HttpProfileFun::resolveJsonAddUserLabels(const HttpResult &result)
{
    logFailure(result);
    logRefusal("resolveJsonAddUserLabels", result);
    if (!result.succeeded()) {
        emit signal_addUserLabelsFail();
        return;
    }
    LabelData data;
    data.strLabel5 = m_strUserId;
    emit signal_addUserLabels(data);
}

void HttpProfileFun::resolveJsonDeleteLabel(const HttpResult &result)
{
    logFailure(result);
    logRefusal("resolveJsonDeleteLabel", result);
    if (result.succeeded())
        emit signal_deleteLabel();
    else
        emit signal_deleteLabelFail();
}

void HttpProfileFun::resolveJsonConfirmLabel(const HttpResult &result)
{
    logFailure(result);
    logRefusal("resolveJsonConfirmLabel", result);
    if (result.succeeded())
        emit signal_confirmLabel();
    else
        emit signal_confirmLabelFail();
}
