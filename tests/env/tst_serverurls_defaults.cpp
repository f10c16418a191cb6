// The endpoint catalogue with the settings shipped in the library and a user file that
// overrides a few of them: placeholder hosts only, no shipped storage credential, the
// production scheme setting, an emptied host and an unknown key.

#include "common/CommonFun.h"
#include "env/ServerUrls.h"
#include "plugin/HostContext.h"
#include "tests/env/ServerUrlExpectations.h"
#include "tests/support/TestEnvironment.h"

#include <QRegularExpression>
#include <QSettings>
#include <QUrl>

using namespace ServerUrlExpectations;

// Qt Test runs the slots in declaration order, so the user file written by initTestCase() is in
// place before the first getter is called.
class TestServerUrlDefaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void shippedFileHoldsEverySetting();
    void everyHostIsAPlaceholder();
    void noShippedStorageCredential();
    void userFileOverridesKeyByKey();
    void plainHttpProductionWhenConfigured();
    void cleanupTestCase();

private:
    // The getters take no environment argument, so the index goes in through the host context. The
    // expected URLs show the meaning: 0 is production, 1 SIT, 2 PRE and 3 PREXG.
    void selectIndex(int index)
    {
        m_context.setEnvironment(index);
        CommonFun::setHostContext(&m_context);
    }
    HostContext m_context;
};

void TestServerUrlDefaults::initTestCase()
{
    // The emptied SIT host, the http production scheme and the PRE calendar host each have a check
    // below. The unknown service must not upset the loading of the others.
    QVERIFY(writeUserSettings({{QStringLiteral("monitorWeb/sit"), QString()},
                               {QStringLiteral("schemes/productionPatternC"), QStringLiteral("http")},
                               {QStringLiteral("calendarWeb/pre"), QStringLiteral("calendar.override.example.com")},
                               {QStringLiteral("noSuchService/production"), QStringLiteral("ignored.example.com")}}));
    CommonFun::setHostContext(&m_context);
}

void TestServerUrlDefaults::cleanupTestCase()
{
    // The context is a member of this object, so the global pointer is withdrawn before the object
    // goes away.
    CommonFun::setHostContext(nullptr);
}

void TestServerUrlDefaults::shippedFileHoldsEverySetting()
{
    ServerUrls::getUrlAuth(); // loads the catalogue and its resource
    // Reads the resource directly, which keeps the overrides of the user file out of the
    // comparison.
    QSettings shipped(QStringLiteral(":/env/endpoints.ini"), QSettings::IniFormat);
    QStringList keys = shipped.allKeys();
    keys.sort();
    // Comparing lists depends on order, so settingKeys() has to be sorted as well. A missing key
    // and a surplus one both fail here.
    QCOMPARE(keys, settingKeys());
}

void TestServerUrlDefaults::everyHostIsAPlaceholder()
{
    const QRegularExpression origin(QStringLiteral("://([^/:?#&%]*)"));
    int hosts = 0;
    for (int index = 0; index < 4; ++index) {
        selectIndex(index);
        for (const ExpectedEndpoint &x : endpoints()) {
            QString text = x.get();
            // This getter answers a bare host without "://", which the pattern would pass over, so
            // the whole text is checked instead.
            if (QLatin1String(x.name) == QLatin1String("getScreenShareHost")) {
                QVERIFY2(text.endsWith(QLatin1String(".example.com")), qPrintable(text));
                continue;
            }
            // Decode the nested sign-on levels too, then check every host named anywhere.
            for (int i = 0; i < 3; ++i)
                text = QString::fromUtf8(QByteArray::fromPercentEncoding(text.toLatin1()));
            // One URL can name several hosts once its parameters are decoded, hence the global
            // match. An empty URL, as from the emptied SIT host, has no match and adds nothing to
            // the count.
            for (auto it = origin.globalMatch(text); it.hasNext();) {
                const QString host = it.next().captured(1);
                QVERIFY2(host.endsWith(QLatin1String(".example.com")), qPrintable(QLatin1String(x.name) + QLatin1Char(' ') + text));
                ++hosts;
            }
        }
    }
    // Keeps the test from passing on empty URLs: more than 1480 hosts must have been checked over
    // the four environments.
    QVERIFY(hosts > 4 * 370);
}

void TestServerUrlDefaults::noShippedStorageCredential()
{
    // -1 lies outside the four environments and must give an empty URL too.
    for (int index : {0, 1, 2, 3, -1}) {
        selectIndex(index);
        QCOMPARE(ServerUrls::getUrlXossPresignedObject(), QString());
    }
}

void TestServerUrlDefaults::userFileOverridesKeyByKey()
{
    selectIndex(1);
    // An emptied host makes the whole URL empty, rather than leaving a scheme and path with no
    // host between them.
    QCOMPARE(ServerUrls::getUrlMonitorLogClickLog(), QString());
    QCOMPARE(ServerUrls::getUrlMonitorLogSubmitLog(), QString());
    selectIndex(2);
    // Only the SIT entry was emptied; PRE still has its shipped host, which shows that overrides
    // work by key and not by service.
    QCOMPARE(ServerUrls::getUrlMonitorLogClickLog(), QStringLiteral("http://monitor-web-pre.example.com/monitor-web/log/clickLog.do"));
    QCOMPARE(ServerUrls::getUrlCalendarMain(), QStringLiteral("http://calendar.override.example.com/#/main"));
    selectIndex(3); // PREXG uses the PRE base
    QCOMPARE(ServerUrls::getUrlCalendarMain(), QStringLiteral("https://calendar.override.example.com/#/main"));
    selectIndex(1);
    QCOMPARE(ServerUrls::getUrlCalendarMain(), QStringLiteral("https://calendar-sit.example.com/#/main"));
    selectIndex(0);
    QCOMPARE(ServerUrls::getUrlMonitorLogClickLog(), QStringLiteral("https://monitor-web.example.com/monitor-web/log/clickLog.do"));
}

void TestServerUrlDefaults::plainHttpProductionWhenConfigured()
{
    selectIndex(0);
    // The configured scheme does not reach every production URL: these two pairs each hold one
    // address that turns to http and one that stays https.
    QCOMPARE(ServerUrls::getUrlByKey(QStringLiteral("LIVE_CREATE_ROOM")), QStringLiteral("http://im.example.com/center/livev2/create.do"));
    QCOMPARE(ServerUrls::getUrlByKey(QStringLiteral("LIVE_UPDATE_PRE_LIVE")),
             QStringLiteral("https://im.example.com/center/live/book/updatePreLive.do"));
    QCOMPARE(ServerUrls::getUrlAtQueryAtMessage(), QStringLiteral("http://im.example.com/center/at/queryAtMessage.do"));
    QCOMPARE(ServerUrls::getUrlAgentGetUserSource(), QStringLiteral("https://im.example.com/center/agent/getUserSource.do"));

    // With http in production the storage portal is one and the same URL everywhere.
    QStringList portal;
    for (int index = 0; index < 4; ++index) {
        selectIndex(index);
        portal << ServerUrls::getUrlStorageImPortal();
    }
    // Four equal URLs shrink to one entry; an environment that differed would leave a second and
    // fail the comparison.
    portal.removeDuplicates();
    QCOMPARE(portal, QStringList{QStringLiteral("http://storage.example.com/pelto/im_portal")});
}

FRIENDMGR_TEST_MAIN(TestServerUrlDefaults)
#include "tst_serverurls_defaults.moc"
