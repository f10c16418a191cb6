#pragma once
// What the two forms of the work-bench application record share: the local
// image of an icon, the remind rule and the comparison of version texts.

#include <QMap>
#include <QString>

class ApplicationJson
{
public:
    static constexpr char kDefaultIcon[] = "Resources/images/FriendDetail/ic_portrait_public.png";

    // The default image for an empty or default icon, else the local path of
    // the icon name.
    static QString iconPath(const QString &icon);
    // True when the known version is older than the new one: versions made of
    // "."-separated whole numbers compare number by number, others as texts.
    static bool versionBefore(const QString &known, const QString &current);

    // The remind rule on a record with nRemindVersion, bTip, bNewVersion,
    // strCode and mapKnown: the presence test on code, the known record under
    // strCode.
    template<class Record>
    static void applyRemindRule(Record &record, const QString &code);

private:
    ApplicationJson() = delete;
};

template<class Record>
void ApplicationJson::applyRemindRule(Record &record, const QString &code)
{
    if (!record.mapKnown.contains(code)) {
        record.bTip = record.bNewVersion = record.nRemindVersion > 0;
        return;
    }
    const Record known = record.mapKnown.value(record.strCode);
    if (record.nRemindVersion > known.nRemindVersion) {
        record.bTip = record.bNewVersion = true;
    } else if (record.nRemindVersion == known.nRemindVersion) {
        record.bTip = known.bTip;
        record.bNewVersion = false;
    } else {
        record.bTip = record.bNewVersion = false;
    }
}
