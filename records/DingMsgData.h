#pragma once
// Ding notices: the same notice conversation as a Duu notice (sender, text,
// attachments, sequences, acknowledgements) without the level, buttons and
// member list. DingMsgData is the record of the Ding table; its list members
// go into text columns through the same codecs as the Duu record's. The
// database worker passes it in queued signals.

#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "records/NoticeMsgRecord.h"

using DingMsgFileItem = NoticeMsgFileItem<0>;
using DingMsgAckItem = NoticeMsgAckItem<0>;

// One row of the sender search of the Ding table.
struct DingMsgSenderCount
{
    int total = 0;
    QString createrJid;
};

struct DingMsgExtraItem
{
    DingMsgExtraItem();

    QString extraText1;
    QString extraText2;
    qint64 extraValue = 0;
};

// Every member of a Ding notice is one a Duu notice has too.
struct DingMsgData : NoticeMsgRecord<DingMsgFileItem, DingMsgAckItem>
{
    DingMsgData();
    DingMsgData(const DingMsgData &other);
    DingMsgData &operator=(const DingMsgData &other);
    ~DingMsgData();
};

Q_DECLARE_METATYPE(DingMsgData)
Q_DECLARE_METATYPE(DingMsgSenderCount)
