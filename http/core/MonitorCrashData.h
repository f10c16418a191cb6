#pragma once
// The crash record of the next crash upload: head sent as it stands, body sent
// Base64-encoded, value kept but never sent. A plain value held by the logger.

#include <QString>

class MonitorCrashData
{
public:
    QString head;
    QString body;
    int value = 0;
};
