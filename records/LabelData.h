#pragma once
// The labels a profile request added for a user, as its result signal
// carries them; the fifth text holds the id the request asked for.

#include <QMap>
#include <QMetaType>
#include <QString>
#include <QStringList>

struct LabelData
{
    LabelData();
    ~LabelData();

    QString strLabel1;
    QString strLabel2;
    QString strLabel3;
    QString strLabel4;
    QString strLabel5;
    QString strLabel6;
    QString strLabel7;
    QStringList listTexts;
    QMap<QString, QStringList> mapTexts;
    bool bFlag = false;
    QString strLabel8;
};

Q_DECLARE_METATYPE(LabelData)
