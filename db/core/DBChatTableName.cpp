/*
 * Builds per-chat table names and converts between the bare and quoted forms; quoted() goes
 * through bare(), so a quoted name is not wrapped twice.
 */
#include "db/core/DBChatTableName.h"

#include "common/CommonFun.h"

QString DBChatTableName::make(const QString &prefix, const QString &id)
{
    return prefix + QLatin1Char('_') + id;
}

QString DBChatTableName::bare(const QString &tableName)
{
    const QChar quote = QLatin1Char('"');
    // The size test keeps a lone quote, which both starts and ends the name, from counting as a
    // pair.
    if (tableName.size() < 2 || !tableName.startsWith(quote) || !tableName.endsWith(quote))
        return tableName;
    QString inner = tableName.mid(1, tableName.size() - 2);
    inner.replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return inner;
}

QString DBChatTableName::quoted(const QString &tableName)
{
    return CommonFun::quoteIdentifier(bare(tableName));
}
