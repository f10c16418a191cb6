#include "http/HttpMgr.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QThread>

#include "env/LogLine.h"
#include "http/HttpHistoryMsg.h"

namespace {

QMutex g_instanceMutex;
HttpMgr *g_instance = nullptr;

} // namespace

HttpMgr *HttpMgr::instance()
{
    QMutexLocker locker(&g_instanceMutex);
    if (!g_instance) {
        g_instance = new HttpMgr;
        // Workers and their replies live on the GUI thread, whichever thread asked first.
        if (QCoreApplication *app = QCoreApplication::instance()) {
            if (g_instance->thread() != app->thread())
                g_instance->moveToThread(app->thread());
        }
    }
    return g_instance;
}

void HttpMgr::releaseInstance()
{
    HttpMgr *object = nullptr;
    {
        QMutexLocker locker(&g_instanceMutex);
        object = g_instance;
        g_instance = nullptr;
    }
    if (!object)
        return;
    if (QThread::currentThread() == object->thread())
        delete object;
    else
        object->deleteLater();
}

HttpMgr::HttpMgr(QObject *parent)
    : QObject(parent)
    , m_pNetworkManager(new QNetworkAccessManager(this))
{
}

HttpMgr::~HttpMgr() = default;

bool HttpMgr::onOwnThread(const char *function) const
{
    if (QThread::currentThread() == thread())
        return true;
    LOG_ERROR << "HttpMgr::" << function << "() ERROR: called outside the GUI thread; the request is refused";
    return false;
}

void HttpMgr::deleteMessageByTime(const QString &sessionId, const QString &startTime, QString endTime)
{
    if (!onOwnThread("deleteMessageByTime"))
        return;
    auto *worker = new HttpHistoryMsg(this, m_pNetworkManager);
    worker->deleteMessageByTime(sessionId, startTime, endTime);
}
