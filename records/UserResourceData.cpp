/*
 * Defaults construction and destruction of the record; copying remains implicit.
 */
#include "records/UserResourceData.h"

UserResourceData::UserResourceData() = default;
UserResourceData::~UserResourceData() = default;
