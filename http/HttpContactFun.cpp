#include "http/HttpContactFun.h"

#include <json/json.h>

#include "common/SafeJson.h"
#include "env/LogLine.h"
#include "http/core/BasicAuthorization.h"

HttpContactFun::HttpContactFun(QObject *parent, QNetworkAccessManager *)
    : HttpRequestFrame(parent)
{
}

HttpContactFun::~HttpContactFun() = default;

QString HttpContactFun::basicAuthValue(const QString &strUserName, const QString &strPassword)
{
    return BasicAuthorization::basicAuthValue(strUserName, strPassword);
}

void HttpContactFun::attemptTimedOut(int attempt)
{
    if (firedByOwnTimer()) {
        LOG_ERROR << "HttpContactFun::slot_timeout(),m_count=" << attempt << "m_funType=" << m_funType;
        return;
    }
    // The session gave up: the group list's reply slot sees status 0 and sends again.
    if (m_funType == FunGetGroupList)
        logGroupListStatus(0);
}

void HttpContactFun::attemptFailed(int, const HttpResult &result)
{
    // Only the group list sends a failed status again.
    if (m_funType == FunGetGroupList)
        logGroupListStatus(result.status);
}

bool HttpContactFun::failedInTransport(const HttpResult &result)
{
    switch (result.outcome) {
    case HttpResult::HttpError:
    case HttpResult::LoginExpired:
    case HttpResult::NetworkError:
        return true;
    case HttpResult::TimedOut:
        return result.networkError != 0;
    default:
        return false;
    }
}

void HttpContactFun::logGroupListStatus(int status)
{
    LOG_ERROR << "getGroupList() http faild,statusCode=" << status;
}

void HttpContactFun::logNotReceived(const char *request, const HttpResult &result)
{
    if (failedInTransport(result))
        LOG_ERROR << "HttpContactFun::" << request << "() networkerror=" << result.errorText;
}

int HttpContactFun::failureStatus(const HttpResult &result)
{
    switch (result.outcome) {
    case HttpResult::NetworkError:
    case HttpResult::TimedOut:
    case HttpResult::Refused:
        return 0;
    default:
        return result.status;
    }
}

int HttpContactFun::failureCode(const HttpResult &result)
{
    return result.outcome == HttpResult::ServerError ? result.code : -1;
}

bool HttpContactFun::readText(const Json::Value &object, const char *key, QString &text)
{
    if (!object.isObject() && !object.isNull())
        return false;
    const Json::Value &value = SafeJson::member(object, key);
    if (!value.isConvertibleTo(Json::stringValue))
        return false;
    text = SafeJson::asText(value);
    return true;
}

bool HttpContactFun::readInt(const Json::Value &object, const char *key, int &value)
{
    if (!object.isObject() && !object.isNull())
        return false;
    const Json::Value &member = SafeJson::member(object, key);
    if (!member.isConvertibleTo(Json::intValue))
        return false;
    value = SafeJson::asInt(member);
    return true;
}

bool HttpContactFun::readBool(const Json::Value &object, const char *key, bool &value)
{
    if (!object.isObject() && !object.isNull())
        return false;
    const Json::Value &member = SafeJson::member(object, key);
    if (!member.isConvertibleTo(Json::booleanValue))
        return false;
    value = SafeJson::asBool(member);
    return true;
}

bool HttpContactFun::readArray(const Json::Value &object, const char *key, const Json::Value *&array)
{
    if (!object.isObject() && !object.isNull())
        return false;
    const Json::Value &member = SafeJson::member(object, key);
    if (!member.isArray() && !member.isNull())
        return false;
    array = &member;
    return true;
}

bool HttpContactFun::readGroupList(const Json::Value &data, bool bInnerGroup, GroupInfoList &groups, int &nVersion)
{
    const char *groupsKey = bInnerGroup ? "rosterGroups" : "friendGroups";
    const char *countKey = bInnerGroup ? "itemCount" : "friendCount";
    const char *itemsKey = bInnerGroup ? "rosterItems" : "friendItems";
    const Json::Value *groupArray = nullptr;
    if (!readArray(data, groupsKey, groupArray) || !readInt(data, "version", nVersion))
        return false;
    const int groupCount = SafeJson::arraySize(*groupArray);
    for (int i = 0; i < groupCount; ++i) {
        const Json::Value &groupJson = SafeJson::element(*groupArray, i);
        CRosterInfoData group;
        const Json::Value *itemArray = nullptr;
        if (!readText(groupJson, "groupId", group.groupId) || !readText(groupJson, "groupName", group.groupName)
            || !readInt(groupJson, countKey, group.itemCount) || !readArray(groupJson, itemsKey, itemArray))
            return false;
        const int itemCount = SafeJson::arraySize(*itemArray);
        for (int j = 0; j < itemCount; ++j) {
            const Json::Value &itemJson = SafeJson::element(*itemArray, j);
            GroupData item;
            if (!readText(itemJson, "nickName", item.name) || !readText(itemJson, "userId", item.id))
                return false;
            group.rosterItems.append(item);
        }
        groups.append(group);
    }
    return true;
}
