#pragma once
// Top-level windows of other programs: enumeration in the system's order,
// their process, owner, visibility and title, and moving one of them. The
// helpers that find and centre a started program's window use it. On Linux
// there is no portable enumeration, so the system back end finds no window;
// tests install a fake.

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QtGlobal>

class QScreen;

using WindowHandle = quintptr;  // 0: no window
using ProcessId = quint32;

class WindowSystem
{
public:
    virtual ~WindowSystem() = default;

    // Every top-level window, in the order the system enumerates them.
    virtual QList<WindowHandle> topLevelWindows() const = 0;
    virtual ProcessId windowProcessId(WindowHandle window) const = 0;
    // The owner window (a dialog's main window); 0 for none.
    virtual WindowHandle windowOwner(WindowHandle window) const = 0;
    virtual bool isWindowVisible(WindowHandle window) const = 0;
    // The first top-level window with exactly this title; 0 for none.
    virtual WindowHandle findWindowByTitle(const QString &title) const = 0;
    // The window's size; invalid when the window cannot be reached.
    virtual QSize windowSize(WindowHandle window) const = 0;
    // Puts the window's frame at the position on that screen; false when the
    // window cannot be reached.
    virtual bool moveWindow(WindowHandle window, QScreen *screen, const QPoint &framePosition) = 0;

    // The back end in use: the system's, or the one a test installed.
    static WindowSystem &instance();
    // Installs a back end (not owned); null restores the system's.
    static void setForTest(WindowSystem *windowSystem);
};
