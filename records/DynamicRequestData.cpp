#include "records/DynamicRequestData.h"

DynamicRequestData::DynamicRequestData() = default;
DynamicRequestData::DynamicRequestData(const DynamicRequestData &other) = default;
DynamicRequestData &DynamicRequestData::operator=(const DynamicRequestData &other) = default;
DynamicRequestData::~DynamicRequestData() = default;
