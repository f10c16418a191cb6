/*
 * Converts the reply into a canned entry and has one table object, built on the first call, write
 * it; a failure ends up only in the log.
 */
#include "db/messages/DBQuickReply.h"

#include "db/core/DBStatement.h"
#include "db/messages/CannedEntryTable.h"
#include "env/LogLine.h"

void DBQuickReply::updateQuickReply(const CstSrvQukRplyData &reply)
{
    static const CannedEntryTable table(QStringLiteral("cs_quikrply"), QStringLiteral("quikrply"));
    QString error;
    if (!table.update(CannedEntryTable::fromReply(reply), &error))
        LOG_ERROR << "DBSession::updateQuickReply(),ERROR:更新快捷回复失败.quikrplyId=" << reply.replyText1
                  << DBStatement::errorSeparator() << error;
}
