#include "tests/support/SentPayloads.h"

#include "records/AgentData.h"
#include "records/CApplicationData.h"
#include "records/CServiceNumData.h"
#include "records/FriendData.h"
#include "records/GroupData.h"
#include "records/PresenceData.h"

namespace {

template<class T>
bool destroy(qint64 address)
{
    delete reinterpret_cast<T *>(static_cast<quintptr>(address));
    return true;
}

} // namespace

bool SentPayloads::free(int command, qint64 address)
{
    switch (command) {
    case 0x1009: return destroy<QMap<QString, FriendData>>(address);
    case 0x100A:
    case 0x10E8: return destroy<VcardInfo>(address);
    case 0x1013: return destroy<QList<FriendData>>(address);
    case 0x1014: return destroy<QMap<QString, PresenceData>>(address);
    case 0x1016: return destroy<QList<GroupData>>(address);
    case 0x104A: return destroy<CServiceNumData>(address);
    case 0x10E9:
    case 0x10EC: return destroy<FriendData>(address);
    case 0x1211: return destroy<QList<CServiceNumData>>(address);
    case 0x1263: return destroy<QMap<QString, bool>>(address);
    case 0x12A2: return destroy<QList<AgentData>>(address);
    case 0x12BE: return destroy<CSChannelData>(address);
    case 0x1339: return destroy<CApplicationData>(address);
    default: return false;
    }
}
