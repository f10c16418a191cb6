#pragma once
// Duu notices: one row per notice conversation with its sender, text,
// attached files, pictures and audio, read and reply sequences and who did or
// did not acknowledge it. DuuMsgData is the record of the Duu table; its list
// members go into text columns through the codecs below. The Duu database
// worker passes it in queued signals.

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "records/NoticeMsgRecord.h"

using DuuMsgFileItem = NoticeMsgFileItem<1>;
using DuuMsgAckItem = NoticeMsgAckItem<1>;

// One row of the sender search of the Duu table.
struct DuuMsgSenderCount
{
    int total = 0;
    QString createrJid;
};

struct DuuMsgExtraItem
{
    DuuMsgExtraItem();

    QString extraText1;
    QString extraText2;
    qint64 extraValue = 0;
};

// One button of a notice's request: two texts and a number.
struct DuuMsgMethodItem
{
    QString itemText1;
    QString itemText2;
    int itemValue = 0;
};

// The request a notice's buttons answer: its id and its buttons.
struct DuuMsgMethodData
{
    QString requestId;
    QList<DuuMsgMethodItem> buttons;
};

// The members a Duu notice shares with a Ding notice come first; its own follow.
struct DuuMsgData : NoticeMsgRecord<DuuMsgFileItem, DuuMsgAckItem>
{
    DuuMsgData();
    DuuMsgData(const DuuMsgData &other);
    DuuMsgData &operator=(const DuuMsgData &other);
    ~DuuMsgData();

    int level = 0;
    int extraNumber2 = 0;
    DuuMsgMethodData methodData;
    QMap<QString, int> methodMap;
    QStringList methods;
    QStringList buttons;
    QStringList memberlist;
    bool buttonAcked = false;
    QString deleteSeqs;
};

Q_DECLARE_METATYPE(DuuMsgData)
Q_DECLARE_METATYPE(DuuMsgSenderCount)
