// Every registered command through the dispatcher, with any bytes. Input:
// byte 0 picks the command (the registered ones in order, then one code the
// module does not handle), byte 1 the delivery (bit 0 posted, bits 1-2 the
// receiver: empty, this module, another module), the rest is the event's
// data. The event always lists one payload address: for a command in
// kPayloads a fresh object of its payload type, whose address the data
// names with the token "PAYLOAD!"; for any other command an address that
// appears nowhere in the data, so no pointer the data holds may be taken.
// Whatever the case does not free, the target frees afterwards, and, as the
// requester of a synchronous query, the heap answer whose address the case
// wrote into the event (kAnswers).

#include "plugin/BaseEvent.h"
#include "plugin/CAgentManger.h"
#include "plugin/CServiceManger.h"
#include "plugin/DispatchTable.h"
#include "plugin/EventArgs.h"
#include "plugin/FriendMgr.h"
#include "plugin/FriendMgrMessageProcess.h"
#include "plugin/ModuleIds.h"
#include "plugin/MyProfileMgr.h"
#include "records/BaseEventReplyData.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QCoreApplication>
#include <QList>
#include <QtEndian>

#include <algorithm>
#include <functional>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FUZZ_HAS_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define FUZZ_HAS_ASAN 1
#endif
#ifdef FUZZ_HAS_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace {

struct PayloadType
{
    int command;
    std::function<void *()> make;
    std::function<void(void *)> free;
};

template<class T>
PayloadType payload(int command, const T &sample = T())
{
    return {command, [sample] { return static_cast<void *>(new T(sample)); },
            [](void *object) { delete static_cast<T *>(object); }};
}

// The payload type of every command that reads a payload pointer, one line
// each, with a sample value.
const QList<PayloadType> kPayloads = {
    payload<QList<BaseEventReplyData>>(0x100C, {BaseEventReplyData(), BaseEventReplyData()}),
};

// The answer type of every query answered with the address of a heap copy.
template<class T>
PayloadType answer(int command)
{
    return {command, nullptr, [](void *object) { delete static_cast<T *>(object); }};
}

const QList<PayloadType> kAnswers = {
    answer<FriendData>(0x103D),
    answer<QStringList>(0x1109),
    answer<QList<GroupData>>(0x110A),
    answer<QMap<QString, FriendData>>(0x110B),
    answer<QMap<QString, FriendData>>(0x110C),
    answer<MyProfileData>(0x10E5),
    answer<CServiceNumData>(0x1214),
    answer<QMap<QString, CServiceNumData>>(0x1215),
    answer<CSChannelData>(0x12BF),
    answer<QList<CSChannelData>>(0x12BA),
    answer<AgentData>(0x128C),
    answer<QList<CSWorkGroupData>>(0x128D),
    answer<QList<CSWorkGroupData>>(0x128E),
    answer<QList<AgentData>>(0x128F),
    answer<CSChannelData>(0x12A3),
    answer<QList<AgentData>>(0x12A5),
};

constexpr char kToken[] = "PAYLOAD!";

const PayloadType *find(const QList<PayloadType> &types, int command)
{
    for (const PayloadType &type : types) {
        if (type.command == command)
            return &type;
    }
    return nullptr;
}

bool appearsIn(const QByteArray &data, qint64 value)
{
    char bytes[8];
    qToBigEndian(value, bytes);
    return data.contains(QByteArray::fromRawData(bytes, 8));
}

// True when the object was freed (its memory is poisoned). Without the
// address sanitizer nothing tells: the object is then left alone.
bool freedByTheCase(void *object, bool *known)
{
#ifdef FUZZ_HAS_ASAN
    *known = true;
    return __asan_address_is_poisoned(object);
#else
    Q_UNUSED(object);
    *known = false;
    return false;
#endif
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::prepare();
    if (size < 2)
        return 0;
    QList<int> commands = DispatchTable::instance().commands();
    std::sort(commands.begin(), commands.end());
    const int pick = data[0] % (commands.size() + 1);
    const int command = pick < commands.size() ? commands.at(pick) : 0x10F7;
    const bool async = data[1] & 1;
    const int receiverPick = (data[1] >> 1) % 3;
    const QString receiver = receiverPick == 0 ? QString() : receiverPick == 1 ? ModuleIds::own() : ModuleIds::m77CCE3F9();
    QByteArray bytes = FuzzSupport::bytes(data + 2, size - 2);

    const PayloadType *type = find(kPayloads, command);
    void *object = type ? type->make() : nullptr;
    qint64 listed = 0;
    if (object) {
        listed = EventArgs::addressOf(object);
        char address[8];
        qToBigEndian(listed, address);
        bytes.replace(QByteArray(kToken, 8), QByteArray(address, 8));
    } else {
        listed = 0x10;
        while (appearsIn(bytes, listed))
            listed += 0x10;
    }

    FriendMgrMessageProcess *endpoint = FriendMgrMessageProcess::instance();
    // No host receiver: what the module sends on is logged and dropped, and
    // the payloads it would hand over are freed by the module itself.
    endpoint->setHostReceiver(nullptr);
    auto *event = new BaseEvent(command, bytes, receiver, ModuleIds::m2172813C(), {listed}, true, async);
    QCoreApplication::sendEvent(endpoint, event);
    QCoreApplication::sendPostedEvents();
    // An object answer replaces the event's bytes with the copy's address.
    const PayloadType *answerType = find(kAnswers, command);
    if (answerType && !async && event->data != bytes && event->data.size() == 8) {
        const qint64 address = qFromBigEndian<qint64>(event->data.constData());
        answerType->free(reinterpret_cast<void *>(static_cast<quintptr>(address)));
    }
    delete event;

    if (object) {
        bool known = false;
        if (!freedByTheCase(object, &known) && known)
            type->free(object);
    }
    return 0;
}
