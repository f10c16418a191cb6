#include "records/PresenceData.h"

PresenceData::PresenceData() = default;
PresenceData::PresenceData(const PresenceData &other) = default;
PresenceData &PresenceData::operator=(const PresenceData &other) = default;
PresenceData::~PresenceData() = default;

PresenceData::ePcShowType PresenceData::pcShowType() const
{
    // The first state wins whenever it is set, even to a value it cannot show.
    const int state = pcState != 0 ? pcState : pcState2;
    if (state == 2)
        return PcShowState2;
    if (state == 1)
        return PcShowState1;
    return PcShowNone;
}
