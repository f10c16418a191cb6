#pragma once
// A message-record database for the message table tests: a temporary user
// folder whose localDataNew.db the opener made (msgrecord included), the
// host's main connection on the test thread, a log capture, and a side
// connection of the test's own to build rows and look at them.

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>

#include "env/LogLine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestDatabaseFolder.h"

class MessageTestFile
{
public:
    MessageTestFile();
    ~MessageTestFile();
    MessageTestFile(const MessageTestFile &) = delete;
    MessageTestFile &operator=(const MessageTestFile &) = delete;

    bool ready() const { return m_ready; }
    TestDatabaseFolder &folder() { return *m_folder; }
    LogCapture &log() { return *m_log; }
    QString path() const;

    // The signed-on user of the test host, and the key of a chat's rows in msgrecord.
    static QString me();
    static QString baseKey(const QString &chatJid);
    // "msgrecord_" + the chat id, as the file stores it.
    static QString bareTable(const QString &chatJid);

    // Statements and queries on the side connection.
    bool exec(const QStringList &statements);
    bool exec(const QString &statement) { return exec(QStringList{statement}); }
    // Rows with their values joined by "|" (NULL shown as "<null>").
    QStringList rows(const QString &statement);
    // The first value of the first row, or "<none>".
    QString value(const QString &statement);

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

    // Makes every later write of a table fail while the row's column holds the value.
    bool failWritesWhere(const QString &bareTableName, const QString &column, const QString &value);

private:
    std::unique_ptr<TestDatabaseFolder> m_folder;
    std::unique_ptr<LogCapture> m_log;
    std::unique_ptr<SideConnection> m_side;
    bool m_ready = false;
};
