/*
 * Construction and destruction live here; a new record's number is 0.
 */
#include "records/HostIntTextsData.h"

HostIntTextsData::HostIntTextsData() = default;
HostIntTextsData::~HostIntTextsData() = default;
