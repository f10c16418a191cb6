#include "http/core/HttpMonitorLog.h"

#include <QCryptographicHash>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include "env/LogLine.h"
#include "http/core/CHttpSession.h"

namespace {

constexpr int kDefaultTimeoutMs = 10000;
int g_timeoutMs = kDefaultTimeoutMs;

} // namespace

HttpMonitorLog::HttpMonitorLog(QObject *parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this))
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &HttpMonitorLog::slot_uploadTimeout);
}

int HttpMonitorLog::timeoutMs()
{
    return g_timeoutMs;
}

void HttpMonitorLog::setTimeoutMsForTest(int milliseconds)
{
    g_timeoutMs = milliseconds > 0 ? milliseconds : kDefaultTimeoutMs;
}

QString HttpMonitorLog::md5Hex(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

void HttpMonitorLog::uploadLog(const QString &url, const QString &data, const QString &strSign, bool async)
{
    m_sign = strSign;
    m_sync = !async;
    const QUrl target(url, QUrl::TolerantMode);
    m_endpoint = target.fileName();

    QNetworkRequest request(target);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    // Qt's own judgement of the network must not keep the records from the collector.
    CHttpSession::keepNetworkAccessible(m_manager);
    m_reply = m_manager->post(request, data.toUtf8());
    connect(m_reply, &QNetworkReply::finished, this, &HttpMonitorLog::slot_uploadFinished);
    m_timer->start(timeoutMs());

    if (async)
        return;
    QEventLoop loop;
    connect(this, &HttpMonitorLog::signal_uploadFinished, &loop, &QEventLoop::quit);
    loop.exec();
    deleteLater();
}

void HttpMonitorLog::slot_uploadFinished()
{
    if (m_reported || !m_reply)
        return;
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    report(status == 200, status);
}

void HttpMonitorLog::slot_uploadTimeout()
{
    if (m_reported)
        return;
    report(false, 0);
}

void HttpMonitorLog::report(bool success, int status)
{
    m_reported = true;
    m_timer->stop();
    if (m_reply) {
        disconnect(m_reply, nullptr, this, nullptr);
        if (m_reply->isRunning())
            m_reply->abort();
        m_reply->deleteLater();
        m_reply = nullptr;
    }
    if (!success) {
        if (status == 0)
            LOG_WARN << "HttpMonitorLog: upload to " << m_endpoint << " failed without a reply";
        else
            LOG_WARN << "HttpMonitorLog: upload to " << m_endpoint << " failed, status=" << status;
    }
    emit signal_uploadFinished(success, m_sign);
    if (!m_sync)
        deleteLater();
}
