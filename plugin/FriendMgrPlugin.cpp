#include "plugin/FriendMgrPlugin.h"

#include "common/CommonFun.h"
#include "db/core/DBWorkers.h"
#include "http/HttpMgr.h"
#include "http/core/HttpMonitorBridge.h"
#include "plugin/FriendMgr.h"
#include "plugin/FriendMgrMessageProcess.h"
#include "plugin/ModuleIds.h"

FriendMgrPlugin::FriendMgrPlugin(QObject *parent)
    : QObject(parent)
{
}

FriendMgrPlugin::~FriendMgrPlugin()
{
    // The façade's workers and their replies, and the roster worker's thread,
    // must not outlive the module's code.
    HttpMgr::releaseInstance();
    FriendMgr::releaseInstance();
}

QString FriendMgrPlugin::pluginName()
{
    return QStringLiteral("FriendMgrPlugin");
}

int FriendMgrPlugin::request(int value)
{
    return FriendMgrMessageProcess::instance()->request(value);
}

QObject *FriendMgrPlugin::eventReceiver()
{
    return FriendMgrMessageProcess::instance();
}

void FriendMgrPlugin::setHostReceiver(QObject *receiver)
{
    FriendMgrMessageProcess::instance()->setHostReceiver(receiver);
}

QString FriendMgrPlugin::pluginId()
{
    return ModuleIds::own();
}

bool FriendMgrPlugin::check(int, int, int)
{
    return true;
}

bool FriendMgrPlugin::confirm(int, int, int)
{
    return true;
}

QList<int> FriendMgrPlugin::queryList(int, int)
{
    return {};
}

void FriendMgrPlugin::setHostContext(HostContext *context)
{
    CommonFun::setHostContext(context);
    // The context makes each database worker on the first request for it.
    DBWorkers::registerCreators();
    // Every request's exchanges and refusals go to the monitor logger.
    HttpMonitorBridge::install();
}
