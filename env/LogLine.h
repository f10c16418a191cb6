#pragma once
// One log statement: LOG_ERROR << "DBChannel::deleteChannel() ERROR:" << text;
// The pieces are collected locally and the finished line is handed to the
// module's logger in one call when the statement ends, so statements written
// on several threads at once never mix. The tag is "<file name>:<line>".

#include <QByteArray>
#include <QString>
#include <QStringList>

class LogLine
{
public:
    enum Level { Trace = 1, Debug = 2, Info = 3, Warn = 4, Error = 5, Fatal = 6 };

    LogLine(int level, const char *file, int line);
    ~LogLine();
    LogLine(const LogLine &) = delete;
    LogLine &operator=(const LogLine &) = delete;

    LogLine &operator<<(const QString &text) { m_text += text; return *this; }
    LogLine &operator<<(const char *text) { m_text += QString::fromUtf8(text); return *this; }
    LogLine &operator<<(const QByteArray &text) { m_text += QString::fromUtf8(text); return *this; }
    LogLine &operator<<(QChar c) { m_text += c; return *this; }
    LogLine &operator<<(char c) { m_text += QLatin1Char(c); return *this; }
    LogLine &operator<<(bool value) { m_text += value ? QStringLiteral("true") : QStringLiteral("false"); return *this; }
    LogLine &operator<<(int value) { m_text += QString::number(value); return *this; }
    LogLine &operator<<(unsigned value) { m_text += QString::number(value); return *this; }
    LogLine &operator<<(long value) { m_text += QString::number(value); return *this; }
    LogLine &operator<<(unsigned long value) { m_text += QString::number(value); return *this; }
    LogLine &operator<<(long long value) { m_text += QString::number(value); return *this; }
    LogLine &operator<<(unsigned long long value) { m_text += QString::number(value); return *this; }
    LogLine &operator<<(double value) { m_text += QString::number(value); return *this; }
    LogLine &operator<<(const QStringList &list) { m_text += list.join(QLatin1Char(',')); return *this; }

    // "<file name>:<line>" for a __FILE__ and __LINE__.
    static QString tag(const char *file, int line);

private:
    int m_level;
    QString m_tag;
    QString m_text;
};

#define LOG_TRACE LogLine(LogLine::Trace, __FILE__, __LINE__)
#define LOG_DEBUG LogLine(LogLine::Debug, __FILE__, __LINE__)
#define LOG_INFO LogLine(LogLine::Info, __FILE__, __LINE__)
#define LOG_WARN LogLine(LogLine::Warn, __FILE__, __LINE__)
#define LOG_ERROR LogLine(LogLine::Error, __FILE__, __LINE__)
#define LOG_FATAL LogLine(LogLine::Fatal, __FILE__, __LINE__)
