#pragma once
// Takes every running place of the queued HTTP sessions with requests that a
// loopback server answers only after a while, so that a queued request waits
// in its queue and only its owner's own timer can end it. The HTTP tests use
// it for time-outs while waiting; destroying it aborts the held requests.

#include <QString>

#include <memory>
#include <vector>

class CHttpSession;
class LoopbackHttpServer;

class RunningPlacesHolder
{
public:
    // The path the held requests go to.
    static QString path() { return QStringLiteral("/center/probe/block.do"); }

    explicit RunningPlacesHolder(LoopbackHttpServer &server, int answerAfterMs = 3000);
    ~RunningPlacesHolder();
    RunningPlacesHolder(const RunningPlacesHolder &) = delete;
    RunningPlacesHolder &operator=(const RunningPlacesHolder &) = delete;

private:
    std::vector<std::unique_ptr<CHttpSession>> m_sessions;
};
