#pragma once
// The agent database "agentDataNew.db" of the customer-service side: its
// opening and closing, its seven fixed tables (agent messages, latest
// contacts, open sessions, file and video records), the checks of its schema,
// the connection getters of DBAgentMessage, DBAgentLatestFriend and
// DBAgentUncloseSession, and the test of which per-chat agent message tables
// ("agentMessage_<id>") exist. Static operations only.

#include <QSqlDatabase>
#include <QString>

class DBAgentMsgRecord
{
public:
    DBAgentMsgRecord() = delete;

    // Opens "agentDataNew.db" in root/userId (root empty: the files root),
    // creating folder and file when missing, and brings its tables up to date;
    // the file already open is reused. False for a user id that is not a plain
    // folder name, or when the file cannot be made or opened.
    static bool openDataBase(const QString &userId, const QString &rootPath);
    static void closeDataBase();

    static void loadTableSchemas();
    static void createTables();
    static void createLatestFriendTable();
    static void createUncloseSessionTable();
    static void createAgentMessageTable();
    static void createFileRecevieStatusTable();
    static void createFileStatusLocalInfoTable();
    static void createVideoInfoTable();
    static void createFileDisplayInfoTable();

    static bool isTableExist(const QString &tableName);
    static bool isColumnExist(const QString &tableName, const QString &columnName);
    // The index named tableName + indexSuffix on that table.
    static bool isIndexExist(const QString &tableName, const QString &indexSuffix);

    // Per-chat agent tables: names may be bare or in the older quoted form. A
    // table found in the file is remembered in the host context.
    static bool isAgentTableExist(const QString &tableName);
    static void addAgentTableName(const QString &tableName);
    // "agentMessage_" + the chat id, bare; quote it with quotedTableName.
    static QString agentTableName(const QString &chatId);
    static QString quotedTableName(const QString &tableName);
    // The column list of agentMessage and of every per-chat agent table.
    static QString messageColumns();

    // The host's main connection on the thread that opened it, else the
    // calling thread's pooled one; invalid while none is open.
    static QSqlDatabase getWriteDB();
    static QSqlDatabase getReadDB();
};
