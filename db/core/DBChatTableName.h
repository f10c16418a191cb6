#pragma once
// Names of the per-chat message tables ("msgrecord_<jid>", "agentMessage_<id>"):
// the bare name as the file stores it, and the quoted form that every
// statement uses. Older callers pass names already wrapped in double quotes;
// both forms name the same table. Used by the message and agent databases and
// their table classes.

#include <QString>

class DBChatTableName
{
public:
    DBChatTableName() = delete;

    // prefix + "_" + id, bare.
    static QString make(const QString &prefix, const QString &id);
    // The name without the double quotes of the older quoted form ("\"a-b\""
    // gives a-b, inner doubled quotes undone); any other name unchanged.
    static QString bare(const QString &tableName);
    // The name ready for SQL text: always in double quotes, inner quotes doubled.
    static QString quoted(const QString &tableName);
};
