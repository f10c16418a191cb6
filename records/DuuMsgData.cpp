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
