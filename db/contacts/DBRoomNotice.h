#pragma once
// The current notice of each group-chat room, one per room, in the table
// "roomnotice" of "basicInfo.db". The basic-info worker saves notices; the
// room views read them and their read state.

#include <QMap>
#include <QString>

#include "records/NoticeData.h"

class DBRoomNotice
{
public:
    DBRoomNotice() = delete;

    // Stores the notice under strRoomJid (not the record's roomjid), replacing
    // the room's earlier notice and its read state.
    static void updateNotice(const QString &strRoomJid, const NoticeData &noticedata);

    // An empty record when the room has no notice.
    static NoticeData getRoomNotice(const QString &strRoomJid);
    static QMap<QString, NoticeData> getAllRoomNotice();
    static QString getRoomNoticeId(const QString &strRoomJid);
    // True when the room's notice was read, and when there is nothing to read:
    // no notice stored, or the table could not be read.
    static bool getNoticeReadStatus(const QString &strRoomJid);
};
