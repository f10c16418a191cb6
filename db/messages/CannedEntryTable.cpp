/*
 * Builds and runs the SQL for tables that differ only in name and column prefix. Callers convert
 * their record to an Entry, and the statement methods bind its fields by position. Writes and the
 * existence check use the write connection, while list() and searchContents() use the read
 * connection. Names are joined into the SQL because they cannot be bound; values are always bound.
 */
#include "db/messages/CannedEntryTable.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "common/CommonFun.h"
#include "db/core/DB.h"
#include "db/core/DBStatement.h"
#include "db/core/DBValues.h"

namespace {

// Works only together with the ESCAPE '\' clause of the statements: the keyword 50% becomes
// %50\%%, where the escaped percent sign is literal and the outer ones are wildcards.
QString containsPattern(const QString &keyword)
{
    return QStringLiteral("%") + CommonFun::escapeLikePattern(keyword) + QStringLiteral("%");
}

// Passes ok through and copies the error text only on failure. On success *error keeps its earlier
// content, and a null error pointer is accepted.
bool finished(const QSqlQuery &query, bool ok, QString *error)
{
    if (!ok && error)
        *error = query.lastError().text();
    return ok;
}

} // namespace

CannedEntryTable::CannedEntryTable(const QString &table, const QString &prefix)
    : m_table(table)
    , m_prefix(prefix)
{
}

// With the prefix "quikrply", the suffix "PId" gives quikrplyPId.
QString CannedEntryTable::column(const char *suffix) const
{
    return m_prefix + QLatin1String(suffix);
}

CannedEntryTable::Entry CannedEntryTable::fromReply(const CstSrvQukRplyData &reply)
{
    // Filled by position, so the order must follow Entry's fields: replyText1 is the id,
    // replyText2 the name, replyText3 the content and replyText4 the parent id. toReply() is the
    // inverse and must change along with it.
    return Entry{reply.replyText1, reply.replyFlag, reply.replyText2, reply.replyText3, reply.replyText4};
}

CstSrvQukRplyData CannedEntryTable::toReply(const Entry &entry)
{
    CstSrvQukRplyData reply;
    reply.replyText1 = entry.id;
    reply.replyFlag = entry.isGroup;
    reply.replyText2 = entry.name;
    reply.replyText3 = entry.content;
    reply.replyText4 = entry.parentId;
    return reply;
}

CannedEntryTable::Entry CannedEntryTable::fromSummary(const ChatSummaryData &summary)
{
    return Entry{summary.strId, summary.bIsGrp, summary.strName, summary.strCont, summary.strPId};
}

ChatSummaryData CannedEntryTable::toSummary(const Entry &entry)
{
    ChatSummaryData summary;
    summary.strId = entry.id;
    summary.bIsGrp = entry.isGroup;
    summary.strName = entry.name;
    summary.strCont = entry.content;
    summary.strPId = entry.parentId;
    return summary;
}

// Asks the connection that insert() and update() write through, so rows written there but not yet
// committed are seen too.
bool CannedEntryTable::exists(const QString &id) const
{
    QSqlQuery query(DB::getWriteDB());
    return DBStatement::hasRow(query,
                               QStringLiteral("SELECT ") + column("Id") + QStringLiteral(" FROM ") + m_table
                                   + QStringLiteral(" WHERE ") + column("Id") + QStringLiteral(" = ?"),
                               {id});
}

// A plain INSERT with no conflict clause: what happens to a repeated id depends on the table's
// constraints. The value list must keep the order of the column list.
bool CannedEntryTable::insert(const Entry &entry, QString *error) const
{
    QSqlQuery query(DB::getWriteDB());
    const QString statement = QStringLiteral("INSERT INTO ") + m_table + QStringLiteral(" (") + column("Id")
                              + QStringLiteral(", ") + column("IsGrp") + QStringLiteral(", ") + column("Name")
                              + QStringLiteral(", ") + column("Cont") + QStringLiteral(", ") + column("PId")
                              + QStringLiteral(") VALUES (?, ?, ?, ?, ?)");
    return finished(query,
                    DBStatement::run(query, statement,
                                     {DBValues::text(entry.id), entry.isGroup ? 1 : 0, DBValues::text(entry.name),
                                      DBValues::text(entry.content), DBValues::text(entry.parentId)}),
                    error);
}

// The id is bound last because its placeholder stands in the WHERE clause. True means the
// statement ran, even when no row had that id.
bool CannedEntryTable::update(const Entry &entry, QString *error) const
{
    QSqlQuery query(DB::getWriteDB());
    const QString statement = QStringLiteral("UPDATE ") + m_table + QStringLiteral(" SET ") + column("IsGrp")
                              + QStringLiteral("=?, ") + column("Name") + QStringLiteral("=?, ") + column("Cont")
                              + QStringLiteral("=?, ") + column("PId") + QStringLiteral("=? WHERE ")
                              + column("Id") + QStringLiteral(" = ?");
    return finished(query,
                    DBStatement::run(query, statement,
                                     {entry.isGroup ? 1 : 0, DBValues::text(entry.name), DBValues::text(entry.content),
                                      DBValues::text(entry.parentId), DBValues::text(entry.id)}),
                    error);
}

// Deletes by id alone: removing a group leaves the rows that name it as their parent. An id that
// is not present still counts as success.
bool CannedEntryTable::remove(const QString &id, QString *error) const
{
    QSqlQuery query(DB::getWriteDB());
    const QString statement = QStringLiteral("delete from ") + m_table + QStringLiteral(" where ") + column("Id")
                              + QStringLiteral(" = ?");
    return finished(query, DBStatement::run(query, statement, {DBValues::text(id)}), error);
}

QList<CannedEntryTable::Entry> CannedEntryTable::list(const QString &keyword) const
{
    QList<Entry> entries;
    QSqlQuery query(DB::getReadDB());
    QString statement = QStringLiteral("SELECT ") + column("Id") + QStringLiteral(", ") + column("IsGrp")
                        + QStringLiteral(", ") + column("Name") + QStringLiteral(", ") + column("Cont")
                        + QStringLiteral(", ") + column("PId") + QStringLiteral(" FROM ") + m_table;
    QVariantList values;
    // The filter looks at the content column of groups and items alike, so a group whose own
    // content lacks the keyword is left out even if its items match.
    if (!keyword.isEmpty()) {
        statement += QStringLiteral(" WHERE ") + column("Cont") + QStringLiteral(" LIKE ? ESCAPE '\\'");
        values.append(containsPattern(keyword));
    }
    // A failed statement gives the same empty list as a table without matching rows.
    if (!DBStatement::run(query, statement, values))
        return entries;
    // The indexes 0 to 4 follow the SELECT order above. A NULL group flag reads as 0, hence as an
    // item.
    while (query.next())
        entries.append(Entry{DBValues::columnText(query.value(0)), query.value(1).toInt() != 0,
                             DBValues::columnText(query.value(2)), DBValues::columnText(query.value(3)),
                             DBValues::columnText(query.value(4))});
    return entries;
}

// Unlike list(), this tells failure from no match, and it adds to contents without clearing it. A
// failed statement leaves contents as it was. Rows with a NULL group flag do not satisfy "= 0" and
// are skipped, although list() reports them as items.
bool CannedEntryTable::searchContents(const QString &keyword, QStringList &contents) const
{
    QSqlQuery query(DB::getReadDB());
    const QString statement = QStringLiteral("SELECT ") + column("Cont") + QStringLiteral(" FROM ") + m_table
                              + QStringLiteral(" WHERE ") + column("IsGrp") + QStringLiteral(" = 0 AND ")
                              + column("Cont") + QStringLiteral(" like ? ESCAPE '\\'");
    if (!DBStatement::run(query, statement, {containsPattern(keyword)}))
        return false;
    while (query.next())
        contents.append(DBValues::columnText(query.value(0)));
    return true;
}
