#pragma once
// Commands that the dispatcher passes on to another module without a manager.

class BaseEvent;
class DispatchTable;

class RelayCases
{
public:
    static void registerCases(DispatchTable &table);

    static void relayCmd100E(BaseEvent &event);
    static void forwardCmd110D(BaseEvent &event);
};
