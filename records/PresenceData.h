#pragma once
// A contact's presence as the roster and the customer-service agents see it.
// The host context keeps them by jid; the agent manager and the group queries
// read them.

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QStringList>

struct PresenceData
{
    // The client state shown for a contact, from its two reported states.
    enum ePcShowType { PcShowNone = 0, PcShowState1 = 1, PcShowState2 = 2 };

    PresenceData();
    PresenceData(const PresenceData &other);
    PresenceData &operator=(const PresenceData &other);
    ~PresenceData();

    ePcShowType pcShowType() const;

    QString jid;
    int show = 0;
    int showAux = 0;
    int pcState = 0;
    int pcState2 = 0;
    QString statusText;
    int level = 1;
    int code = 0;
    QStringList tags;
    int extra = 0;
};

Q_DECLARE_METATYPE(PresenceData)
Q_DECLARE_METATYPE(PresenceData::ePcShowType)
