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
