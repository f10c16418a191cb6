#pragma once
// The work groups of each customer-service channel (cs_workgroup in
// basicInfo.db), one row per work-group id. The channel table replaces a
// channel's work groups when it saves the channel and reads them with it.
// Static operations only.

#include <QList>
#include <QSqlQuery>
#include <QString>

#include "records/CServiceNumData.h"

class DBWorkgroup
{
public:
    DBWorkgroup() = delete;

    static void deleteWorkgroupByChannel(const QString &channelId);
    // In the table's order; each record carries the channel id asked for and status -2.
    static QList<CSWorkGroupData> getWorkgroupByChannel(const QString &channelId);
    // Stores the work groups under the channel in one transaction, whatever
    // channel their records name; a work group stored under another channel
    // moves to this one. Rows the list does not name stay.
    static void saveWorkgroupByChannel(const QString &channelId, const QList<CSWorkGroupData> &listWorkgroup);

    // The statements on a query of the caller's (inside its transaction).
    static bool deleteRows(QSqlQuery &query, const QString &channelId);
    // False when any work group failed; each failure is logged with its id.
    static bool insertRows(QSqlQuery &query, const QString &channelId, const QList<CSWorkGroupData> &listWorkgroup);
};
