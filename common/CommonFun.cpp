#include "common/CommonFun.h"

#include <atomic>

namespace {
std::atomic<HostContext *> g_hostContext{nullptr};
}

void CommonFun::setHostContext(HostContext *context)
{
    g_hostContext.store(context, std::memory_order_release);
}

HostContext *CommonFun::getHostContext()
{
    return g_hostContext.load(std::memory_order_acquire);
}

QString CommonFun::getMyUserId()
{
    // The context does not carry the current account yet: no user id.
    return QString();
}
