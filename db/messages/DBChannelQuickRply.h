#pragma once
// The quick replies of a customer-service channel (cs_channelquikrply in
// basicInfo.db), a flat list of groups and items. The basic-info worker saves
// and deletes them. Static operations only.

#include <QList>
#include <QString>
#include <QStringList>

#include "records/AgentData.h"

class DBChannelQuickRply
{
public:
    DBChannelQuickRply() = delete;

    // Updates the reply when its id exists, else inserts it; an empty id
    // writes nothing.
    static void saveChannelQuickReply(const CstSrvQukRplyData &reply);
    static void updateChannelQuickReply(const CstSrvQukRplyData &reply);
    static void deleteChannelQuickReply(const QString &quikrplyId);
    static QList<CstSrvQukRplyData> getChannelQuickReplyList();
    // Appends the content of every item (not group) that contains the
    // keyword (LIKE wildcards taken literally); false when the read failed.
    static bool searchChannelQuickReply(const QString &keyWord, QStringList &contents);
};
