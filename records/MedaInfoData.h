#pragma once
// One medal of a user, as the medal requests (HttpGloryHall) read it from the
// glory-hall replies; carried by value in QList<MedaInfoData> result signals.

#include <QList>
#include <QMetaType>
#include <QString>

struct MedaInfoData
{
    QString userMedalId;
    QString medalSubName;
    QString medalObjectId; // shown-medals reply only
    QString headObjectId;  // all-medals reply only
    bool wear = false;     // all-medals reply only
};

Q_DECLARE_METATYPE(MedaInfoData)
Q_DECLARE_METATYPE(QList<MedaInfoData>)
