#pragma once
// The table "sessionsetting" of "sessionManager.db": a session's top and
// not-hint flags, stored as "T" and "F". A session whose flags are both clear
// loses its row on an update. The session worker writes; the reads complete
// the table. Static operations only.

#include <QMap>
#include <QString>
#include <QStringList>

#include "records/SessionData.h"

class DBSessionSetting
{
public:
    DBSessionSetting() = delete;

    // A new session's row is inserted whatever its flags; a stored row is
    // updated, or deleted when both flags are clear. Nothing for an empty jid.
    static void saveSettingData(const SessionSettingData &settingData);
    // As the save, except that a session without a row and with both flags
    // clear gets none.
    static void updateSettingData(const SessionSettingData &sessionSettingData);
    static void deleteSessionSetting(const QString &strSessionJid);

    static bool hasSettingData();
    static QMap<QString, SessionSettingData> getAllSettingData();
    // A default record for an empty jid or a session without a row.
    static SessionSettingData getSettingData(const QString &strSessionJid);
    static QStringList getNotHintSessionJids();

private:
    enum class Entry { Save, Update };
    // One look-up, then at most one insert, update or delete.
    static void writeSetting(const SessionSettingData &data, Entry entry);
};
