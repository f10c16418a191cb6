#pragma once
// The customer-service channels (cs_channel, with their work groups through
// DBWorkgroup), each user's list of top channels (cs_topchannelIdlist), the
// agent's quick replies (cs_quikrply; their update is DBQuickReply's) and the
// per-user versions of the reply and summary lists (cs_chatandquickversion),
// all in basicInfo.db. The basic-info worker writes them; the service-number
// manager reads a channel directly. Static operations only.

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "records/AgentData.h"
#include "records/CServiceNumData.h"

class DBChannel
{
public:
    DBChannel() = delete;

    // --- Channels ---
    // Updates or inserts the channel and replaces its work groups, in one
    // transaction; a failing statement is logged and the save goes on.
    static void saveChannel(const CSChannelData &channelData);
    // The same for a channel expected to exist.
    static void updateChannel(const CSChannelData &channelData);
    // Removes the channel and its work groups.
    static void deleteChannel(const QString &channelId);
    // A fresh record when the channel has no row; the work groups stored
    // under the id are filled in either way.
    static CSChannelData getChannelById(const QString &channelId);
    // 0 when the channel has no row.
    static qint64 getChannelVersion(const QString &channelId);
    // Channels whose name or name initials contain the keyword (LIKE
    // wildcards taken literally), without their work groups.
    static QList<CSChannelData> searchChannel(QString keyWord);

    // --- Top channels ---
    // Stores the user's list text as given; false when the write failed.
    static bool saveChannelTopList(QString strUserID, QString channelTopList);
    // The ids of the stored text, empty parts dropped.
    static QStringList getChannelTopList(QString strUserID);

    // --- Quick replies ---
    // Updates the reply when its id exists, else inserts it; an empty id
    // writes nothing.
    static void saveQuickReply(const CstSrvQukRplyData &reply);
    static void deleteQuickReply(const QString &quikrplyId);
    static QList<CstSrvQukRplyData> getQuickReplyList();
    // Appends the content of every reply item (not group) that contains the
    // keyword (LIKE wildcards taken literally); false when the read failed.
    static bool searchQuickReply(const QString &keyWord, QStringList &contents);

    // --- List versions ---
    // kind "0" chat summaries, "1" quick replies, "2" channel quick replies.
    // "-1" for another kind or a jid without a row.
    static QString getChatAndQuickVersion(const QString &strJid, const QString &strKind);
    // Stores the kind's version; a new row starts the other two at "0".
    static void saveChatAndQuickVersion(const QString &strJid, const QString &strKind, const QString &version);
};
