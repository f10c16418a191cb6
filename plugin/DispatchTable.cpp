/*
 * Maps command codes to the cases that handle them. The first call of instance builds the table,
 * each group of cases adding its own handlers, and callers then search it through a const
 * reference.
 */
#include "plugin/DispatchTable.h"

#include "env/LogLine.h"
#include "plugin/AgentCases.h"
#include "plugin/MyProfileCases.h"
#include "plugin/RelayCases.h"
#include "plugin/ReplyRelayCases.h"
#include "plugin/RosterCases.h"
#include "plugin/ServiceNumCases.h"

const DispatchTable &DispatchTable::instance()
{
    static const DispatchTable table;
    return table;
}

DispatchTable::DispatchTable()
{
    registerAll();
}

void DispatchTable::registerAll()
{
    RelayCases::registerCases(*this);
    ReplyRelayCases::registerCases(*this);
    RosterCases::registerCases(*this);
    ServiceNumCases::registerCases(*this);
    AgentCases::registerCases(*this);
    MyProfileCases::registerCases(*this);
}

void DispatchTable::add(int command, Case handler)
{
    if (m_cases.contains(command))
        LOG_ERROR << "DispatchTable::add() ERROR: command 0x" << QString::number(command, 16) << " registered twice";
    // A repeated command is logged but still inserted, replacing the earlier handler, so the group
    // registered last wins.
    m_cases.insert(command, std::move(handler));
}

const DispatchTable::Case *DispatchTable::find(int command) const
{
    const auto it = m_cases.constFind(command);
    return it == m_cases.constEnd() ? nullptr : &it.value();
}
