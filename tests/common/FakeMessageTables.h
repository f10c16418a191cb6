#pragma once
// Stand-ins for the message tables' lookups by message id, for the picture
// tag tests: canned sequence numbers per (chat, message id) and a record of
// every call. Installed into MessageRowLookup as the real tables will be.

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include "common/MessageRowLookup.h"
#include "records/DBMessageSave.h"

namespace fake {

struct MessageTable {
    QMap<QPair<QString, QString>, QString> sequences;
    QList<QPair<QString, QString>> calls;

    DBMessageSave lookup(const QString &chatJid, const QString &messageId)
    {
        calls.append({chatJid, messageId});
        DBMessageSave row;
        row.sequenceId = sequences.value({chatJid, messageId});
        return row;
    }
};

inline MessageTable &chatTable()
{
    static MessageTable table;
    return table;
}

inline MessageTable &agentTable()
{
    static MessageTable table;
    return table;
}

class DBMessage
{
public:
    static DBMessageSave getMessageByMessageId(QString chatJid, QString messageId)
    {
        return chatTable().lookup(chatJid, messageId);
    }
};

class DBAgentMessage
{
public:
    static DBMessageSave getMessageByMessageId(QString chatJid, QString messageId)
    {
        return agentTable().lookup(chatJid, messageId);
    }
};

inline void installMessageTables()
{
    chatTable() = MessageTable();
    agentTable() = MessageTable();
    MessageRowLookup::install(&DBMessage::getMessageByMessageId, &DBAgentMessage::getMessageByMessageId);
}

} // namespace fake
