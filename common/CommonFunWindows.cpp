// CommonFun: the process-window search step and keeping a window position
// within reach on the desktop.
#include "common/CommonFun.h"

#include "platform/DesktopScreens.h"

#include <QPoint>
#include <QRect>

bool CommonFun::enumProcessWindowProc(WindowHandle window, ProcessWindowSearch *search)
{
    if (!search)
        return false;
    const WindowSystem &windows = WindowSystem::instance();
    if (windows.windowProcessId(window) != search->processId)
        return true;
    if (windows.windowOwner(window))
        return true;
    if (!windows.isWindowVisible(window))
        return true;
    search->window = window;
    return false;
}

QPoint CommonFun::clampToDesktop(QPoint position, QRect geometry)
{
    const DesktopScreens::Screen screen = DesktopScreens::primary();
    if (!screen.isValid())
        return position;
    const QRect area = screen.availableGeometry;
    const int w = geometry.width();
    const int h = geometry.height();
    int x = position.x();
    int y = position.y();
    if (w + x < 10)
        x = 10 - w;
    if (h + y < 10)
        y = 10 - h;
    if (x > area.width() - 10)
        x = area.width() - 10;
    if (y > area.height() - 10)
        y = area.height() - 10;
    return QPoint(x, y);
}
