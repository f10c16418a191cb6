#include "plugin/ServiceNumCases.h"

#include "plugin/BaseEvent.h"
#include "plugin/CServiceManger.h"
#include "plugin/DispatchTable.h"
#include "plugin/EventArgs.h"

#include <memory>

namespace {

CServiceManger *manager()
{
    return CServiceManger::instance();
}

} // namespace

void ServiceNumCases::registerCases(DispatchTable &table)
{
    table.add(0x1048, [](BaseEvent &event) {
        QString code;
        if (EventArgs(event.data).readAll(event, code) && !code.isEmpty())
            manager()->getServiceNumInfo(code);
    });
    table.add(0x1049, [](BaseEvent &event) {
        QStringList codes;
        if (EventArgs(event.data).readAll(event, codes) && !codes.isEmpty())
            manager()->getServiceNumInfoList(codes);
    });
    table.add(0x10F4, [](BaseEvent &event) {
        QString code;
        if (EventArgs(event.data).readAll(event, code))
            EventArgs::answer(event, manager()->isServiceNum(code));
    });
    table.add(0x120D, [](BaseEvent &event) {
        QString code, groupId;
        if (EventArgs(event.data).readAll(event, code, groupId))
            manager()->subServiceNum(code, groupId);
    });
    table.add(0x120E, [](BaseEvent &event) {
        CServiceNumData *received = nullptr;
        if (!EventArgs(event.data).readAll(event, received))
            return;
        const std::unique_ptr<CServiceNumData> owned(received);
        manager()->addServiceNum(*owned);
    });
    table.add(0x120F, [](BaseEvent &event) {
        QString code, groupId;
        if (EventArgs(event.data).readAll(event, code, groupId) && !code.isEmpty())
            manager()->cancelSubServiceNum(code, groupId);
    });
    table.add(0x1211, [](BaseEvent &event) {
        QList<CServiceNumData> *received = nullptr;
        if (!EventArgs(event.data).readAll(event, received))
            return;
        const std::unique_ptr<QList<CServiceNumData>> owned(received);
        manager()->setServiceNumList(*owned);
    });
    table.add(0x1212, [](BaseEvent &) { manager()->getMyServiceNum(); });
    table.add(0x1213, [](BaseEvent &event) {
        QString code;
        if (EventArgs(event.data).readAll(event, code))
            EventArgs::answer(event, manager()->getServiceNumSubType(code));
    });
    table.add(0x1214, [](BaseEvent &event) {
        QString code;
        if (EventArgs(event.data).readAll(event, code))
            EventArgs::answerWithCopy(event, manager()->getServiceNum(code));
    });
    table.add(0x1215, [](BaseEvent &event) { EventArgs::answerWithCopy(event, manager()->getServiceNumMap()); });
    table.add(0x12BA, [](BaseEvent &event) {
        // The command's list of texts is read and not used.
        QStringList unused;
        if (EventArgs(event.data).readAll(event, unused))
            EventArgs::answerWithCopy(event, manager()->getChannelList());
    });
    table.add(0x12BF, [](BaseEvent &event) {
        QString channelId;
        if (EventArgs(event.data).readAll(event, channelId))
            EventArgs::answerWithCopy(event, manager()->getChannel(channelId));
    });
}
