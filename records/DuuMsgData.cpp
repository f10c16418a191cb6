#include "records/DuuMsgData.h"

DuuMsgExtraItem::DuuMsgExtraItem() = default;

DuuMsgData::DuuMsgData() = default;
DuuMsgData::DuuMsgData(const DuuMsgData &other) = default;
DuuMsgData &DuuMsgData::operator=(const DuuMsgData &other) = default;
DuuMsgData::~DuuMsgData() = default;
