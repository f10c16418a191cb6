/*
 * Passes the host context one static create function per worker class. Only function addresses are
 * handed over, so nothing is constructed here and the order of the five calls carries no
 * dependency.
 */
#include "db/core/DBWorkers.h"

#include "db/core/AgentDBOperateThread.h"
#include "db/core/BasicInfoDBOperateThread.h"
#include "db/core/DBMessageOperateThread.h"
#include "db/core/DuuDBOperateThread.h"
#include "db/core/SessionDBOperateThread.h"
#include "plugin/HostContext.h"

void DBWorkers::registerCreators()
{
    HostContext::setWorkerCreator(&BasicInfoDBOperateThread::create);
    HostContext::setWorkerCreator(&DBMessageOperateThread::create);
    HostContext::setWorkerCreator(&SessionDBOperateThread::create);
    HostContext::setWorkerCreator(&DuuDBOperateThread::create);
    HostContext::setWorkerCreator(&AgentDBOperateThread::create);
}
