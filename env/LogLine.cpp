/*
 * Passes the collected text to the logger from the destructor; without a logger instance it is
 * dropped.
 */
#include "env/LogLine.h"

#include "env/CLogManger.h"

#include <cstring>

LogLine::LogLine(int level, const char *file, int line)
    : m_level(level)
    , m_tag(tag(file, line))
{
}

LogLine::~LogLine()
{
    if (CLogManger *logger = CLogManger::instance())
        logger->writeLog(m_level, m_tag, m_text);
}

// Either separator ends a directory part: "src\env/a.cpp" and 12 give "a.cpp:12".
QString LogLine::tag(const char *file, int line)
{
    const char *name = file;
    for (const char *p = file; *p; ++p) {
        if (*p == '/' || *p == '\\')
            name = p + 1;
    }
    return QString::fromUtf8(name) + QLatin1Char(':') + QString::number(line);
}
