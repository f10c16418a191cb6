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

// One attachment: a file, a picture or an audio clip.
struct DuuMsgFileItem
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
struct DuuMsgAckItem
{
    QString userId;
    QString ackValue;
};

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

struct DuuMsgData
{
    DuuMsgData();
    DuuMsgData(const DuuMsgData &other);
    DuuMsgData &operator=(const DuuMsgData &other);
    ~DuuMsgData();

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
    DuuMsgFileItem audio;
    QList<DuuMsgFileItem> fileList;
    QList<DuuMsgFileItem> picList;
    QList<DuuMsgAckItem> ackUserIdList;
    QStringList operatorIds;
    QString pcLink;
    QList<QPair<qint32, qint32>> extraPairs;
    bool isAtMyFlag = false;
    bool category = false;
    bool replied = false;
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
