#include "http/HttpConernOperation.h"

#include "env/LogLine.h"
#include "env/ServerUrls.h"

namespace {

HttpRequestRow attentionRow(const char *name, QString (*url)())
{
    return HttpRequestRow::conventional(name, url).logging(kEnvelopeLines | kFailureLines | kTimeoutLine).recordingOwnTimeout().withCodeReader(&HttpRequestFrame::codeAbsentIsZero);
}

const HttpRequestRow kOperate = attentionRow("HttpConernOperation::operateConcernPeople",
                                             &ServerUrls::getUrlAttentionAttentionPeople).changesState();
const HttpRequestRow kPeople = attentionRow("HttpConernOperation::queryConcernPeopleList",
                                            &ServerUrls::getUrlAttentionQueryAttentionPeople);
const HttpRequestRow kMessages = attentionRow("HttpConernOperation::queryConcernMessageList",
                                              &ServerUrls::getUrlAttentionQueryAttentionMessage);
const HttpRequestRow kReceipt = attentionRow("HttpConernOperation::sendConcernMessageList",
                                             &ServerUrls::getUrlAttentionAttentionSessionReceipt)
                                    .resentOnRefusal(2);
const HttpRequestRow kDelete = attentionRow("HttpConernOperation::deleteConcernMsg",
                                            &ServerUrls::getUrlAttentionDeleteAttentionMessage).changesState();
const HttpRequestRow kTopSessions = attentionRow("HttpConernOperation::queryConcernTopSessions",
                                                 &ServerUrls::getUrlAttentionTopSessions);

const HttpConernOperation::MessageKeys kAttentionKeys{"userId", "timeStamp", "burnAfterRead"};

constexpr int kPeopleListUnchanged = 10001;
constexpr int kRefusedType = 3;
constexpr int kDeleteOneMessage = 3;

QStringList textsOf(const Json::Value &array)
{
    QStringList texts;
    for (int i = 0; i < SafeJson::arraySize(array); ++i)
        texts << SafeJson::asText(SafeJson::element(array, i));
    return texts;
}

} // namespace

HttpConernOperation::HttpConernOperation(QObject *parent)
    : HttpRequestFrame(parent)
{
    // Time-outs of these requests are recorded without an error code.
}

void HttpConernOperation::operateConcernPeople(const QStringList &strJids, int nType)
{
    const QString joined = strJids.join(',');
    LOG_DEBUG << "Entry HttpConernOperation::operateConcernPeople,strJids:" << joined << " nType:" << nType;
    m_operateType = OperatePeople;
    send(kOperate, HttpForm().add("userIds", joined).add("type", nType), [this, strJids, nType](const HttpResult &r) {
        LOG_DEBUG << "slot_operateConcernPeopleFinished,httpStatusCode=" << r.status;
        emit signal_operateConcernPeopleFinished(r.succeeded(), strJids,
                                                 r.outcome == HttpResult::ServerError ? kRefusedType : nType);
    });
}

void HttpConernOperation::queryConcernPeopleList(const QString &strVersion)
{
    LOG_DEBUG << "Entry HttpConernOperation::queryConcernPeopleList";
    m_operateType = QueryPeople;
    send(kPeople, HttpForm().add("version", strVersion), [this, strVersion](const HttpResult &r) {
        LOG_DEBUG << "slot_queryConcernPeopleListFinished,httpStatusCode=" << r.status;
        QStringList jids;
        QString version = strVersion;
        bool ok = r.outcome == HttpResult::ServerError && r.code == kPeopleListUnchanged;
        if (r.succeeded()) {
            ok = readConcernPeople(r.data(), &jids, &version);
            if (!ok) {
                jids.clear();
                version = strVersion;
            }
        }
        emit signal_queryConcernPeopleListFinished(ok, jids, version);
    });
}

void HttpConernOperation::queryConcernMessageList(qint64 startTime, int pageSize)
{
    LOG_DEBUG << "Entry HttpConernOperation::queryConcernMessageList,nPageNo:" << startTime << " nPageSize:" << pageSize;
    m_operateType = QueryMessages;
    send(kMessages, HttpForm().add("startTime", startTime).add("pageSize", pageSize), [this](const HttpResult &r) {
        LOG_DEBUG << "slot_queryConcernMessageListFinished,httpStatusCode=" << r.status;
        QList<ConcernPeopleData> list;
        const bool ok = r.succeeded() && readMessageList(r.data(), kAttentionKeys, &list);
        if (!ok)
            list.clear();
        emit signal_queryConcernMessageListFinished(ok, list);
    });
}

void HttpConernOperation::sendConcernMessageList(const QString &strSessionSeqIds)
{
    LOG_DEBUG << "Entry HttpConernOperation::sendConcernMessageList,strSessionSeqIds:" << strSessionSeqIds;
    m_operateType = SendReceipt;
    send(kReceipt, HttpForm().add("sessionId", strSessionSeqIds).add("source", "pc"), [](const HttpResult &r) {
        LOG_DEBUG << "slot_sendConcernMessageListFinished,httpStatusCode=" << r.status << " posts=" << r.attempts;
    });
}

void HttpConernOperation::deleteConcernMsg(int nType, const QString &strSessionSeqId)
{
    LOG_DEBUG << "Entry HttpConernOperation::deleteConcernMsg,strSessionSeqId:" << strSessionSeqId << " nType" << nType;
    m_operateType = DeleteMessage;
    HttpForm form;
    form.add("type", nType);
    QString kept;
    if (nType == kDeleteOneMessage) {
        form.add("msg", strSessionSeqId);
        kept = strSessionSeqId;
    }
    send(kDelete, form, [this, kept](const HttpResult &r) {
        LOG_DEBUG << "slot_deleteConcernMsgFinished,httpStatusCode=" << r.status;
        emit signal_deleteConcernMessageFinished(r.succeeded(), kept);
    });
}

void HttpConernOperation::queryConcernTopSessions()
{
    LOG_DEBUG << "Entry HttpConernOperation::queryConcernTopSessions";
    m_operateType = QueryTopSessions;
    send(kTopSessions, HttpForm(), [this](const HttpResult &r) {
        LOG_DEBUG << "slot_queryConcernTopSessionsFinished,httpStatusCode=" << r.status;
        QStringList atMe;
        QStringList attention;
        if (r.succeeded())
            readTopSessions(r.data(), &atMe, &attention);
        emit signal_queryConcernTopSessionsFinished(r.succeeded(), atMe, attention);
    });
}

void HttpConernOperation::attemptTimedOut(int)
{
    LOG_DEBUG << "enter fun slot_ReplyTimeOut operateType = " << m_operateType;
}

bool HttpConernOperation::readConcernPeople(const Json::Value &data, QStringList *jids, QString *version)
{
    if (!data.isObject())
        return false;
    const Json::Value &list = SafeJson::member(data, "userIdList");
    if (!list.isNull() && !list.isArray())
        return false;
    *version = QString::number(SafeJson::getInt64(data, "version"));
    *jids = textsOf(list);
    return true;
}

bool HttpConernOperation::readMessageList(const Json::Value &data, const MessageKeys &keys,
                                          QList<ConcernPeopleData> *list)
{
    if (!data.isNull() && !data.isArray())
        return false;
    for (int i = 0; i < SafeJson::arraySize(data); ++i) {
        const Json::Value &element = SafeJson::element(data, i);
        if (!element.isObject()) {
            LOG_WARN << "HttpConernOperation::readMessageList element " << i << " is no object, skipped";
            continue;
        }
        ConcernPeopleData message;
        message.concernText2 = SafeJson::getText(element, keys.senderKey);
        message.concernText3 = SafeJson::getText(element, "sessionId");
        message.concernValue1 = SafeJson::getInt64(element, "seq");
        message.concernValue2 = SafeJson::getInt64(element, keys.timeStampKey);
        message.concernText5 = SafeJson::getText(element, "body");
        message.concernText6 = QString::number(SafeJson::getInt(element, "read"));
        message.concernText7 = QString::number(SafeJson::getInt(element, "top"));
        message.concernText8 = SafeJson::getText(element, "subType");
        message.concernNumber = keys.burnKey && SafeJson::getBool(element, keys.burnKey) ? 1 : 0;
        list->append(message);
    }
    return true;
}

void HttpConernOperation::readTopSessions(const Json::Value &data, QStringList *atMe, QStringList *attention)
{
    if (!data.isObject())
        return;
    *atMe = textsOf(SafeJson::member(data, "at"));
    *attention = textsOf(SafeJson::member(data, "attention"));
}
