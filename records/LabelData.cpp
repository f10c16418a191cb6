/*
 * Construction and destruction live here; bFlag starts false, the containers empty.
 */
#include "records/LabelData.h"

LabelData::LabelData() = default;
LabelData::~LabelData() = default;
