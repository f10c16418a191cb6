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

// One attachment: a file, a picture or an audio clip.
struct DingMsgFileItem
{
    // {"id","n","sz"}: true when the text is a JSON object; else unchanged.
    bool fromJson(const QString &text);
    // {"id","n","du"}; "sz" is not read.
    bool fromAudioJson(const QString &text);
    QString toJson() const;
    QString toAudioJson() const;

    QString id;
    QString name;
    qint64 size = 0;
    int duration = 0;
};

// One acknowledging user and the value that orders the acknowledgements.
struct DingMsgAckItem
{
    QString userId;
    QString ackValue;
};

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

struct DingMsgData
{
    DingMsgData();
    DingMsgData(const DingMsgData &other);
    DingMsgData &operator=(const DingMsgData &other);
    ~DingMsgData();

    // Column texts of the list members and their reading; a reading does
    // nothing for an empty text.
    QString fileListColumnText() const;
    void setFileListFromColumn(const QString &text);
    QString picListColumnText() const;
    void setPicListFromColumn(const QString &text);
    // Written only for type 1; empty otherwise.
    QString audioColumnText() const;
    void setAudioFromColumn(const QString &text);
    QString ackListColumnText() const;
    // Appends to ackUserIdList and puts the users, highest ack value first,
    // in front of ackUserIds.
    void setAckListFromColumn(const QString &text);
    QString unAckListColumnText() const;
    void setUnAckListFromColumn(const QString &text);

    QString extraText1;
    QString sessionId;
    QString createrJid;
    int type = 0;
    qint64 maxSeq = 0;
    qint64 readSeq = 0;
    QString msgContent;
    QString createrNickName;
    QString extraText2;
    QString time;
    QString updateTime;
    qint64 extraNumber1 = 0;
    bool isRecv = false;
    bool isMyAckFlag = false;
    QStringList ackUserIds;
    QStringList unAckUserIdList;
    QString newReplyTime;
    qint64 newReplyTimeValue = 0;
    DingMsgFileItem audio;
    QList<DingMsgFileItem> fileList;
    QList<DingMsgFileItem> picList;
    QList<DingMsgAckItem> ackUserIdList;
    QStringList operatorIds;
    QString pcLink;
    QList<QPair<qint32, qint32>> extraPairs;
    bool isAtMyFlag = false;
    bool category = false;
    bool replied = false;
};

Q_DECLARE_METATYPE(DingMsgData)
Q_DECLARE_METATYPE(DingMsgSenderCount)
