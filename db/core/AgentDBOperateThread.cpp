#include "db/core/AgentDBOperateThread.h"

#include "common/CommonFun.h"
#include "plugin/HostContext.h"

AgentDBOperateThread::AgentDBOperateThread(QObject *parent)
    : QThread(parent)
    , DBWorkerThread(this)
{
    // Two slots keep the agent prefix that their signals lack.
    startWorker({{"batchSaveMessage", "agentBatchSaveMessage"},
                 {"updateMessageContent", "agentUpdateMessageContent"}});
}

AgentDBOperateThread::~AgentDBOperateThread()
{
    finishWorker();
}

AgentDBOperateThread *AgentDBOperateThread::getInstance()
{
    HostContext::setWorkerCreator(&AgentDBOperateThread::create);
    return CommonFun::getAgentDBOperateThread();
}

AgentDBOperateThread *AgentDBOperateThread::create()
{
    return new AgentDBOperateThread;
}
