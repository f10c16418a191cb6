#pragma once
// The work bench's tables in the basic-info database: application rows, task
// menu names, the common application list, the list version per user, the
// browser history, and the desk lists (centre, popular, intelligent,
// recommended, role centre) with their versions. The basic-info worker and the
// work bench call these static operations; writes use the calling thread's
// pooled connection, reads DB::getReadDB.

#include <QList>
#include <QMap>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include "records/CApplicationDataNew.h"
#include "records/DBApplicationDataNew.h"

class DBApplication
{
public:
    DBApplication() = delete;

    // --- Applications, task menus, common list, versions, browser history ---

    // Inserts or updates the application's "applicationinfonew" row, on a copy
    // of the caller's query (inside the caller's transaction).
    static bool saveApplicationInfo(QSqlQuery query, const DBApplicationDataNew &data);
    // Application code to menu name; entries with an empty code or name are
    // skipped. One transaction; a failing entry is logged and the rest go on.
    static void saveApplicationTaskList(const QMap<QString, QString> &mapAppTaskList);
    static void delApplicationTaskList(const QStringList &appTaskList);
    static QMap<QString, QString> getApplicationTaskList();
    static bool isApplicationTaskExist(const QString &strAppCode);

    // The common application list, in the table's order.
    static QList<DBApplicationDataNew> getApplicationList();
    static bool updateApplication(QString strAppCode, bool bIsTip);
    static bool markApplicationDeleted(const QString &strAppCode);

    // "-1" when the user has no stored version.
    static QString getAppNumberInfoVersion(const QString &strMyJid);
    static void saveAppNumberInfoVersion(const QString &strMyJid, const QString &strVersion);

    // The ten entries with the greatest date text, greatest first.
    static QList<BrowserHistoryData> getBrowserHistoryList();
    // Inserts or replaces each entry by its URL, in one transaction.
    static void saveBrowserHistory(QList<BrowserHistoryData> historyList);

    // --- Desk lists ---

    // Each batch saves its records, removes the records named for removal (or
    // flagged out) and writes the list's version last, in one transaction; the
    // first failure rolls all of it back. An empty version keeps the stored one.
    static void batchSaveAllCenterAppList(const QList<DBApplicationDataNew> &appDataList,
                                          const QList<DBApplicationDataNew> &delAppDataList,
                                          const QString &strAllCenterVersion);
    static void batchSaveIntelligentAppList(const QString &strRoleId, const QList<DBApplicationDataNew> &appDataList,
                                            const QString &strSysVersion, const QString &strUserVersion);
    static void batchSavePopularAppList(const QList<DBApplicationDataNew> &appDataList,
                                        const QString &strPopularVersion);
    static void batchSaveRecommendAppList(const QString &strRoleId, const QList<DBApplicationDataNew> &appDataList,
                                          const QList<DBApplicationDataNew> &delAppDataList,
                                          const QString &strRecommendVersion);
    static void batchSaveRoleCenterAppList(const QString &strRoleId, const QList<DBApplicationDataNew> &appDataList,
                                           const QList<DBApplicationDataNew> &delAppDataList,
                                           const QString &strCenterVersion);

    // The version savers of the batches, on a copy of the batch's query.
    static bool saveAllCenterVersion(QSqlQuery query, const QString &version);
    static bool savePopularVersion(QSqlQuery query, const QString &version);
    static bool saveIntelligentVersion(QSqlQuery query, const QString &roleId, const QString &sysVersion,
                                       const QString &userVersion);
    static bool saveRecommendVersion(QSqlQuery query, const QString &roleId, const QString &version);
    static bool saveRoleCenterVersion(QSqlQuery query, const QString &roleId, const QString &version);

    // The lists in the database's order; the joined ones leave out entries
    // without an "applicationinfonew" row.
    static QList<DBApplicationDataNew> getAllCenterAppList();
    static QList<DBApplicationDataNew> getIntelligentAppList(const QString &strRoleId);
    static QList<DBApplicationDataNew> getPopularAppList();
    static QList<DBApplicationDataNew> getRecommendAppList(const QString &strRoleId);
    static QList<DBApplicationDataNew> getRoleCenterAppList(const QString &strRoleId);

    // "-1" for a version that is not stored or empty.
    static QString getAllCenterVersion();
    static QString getPopularVersion();
    // Empty without a row; else the system and the user version.
    static QStringList getIntelligentVersion(const QString &strRoleId);
    static QString getRecommendVersion(const QString &strRoleId);
    static QString getRoleCenterVersion(const QString &strRoleId);

    static bool updateApplicationTip(const QString &strRoleId, const QString &strAppCode, bool bIsTip);
    static bool deleteAllPopularAppList();
};
