#include "plugin/MyProfileCases.h"

#include "plugin/BaseEvent.h"
#include "plugin/DispatchTable.h"
#include "plugin/EventArgs.h"
#include "plugin/MyProfileMgr.h"

#include <memory>

namespace {

MyProfileMgr *manager()
{
    return MyProfileMgr::instance();
}

} // namespace

void MyProfileCases::registerCases(DispatchTable &table)
{
    table.add(0x1001, [](BaseEvent &event) {
        int first = 0, second = 0;
        if (EventArgs(event.data).readAll(event, first, second))
            manager()->onCmd1001(first, second);
    });
    table.add(0x1019, [](BaseEvent &event) {
        VcardInfo *received = nullptr;
        if (!EventArgs(event.data).readAll(event, received))
            return;
        const std::unique_ptr<VcardInfo> owned(received);
        manager()->setMyVcard(*owned);
    });
    table.add(0x10B7, [](BaseEvent &event) {
        int first = 0, second = 0;
        QStringList texts;
        if (EventArgs(event.data).readAll(event, first, second, texts))
            manager()->onCmd10B7(first, second, texts);
    });
    table.add(0x10BB, [](BaseEvent &event) {
        bool flag = false;
        if (EventArgs(event.data).readAll(event, flag))
            manager()->setVcardDownLoadFlag(flag);
    });
    table.add(0x10E5, [](BaseEvent &event) { EventArgs::answerWithCopy(event, manager()->getMyProfile()); });
    table.add(0x10E6, [](BaseEvent &) { manager()->onCmd10E6(); });
    table.add(0x10E8, [](BaseEvent &event) {
        VcardInfo *received = nullptr;
        if (!EventArgs(event.data).readAll(event, received))
            return;
        const std::unique_ptr<VcardInfo> owned(received);
        manager()->onCmd10E8(*owned);
    });
    table.add(0x10F6, [](BaseEvent &event) {
        QString jid;
        int value = 0;
        if (EventArgs(event.data).readAll(event, jid, value))
            manager()->initMyProfile(jid, value);
    });
    table.add(0x111C, [](BaseEvent &event) { EventArgs::answer(event, manager()->getStoredText()); });
    table.add(0x111D, [](BaseEvent &event) {
        QString text;
        if (EventArgs(event.data).readAll(event, text))
            manager()->setStoredText(text);
    });
}
