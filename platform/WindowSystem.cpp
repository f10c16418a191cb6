#include "platform/WindowSystem.h"

#include <QWindow>

#include <atomic>
#include <memory>

namespace {

// No window manager protocol is common to every Linux desktop (and none
// exists under the offscreen platform), so no foreign window is ever found.
// A window id handed in from elsewhere can still be wrapped by Qt.
class SystemWindowSystem : public WindowSystem
{
public:
    QList<WindowHandle> topLevelWindows() const override { return {}; }
    ProcessId windowProcessId(WindowHandle) const override { return 0; }
    WindowHandle windowOwner(WindowHandle) const override { return 0; }
    bool isWindowVisible(WindowHandle) const override { return false; }
    WindowHandle findWindowByTitle(const QString &) const override { return 0; }

    QSize windowSize(WindowHandle window) const override
    {
        if (!window)
            return QSize();
        std::unique_ptr<QWindow> wrapped(QWindow::fromWinId(WId(window)));
        return wrapped ? wrapped->size() : QSize();
    }

    bool moveWindow(WindowHandle window, QScreen *screen, const QPoint &framePosition) override
    {
        if (!window)
            return false;
        // Deleting the wrapper leaves the foreign window itself alone.
        std::unique_ptr<QWindow> wrapped(QWindow::fromWinId(WId(window)));
        if (!wrapped)
            return false;
        if (screen)
            wrapped->setScreen(screen);
        wrapped->setFramePosition(framePosition);
        return true;
    }
};

std::atomic<WindowSystem *> g_testWindowSystem{nullptr};

} // namespace

WindowSystem &WindowSystem::instance()
{
    if (WindowSystem *installed = g_testWindowSystem.load(std::memory_order_acquire))
        return *installed;
    static SystemWindowSystem system;
    return system;
}

void WindowSystem::setForTest(WindowSystem *windowSystem)
{
    g_testWindowSystem.store(windowSystem, std::memory_order_release);
}
