#pragma once
// Command 0x100C: a list of reply records and a number from another module,
// answered in place with a copy of the list and passed on to module 77CCE3F9
// as command 0x100D. The copy belongs to the module that receives 0x100D.

class BaseEvent;
class DispatchTable;

class ReplyRelayCases
{
public:
    static void registerCases(DispatchTable &table);

    static void relayCmd100C(BaseEvent &event);
};
