#include "tests/db/messages/MessageTestFile.h"

#include <QSqlError>
#include <QSqlQuery>

#include "common/CommonFun.h"
#include "db/core/DBConnectPool.h"
#include "db/core/DBMsgRecord.h"

namespace {

QVariantMap messageColumns(const QString &id, const QString &messageId, const QString &time, qlonglong sequence,
                           const QString &content)
{
    QVariantMap columns;
    columns.insert(QStringLiteral("id"), id);
    columns.insert(QStringLiteral("messageid"), messageId);
    columns.insert(QStringLiteral("time"), time);
    columns.insert(QStringLiteral("ztime"), time.isEmpty() ? QString() : time + QStringLiteral(".000"));
    columns.insert(QStringLiteral("sequenceId"), sequence);
    columns.insert(QStringLiteral("content"), content);
    columns.insert(QStringLiteral("true_content"), content);
    columns.insert(QStringLiteral("message_type"), 1);
    columns.insert(QStringLiteral("readed"), 0);
    return columns;
}

void merge(QVariantMap *columns, const QVariantMap &more)
{
    for (auto it = more.cbegin(); it != more.cend(); ++it)
        columns->insert(it.key(), it.value());
}

} // namespace

MessageTestFile::MessageTestFile()
{
    setReady(DBMsgRecord::initOpenMsgDataBase(folder().folder()) && DBMsgRecord::getReadDB().isOpen());
    addSide(path());
    // Tests need no durability.
    exec(QStringLiteral("PRAGMA synchronous = OFF"));
    log().clear();
}

MessageTestFile::~MessageTestFile()
{
    DBMsgRecord::closeDataBase();
}

QString MessageTestFile::path() const
{
    return folder().path(DBConnectPool::MessageRecordKind);
}

QString MessageTestFile::me()
{
    return TestHostContext::userId();
}

QString MessageTestFile::baseKey(const QString &chatJid)
{
    return CommonFun::toFullJid(me()) + CommonFun::toFullJid(chatJid);
}

QString MessageTestFile::bareTable(const QString &chatJid)
{
    return QStringLiteral("msgrecord_") + chatJid;
}

bool MessageTestFile::createChatTable(const QString &chatJid)
{
    return exec(QStringLiteral("CREATE TABLE ") + CommonFun::quoteIdentifier(bareTable(chatJid))
                + DBMsgRecord::messageColumns());
}

bool MessageTestFile::insert(const QString &bareTableName, const QVariantMap &columns)
{
    QStringList names;
    QStringList marks;
    for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
        names << it.key();
        marks << QStringLiteral("?");
    }
    QSqlQuery query(side().db());
    query.prepare(QStringLiteral("INSERT INTO ") + CommonFun::quoteIdentifier(bareTableName) + QStringLiteral(" (")
                  + names.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") + marks.join(QLatin1Char(','))
                  + QLatin1Char(')'));
    for (const QVariant &value : columns)
        query.addBindValue(value);
    if (!query.exec()) {
        qWarning("insert failed: %s", qPrintable(query.lastError().text()));
        return false;
    }
    return true;
}

bool MessageTestFile::insertChat(const QString &chatJid, const QString &id, const QString &messageId,
                                 const QString &time, qlonglong sequence, const QString &content,
                                 const QVariantMap &more)
{
    QVariantMap columns = messageColumns(id, messageId, time, sequence, content);
    columns.insert(QStringLiteral("unique_jid"), chatJid);
    columns.insert(QStringLiteral("jid"), chatJid);
    merge(&columns, more);
    return insert(bareTable(chatJid), columns);
}

bool MessageTestFile::insertBase(const QString &chatJid, const QString &id, const QString &messageId,
                                 const QString &time, qlonglong sequence, const QString &content,
                                 const QVariantMap &more)
{
    QVariantMap columns = messageColumns(id, messageId, time, sequence, content);
    const QString jid = CommonFun::toFullJid(chatJid);
    columns.insert(QStringLiteral("unique_jid"), CommonFun::toFullJid(me()) + jid);
    columns.insert(QStringLiteral("jid"), CommonFun::toFullJid(me()));
    columns.insert(QStringLiteral("senderJid"), chatJid + QStringLiteral("@im"));
    merge(&columns, more);
    return insert(QStringLiteral("msgrecord"), columns);
}
