/*
 * Defines the entry's member-by-member copying, which takes the embedded last message along with
 * it.
 */
#include "records/LatestContactData.h"

LatestContactData::LatestContactData() = default;
LatestContactData::LatestContactData(const LatestContactData &other) = default;
LatestContactData &LatestContactData::operator=(const LatestContactData &other) = default;
LatestContactData::~LatestContactData() = default;
