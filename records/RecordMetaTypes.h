#pragma once
// Registers the shared records, their lists, vectors and maps by text key with
// Qt's meta-type system, so that they travel through queued connections. Call
// registerAll() before connecting signals that carry them; it is cheap to call
// again.

class RecordMetaTypes
{
public:
    static void registerAll();

private:
    RecordMetaTypes() = delete;
};
