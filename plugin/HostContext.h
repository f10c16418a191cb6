#pragma once
// The host application's context object. Minimal form until it is built whole.

#include <QString>
#include <QStringList>

class LogFileWriter;
class CLogThread;

class HostContext
{
public:
    HostContext();
    ~HostContext();

    LogFileWriter *logWriter() const { return m_logWriter; }
    void setLogWriter(LogFileWriter *writer) { m_logWriter = writer; }
    CLogThread *logThread() const { return m_logThread; }
    void setLogThread(CLogThread *thread) { m_logThread = thread; }

    int environment() const { return m_environment; }
    void setEnvironment(int environment) { m_environment = environment; }

    bool isModuleLoaded(const QString &guid) const;
    void setModuleLoaded(const QString &guid, bool loaded);

private:
    LogFileWriter *m_logWriter = nullptr;
    CLogThread *m_logThread = nullptr;
    int m_environment = 0;
    QStringList m_loadedModules;
};
