#pragma once
// The Duu notices of "duuInfo.db": one row per notice in "duumsginfo" (its
// sender, text, attachments, acknowledgements, reply sequences, methods,
// buttons and members), and the local paths of their files in
// "duumsgfileoinfo". The Duu worker calls the writes; the queries give the
// lists, counts and searches of the notice view. Static operations only.

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "records/DuuMsgData.h"

class QSqlQuery;

class DBDuuMsg
{
public:
    DBDuuMsg() = delete;

    // Inserts the row (logged when it fails, e.g. for a stored session id).
    static void saveDuuMsg(const DuuMsgData &data);
    // Rewrites the row of the record's session id; buttonAcked stays as stored.
    static void updateDuuMsg(const DuuMsgData &data);
    // One transaction each; a failed record is logged and passed over.
    static void saveDuuMsgList(const QList<DuuMsgData> &list);
    static void updateDuuMsgList(const QList<DuuMsgData> &list);
    // Stores (or replaces) the local path of a file.
    static bool saveDuuMsgFileInfo(const QString &strFileId, const QString &strFilePath);
    static bool deleteDuuMsgFileInfo(const QString &strFileId);

    static void updateDuuMsgReplyCountSeq(qint64 nMaxSeq, const QString &strSessionId);
    static void updateDuuMsgReadSeq(qint64 nReadSeq, const QString &strSessionId);
    // The lists are stored as given; the own flag is set from the
    // unacknowledged list.
    static void updateDuuMsgConfirm(const QString &unAckJidList, const QString &ackJidList,
                                    const QString &strSessionId);
    // A read @-reply clears the flag.
    static void updateDuuMsgAtReply(bool bReaded, const QString &strSessionId);
    static void updateDuuMsgRplyed(bool bReplyed, const QString &strSessionId);
    static void updateDuuMsgCategory(bool bCategory, const QString &strSessionId);
    static void updateDuuMsgMethod(const QString &strSessionId, const QString &methodlist);
    static void updateDuuRplyDeleteSeqs(const QString &strSessionId, const QString &strDeleteSeqs);
    static void updateDuuMsgButtonAcked(const QString &strSessionId, const QString &strRequestId, bool bButtonAcked);

    // Column readers: "name:number" items into methods and methodMap;
    // "text:text:number" items into buttons and the request's buttons.
    static void setMethodsFromText(DuuMsgData &data, const QString &methods);
    static void setButtonsFromText(DuuMsgData &data, const QString &buttons, const QString &requestId);

    // A default record (empty session id) when there is no row.
    static DuuMsgData getDuuMsg(QString sessionId);
    static bool isDuuMsgExist(const QString &sessionId);
    // The two stored column texts; false (arguments untouched) without a row.
    static bool getDuuMsgAckLists(QString &ackUserIdList, QString &unAckUserIdList, const QString &sessionId);
    static QList<DuuMsgData> getAllDuuMsg();
    // Kinds 0 to 7 (received, sent, acknowledged and unanswered,
    // unacknowledged, category 1, category 0, with unread replies, all);
    // beforeTime bounds the time of kinds 0 to 6. Appends; always true.
    static bool getDuuMsgList(int kind, const QString &beforeTime, int limit, QList<DuuMsgData> &list);
    // Pages count from 1. Append; always true.
    static bool getDuuMsgByCreator(int page, int pageSize, const QString &createrJid, QList<DuuMsgData> &list);
    // The keyword matches literally ("%" and "_" included).
    static bool searchDuuMsg(int page, int pageSize, const QString &keyword, QList<DuuMsgData> &msgs,
                             QList<DuuMsgSenderCount> &creators);
    // Kinds 0, 1, 2 and 7; false for any other.
    static bool hasDuuMsg(int kind);
    static int getDuuUnconfirmedCount();
    static QStringList getDuuUnconfirmedSessionIds();
    static QStringList getDuuUnreadSessionIds();
    // The sum of the rows' unread replies (a row never counts below 0).
    static int getDuuUnreadReplyCount();
    // maxSeq - readSeq less the deleted replies after readSeq; can be 0 or less.
    static int unreadReplyCount(qint64 readSeq, qint64 maxSeq, const QString &deleteSeqs);
    static QString getDuuMsgFilePath(const QString &strFileId);

private:
    static bool writeRow(QSqlQuery &query, const DuuMsgData &data, bool insert);
    static DuuMsgData msgFromQuery(const QSqlQuery &query);
};
