#pragma once
// A latest-contact entry with the last message of that contact. Entries are
// one entry when their first texts are equal.

#include "records/ServerMessageData.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

struct LatestContactData
{
    LatestContactData();
    LatestContactData(const LatestContactData &other);
    LatestContactData &operator=(const LatestContactData &other);
    ~LatestContactData();

    bool operator==(const LatestContactData &other) const { return itemText1 == other.itemText1; }
    bool operator!=(const LatestContactData &other) const { return !(*this == other); }

    QString itemText1;
    QString itemText2;
    int itemValue1 = 0;
    int itemValue2 = 0;
    ServerMessageData message;
    qint32 itemNumbers1[4] = {0, 0, 0, 0};
    QString itemText3;
    QString itemText4;
    QString itemText5;
    qint64 itemNumbers2[2] = {0, 0};
    QString itemText6;
    bool itemFlag1 = false;
    QString itemText7;
    bool itemFlag2 = false;
};

Q_DECLARE_METATYPE(LatestContactData)
