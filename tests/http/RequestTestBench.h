#pragma once
// What the tests of a request class share: the loopback server with the endpoint
// catalogue pointed at it, a signed-on host context with its sign-on holder and a
// log capture per test, the monitor hooks recorded, and a spy on every signal a
// request object declares (to see that each call ends in exactly one of them).
//
//     RequestTestBench bench;            // member of the test object
//     initTestCase: QVERIFY(bench.start());
//     init: bench.reset();  cleanup: bench.finish();
//     auto *worker = new CHttpServiceNum;
//     AllSignalsSpy spy(worker);
//     worker->getMyServiceNum("1");
//     QVERIFY(spy.waitForOne());  QTRY_VERIFY(spy.released());

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QSignalSpy>
#include <QString>

#include <memory>
#include <vector>

#include "http/core/HttpMonitorHooks.h"
#include "loopback/LoopbackHttpServer.h"

class CPassportLoginServer;
class LogCapture;
class TestHostContext;

class RequestTestBench
{
public:
    RequestTestBench();
    ~RequestTestBench();

    // Once per test executable: the server listens and the catalogue points at it.
    // withTls: plain and TLS on one port (the fixture certificate trusted), for
    // classes whose endpoints speak https in every environment.
    bool start(bool withTls = false);
    // Per test: a fresh host context (environment of the catalogue), a sign-on holder
    // with a known authentication id, a log capture, empty records, the default reply
    // {"code":0}, and the normal time-out.
    void reset();
    void finish();

    static LoopbackReply reply(int status, const QByteArray &body, int delayMs = 0);
    static LoopbackReply dropped();
    // The form value of a key in a request body, percent-decoded.
    static QString formValue(const LoopbackRequest &request, const QString &key);

    QList<LoopbackRequest> requestsTo(const QString &path) const;
    // What differs between a request and a form POST of the client to path with
    // that body and content type ("PcClient" agent, the imAuthId cookie); empty when nothing.
    static QString wireMismatch(const LoopbackRequest &seen, const QString &path, const QByteArray &body,
                                const QByteArray &contentType);

    LoopbackHttpServer server;
    QList<HttpExchangeRecord> exchanges;
    QList<BusinessErrorRecord> businessErrors;
    CPassportLoginServer *holder() const { return m_holder; }
    LogCapture *log() const { return m_log; }
    static QByteArray authId() { return QByteArrayLiteral("AUTH-7731"); }

private:
    TestHostContext *m_host = nullptr;
    CPassportLoginServer *m_holder = nullptr;
    LogCapture *m_log = nullptr;
};

// A spy on each signal that the object's own class declares (not its bases'),
// in its full form only.
class AllSignalsSpy
{
public:
    explicit AllSignalsSpy(QObject *object);

    int total() const;
    // The spy of one signal by name ("signal_myServiceNums").
    QSignalSpy &spy(const char *name);
    // Waits until some signal came, then a little longer; true when exactly one came.
    bool waitForOne(int timeoutMs = 5000);
    // The name of the one signal that came, or "" when none or several came.
    QString only() const;
    bool released() const { return m_object.isNull(); }
    // "signal_x=1 signal_y=0 ..." for failure messages.
    QString summary() const;

private:
    QPointer<QObject> m_object;
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
    QList<QByteArray> m_names;
};
