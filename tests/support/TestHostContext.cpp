/*
 * Fills a host context with fixed account values and installs it as the global one for the
 * object's lifetime.
 */
#include "tests/support/TestHostContext.h"

#include "common/CommonFun.h"
#include "plugin/ModuleIds.h"

QStringList TestHostContext::loadedModules()
{
    return {ModuleIds::m77CCE3F9(), ModuleIds::m2172813C(), ModuleIds::m4188F242()};
}

TestHostContext::TestHostContext()
    : m_previous(CommonFun::getHostContext())
{
    m_account.serverDomain = serverDomain();
    m_account.userId = userId();
    m_account.companyCode = companyCode();
    m_context.setCurrentAccount(&m_account);
    m_context.setEnvironment(environmentIndex());
    for (const QString &guid : loadedModules())
        m_context.setModuleLoaded(guid, true);
    CommonFun::setHostContext(&m_context);
}

TestHostContext::~TestHostContext()
{
    // Nested instances must be destroyed in reverse order, or an outdated context is put back.
    CommonFun::setHostContext(m_previous);
}
