#include "common/DelayedWindowSearch.h"

#include "env/LogLine.h"

DelayedWindowSearch::DelayedWindowSearch(Finder finder, int settleMs, int intervalMs, int maxTries)
    : QObject(nullptr)
    , m_finder(std::move(finder))
    , m_settleMs(qMax(0, settleMs))
    , m_intervalMs(qMax(0, intervalMs))
    , m_maxTries(qMax(1, maxTries))
{
    qRegisterMetaType<WindowHandle>("WindowHandle");
    m_timer.setTimerType(Qt::PreciseTimer);
    if (!connect(&m_timer, &QTimer::timeout, this, &DelayedWindowSearch::slot_tryOnce))
        LOG_ERROR << "DelayedWindowSearch::DelayedWindowSearch() ERROR: cannot connect the search timer";
}

void DelayedWindowSearch::start()
{
    m_timer.start(0);
}

void DelayedWindowSearch::slot_tryOnce()
{
    if (m_tries == 0)
        m_timer.setInterval(m_intervalMs);
    ++m_tries;
    const WindowHandle window = m_finder ? m_finder() : WindowHandle(0);
    if (window) {
        m_timer.stop();
        if (m_settleMs > 0)
            QTimer::singleShot(m_settleMs, Qt::PreciseTimer, this, [this, window] { finish(window); });
        else
            finish(window);
        return;
    }
    if (m_tries >= m_maxTries) {
        m_timer.stop();
        finish(0);
    }
}

void DelayedWindowSearch::finish(WindowHandle window)
{
    emit finished(window);
    deleteLater();
}
