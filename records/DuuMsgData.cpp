#include "records/DuuMsgData.h"

#include "records/NoticeListCodec.h"

bool DuuMsgFileItem::fromJson(const QString &text)
{
    return NoticeListCodec::readFileItemJson(*this, text, false);
}

bool DuuMsgFileItem::fromAudioJson(const QString &text)
{
    return NoticeListCodec::readFileItemJson(*this, text, true);
}

QString DuuMsgFileItem::toJson() const
{
    return NoticeListCodec::fileItemJson(*this, false);
}

QString DuuMsgFileItem::toAudioJson() const
{
    return NoticeListCodec::fileItemJson(*this, true);
}

DuuMsgExtraItem::DuuMsgExtraItem() = default;

DuuMsgData::DuuMsgData() = default;
DuuMsgData::DuuMsgData(const DuuMsgData &other) = default;
DuuMsgData &DuuMsgData::operator=(const DuuMsgData &other) = default;
DuuMsgData::~DuuMsgData() = default;

QString DuuMsgData::fileListColumnText() const
{
    return NoticeListCodec::fileListText(fileList);
}

void DuuMsgData::setFileListFromColumn(const QString &text)
{
    NoticeListCodec::appendFileList(fileList, text);
}

QString DuuMsgData::picListColumnText() const
{
    return NoticeListCodec::fileListText(picList);
}

void DuuMsgData::setPicListFromColumn(const QString &text)
{
    NoticeListCodec::appendFileList(picList, text);
}

QString DuuMsgData::audioColumnText() const
{
    return type == 1 ? NoticeListCodec::audioText(audio) : QString();
}

void DuuMsgData::setAudioFromColumn(const QString &text)
{
    NoticeListCodec::readAudio(audio, text);
}

QString DuuMsgData::ackListColumnText() const
{
    return NoticeListCodec::ackListText(ackUserIdList);
}

void DuuMsgData::setAckListFromColumn(const QString &text)
{
    NoticeListCodec::readAckList(ackUserIdList, ackUserIds, text);
}

QString DuuMsgData::unAckListColumnText() const
{
    return NoticeListCodec::joinList(unAckUserIdList);
}

void DuuMsgData::setUnAckListFromColumn(const QString &text)
{
    if (text.isEmpty())
        return;
    unAckUserIdList = NoticeListCodec::splitList(text);
}
