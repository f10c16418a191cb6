/*
 * Construction and destruction live here; a new record holds empty texts.
 */
#include "records/HostTextsData.h"

HostTextsData::HostTextsData() = default;
HostTextsData::~HostTextsData() = default;
