#pragma once
// The message-record database "localDataNew.db": its opening and closing, the
// base table msgrecord, the connection getters of the per-chat message tables
// ("msgrecord_<jid>", one per chat, written by DBMessage), the test of which
// per-chat tables exist, and the write probe of the message worker. Static
// operations only.

#include <QSqlDatabase>
#include <QString>

class DBMsgRecord
{
public:
    DBMsgRecord() = delete;

    // Opens "localDataNew.db" in the folder (created when missing), brings
    // msgrecord up to date and makes sure the host has a message worker. The
    // file already open is reused. False when the file cannot be made or opened.
    static bool initOpenMsgDataBase(QString directory);
    static void closeDataBase();
    // Creates msgrecord, or adds the column an older table lacks.
    static void createMsgRecordTable();

    static bool isExistTable(const QString &tableName);
    static bool isColumnExist(const QString &tableName, const QString &columnName);
    // The index named tableName + indexSuffix on that table.
    static bool isIndexExist(const QString &tableName, const QString &indexSuffix);

    // Per-chat tables: names may be bare or in the older quoted form. A table
    // found in the file is remembered in the host context.
    static bool isMsgTableExist(const QString &tableName);
    static void addMsgTableName(const QString &tableName);
    // "msgrecord_" + the chat's JID, bare; quote it with quotedTableName.
    static QString msgTableName(const QString &chatJid);
    static QString quotedTableName(const QString &tableName);
    // The column list of msgrecord and of every per-chat table, in parentheses.
    static QString messageColumns();

    // True when the file accepts a write through the calling thread's pooled
    // connection; the probe row is rolled back.
    static bool probeWrite();

    // The host's main connection on the thread that opened it, else the
    // calling thread's pooled one; invalid while none is open.
    static QSqlDatabase getReadDB();
    // The calling thread's pooled connection; invalid when the pool gives none.
    static QSqlDatabase getWriteDB();

    // Opens the connection read-only; the result is the open's.
    static bool openReadOnly(QSqlDatabase *db);
    // Opens the configured message-record file through the encrypting driver
    // with the key the caller gives (never a value of the code or the user
    // id), under encryptedConnectionName(). False for an empty key, a missing
    // driver or a failed open.
    static bool openEncryptedDataBase(const QString &key);
    static QString encryptedConnectionName();

    // Replaces every occurrence of oldText by newText in one column of every row.
    static bool replaceColumnText(QSqlDatabase db, const QString &tableName, const QString &columnName,
                                  const QString &oldText, const QString &newText);
};
