#pragma once
// The roster commands: each case reads its arguments from the event, calls
// one FriendMgr operation, frees the payload it was handed and, for a
// synchronous request, writes the answer into the event. An event that is
// not read whole is dropped and nothing is freed.

class BaseEvent;
class DispatchTable;

class RosterCases
{
public:
    static void registerCases(DispatchTable &table);
};
