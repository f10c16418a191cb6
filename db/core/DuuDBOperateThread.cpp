/*
 * Ties the shared worker life to this class: the constructor body starts the worker once its bases
 * exist, and the destructor finishes it before they are torn down.
 */
#include "db/core/DuuDBOperateThread.h"

#include "common/CommonFun.h"
#include "plugin/HostContext.h"

DuuDBOperateThread::DuuDBOperateThread(QObject *parent)
    : QThread(parent)
    , DBWorkerThread(this)
{
    startWorker();
}

DuuDBOperateThread::~DuuDBOperateThread()
{
    finishWorker();
}

DuuDBOperateThread *DuuDBOperateThread::getInstance()
{
    HostContext::setWorkerCreator(&DuuDBOperateThread::create);
    return CommonFun::getDuuDBOperateThread();
}

DuuDBOperateThread *DuuDBOperateThread::create()
{
    return new DuuDBOperateThread;
}
