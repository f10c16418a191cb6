#include "records/DingMsgData.h"

DingMsgExtraItem::DingMsgExtraItem() = default;

DingMsgData::DingMsgData() = default;
DingMsgData::DingMsgData(const DingMsgData &other) = default;
DingMsgData &DingMsgData::operator=(const DingMsgData &other) = default;
DingMsgData::~DingMsgData() = default;
