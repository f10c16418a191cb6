#include "http/HttpAtMe.h"

#include "env/LogLine.h"
#include "env/ServerUrls.h"
#include "http/HttpConernOperation.h"

namespace {

// Rows as the followed-people requests': only an answered 200 means anything.
const HttpRequestRow kList = HttpConernOperation::answerRow("HttpAtMe::queryAtMeMessageList",
                                                            &ServerUrls::getUrlAtQueryAtMessage);
// A refused receipt is posted again, 3 posts in all.
constexpr char kReceiptLabel[] = "slot_sendAtMeMessageListFinished,httpStatusCode=";
const HttpRequestRow kReceipt = HttpConernOperation::answerRow("HttpAtMe::sendAtMeMessageList",
                                                               &ServerUrls::getUrlAtAtSessionReceipt)
                                    .resentOnRefusal(2);
const HttpRequestRow kRemove = HttpConernOperation::answerRow("HttpAtMe::deleteAtMeMessage",
                                                              &ServerUrls::getUrlAtRemoveAtMessage)
                                   .changesState();

// The sender is "creator", the time stamp "timestamp"; no burn flag is read.
const HttpConernOperation::MessageKeys kAtMeKeys{"creator", "timestamp", nullptr};

constexpr int kRemoveOneSession = 1;

} // namespace

HttpAtMe::HttpAtMe(QObject *parent)
    : HttpRequestFrame(parent)
{
}

void HttpAtMe::queryAtMeMessageList(qint64 startTime, int pageSize)
{
    LOG_DEBUG << "Entry HttpAtMe::queryAtMeMessageList,strTime:" << startTime << " nPageSize:" << pageSize;
    send(kList, HttpForm().add("startTime", startTime).add("pageSize", pageSize), [this](const HttpResult &r) {
        HttpConernOperation::logEnd("slot_queryAtMeMessageListFinished,httpStatusCode=", QueryMessages, r);
        QList<ConcernPeopleData> list;
        const bool ok = r.succeeded() && readAtMeMessages(r.data(), &list);
        if (!ok)
            list.clear();
        emit signal_queryAtMeMessageListFinished(ok, list);
    });
}

void HttpAtMe::sendAtMeMessageList(const QString &strSessionSeqIds)
{
    m_receipt = true;
    m_strSessionSeqIds = strSessionSeqIds;
    logReceiptEntry();
    send(kReceipt, HttpForm().add("sessionId", strSessionSeqIds).add("source", "pc"), [](const HttpResult &r) {
        HttpConernOperation::logEnd(kReceiptLabel, SendReceipt, r);
    });
}

void HttpAtMe::attemptFailed(int, const HttpResult &result)
{
    if (!m_receipt)
        return;
    HttpConernOperation::logEnd(kReceiptLabel, SendReceipt, result);
    // The refused receipt is posted again, entry line first.
    logReceiptEntry();
}

void HttpAtMe::logReceiptEntry() const
{
    LOG_DEBUG << "Entry HttpAtMe::sendAtMeMessageList,strSessionSeqIds:" << m_strSessionSeqIds;
}

void HttpAtMe::deleteAtMeMessage(int nRemoveType, const QString &strSessionId)
{
    LOG_DEBUG << "Entry HttpAtMe::deleteAtMeMessage,strRemoveType:" << nRemoveType;
    HttpForm form;
    form.add("type", nRemoveType);
    QString kept;
    if (nRemoveType == kRemoveOneSession) {
        form.add("sessionId", strSessionId);
        kept = strSessionId;
    }
    send(kRemove, form, [this, kept](const HttpResult &r) {
        HttpConernOperation::logEnd("slot_deleteAtMeMessage,httpStatusCode=", RemoveMessages, r);
        emit signal_deleteAtMeMessageFinished(r.succeeded(), kept);
    });
}

bool HttpAtMe::readAtMeMessages(const Json::Value &data, QList<ConcernPeopleData> *list)
{
    return HttpConernOperation::readMessageList(data, kAtMeKeys, list);
}
