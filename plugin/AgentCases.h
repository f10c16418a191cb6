#pragma once
// The customer-service agent commands: each case reads its arguments, calls
// CAgentManger and frees the payload it received or answers in place.

class BaseEvent;
class DispatchTable;

class AgentCases
{
public:
    static void registerCases(DispatchTable &table);
};
