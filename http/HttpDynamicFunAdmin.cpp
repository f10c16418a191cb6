// The forum's operations on a post (essence, pinning), the topic search and the
// batch refresh of posts: their rows and forms. Their replies are read with the
// other resolvers.

#include "http/HttpDynamicFun.h"

#include "env/ServerUrls.h"

namespace {

QString flagText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

void HttpDynamicFun::searchTopic(DynamicRequestData data, const QString &strKeys, int nSendReqType)
{
    static const HttpRequestRow row = feedRequestRow("HttpDynamicFun::searchTopic", &ServerUrls::getUrlTopicSearchTopic);
    m_nSendReqType = nSendReqType;
    HttpForm form;
    form.append(QStringLiteral("keys="), strKeys);
    if (!data.strCount.isEmpty())
        form.append(QStringLiteral("&count="), data.strCount);
    if (!data.strPage.isEmpty())
        form.append(QStringLiteral("&page="), data.strPage);
    form.append(QStringLiteral("&isForum="), flagText(nSendReqType != 0));
    sendFeed(row, form, &HttpDynamicFun::resolveJsonSearchTopic);
}

void HttpDynamicFun::setForumEssense(QString strStatusId, int iEssenseOperateType)
{
    static const HttpRequestRow row =
        feedRequestRow("HttpDynamicFun::setForumEssense", &ServerUrls::getUrlStatusDoEssense).changesState();
    m_strStatusId = strStatusId;
    m_nForumFlag = iEssenseOperateType;
    HttpForm form;
    form.append(QStringLiteral("statusId="), strStatusId);
    form.append(QStringLiteral("&essense="), QString::number(iEssenseOperateType));
    sendFeed(row, form, &HttpDynamicFun::resolveJsonSetForumEssense);
}

void HttpDynamicFun::setForumTop(QString strStatusId, int iOperateType, QString strTopicId, int nTimeLimit)
{
    static const HttpRequestRow row =
        feedRequestRow("HttpDynamicFun::setForumTop", &ServerUrls::getUrlStatusTop).changesState();
    m_strStatusId = strStatusId;
    m_nForumFlag = iOperateType;
    HttpForm form;
    form.append(QStringLiteral("statusId="), strStatusId);
    form.append(QStringLiteral("&top="), QString::number(iOperateType));
    form.append(QStringLiteral("&topicId="), strTopicId);
    form.append(QStringLiteral("&timeLimit="), QString::number(nTimeLimit));
    sendFeed(row, form, &HttpDynamicFun::resolveJsonSetForumTop);
}

void HttpDynamicFun::updateDynamic(DynamicRequestData data, int nSendReqType)
{
    static const HttpRequestRow row = feedRequestRow("HttpDynamicFun::updateDynamic", &ServerUrls::getUrlStatusLatestBatch);
    m_nSendReqType = nSendReqType;
    m_strId = data.strParam23;
    HttpForm form;
    form.append(QStringLiteral("statusIds="), data.strStatusIds);
    form.append(QStringLiteral("&nickNum="), QStringLiteral("20"));
    sendFeed(row, form, &HttpDynamicFun::resolveJsonUpdateDynamic);
}
