#pragma once
// The highest resident size (VmRSS) a process reaches while one of these
// lives: a thread of its own samples it every 5 ms until stop().

#include <QtGlobal>

#include <atomic>
#include <thread>

class ResidentPeak
{
public:
    ResidentPeak();
    ~ResidentPeak();
    ResidentPeak(const ResidentPeak &) = delete;
    ResidentPeak &operator=(const ResidentPeak &) = delete;

    // Ends the sampling; the highest size seen, in bytes.
    quint64 stop();

    // The resident size now, in bytes (0 when it cannot be read).
    static quint64 residentBytes();

private:
    std::atomic<quint64> m_peak;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};
