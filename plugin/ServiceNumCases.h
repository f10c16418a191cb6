#pragma once
// The service-number commands: each case reads its arguments, calls
// CServiceManger and frees the payload it received or answers in place.

class BaseEvent;
class DispatchTable;

class ServiceNumCases
{
public:
    static void registerCases(DispatchTable &table);
};
