#pragma once
// What a Duu notice (DuuMsgData) and a Ding notice (DingMsgData) share: the
// attachment and acknowledgement items (one type per family, told apart by
// Family), and the members of the notice, in their order, with the column
// texts of its list members. Each of the two records derives from
// NoticeMsgRecord with its own items; NoticeTableRow writes and reads these
// members for both tables.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "records/NoticeListCodec.h"

// One attachment: a file, a picture or an audio clip.
template<int Family>
struct NoticeMsgFileItem
{
    // {"id","n","sz"}: true when the text is a JSON object; else unchanged.
    bool fromJson(const QString &text) { return NoticeListCodec::readFileItemJson(*this, text, false); }
    // {"id","n","du"}; "sz" is not read.
    bool fromAudioJson(const QString &text) { return NoticeListCodec::readFileItemJson(*this, text, true); }
    QString toJson() const { return NoticeListCodec::fileItemJson(*this, false); }
    QString toAudioJson() const { return NoticeListCodec::fileItemJson(*this, true); }

    QString id;
    QString name;
    qint64 size = 0;
    int duration = 0;
};

// One acknowledging user and the value that orders the acknowledgements.
template<int Family>
struct NoticeMsgAckItem
{
    QString userId;
    QString ackValue;
};

template<class FileItem, class AckItem>
struct NoticeMsgRecord
{
    // Column texts of the list members and their reading; a reading does
    // nothing for an empty text.
    QString fileListColumnText() const { return NoticeListCodec::fileListText(fileList); }
    void setFileListFromColumn(const QString &text) { NoticeListCodec::appendFileList(fileList, text); }
    QString picListColumnText() const { return NoticeListCodec::fileListText(picList); }
    void setPicListFromColumn(const QString &text) { NoticeListCodec::appendFileList(picList, text); }
    // Written only for type 1; empty otherwise.
    QString audioColumnText() const { return type == 1 ? NoticeListCodec::audioText(audio) : QString(); }
    void setAudioFromColumn(const QString &text) { NoticeListCodec::readAudio(audio, text); }
    QString ackListColumnText() const { return NoticeListCodec::ackListText(ackUserIdList); }
    // Appends to ackUserIdList and puts the users, highest ack value first,
    // in front of ackUserIds.
    void setAckListFromColumn(const QString &text) { NoticeListCodec::readAckList(ackUserIdList, ackUserIds, text); }
    QString unAckListColumnText() const { return NoticeListCodec::joinList(unAckUserIdList); }
    void setUnAckListFromColumn(const QString &text)
    {
        if (!text.isEmpty())
            unAckUserIdList = NoticeListCodec::splitList(text);
    }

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
    FileItem audio;
    QList<FileItem> fileList;
    QList<FileItem> picList;
    QList<AckItem> ackUserIdList;
    QStringList operatorIds;
    QString pcLink;
    QList<QPair<qint32, qint32>> extraPairs;
    bool isAtMyFlag = false;
    bool category = false;
    bool replied = false;
};
