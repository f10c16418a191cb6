#pragma once
// The Ding notices of "basicInfo.db": one row per notice in "dingmsginfo" (the
// first 22 columns of a Duu row: sender, text, attachments, acknowledgements,
// reply sequences), and the local paths of their files in
// "dingsmsgfileoinfo". The basic-info worker calls the writes; the queries
// give the lists, counts and searches of the notice view. Static operations
// only.

#include <QList>
#include <QString>
#include <QtGlobal>

#include "records/DingMsgData.h"

class QSqlQuery;

class DBDingMsg
{
public:
    DBDingMsg() = delete;

    // Inserts the row (logged when it fails, e.g. for a stored session id).
    static void saveDingMsg(const DingMsgData &data);
    // Rewrites the row of the record's session id.
    static void updateDingMsg(const DingMsgData &data);
    // Stores (or replaces) the local path of a file.
    static bool saveFileInfo(const QString &strFileId, const QString &strFilePath);
    static bool deleteFileInfo(const QString &strFileId);

    static void updateReplyCountSeq(qint64 nMaxSeq, const QString &strSessionId);
    static void updateReadSeq(qint64 nReadSeq, const QString &strSessionId);
    // The lists are stored as given; the own flag is set from the
    // unacknowledged list.
    static void updateConfirm(const QString &unAckJidList, const QString &ackJidList, const QString &strSessionId);
    // A read @-reply clears the flag.
    static void updateAtReply(bool bReaded, const QString &strSessionId);
    static void updateRplyed(bool bReplyed, const QString &strSessionId);
    static void updateCategory(bool bCategory, const QString &strSessionId);

    // A default record (empty session id) when there is no row.
    static DingMsgData getDingMsg(QString sessionId);
    // The two stored column texts; false (arguments untouched) without a row.
    static bool getDingMsgAckLists(QString &ackUserIdList, QString &unAckUserIdList, const QString &sessionId);
    static QList<DingMsgData> getAllDingMsg();
    // Kinds 0 to 7 (received, sent, acknowledged and unanswered,
    // unacknowledged and unanswered, category 1, category 0, with unread
    // replies, all); beforeTime bounds the time of kinds 0 to 6. Appends;
    // always true.
    static bool getDingMsgList(int kind, const QString &beforeTime, int limit, QList<DingMsgData> &list);
    // Pages count from 1. Append; always true.
    static bool getDingMsgByCreator(int page, int pageSize, const QString &createrJid, QList<DingMsgData> &list);
    // Creators among the friends whose names or ids match, and notices whose
    // text matches; the keyword matches literally.
    static bool searchDingMsg(int page, int pageSize, const QString &keyword, QList<DingMsgData> &msgs,
                              QList<DingMsgSenderCount> &creators);
    // Kinds 0, 1, 2 and 7; false for any other.
    static bool hasDingMsg(int kind);
    static int getDingUnconfirmedCount();
    static QString getDingMsgFilePath(const QString &strFileId);

private:
    static bool writeRow(QSqlQuery &query, const DingMsgData &data, bool insert);
    static DingMsgData msgFromQuery(const QSqlQuery &query);
};
