#include "http/core/MonitorLogClient.h"

#include "common/CommonFun.h"
#include "http/core/CMonitorLogger.h"
#include "plugin/HostContext.h"

namespace {

// The module's own logger, made once when the host has none and kept for the process.
CMonitorLogger *moduleLogger()
{
    static CMonitorLogger *logger = new CMonitorLogger;
    return logger;
}

} // namespace

MonitorLogClient::MonitorLogClient()
{
    HostContext *context = CommonFun::getHostContext();
    m_logger = context && context->monitorLogger() ? context->monitorLogger() : moduleLogger();
}

MonitorLogClient *MonitorLogClient::instance()
{
    static MonitorLogClient *client = new MonitorLogClient;
    return client;
}

void MonitorLogClient::addBusinessError(const MonitorErrorData &error)
{
    m_logger->addBusinessError(error);
}

void MonitorLogClient::addHttpData(const MonitorHttpData &http)
{
    m_logger->addHttpData(http);
}

void MonitorLogClient::addCustom(const MonitorCustomData &custom)
{
    m_logger->addCustom(custom);
}

void MonitorLogClient::addCrash(const MonitorCrashData &crash)
{
    m_logger->addCrash(crash);
}

void MonitorLogClient::addPerf(const MonitorPerfData &perf)
{
    m_logger->addPerf(perf);
}

void MonitorLogClient::flushAll()
{
    m_logger->flushAll();
}

void MonitorLogClient::uploadHttpSampling()
{
    m_logger->uploadHttpSampling();
}

void MonitorLogClient::setEnabled(bool enabled)
{
    m_logger->setEnabled(enabled);
}

void MonitorLogClient::setUserId(const QString &userId)
{
    m_logger->setUserId(userId);
}

void MonitorLogClient::setAppVersion(const QString &appVersion)
{
    m_logger->setAppVersion(appVersion);
}

void MonitorLogClient::setRunField1(const QString &text)
{
    m_logger->setRunField1(text);
}

void MonitorLogClient::setRunField2(const QString &text)
{
    m_logger->setRunField2(text);
}

void MonitorLogClient::setFailLogFolder(const QString &folder)
{
    m_logger->setFailLogFolder(folder);
}
