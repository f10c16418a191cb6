/*
 * Keeps the chat summaries in a CannedEntryTable, converting between ChatSummaryData and table
 * entries. A save looks strId up and then updates or inserts, and failed writes are logged but not
 * reported to the caller.
 */
#include "db/messages/DBChatSummary.h"

#include "db/core/DBStatement.h"
#include "db/messages/CannedEntryTable.h"
#include "env/LogLine.h"

namespace {

const CannedEntryTable &summaries()
{
    static const CannedEntryTable table(QStringLiteral("cs_chatsummary"), QStringLiteral("chatsum"));
    return table;
}

} // namespace

void DBChatSummary::saveChatSum(const ChatSummaryData &summary)
{
    if (summary.strId.isEmpty())
        return;
    // Decided by the id alone, so saving a changed summary under a known id replaces the stored
    // one.
    if (summaries().exists(summary.strId)) {
        updateChatSum(summary);
        return;
    }
    QString error;
    if (!summaries().insert(CannedEntryTable::fromSummary(summary), &error))
        LOG_ERROR << "DBChatSummary::saveChatSum（）,ERROR:保存频道信息失败.chatsumId=" << summary.strId
                  << DBStatement::errorSeparator() << error;
}

// Does no lookup of its own, so a caller who doesn't know whether the id exists has to go through
// saveChatSum().
void DBChatSummary::updateChatSum(const ChatSummaryData &summary)
{
    QString error;
    if (!summaries().update(CannedEntryTable::fromSummary(summary), &error))
        LOG_ERROR << "DBChatSummary::updateChatSum(),ERROR:更新会话小结失败.chatsumId=" << summary.strId
                  << DBStatement::errorSeparator() << error;
}

void DBChatSummary::deleteChatSum(const QString &chatsumId)
{
    QString error;
    if (!summaries().remove(chatsumId, &error))
        LOG_ERROR << "DBChatSummary::deleteChatSum(),ERROR:删除会话小结失败.chatsumId=" << chatsumId
                  << DBStatement::errorSeparator() << error;
}

QList<ChatSummaryData> DBChatSummary::getChatSumList(QString keyWord)
{
    QList<ChatSummaryData> list;
    // The keyword is passed on as it is; the table does the filtering, and an empty one selects
    // the full list.
    for (const CannedEntryTable::Entry &entry : summaries().list(keyWord))
        list.append(CannedEntryTable::toSummary(entry));
    return list;
}
