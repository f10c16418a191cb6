#include "db/core/DBWorkers.h"

#include "db/core/BasicInfoDBOperateThread.h"
#include "plugin/HostContext.h"

void DBWorkers::registerCreators()
{
    HostContext::setWorkerCreator(&BasicInfoDBOperateThread::create);
}
