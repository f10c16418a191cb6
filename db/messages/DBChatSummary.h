#pragma once
// The agent's chat summaries (cs_chatsummary in basicInfo.db), a flat list of
// groups and items. The basic-info worker saves and deletes them. Static
// operations only.

#include <QList>
#include <QString>

#include "records/ChatSummaryData.h"

class DBChatSummary
{
public:
    DBChatSummary() = delete;

    // Updates the summary when its id exists, else inserts it; an empty id
    // writes nothing.
    static void saveChatSum(const ChatSummaryData &summary);
    static void updateChatSum(const ChatSummaryData &summary);
    static void deleteChatSum(const QString &chatsumId);
    // Every summary, or with a keyword those whose content contains it (LIKE
    // wildcards taken literally), in the table's order.
    static QList<ChatSummaryData> getChatSumList(QString keyWord);
};
