#include "records/ConcernPeopleData.h"

ConcernPeopleData::ConcernPeopleData() = default;
ConcernPeopleData::ConcernPeopleData(const ConcernPeopleData &other) = default;
ConcernPeopleData &ConcernPeopleData::operator=(const ConcernPeopleData &other) = default;
ConcernPeopleData::~ConcernPeopleData() = default;
