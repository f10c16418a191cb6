#include "http/core/CPassportLoginServer.h"

#include "env/LogLine.h"

CPassportLoginServer::CPassportLoginServer(QObject *parent)
    : QObject(parent)
{
}

CPassportLoginServer::~CPassportLoginServer() = default;

QString CPassportLoginServer::getAuthId() const
{
    return m_strAuthId;
}

QString CPassportLoginServer::getTGC() const
{
    return m_strTGC;
}

QString CPassportLoginServer::getIdsR() const
{
    return m_strIdsR;
}

void CPassportLoginServer::setAuthId(const QString &strAuthId)
{
    if (!strAuthId.isEmpty())
        m_strAuthId = strAuthId;
}

void CPassportLoginServer::setTGC(const QString &strTGC)
{
    if (!strTGC.isEmpty())
        m_strTGC = strTGC;
}

void CPassportLoginServer::setIdsR(const QString &strIdsR)
{
    if (!strIdsR.isEmpty())
        m_strIdsR = strIdsR;
}

void CPassportLoginServer::ManualRefreshAuthID()
{
    // Only the lengths: the values are credentials.
    LOG_DEBUG << "ManualRefreshAuthID authid =" << int(m_strAuthId.size()) << ", TGC = " << int(m_strTGC.size())
              << ",ids_r = " << int(m_strIdsR.size());
    LOG_DEBUG << "CPassportLoginServer::ManualRefreshAuthID return direct.";
}

void CPassportLoginServer::UserOverdue()
{
    LOG_DEBUG << "CPassportLoginServer::UserOverdue return direct.";
}

void CPassportLoginServer::emitUserOverdue()
{
    emit signal_UserOverdue();
}

bool CPassportLoginServer::getFlag() const
{
    return m_bFlagC;
}
