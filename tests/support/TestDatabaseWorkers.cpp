#include "tests/support/TestDatabaseWorkers.h"

#include "db/core/BasicInfoDBOperateThread.h"
#include "db/core/DBWorkers.h"
#include "plugin/HostContext.h"

void TestDatabaseWorkers::release(HostContext &context)
{
    // Without creators the accessors only report what the context holds.
    HostContext::setWorkerCreator(static_cast<HostContext::BasicInfoDBOperateThreadCreator>(nullptr));

    delete context.basicInfoDBOperateThread();
    context.setBasicInfoDBOperateThread(nullptr);

    DBWorkers::registerCreators();
}
