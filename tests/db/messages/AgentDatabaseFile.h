#pragma once
// The customer-service database "agentDataNew.db" for the agent table tests
// (a TestDatabaseFile): the file opened by its opener on the test thread (the
// host's main agent connection, fixed tables made) and a side connection to it.

#include "env/LogLine.h"
#include "tests/support/TestDatabaseFile.h"

class AgentDatabaseFile : public TestDatabaseFile
{
public:
    AgentDatabaseFile();
    ~AgentDatabaseFile() override;

    // Takes the host's agent connection away: every statement fails.
    void closeDatabase();
};
