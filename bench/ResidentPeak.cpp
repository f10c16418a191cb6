/*
 * Takes a first reading in the constructor, then lets a background thread raise the atomic peak
 * until stop() joins it, so the figure returned is final.
 */
#include "bench/ResidentPeak.h"

#include <chrono>

#include "platform/ProcessProbe.h"

ResidentPeak::ResidentPeak()
    : m_peak(residentBytes())
    , m_thread([this] {
        while (!m_stop.load()) {
            const quint64 now = residentBytes();
            if (now > m_peak.load())
                m_peak.store(now);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    })
{
}

ResidentPeak::~ResidentPeak()
{
    stop();
}

quint64 ResidentPeak::stop()
{
    m_stop.store(true);
    // Lets the destructor call stop() again after the caller did.
    if (m_thread.joinable())
        m_thread.join();
    return m_peak.load();
}

quint64 ResidentPeak::residentBytes()
{
    quint64 bytes = 0;
    return ProcessProbe::instance().workingSetBytes(&bytes) ? bytes : 0;
}
