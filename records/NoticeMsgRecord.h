#pragma once
// The members that a Duu notice (DuuMsgData) and a Ding notice (DingMsgData)
// share, in their order, and the column texts of their list members. Each of
// the two records derives from it with its own file and acknowledgement items;
// NoticeTableRow writes and reads these members for both tables.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "records/NoticeListCodec.h"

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
