#pragma once
// Frees the heap object an event of the module names, as the module that
// receives the event does: for tests that take the module's events.

#include <QtGlobal>

class SentPayloads
{
public:
    // False when the command carries no object the tests know.
    static bool free(int command, qint64 address);
};
