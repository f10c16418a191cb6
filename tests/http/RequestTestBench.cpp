/*
 * Surrounds a request object with a loopback server, a host context, a log capture and lists of
 * the HTTP and business-error records, and checks what was sent. start() comes first, because it
 * opens the server and points the endpoint catalogue at its port. reset() then builds the state
 * for a test and finish() takes it down, while the server keeps listening. The monitor hooks and
 * the session's default time-out are process-wide, so two benches in use at once would disturb
 * each other. AllSignalsSpy works apart from this and records the signals of one object.
 */
#include "RequestTestBench.h"

#include <QMetaMethod>
#include <QSslConfiguration>
#include <QTest>
#include <QUrlQuery>

#include "http/core/CHttpSession.h"
#include "http/core/CPassportLoginServer.h"
#include "records/RecordMetaTypes.h"
#include "tests/http/core/LoopbackCatalogue.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestHostContext.h"

RequestTestBench::RequestTestBench() = default;

// The monitor handlers hold a pointer to this bench, so they must be taken out before it goes.
RequestTestBench::~RequestTestBench()
{
    finish();
}

bool RequestTestBench::start(bool withTls)
{
    RecordMetaTypes::registerAll();
    // QSignalSpy can store only arguments whose type is registered. The names are spelled as in a
    // normalised signal signature, without a space after the comma.
    qRegisterMetaType<QMap<QString, QString>>("QMap<QString,QString>");
    qRegisterMetaType<QMap<QString, int>>("QMap<QString,int>");
    if (!withTls)
        return server.listen() && LoopbackCatalogue::pointAt(server.port());
    if (!server.listenPlainAndTls())
        return false;
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // The test authorities are added to the ones already present, and the result becomes the
    // default for the whole process.
    tls.setCaCertificates(tls.caCertificates() + LoopbackHttpServer::caCertificates());
    QSslConfiguration::setDefaultConfiguration(tls);
    return LoopbackCatalogue::pointAt(server.port());
}

// Starts with finish(), so it can be called again and again without leaking the objects of the
// test before. The recorded lists are emptied before the new handlers can add to them.
void RequestTestBench::reset()
{
    finish();
    m_host = new TestHostContext;
    m_host->context().setEnvironment(LoopbackCatalogue::kEnvironment);
    m_holder = new CPassportLoginServer;
    // The same authId() is looked for in the cookie by wireMismatch, so the two must stay in step.
    m_holder->setAuthId(QString::fromLatin1(authId()));
    m_host->context().setPassportLoginServer(m_holder);
    m_log = new LogCapture(&m_host->context());
    server.clearRequests();
    server.setDefaultReply(reply(200, "{\"code\":0}"));
    exchanges.clear();
    businessErrors.clear();
    HttpMonitorHooks::setExchangeHandler([this](const HttpExchangeRecord &record) { exchanges << record; });
    HttpMonitorHooks::setBusinessErrorHandler([this](const BusinessErrorRecord &record) { businessErrors << record; });
    // Set again each time, so a shorter time-out chosen by one test does not reach the next.
    CHttpSession::setDefaultTimeout(10000);
}

// The order matters: the handlers go first, then the log capture built on the context, then the
// host, and last the login holder whose pointer the context was given. The pointers are set to
// null, so a second call does nothing more.
void RequestTestBench::finish()
{
    HttpMonitorHooks::setExchangeHandler(nullptr);
    HttpMonitorHooks::setBusinessErrorHandler(nullptr);
    delete m_log;
    m_log = nullptr;
    delete m_host;
    m_host = nullptr;
    delete m_holder;
    m_holder = nullptr;
}

LoopbackReply RequestTestBench::reply(int status, const QByteArray &body, int delayMs)
{
    LoopbackReply r;
    r.status = status;
    r.body = body;
    r.delayMs = delayMs;
    return r;
}

LoopbackReply RequestTestBench::dropped()
{
    LoopbackReply r;
    r.dropConnection = true;
    return r;
}

// Percent sequences are decoded, but a plus sign stays a plus sign. A missing key gives an empty
// text, just like a key with an empty value.
QString RequestTestBench::formValue(const LoopbackRequest &request, const QString &key)
{
    const QUrlQuery query(QString::fromLatin1(request.body));
    return query.queryItemValue(key, QUrl::FullyDecoded);
}

QList<LoopbackRequest> RequestTestBench::requestsTo(const QString &path) const
{
    QList<LoopbackRequest> result;
    for (const LoopbackRequest &request : server.requests()) {
        if (request.path == path)
            result.append(request);
    }
    return result;
}

// Gathers every difference instead of stopping at the first; an empty result means that the
// request matches. The cookie only has to contain the login part, so others may stand beside it.
QString RequestTestBench::wireMismatch(const LoopbackRequest &seen, const QString &path, const QByteArray &body,
                                       const QByteArray &contentType)
{
    QStringList differences;
    auto differ = [&](const char *what, const QString &actual, const QString &expected) {
        // The three texts are filled in by one arg() call, because a form body such as "a%20b"
        // would otherwise be taken for a place marker by the next call.
        if (actual != expected)
            differences << QStringLiteral("%1: \"%2\", expected \"%3\"").arg(QLatin1String(what), actual, expected);
    };
    differ("method", QString::fromLatin1(seen.method), QStringLiteral("POST"));
    differ("path", seen.path, path);
    differ("body", QString::fromLatin1(seen.body), QString::fromLatin1(body));
    differ("content type", QString::fromLatin1(seen.header("Content-Type")), QString::fromLatin1(contentType));
    differ("user agent", QString::fromLatin1(seen.header("User-Agent")), QStringLiteral("PcClient"));
    if (!seen.header("Cookie").contains("imAuthId=" + authId()))
        differences << QStringLiteral("cookie: \"%1\"").arg(QString::fromLatin1(seen.header("Cookie")));
    return differences.join(QStringLiteral("; "));
}

// Starts at methodOffset(), so only signals declared by the object's own class are recorded, not
// inherited ones. m_spies and m_names grow together and share their index.
AllSignalsSpy::AllSignalsSpy(QObject *object)
    : m_object(object)
{
    const QMetaObject *meta = object->metaObject();
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        // A shorter form of a signal with defaulted parameters fires with the full one.
        if (method.methodType() != QMetaMethod::Signal || (method.attributes() & QMetaMethod::Cloned))
            continue;
        // The leading "2" is what the SIGNAL macro puts before a signature, and QSignalSpy expects
        // it.
        const QByteArray signature = QByteArray("2") + method.methodSignature();
        m_spies.emplace_back(new QSignalSpy(object, signature.constData()));
        m_names.append(method.name());
    }
}

int AllSignalsSpy::total() const
{
    int sum = 0;
    for (const auto &spy : m_spies)
        sum += spy->count();
    return sum;
}

// Gives an empty text both for no emission and for several, including one signal emitted twice;
// summary() tells these apart.
QString AllSignalsSpy::only() const
{
    if (total() != 1)
        return QString();
    for (size_t i = 0; i < m_spies.size(); ++i) {
        if (m_spies[i]->count() == 1)
            return QString::fromLatin1(m_names.at(int(i)));
    }
    return QString();
}

// The name must be that of a recorded signal. Among overloads the first one declared is returned.
QSignalSpy &AllSignalsSpy::spy(const char *name)
{
    const int at = m_names.indexOf(QByteArray(name));
    Q_ASSERT(at >= 0);
    return *m_spies.at(size_t(at));
}

// Looks every 10 ms until something was emitted. The further 30 ms let a wrong second signal
// arrive, which makes the total 2 and the result false.
bool AllSignalsSpy::waitForOne(int timeoutMs)
{
    for (int waited = 0; total() == 0 && waited < timeoutMs; waited += 10)
        QTest::qWait(10);
    QTest::qWait(30);
    return total() == 1;
}

// Meant for failure messages: one emission of a signal "done" and two of "failed" read "done=1
// failed=2".
QString AllSignalsSpy::summary() const
{
    QStringList parts;
    for (size_t i = 0; i < m_spies.size(); ++i) {
        if (m_spies[i]->count() > 0)
            parts << QString::fromLatin1(m_names.at(int(i))) + QLatin1Char('=') + QString::number(m_spies[i]->count());
    }
    return parts.isEmpty() ? QStringLiteral("no signal") : parts.join(QLatin1Char(' '));
}
