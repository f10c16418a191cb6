#include "plugin/HostContext.h"

HostContext::HostContext() = default;
HostContext::~HostContext() = default;

bool HostContext::isModuleLoaded(const QString &guid) const
{
    return m_loadedModules.contains(guid);
}

void HostContext::setModuleLoaded(const QString &guid, bool loaded)
{
    if (loaded) {
        if (!m_loadedModules.contains(guid))
            m_loadedModules.append(guid);
    } else {
        m_loadedModules.removeOne(guid);
    }
}
