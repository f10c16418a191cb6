/*
 * Starts and finishes the session worker around its own lifetime, so that no slot runs on a partly
 * destroyed object. getInstance() registers the creator before asking for the worker, which lets
 * the first request make it.
 */
#include "db/core/SessionDBOperateThread.h"

#include "common/CommonFun.h"
#include "plugin/HostContext.h"

SessionDBOperateThread::SessionDBOperateThread(QObject *parent)
    : QThread(parent)
    , DBWorkerThread(this)
{
    startWorker();
}

SessionDBOperateThread::~SessionDBOperateThread()
{
    finishWorker();
}

SessionDBOperateThread *SessionDBOperateThread::getInstance()
{
    HostContext::setWorkerCreator(&SessionDBOperateThread::create);
    return CommonFun::getSessionDBOperateThread();
}

SessionDBOperateThread *SessionDBOperateThread::create()
{
    return new SessionDBOperateThread;
}
