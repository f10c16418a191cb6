#pragma once
// The handle through which every request class reaches the one CMonitorLogger of
// the process: the host's when its context holds one, else one the module makes
// once and keeps. It owns nothing and forwards every call. GUI thread only.

#include <QString>

class CMonitorLogger;
class MonitorCrashData;
class MonitorCustomData;
class MonitorErrorData;
class MonitorHttpData;
class MonitorPerfData;

class MonitorLogClient
{
public:
    // Points at the host's logger, or at the module's own when the host has none.
    MonitorLogClient();

    // The process-wide client, created on first use.
    static MonitorLogClient *instance();

    void addBusinessError(const MonitorErrorData &error);
    void addHttpData(const MonitorHttpData &http);
    void addCustom(const MonitorCustomData &custom);
    void addCrash(const MonitorCrashData &crash);
    void addPerf(const MonitorPerfData &perf);
    void flushAll();
    void uploadHttpSampling();
    void setEnabled(bool enabled);
    void setUserId(const QString &userId);
    void setAppVersion(const QString &appVersion);
    void setRunField1(const QString &text);
    void setRunField2(const QString &text);
    void setFailLogFolder(const QString &folder);

    CMonitorLogger *logger() const { return m_logger; }

private:
    CMonitorLogger *m_logger;
};
