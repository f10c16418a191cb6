#pragma once
// Hands the host context the creator of each database worker, so that the
// context makes a worker on the first request for it. One worker per
// database: the openers reuse the one the context holds.

class DBWorkers
{
public:
    DBWorkers() = delete;

    // Registers the five creators; cheap to call again.
    static void registerCreators();
};
