#include "http/HttpConernOperation.h"

#include "env/LogLine.h"
#include "env/ServerUrls.h"

namespace {

// The people list answered "nothing changed since the caller's version".
constexpr int kPeopleListUnchanged = 10001;

const HttpRequestRow kOperate = HttpConernOperation::answerRow("HttpConernOperation::operateConcernPeople",
                                                               &ServerUrls::getUrlAttentionAttentionPeople)
                                    .changesState();
const HttpRequestRow kPeople = HttpConernOperation::answerRow("HttpConernOperation::queryConcernPeopleList",
                                                              &ServerUrls::getUrlAttentionQueryAttentionPeople)
                                   .succeedingOn(kPeopleListUnchanged);
const HttpRequestRow kMessages = HttpConernOperation::answerRow("HttpConernOperation::queryConcernMessageList",
                                                                &ServerUrls::getUrlAttentionQueryAttentionMessage);
// A refused receipt is posted again, 3 posts in all.
const HttpRequestRow kReceipt = HttpConernOperation::answerRow("HttpConernOperation::sendConcernMessageList",
                                                               &ServerUrls::getUrlAttentionAttentionSessionReceipt)
                                    .resentOnRefusal(2);
const HttpRequestRow kDelete = HttpConernOperation::answerRow("HttpConernOperation::deleteConcernMsg",
                                                              &ServerUrls::getUrlAttentionDeleteAttentionMessage)
                                   .changesState();
const HttpRequestRow kTopSessions = HttpConernOperation::answerRow("HttpConernOperation::queryConcernTopSessions",
                                                                   &ServerUrls::getUrlAttentionTopSessions);

const HttpConernOperation::MessageKeys kAttentionKeys{"userId", "timeStamp", "burnAfterRead"};

constexpr char kNoLabel[] = ""; // a slot whose status line has no label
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
}

HttpRequestRow HttpConernOperation::answerRow(const char *name, QString (*url)())
{
    return HttpRequestRow(name, url).withCodeReader(&HttpRequestFrame::codeAbsentIsZero);
}

void HttpConernOperation::logEnd(const char *label, int operateType, const HttpResult &result)
{
    if (result.endedByOwnTimer()) {
        LOG_DEBUG << "enter fun slot_ReplyTimeOut operateType = " << operateType;
        return;
    }
    LOG_DEBUG << label << (result.status ? QString::number(result.status) : QString());
}

void HttpConernOperation::attemptFailed(int, const HttpResult &result)
{
    if (!m_receipt)
        return;
    logEnd(kNoLabel, SendReceipt, result);
    // The refused receipt is posted again, entry line first.
    logReceiptEntry();
}

void HttpConernOperation::logReceiptEntry() const
{
    LOG_DEBUG << "Entry HttpConernOperation::sendConcernMessageList,strSessionSeqIds:" << m_strSessionSeqIds;
}

void HttpConernOperation::operateConcernPeople(const QStringList &strJids, int nType)
{
    const QString joined = strJids.join(',');
    LOG_DEBUG << "Entry HttpConernOperation::operateConcernPeople,strJids:" << joined << " nType:" << nType;
    send(kOperate, HttpForm().add("userIds", joined).add("type", nType), [this, strJids, nType](const HttpResult &r) {
        logEnd("slot_operateConcernPeopleFinished,httpStatusCode=", OperatePeople, r);
        emit signal_operateConcernPeopleFinished(r.succeeded(), strJids,
                                                 r.outcome == HttpResult::ServerError ? kRefusedType : nType);
    });
}

void HttpConernOperation::queryConcernPeopleList(const QString &strVersion)
{
    LOG_DEBUG << "Entry HttpConernOperation::queryConcernPeopleList";
    send(kPeople, HttpForm().add("version", strVersion), [this, strVersion](const HttpResult &r) {
        logEnd("slot_queryConcernPeopleListFinished,httpStatusCode=", QueryPeople, r);
        QStringList jids;
        QString version = strVersion;
        bool ok = r.succeeded();
        if (ok && r.code != kPeopleListUnchanged) {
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
    send(kMessages, HttpForm().add("startTime", startTime).add("pageSize", pageSize), [this](const HttpResult &r) {
        logEnd("slot_queryConcernMessageListFinished,httpStatusCode=", QueryMessages, r);
        QList<ConcernPeopleData> list;
        const bool ok = r.succeeded() && readMessageList(r.data(), kAttentionKeys, &list);
        if (!ok)
            list.clear();
        emit signal_queryConcernMessageListFinished(ok, list);
    });
}

void HttpConernOperation::sendConcernMessageList(const QString &strSessionSeqIds)
{
    m_receipt = true;
    m_strSessionSeqIds = strSessionSeqIds;
    logReceiptEntry();
    send(kReceipt, HttpForm().add("sessionId", strSessionSeqIds).add("source", "pc"),
         [](const HttpResult &r) { logEnd(kNoLabel, SendReceipt, r); });
}

void HttpConernOperation::deleteConcernMsg(int nType, const QString &strSessionSeqId)
{
    LOG_DEBUG << "Entry HttpConernOperation::deleteConcernMsg,strSessionSeqId:" << strSessionSeqId << " nType" << nType;
    HttpForm form;
    form.add("type", nType);
    QString kept;
    if (nType == kDeleteOneMessage) {
        form.add("msg", strSessionSeqId);
        kept = strSessionSeqId;
    }
    send(kDelete, form, [this, kept](const HttpResult &r) {
        logEnd(kNoLabel, DeleteMessage, r);
        emit signal_deleteConcernMessageFinished(r.succeeded(), kept);
    });
}

void HttpConernOperation::queryConcernTopSessions()
{
    LOG_DEBUG << "Entry HttpConernOperation::queryConcernTopSessions";
    send(kTopSessions, HttpForm(), [this](const HttpResult &r) {
        logEnd("slot_queryConcernTopSessionsFinished,httpStatusCode=", QueryTopSessions, r);
        QStringList atMe;
        QStringList attention;
        if (r.succeeded())
            readTopSessions(r.data(), &atMe, &attention);
        emit signal_queryConcernTopSessionsFinished(r.succeeded(), atMe, attention);
    });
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
