#pragma once
// Four texts that the host context keeps in a list for the host; this module
// only copies them.

#include <QList>
#include <QMetaType>
#include <QString>

struct HostAccountData
{
    HostAccountData();
    HostAccountData(const HostAccountData &other);
    HostAccountData &operator=(const HostAccountData &other);
    ~HostAccountData();

    QString accountText1;
    QString accountText2;
    QString accountText3;
    QString accountText4;
};

Q_DECLARE_METATYPE(HostAccountData)
