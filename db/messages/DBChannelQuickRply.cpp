/*
 * Keeps a channel's quick replies in a CannedEntryTable of their own, converting between
 * CstSrvQukRplyData and table entries on the way in and out. A save looks the id up and then
 * updates or inserts. Failed writes are logged with the error text the table hands back, and not
 * reported to the caller.
 */
#include "db/messages/DBChannelQuickRply.h"

#include "db/core/DBStatement.h"
#include "db/messages/CannedEntryTable.h"
#include "env/LogLine.h"

namespace {

// Built on the first call and then shared. Differs from the table object in DBChannel.cpp in the
// table name alone; the second argument is the same.
const CannedEntryTable &channelReplies()
{
    static const CannedEntryTable table(QStringLiteral("cs_channelquikrply"), QStringLiteral("quikrply"));
    return table;
}

} // namespace

void DBChannelQuickRply::saveChannelQuickReply(const CstSrvQukRplyData &reply)
{
    if (reply.replyText1.isEmpty())
        return;
    if (channelReplies().exists(reply.replyText1)) {
        updateChannelQuickReply(reply);
        return;
    }
    QString error;
    if (!channelReplies().insert(CannedEntryTable::fromReply(reply), &error))
        LOG_ERROR << "DBChannelQuickRply::saveChannelQuickReply（）,ERROR:保存频道信息失败.QuickReplyId="
                  << reply.replyText1 << DBStatement::errorSeparator() << error;
}

// Also the second half of a save whose id exists. Called directly, it does no lookup and never
// falls back to an insert.
void DBChannelQuickRply::updateChannelQuickReply(const CstSrvQukRplyData &reply)
{
    QString error;
    if (!channelReplies().update(CannedEntryTable::fromReply(reply), &error))
        LOG_ERROR << "DBChannelQuickRply::updateChannelQuickReply(),ERROR:更新快捷回复失败.quikrplyId="
                  << reply.replyText1 << DBStatement::errorSeparator() << error;
}

void DBChannelQuickRply::deleteChannelQuickReply(const QString &quikrplyId)
{
    QString error;
    if (!channelReplies().remove(quikrplyId, &error))
        LOG_ERROR << "DBChannelQuickRply::deleteChannelQuickReply(),ERROR:删除快捷回复失败.quikrplyId=" << quikrplyId
                  << DBStatement::errorSeparator() << error;
}

QList<CstSrvQukRplyData> DBChannelQuickRply::getChannelQuickReplyList()
{
    QList<CstSrvQukRplyData> replies;
    for (const CannedEntryTable::Entry &entry : channelReplies().list())
        replies.append(CannedEntryTable::toReply(entry));
    return replies;
}

bool DBChannelQuickRply::searchChannelQuickReply(const QString &keyWord, QStringList &contents)
{
    return channelReplies().searchContents(keyWord, contents);
}
