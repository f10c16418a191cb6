#pragma once
// A search for a window that shows up only some time after its program was
// started: the finder is asked on a timer of the thread that starts the
// search, until it reports a window or the tries run out, without ever
// blocking that thread. CommonFun's delayed centring uses it; it deletes
// itself once it has finished.

#include "platform/WindowSystem.h"

#include <QObject>
#include <QTimer>

#include <functional>

class DelayedWindowSearch : public QObject
{
    Q_OBJECT

public:
    using Finder = std::function<WindowHandle()>;

    // settleMs: how long to wait after the window was found before
    // reporting it (a window found by its title is still being laid out).
    DelayedWindowSearch(Finder finder, int settleMs, int intervalMs = 10, int maxTries = 1000);

    // The first try runs from the event loop at once, then one per interval.
    void start();
    int triesMade() const { return m_tries; }

signals:
    // The window found, or 0 when the search gave up; the object is deleted
    // afterwards.
    void finished(WindowHandle window);

private slots:
    void slot_tryOnce();

private:
    void finish(WindowHandle window);

    Finder m_finder;
    int m_settleMs;
    int m_intervalMs;
    int m_maxTries;
    int m_tries = 0;
    QTimer m_timer;
};
