#pragma once
// A window system whose top-level windows a test lists, each showing up only
// after a number of searches, and which records every move. Install it with
// WindowSystem::setForTest(&fake) and remove it with setForTest(nullptr).

#include "platform/WindowSystem.h"

#include <QElapsedTimer>
#include <QList>
#include <QRect>

class FakeWindowSystem : public WindowSystem
{
public:
    struct Window
    {
        WindowHandle handle = 0;
        ProcessId processId = 0;
        WindowHandle owner = 0;
        bool visible = true;
        QString title;
        QSize size = QSize(400, 300);
        int appearsAfterSearches = 0;  // listed from this search on (searches count from 1)
    };

    struct Move
    {
        WindowHandle window = 0;
        QScreen *screen = nullptr;
        QPoint position;
        qint64 atMs = 0;
    };

    FakeWindowSystem() { clock.start(); }

    QList<WindowHandle> topLevelWindows() const override
    {
        ++searches;
        QList<WindowHandle> handles;
        for (const Window &window : windows) {
            if (searches >= window.appearsAfterSearches)
                handles << window.handle;
        }
        return handles;
    }
    ProcessId windowProcessId(WindowHandle handle) const override { return find(handle).processId; }
    WindowHandle windowOwner(WindowHandle handle) const override { return find(handle).owner; }
    bool isWindowVisible(WindowHandle handle) const override { return find(handle).visible; }
    WindowHandle findWindowByTitle(const QString &title) const override
    {
        ++searches;
        for (const Window &window : windows) {
            if (window.title == title && searches >= window.appearsAfterSearches) {
                if (foundAtMs < 0)
                    foundAtMs = clock.elapsed();
                return window.handle;
            }
        }
        return 0;
    }
    QSize windowSize(WindowHandle handle) const override { return find(handle).handle ? find(handle).size : QSize(); }
    bool moveWindow(WindowHandle handle, QScreen *screen, const QPoint &position) override
    {
        moves.append({handle, screen, position, clock.elapsed()});
        return find(handle).handle != 0;
    }

    QList<Window> windows;
    QList<Move> moves;
    mutable int searches = 0;
    mutable qint64 foundAtMs = -1;  // when a title search first found its window
    QElapsedTimer clock;

private:
    Window find(WindowHandle handle) const
    {
        for (const Window &window : windows) {
            if (window.handle == handle)
                return window;
        }
        return Window();
    }
};
