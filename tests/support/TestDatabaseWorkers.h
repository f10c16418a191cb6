#pragma once
// Ends the database workers a test made: every worker the host context holds
// is stopped and deleted and the context's pointer cleared, without the
// context making a worker while it is asked. The module itself never deletes
// a worker; tests do, so that no thread outlives them.

class HostContext;

class TestDatabaseWorkers
{
public:
    TestDatabaseWorkers() = delete;

    static void release(HostContext &context);
};
