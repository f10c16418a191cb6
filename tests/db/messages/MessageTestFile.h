#pragma once
// A message-record database for the message table tests (a TestDatabaseFile):
// localDataNew.db made by its opener (msgrecord included), the host's main
// connection on the test thread, and a side connection to the file.

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "env/LogLine.h"
#include "tests/support/TestDatabaseFile.h"

class MessageTestFile : public TestDatabaseFile
{
public:
    MessageTestFile();
    ~MessageTestFile() override;

    QString path() const;

    // The signed-on user of the test host, and the key of a chat's rows in msgrecord.
    static QString me();
    static QString baseKey(const QString &chatJid);
    // "msgrecord_" + the chat id, as the file stores it.
    static QString bareTable(const QString &chatJid);

    // A chat table made behind the module's back (the host does not know it).
    bool createChatTable(const QString &chatJid);
    // One row with the given columns (the others NULL) into a table, by its
    // bare name ("msgrecord" for the base table).
    bool insert(const QString &bareTableName, const QVariantMap &columns);
    // A visible message of a chat table: id, messageid, time, ztime, sequence
    // and content; type 1, readed 0.
    bool insertChat(const QString &chatJid, const QString &id, const QString &messageId, const QString &time,
                    qlonglong sequence, const QString &content = QStringLiteral("text"),
                    const QVariantMap &more = QVariantMap());
    // The same in msgrecord under the chat's base key, jid and senderJid with "@im".
    bool insertBase(const QString &chatJid, const QString &id, const QString &messageId, const QString &time,
                    qlonglong sequence, const QString &content = QStringLiteral("text"),
                    const QVariantMap &more = QVariantMap());
};
