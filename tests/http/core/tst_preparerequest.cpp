// HostContext::prepareRequest on the built request: the headers it keeps and drops,
// the single imAuthId cookie and where it goes, the URL and the HTTP/2 attribute.

#include <QNetworkCookie>
#include <QtTest>

#include "env/ServerUrls.h"
#include "http/core/CPassportLoginServer.h"
#include "LoopbackCatalogue.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestHostContext.h"

namespace {

// Passes built QNetworkRequests through HostContext::prepareRequest and compares the result with
// what went in. The catalogue is pointed at this port once, before any test runs, and serviceUrl
// builds its URLs on the same port, so they count as the program's own services. Each test and
// each data row gets a new host and a login holder with the id AUTH-1, which the context reads
// when it prepares a request.
const quint16 kServicePort = 18080; // no server needed: nothing is sent

// A request without a Cookie header gives an invalid QVariant here, which value() turns into an
// empty list, so callers can compare sizes directly.
QList<QNetworkCookie> cookiesOf(const QNetworkRequest &request)
{
    return request.header(QNetworkRequest::CookieHeader).value<QList<QNetworkCookie>>();
}

} // namespace

class TestPrepareRequest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dropsAuthorizationKeepsOthersInOrder();
    void dropsAuthorizationInAnyLetterCase_data();
    void dropsAuthorizationInAnyLetterCase();
    void replacesCallersCookieWithImAuthIdOnly();
    void requestWithoutHeaders_getsCookieAndAttributeOnly();
    void keepsUrlWithQuery();
    void emptyAuthId_givesEmptyCookie();
    void readsAuthIdAnew();
    void cookieOnlyForOwnServicesOverSafeTransport_data();
    void cookieOnlyForOwnServicesOverSafeTransport();

private:
    QUrl serviceUrl(const QString &path = QStringLiteral("/center/isrv/listIsrv.do")) const;

    TestHostContext *m_host = nullptr;
    CPassportLoginServer *m_holder = nullptr;
};

void TestPrepareRequest::initTestCase()
{
    QVERIFY(LoopbackCatalogue::pointAt(kServicePort));
}

void TestPrepareRequest::init()
{
    m_host = new TestHostContext;
    m_holder = new CPassportLoginServer;
    m_host->context().setEnvironment(LoopbackCatalogue::kEnvironment);
    m_host->context().setPassportLoginServer(m_holder);
    m_holder->setAuthId("AUTH-1");
}

// The host goes first: its context keeps the holder's address and reads the id through it, so the
// holder has to live at least as long.
void TestPrepareRequest::cleanup()
{
    delete m_host;
    delete m_holder;
}

// The path is put in last, so a percent escape in it, such as %26, is not taken for another place
// marker of arg().
QUrl TestPrepareRequest::serviceUrl(const QString &path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(kServicePort).arg(path));
}

void TestPrepareRequest::dropsAuthorizationKeepsOthersInOrder()
{
    QNetworkRequest built(serviceUrl());
    built.setRawHeader("X-First", "1");
    built.setRawHeader("Authorization", "Basic abc");
    built.setRawHeader("User-Agent", "PcClient");
    const QNetworkRequest sent = m_host->context().prepareRequest(built);
    QList<QByteArray> names = sent.rawHeaderList();
    // prepareRequest adds its own Cookie header; it is taken out so that the list shows just the
    // caller's headers in their order.
    names.removeAll("Cookie");
    QCOMPARE(names, (QList<QByteArray>{"X-First", "User-Agent"}));
    QCOMPARE(sent.rawHeader("X-First"), QByteArray("1"));
    QCOMPARE(sent.rawHeader("User-Agent"), QByteArray("PcClient"));
    QVERIFY(!sent.hasRawHeader("Authorization"));
    QVERIFY(built.hasRawHeader("Authorization")); // the source is not changed
}

void TestPrepareRequest::dropsAuthorizationInAnyLetterCase_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("lower case") << QByteArray("authorization");
    QTest::newRow("upper case") << QByteArray("AUTHORIZATION");
    QTest::newRow("mixed case") << QByteArray("aUtHoRiZaTiOn");
}

void TestPrepareRequest::dropsAuthorizationInAnyLetterCase()
{
    QFETCH(QByteArray, name);
    QNetworkRequest built(serviceUrl());
    built.setRawHeader("X-First", "1");
    built.setRawHeader(name, "Basic abc");
    built.setRawHeader("User-Agent", "PcClient");
    const QNetworkRequest sent = m_host->context().prepareRequest(built);
    QList<QByteArray> names = sent.rawHeaderList();
    names.removeAll("Cookie");
    QCOMPARE(names, (QList<QByteArray>{"X-First", "User-Agent"}));
    QVERIFY(!sent.hasRawHeader(name));
    QVERIFY(built.hasRawHeader(name));
}

// Merging would leave two or three cookies here. A single one with the holder's value shows that
// both the foreign cookie and the caller's imAuthId were dropped.
void TestPrepareRequest::replacesCallersCookieWithImAuthIdOnly()
{
    QNetworkRequest built(serviceUrl());
    built.setRawHeader("Cookie", "other=1; imAuthId=FORGED");
    const QList<QNetworkCookie> cookies = cookiesOf(m_host->context().prepareRequest(built));
    QCOMPARE(cookies.size(), 1);
    QCOMPARE(cookies.first().name(), QByteArray("imAuthId"));
    QCOMPARE(cookies.first().value(), QByteArray("AUTH-1"));
}

void TestPrepareRequest::requestWithoutHeaders_getsCookieAndAttributeOnly()
{
    const QNetworkRequest sent = m_host->context().prepareRequest(QNetworkRequest(serviceUrl()));
    QCOMPARE(sent.rawHeaderList(), QList<QByteArray>{"Cookie"});
    QCOMPARE(sent.rawHeader("Cookie"), QByteArray("imAuthId=AUTH-1"));
    // An attribute that was not set reads as an invalid QVariant, hence false, so true proves that
    // it was set explicitly.
    QCOMPARE(sent.attribute(QNetworkRequest::Http2AllowedAttribute).toBool(), true);
}

void TestPrepareRequest::keepsUrlWithQuery()
{
    // The value of y is an escaped ampersand; decoding it on the way would split the query into
    // another parameter.
    const QUrl url = serviceUrl("/center/a.do?x=1&y=%26");
    QCOMPARE(m_host->context().prepareRequest(QNetworkRequest(url)).url(), url);
}

void TestPrepareRequest::emptyAuthId_givesEmptyCookie()
{
    CPassportLoginServer empty;
    m_host->context().setPassportLoginServer(&empty);
    const QList<QNetworkCookie> cookies = cookiesOf(m_host->context().prepareRequest(QNetworkRequest(serviceUrl())));
    // The member holder is put back before the checks, because a failing QCOMPARE returns at once
    // and the context would keep the address of the destroyed local one.
    m_host->context().setPassportLoginServer(m_holder);
    QCOMPARE(cookies.size(), 1);
    QCOMPARE(cookies.first().name(), QByteArray("imAuthId"));
    QVERIFY(cookies.first().value().isEmpty());
}

void TestPrepareRequest::readsAuthIdAnew()
{
    const QNetworkRequest built(serviceUrl());
    // The id changes after the context got the holder, so a value cached in init would still give
    // AUTH-1.
    m_holder->setAuthId("AUTH-2");
    QCOMPARE(cookiesOf(m_host->context().prepareRequest(built)).first().value(), QByteArray("AUTH-2"));
}

void TestPrepareRequest::cookieOnlyForOwnServicesOverSafeTransport_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("withCookie");
    const QString port = QString::number(kServicePort);
    QTest::newRow("service host, loopback http") << "http://127.0.0.1:" + port + "/center/x.do" << true;
    QTest::newRow("service host, https") << "https://127.0.0.1:" + port + "/center/x.do" << true;
    QTest::newRow("same address, other port") << "http://127.0.0.1:" + QString::number(kServicePort + 1) + "/x" << false;
    // localhost reaches the same machine, but the host is matched as written, so the name does not
    // count as the catalogue's 127.0.0.1.
    QTest::newRow("service port under a name") << "http://localhost:" + port + "/center/x.do" << false;
    QTest::newRow("outside the catalogue") << "https://elsewhere.example.net/center/x.do" << false;
    QTest::newRow("catalogue host over plain http") << ServerUrls::getUrlSsoLogin() << false;
    QTest::newRow("object storage") << "https://storage.example.com/pelto/im_portal" << false;
    QTest::newRow("file scheme") << "file:///etc/passwd" << false;
}

void TestPrepareRequest::cookieOnlyForOwnServicesOverSafeTransport()
{
    QFETCH(QString, url);
    QFETCH(bool, withCookie);
    QNetworkRequest built{QUrl(url)};
    // The planted cookie shows that a refused URL loses the caller's cookie as well, and that an
    // accepted one has it replaced and not joined.
    built.setRawHeader("Cookie", "caller=1");
    const QNetworkRequest sent = m_host->context().prepareRequest(built);
    QCOMPARE(sent.hasRawHeader("Cookie"), withCookie);
    QCOMPARE(cookiesOf(sent).size(), withCookie ? 1 : 0);
}

FRIENDMGR_TEST_MAIN(TestPrepareRequest)
#include "tst_preparerequest.moc"
