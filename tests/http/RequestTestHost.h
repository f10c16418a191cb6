#pragma once
// What each test of a request class sets up per test function: a signed-on host
// context in the loopback environment, its sign-on holder and a log capture;
// and the scripted reply of the loopback server the tests enqueue.

#include "http/core/CPassportLoginServer.h"
#include "loopback/LoopbackReply.h"
#include "tests/http/core/LoopbackCatalogue.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestHostContext.h"

class RequestTestHost
{
public:
    RequestTestHost()
    {
        m_host.context().setEnvironment(LoopbackCatalogue::kEnvironment);
        m_host.context().setPassportLoginServer(&m_holder);
    }

    LogCapture &log() { return m_log; }

    static LoopbackReply reply(int status, const QByteArray &body, int delayMs = 0)
    {
        LoopbackReply r;
        r.status = status;
        r.body = body;
        r.delayMs = delayMs;
        r.dropConnection = status == 0;
        return r;
    }

private:
    TestHostContext m_host;
    CPassportLoginServer m_holder;
    LogCapture m_log{&m_host.context()};
};
