/*
 * Defines the record's construction, copying and destruction outside the header, each done member
 * by member.
 */
#include "records/HostAccountData.h"

HostAccountData::HostAccountData() = default;
HostAccountData::HostAccountData(const HostAccountData &other) = default;
HostAccountData &HostAccountData::operator=(const HostAccountData &other) = default;
HostAccountData::~HostAccountData() = default;
