#pragma once
// The module's log front end. Minimal form: lines are dropped until the
// logger exists in full.

#include <QString>

class CLogManger
{
public:
    static CLogManger *instance();
    void writeLog(int level, const QString &tag, const QString &text);
};
