#include "platform/DesktopScreens.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QScreen>

namespace {

QMutex g_testScreenMutex;
DesktopScreens::Screen g_testScreen;

bool testScreen(DesktopScreens::Screen *screen)
{
    QMutexLocker locker(&g_testScreenMutex);
    if (!g_testScreen.isValid())
        return false;
    *screen = g_testScreen;
    return true;
}

DesktopScreens::Screen describe(QScreen *screen)
{
    DesktopScreens::Screen result;
    if (!screen)
        return result;
    result.number = QGuiApplication::screens().indexOf(screen);
    result.geometry = screen->geometry();
    result.availableGeometry = screen->availableGeometry();
    result.screen = screen;
    return result;
}

} // namespace

DesktopScreens::Screen DesktopScreens::primary()
{
    Screen screen;
    if (testScreen(&screen))
        return screen;
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return screen;
    return describe(QGuiApplication::primaryScreen());
}

DesktopScreens::Screen DesktopScreens::underCursor()
{
    Screen screen;
    if (testScreen(&screen))
        return screen;
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return screen;
    if (QScreen *atCursor = QGuiApplication::screenAt(QCursor::pos()))
        return describe(atCursor);
    return describe(QGuiApplication::primaryScreen());
}

void DesktopScreens::setScreenForTest(const Screen &screen)
{
    QMutexLocker locker(&g_testScreenMutex);
    g_testScreen = screen;
}
