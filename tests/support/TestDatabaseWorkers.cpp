/*
 * Deletes the five database workers of a host context. The order matters: the creators are
 * switched off first, then each worker is deleted and its pointer cleared, and the creators are
 * registered again at the end. The creators are static, so they are off for every context
 * meanwhile.
 */
#include "tests/support/TestDatabaseWorkers.h"

#include "db/core/AgentDBOperateThread.h"
#include "db/core/BasicInfoDBOperateThread.h"
#include "db/core/DBMessageOperateThread.h"
#include "db/core/DBWorkers.h"
#include "db/core/DuuDBOperateThread.h"
#include "db/core/SessionDBOperateThread.h"
#include "plugin/HostContext.h"

void TestDatabaseWorkers::release(HostContext &context)
{
    // Without creators the accessors only report what the context holds.
    HostContext::setWorkerCreator(static_cast<HostContext::BasicInfoDBOperateThreadCreator>(nullptr));
    // The cast selects the overload; a bare nullptr would be ambiguous.
    HostContext::setWorkerCreator(static_cast<HostContext::DBMessageOperateThreadCreator>(nullptr));
    HostContext::setWorkerCreator(static_cast<HostContext::SessionDBOperateThreadCreator>(nullptr));
    HostContext::setWorkerCreator(static_cast<HostContext::DuuDBOperateThreadCreator>(nullptr));
    HostContext::setWorkerCreator(static_cast<HostContext::AgentDBOperateThreadCreator>(nullptr));

    // Deleting null does nothing, so a worker that was never made needs no check.
    delete context.basicInfoDBOperateThread();
    context.setBasicInfoDBOperateThread(nullptr);
    delete context.dbMessageOperateThread();
    context.setDBMessageOperateThread(nullptr);
    delete context.sessionDBOperateThread();
    context.setSessionDBOperateThread(nullptr);
    delete context.duuDBOperateThread();
    context.setDuuDBOperateThread(nullptr);
    delete context.agentDBOperateThread();
    context.setAgentDBOperateThread(nullptr);

    DBWorkers::registerCreators();
}
