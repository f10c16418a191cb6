/*
 * Construction and destruction live here; copying stays implicit, member by member.
 */
#include "records/HostFlagTextsData.h"

HostFlagTextsData::HostFlagTextsData() = default;
HostFlagTextsData::~HostFlagTextsData() = default;
