#include "http/HttpAtMe.h"

#include "env/LogLine.h"
#include "env/ServerUrls.h"
#include "http/HttpConernOperation.h"

namespace {

HttpRequestRow atRow(const char *name, QString (*url)())
{
    return HttpRequestRow::conventional(name, url).logging(kEnvelopeLines | kFailureLines | kTimeoutLine).recordingOwnTimeout().withCodeReader(&HttpRequestFrame::codeAbsentIsZero);
}

const HttpRequestRow kList = atRow("HttpAtMe::queryAtMeMessageList", &ServerUrls::getUrlAtQueryAtMessage);
const HttpRequestRow kReceipt = atRow("HttpAtMe::sendAtMeMessageList", &ServerUrls::getUrlAtAtSessionReceipt)
                                    .resentOnRefusal(2);
const HttpRequestRow kRemove = atRow("HttpAtMe::deleteAtMeMessage", &ServerUrls::getUrlAtRemoveAtMessage)
                                   .changesState();

// The sender is "creator", the time stamp "timestamp"; no burn flag is read.
const HttpConernOperation::MessageKeys kAtMeKeys{"creator", "timestamp", nullptr};

constexpr int kRemoveOneSession = 1;

} // namespace

HttpAtMe::HttpAtMe(QObject *parent)
    : HttpRequestFrame(parent)
{
    // Time-outs of these requests are recorded without an error code.
}

void HttpAtMe::queryAtMeMessageList(qint64 startTime, int pageSize)
{
    LOG_DEBUG << "Entry HttpAtMe::queryAtMeMessageList,strTime:" << startTime << " nPageSize:" << pageSize;
    m_operateType = QueryMessages;
    send(kList, HttpForm().add("startTime", startTime).add("pageSize", pageSize), [this](const HttpResult &r) {
        LOG_DEBUG << "slot_queryAtMeMessageListFinished,httpStatusCode=" << r.status;
        QList<ConcernPeopleData> list;
        const bool ok = r.succeeded() && readAtMeMessages(r.data(), &list);
        if (!ok)
            list.clear();
        emit signal_queryAtMeMessageListFinished(ok, list);
    });
}

void HttpAtMe::sendAtMeMessageList(const QString &strSessionSeqIds)
{
    LOG_DEBUG << "Entry HttpAtMe::sendAtMeMessageList,strSessionSeqIds:" << strSessionSeqIds;
    m_operateType = SendReceipt;
    send(kReceipt, HttpForm().add("sessionId", strSessionSeqIds).add("source", "pc"), [](const HttpResult &r) {
        LOG_DEBUG << "slot_sendAtMeMessageListFinished,httpStatusCode=" << r.status << " posts=" << r.attempts;
    });
}

void HttpAtMe::deleteAtMeMessage(int nRemoveType, const QString &strSessionId)
{
    LOG_DEBUG << "Entry HttpAtMe::deleteAtMeMessage,strRemoveType:" << nRemoveType;
    m_operateType = RemoveMessages;
    HttpForm form;
    form.add("type", nRemoveType);
    QString kept;
    if (nRemoveType == kRemoveOneSession) {
        form.add("sessionId", strSessionId);
        kept = strSessionId;
    }
    send(kRemove, form, [this, kept](const HttpResult &r) {
        LOG_DEBUG << "slot_deleteAtMeMessage,httpStatusCode=" << r.status;
        emit signal_deleteAtMeMessageFinished(r.succeeded(), kept);
    });
}

void HttpAtMe::attemptTimedOut(int)
{
    LOG_DEBUG << "enter fun slot_ReplyTimeOut operateType = " << m_operateType;
}

bool HttpAtMe::readAtMeMessages(const Json::Value &data, QList<ConcernPeopleData> *list)
{
    return HttpConernOperation::readMessageList(data, kAtMeKeys, list);
}
