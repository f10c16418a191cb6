#pragma once
// The latest contacts of a customer-service agent (latestFriend in
// agentDataNew.db), one row per customer id: name, icon, employee number,
// when the conversation began and ended, and its last message. The agent
// database worker saves them. Static operations only.

#include <QList>
#include <QString>
#include <QVector>

#include "records/DBAgentLatestFriendData.h"
#include "records/MessageData.h"

class DBAgentLatestFriend
{
public:
    DBAgentLatestFriend() = delete;

    // Updates the contact when stored, else inserts the whole record. A
    // record without a user id is refused (logged).
    static void saveLatestFriend(const DBAgentLatestFriendData &friendData);
    // The message part of each record, in one transaction for two or more.
    static void batchSaveLatestFriendMessage(const QVector<DBAgentLatestFriendData> &listFriendData);
    static void updateLatestFriendInfo(const QString &strUserId, const QString &strName, const QString &strIconPath,
                                       const QString &strEmployeeNumber);

    // Updates time and text of the last message when stored, else inserts
    // them with the times (name, icon and employee number stay NULL).
    static void saveLatestFriendMessage(const DBAgentLatestFriendData &friendData);
    // Name, icon, last message, employee number, then the non-empty times.
    static void updateLatestFriend(const DBAgentLatestFriendData &friendData);
    // Last message, then the non-empty times.
    static void updateLatestFriendMessage(const DBAgentLatestFriendData &friendData);
    static void updateStartTime(const QString &strUserId, const QString &strStartTime);
    static void updateEndTime(const QString &strUserId, const QString &strEndTime);
    // False for an empty id or a failed lookup.
    static bool isLatestFriendExist(const QString &strUserId);

    // All fields empty when the contact has no row.
    static DBAgentLatestFriendData getLatestFriend(const QString &strUserId);
    // Contacts whose conversation ended after the start of the period
    // (getPeriodStartTime); with an unknown code every ended one.
    static QList<DBAgentLatestFriendData> getLatestFriendList(int nPeriod);
    // A message holding only the contact's last message time and text.
    static MessageData getLatestFriendMessage(const QString &strUserId);
    // Midnight that begins the period as "yyyy-MM-dd hh:mm:ss.zzz": 0 today,
    // 1 the last seven days, 2 the last month, 3 the last three months;
    // empty for any other code.
    static QString getPeriodStartTime(int nPeriod);
};
