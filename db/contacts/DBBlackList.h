#pragma once
// The user's black list in the table "friendsblacklist" of "basicInfo.db": one
// row per blocked contact with its display data, saved in batches by the
// basic-info worker and read back whole, page by page or as a set of ids.

#include <QList>
#include <QSet>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include "records/FriendData.h"

class DBBlackList
{
public:
    DBBlackList() = delete;

    // One transaction: new contacts are inserted, known ones rewritten;
    // entries without a jid are skipped, a failed entry is logged and skipped.
    static void saveBatchBlackList(const QList<FriendData> &datalist);
    // The two halves of the batch save, on the save's query.
    static void insertBlackList(const FriendData &data, QSqlQuery &query);
    static void updateBlackList(const FriendData &data, QSqlQuery &query);

    // One transaction; true when every delete ran (also for an empty list).
    static bool deleteBlackListById(const QStringList &strlistUids);

    // nLimit rows from nOffset, in the table's order; a negative limit gives all.
    static QList<FriendData> getBlackList(int nLimit, int nOffset);
    static QSet<QString> getBlackListUids();
};
