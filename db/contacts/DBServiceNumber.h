#pragma once
// The user's service numbers in the basic-info file: the subscribed ones
// (servicenumber), those looked up without a subscription (localservicenumber)
// and the version of the subscribed list per account (servicenumberversion).
// The basic-info worker runs the writes; the service-number manager reads.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

#include "records/CServiceNumData.h"

class DBServiceNumber
{
public:
    DBServiceNumber() = delete;

    // Deletes the subscribed rows of the codes in one transaction; a code
    // that fails is logged and the others still go.
    static void delSericeNum(QStringList listServiceCode);
    // The row of the code, the subscribed table first; false and data
    // untouched when neither table holds it.
    static bool getServiceNumByCode(const QString &strServiceCode, DBServiceData &data);
    // The stored version of the account's list; "-1" when there is no row.
    static QString getServiceVersion(const QString &strMyJid);
    // Update or insert into servicenumber: a new row is subscribed, an update
    // keeps the stored subscription.
    static bool saveSericeNum(const DBServiceData &serviceData);
    // Update or insert into localservicenumber, the record's flag included.
    static bool saveLocalServiceNumberData(const DBServiceData &serviceData);
    static void saveServiceVersion(const QString &strMyJid, const QString &strVersion);

    static QList<CServiceNumData> getServiceNumList();
    static QMap<QString, CServiceNumData> getServiceNumMapByCodes(const QStringList &listServiceCode);
    // Subscribed rows whose name or pinyin name contains the key (ASCII case ignored).
    static QVector<DBServiceData> searchServiceNum(QString key);

private:
    static bool saveServiceRow(const char *function, const QString &table, const DBServiceData &serviceData,
                               bool subscribedTable);
};
