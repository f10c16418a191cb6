#include "records/DingMsgData.h"

#include "records/NoticeListCodec.h"

bool DingMsgFileItem::fromJson(const QString &text)
{
    return NoticeListCodec::readFileItemJson(*this, text, false);
}

bool DingMsgFileItem::fromAudioJson(const QString &text)
{
    return NoticeListCodec::readFileItemJson(*this, text, true);
}

QString DingMsgFileItem::toJson() const
{
    return NoticeListCodec::fileItemJson(*this, false);
}

QString DingMsgFileItem::toAudioJson() const
{
    return NoticeListCodec::fileItemJson(*this, true);
}

DingMsgExtraItem::DingMsgExtraItem() = default;

DingMsgData::DingMsgData() = default;
DingMsgData::DingMsgData(const DingMsgData &other) = default;
DingMsgData &DingMsgData::operator=(const DingMsgData &other) = default;
DingMsgData::~DingMsgData() = default;

QString DingMsgData::fileListColumnText() const
{
    return NoticeListCodec::fileListText(fileList);
}

void DingMsgData::setFileListFromColumn(const QString &text)
{
    NoticeListCodec::appendFileList(fileList, text);
}

QString DingMsgData::picListColumnText() const
{
    return NoticeListCodec::fileListText(picList);
}

void DingMsgData::setPicListFromColumn(const QString &text)
{
    NoticeListCodec::appendFileList(picList, text);
}

QString DingMsgData::audioColumnText() const
{
    return type == 1 ? NoticeListCodec::audioText(audio) : QString();
}

void DingMsgData::setAudioFromColumn(const QString &text)
{
    NoticeListCodec::readAudio(audio, text);
}

QString DingMsgData::ackListColumnText() const
{
    return NoticeListCodec::ackListText(ackUserIdList);
}

void DingMsgData::setAckListFromColumn(const QString &text)
{
    NoticeListCodec::readAckList(ackUserIdList, ackUserIds, text);
}

QString DingMsgData::unAckListColumnText() const
{
    return NoticeListCodec::joinList(unAckUserIdList);
}

void DingMsgData::setUnAckListFromColumn(const QString &text)
{
    if (text.isEmpty())
        return;
    unAckUserIdList = NoticeListCodec::splitList(text);
}
