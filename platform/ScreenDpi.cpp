#include "platform/ScreenDpi.h"

#include <QGuiApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QScreen>

namespace {
QMutex g_providerMutex;
std::function<int()> g_provider;
}

int ScreenDpi::horizontalDpi()
{
    {
        QMutexLocker locker(&g_providerMutex);
        if (g_provider)
            return g_provider();
    }
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            return qRound(screen->logicalDotsPerInchX());
    }
    return 96;
}

void ScreenDpi::setProviderForTest(std::function<int()> provider)
{
    QMutexLocker locker(&g_providerMutex);
    g_provider = std::move(provider);
}
