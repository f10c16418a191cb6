#pragma once
// The incoming commands the module handles, one case per command code. Each
// family of commands registers its cases in registerAll(); the dispatcher
// looks a command up here and runs its case on the event.

#include <QHash>

#include <functional>

class BaseEvent;

class DispatchTable
{
public:
    using Case = std::function<void(BaseEvent &event)>;

    static const DispatchTable &instance();

    void add(int command, Case handler);
    // The case of a command, or null when the module does not handle it.
    const Case *find(int command) const;
    QList<int> commands() const { return m_cases.keys(); }

private:
    DispatchTable();
    void registerAll();

    QHash<int, Case> m_cases;
};
