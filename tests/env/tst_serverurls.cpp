// The endpoint catalogue with every setting given by the user's file: each getter in each
// environment index, the sharing of bases, the irregular getters, the nesting of the
// sign-on links, the keyed endpoints and the filled templates.

#include "common/CommonFun.h"
#include "env/ServerUrls.h"
#include "plugin/HostContext.h"
#include "tests/env/ServerUrlExpectations.h"
#include "tests/support/TestEnvironment.h"

#include <QAtomicInt>
#include <QRegularExpression>
#include <QSet>
#include <QThread>
#include <QUrl>

#include <memory>
#include <vector>

using namespace ServerUrlExpectations;

namespace {

// 0 to 3 are the four environments: production, sit, pre and prexg. 4 and -1 lie just outside on
// either side and must behave like 0.
const int kIndices[] = {0, 1, 2, 3, 4, -1};

// Decides which getters are checked as nested sign-on links. A new getter ending in "Link" also
// needs a branch in nesting(), or its rows there fail for want of an innermost address.
bool isLink(const QString &name)
{
    return name.endsWith(QLatin1String("Link"));
}

// One layer of a sign-on link: after `prefix` and before `suffix` stands the next layer,
// percent-encoded once in the way `encoding` tells.
struct Level {
    QString prefix;
    int encoding; // 0 none, 1 upper-case hexadecimal, 2 lower-case
    QString suffix;
};

// The layers from the outside in, and the address that remains when the last one has been removed.
// With no levels, the innermost address is the whole link.
struct Nesting {
    QList<Level> levels;
    QString innermost;
};

} // namespace

// The tests share one host context and one set of settings, and a test that asks for an address
// chooses the environment with selectIndex() first. The expected addresses are put together here
// from the same settings, so a wrong base or scheme shows up as a different string.
class TestServerUrls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void firstCallsFromManyThreads();
    void everyGetter_data();
    void everyGetter();
    void patternAndServiceCounts();
    void pairsGiveTheSameUrls();
    void irregularGetters();
    void signOnLinksDecodeLevelByLevel_data();
    void signOnLinksDecodeLevelByLevel();
    void keyedTable_data();
    void keyedTable();
    void keyedTableUnknownKeys_data();
    void keyedTableUnknownKeys();
    void keyedTableCounts();
    void templatesAreFilledEncoded();
    void cleanupTestCase();

private:
    void selectIndex(int index, bool withContext);
    QString cfg(const QString &key) const { return m_settings.value(key); }
    QString expected(const ExpectedEndpoint &x, int e) const;
    Nesting nesting(const QString &name, int e) const;

    // Registered with CommonFun by address, so it has to live as long as it is registered;
    // cleanupTestCase() takes it out before this object is destroyed.
    HostContext m_context;
    // Filled once in initTestCase(), which Qt Test runs before the _data() functions that build
    // expectations from it.
    QHash<QString, QString> m_settings;
};

void TestServerUrls::initTestCase()
{
    m_settings = testSettings();
    // The file and the expectations come from the same map. It is written before the first address
    // is requested, so that the catalogue finds every setting in place.
    QVERIFY(writeUserSettings(m_settings));
    CommonFun::setHostContext(&m_context);
}

void TestServerUrls::cleanupTestCase()
{
    CommonFun::setHostContext(nullptr);
}

// The index is stored in the context even when the context is then withdrawn. A row without
// context can therefore carry an index other than 0 and show that it has no effect.
void TestServerUrls::selectIndex(int index, bool withContext)
{
    m_context.setEnvironment(index);
    CommonFun::setHostContext(withContext ? &m_context : nullptr);
}

// Builds the address a getter should return, usually scheme, host and path, where the host is the
// setting under the service's group and the slot for environment `e`. Getters that do not follow
// this pattern are handled by name. `e` must already be reduced to 0..3, as it is used as a list
// position.
QString TestServerUrls::expected(const ExpectedEndpoint &x, int e) const
{
    const QString name = QString::fromLatin1(x.name);
    if (name == QLatin1String("getUrlClearNotice"))
        return QString();
    if (name == QLatin1String("getOauthClientId"))
        return QStringLiteral("so_48");
    // Ports are given as text here because the table test compares the results of all getters as
    // strings.
    if (name == QLatin1String("getAppServerPort"))
        return QStringLiteral("80");
    if (name == QLatin1String("getScreenSharePort"))
        return e < 2 ? QStringLiteral("80") : QStringLiteral("9998");
    // The slot list tells which base each environment uses, so two environments may share one
    // host.
    const QString slot = baseSlots(QString::fromLatin1(x.bases)).at(e);
    const QString host = cfg(group(QString::fromLatin1(x.service)) + QLatin1Char('/') + slot);
    if (name == QLatin1String("getScreenShareHost"))
        return host;
    // The object name is a second setting next to the host: slot "sit" is completed by
    // "objectStorage/sitObject".
    if (name == QLatin1String("getUrlXossPresignedObject"))
        return scheme('A', e) + QStringLiteral("://") + host + QStringLiteral("/pelto/imsrvXoss/")
            + cfg(QStringLiteral("objectStorage/") + slot + QStringLiteral("Object"));
    // In sit this getter returns a plain page address without any sign-on around it, so the
    // general rule below does not apply.
    if (name == QLatin1String("getUrlPassportDocWebSendToLink") && e == 1)
        return QStringLiteral("http://") + cfg(QStringLiteral("docWeb/sit")) + QStringLiteral("/#/im/sendto");
    // A path of its own for sit is optional; when it is null, sit uses the common path like the
    // other environments.
    const QString path = QString::fromLatin1(e == 1 && x.sitPath ? x.sitPath : x.path);
    return scheme(x.pattern, e) + QStringLiteral("://") + host + path;
}

// Has to stay the first test after initTestCase(): as soon as another test has asked for an
// address, the first use under competition can no longer be observed.
void TestServerUrls::firstCallsFromManyThreads()
{
    // The very first calls of the process, made at once from several threads.
    selectIndex(2, true);
    const QString key = QStringLiteral("http://im-pre.test/center/live/book/updatePreLive.do");
    const QString auth = QStringLiteral("http://im-pre.test/center/auth");
    // `ready` works as a starting gate and `wrong` collects the failures. The threads only count,
    // and the comparison is made on the main thread, because the Qt Test macros return from the
    // function they are used in.
    QAtomicInt ready(0);
    QAtomicInt wrong(0);
    const int count = 8;
    std::vector<std::unique_ptr<QThread>> threads;
    for (int i = 0; i < count; ++i) {
        // The lambda refers to local variables by reference, so the threads have to finish before
        // this function returns normally; the wait below sees to that.
        threads.emplace_back(QThread::create([&] {
            ready.fetchAndAddOrdered(1);
            // Each thread spins until all eight have arrived, which makes their first calls as
            // close to simultaneous as possible.
            while (ready.loadAcquire() < count) {
            }
            if (ServerUrls::getUrlByKey(QStringLiteral("LIVE_UPDATE_PRE_LIVE")) != key
                || ServerUrls::getUrlAuth() != auth)
                wrong.fetchAndAddOrdered(1);
        }));
    }
    for (auto &t : threads)
        t->start();
    // The time limit turns a deadlock during the first use into a failed test instead of a run
    // that hangs.
    for (auto &t : threads)
        QVERIFY(t->wait(30000));
    QCOMPARE(wrong.loadAcquire(), 0);
}

void TestServerUrls::everyGetter_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("withContext");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("prefixOnly");

    for (const ExpectedEndpoint &x : endpoints()) {
        const QString name = QString::fromLatin1(x.name);
        // Sign-on links: the outer request here, the nesting in its own test.
        const bool link = isLink(name);
        for (int index : kIndices) {
            // Indices outside 0..3 are expected to behave as production, so 4 and -1 both become
            // 0.
            const int e = index >= 0 && index <= 3 ? index : 0;
            // Links are compared up to their question mark only. The send-to link in sit is the
            // exception: it has no layers, so it is compared whole.
            const bool prefixOnly = link && !(name == QLatin1String("getUrlPassportDocWebSendToLink") && e == 1);
            QTest::addRow("%s/%d", x.name, index) << name << index << true << expected(x, e) << prefixOnly;
        }
        // Index 1 is set but the context is missing, and production is expected. Had the index
        // still been used, the sit address would appear.
        QTest::addRow("%s/no context", x.name) << name << 1 << false << expected(x, 0) << link;
    }
}

void TestServerUrls::everyGetter()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(bool, withContext);
    QFETCH(QString, expected);
    QFETCH(bool, prefixOnly);

    selectIndex(index, withContext);
    const QString actual = endpoint(name).get();
    if (prefixOnly) {
        // Asking for the question mark directly after the expected text also catches a path that
        // merely begins in the right way.
        QVERIFY2(actual.startsWith(expected + QLatin1Char('?')), qPrintable(actual + QStringLiteral(" / ") + expected));
    } else {
        QCOMPARE(actual, expected);
    }
}

// Guards the table of expectations itself, since a row that is lost there would silently take its
// checks along. The pattern counts add up to 386, and so do the service counts, which leaves no
// room for a row under an unlisted pattern or service.
void TestServerUrls::patternAndServiceCounts()
{
    QHash<char, int> patterns;
    QHash<QString, int> services;
    QSet<QString> names;
    for (const ExpectedEndpoint &x : endpoints()) {
        ++patterns[x.pattern];
        ++services[QString::fromLatin1(x.service)];
        names.insert(QString::fromLatin1(x.name));
    }
    // The service endpoints and the two map marker pages.
    QCOMPARE(endpoints().size(), 384 + 2);
    // As many distinct names as rows means that no getter is listed twice.
    QCOMPARE(names.size(), 384 + 2);
    QCOMPARE(patterns.value('A'), 258);
    QCOMPARE(patterns.value('B'), 38);
    QCOMPARE(patterns.value('C'), 38);
    QCOMPARE(patterns.value('D'), 29 + 2);
    QCOMPARE(patterns.value('E'), 10);
    QCOMPARE(patterns.value('F'), 6);
    QCOMPARE(patterns.value('-'), 5);

    const QList<QPair<QString, int>> perService = {
        {QStringLiteral("Im"), 301}, {QStringLiteral("Passport"), 26}, {QStringLiteral("Sso"), 3},
        {QStringLiteral("WorkbenchAdmin"), 19}, {QStringLiteral("MonitorWeb"), 3}, {QStringLiteral("MonitorCollector"), 5},
        {QStringLiteral("MobilePortal"), 4}, {QStringLiteral("MobilePortalAdmin"), 3}, {QStringLiteral("FaceRecognition"), 2},
        {QStringLiteral("ImWeb"), 3}, {QStringLiteral("CalendarWeb"), 2}, {QStringLiteral("AdminWeb"), 1},
        {QStringLiteral("ObjectStorage"), 2}, {QStringLiteral("DocWeb"), 2}, {QStringLiteral("ImageCode"), 1},
        {QStringLiteral("OfficePortal"), 1}, {QStringLiteral("MobilePassport"), 1}, {QStringLiteral("ScreenShare"), 2},
        {QStringLiteral("BaiduMap"), 1}, {QStringLiteral("Amap"), 1}, {QStringLiteral("None"), 3}};
    // A service that has no row gives 0 here and fails under its own name.
    for (const auto &s : perService)
        QVERIFY2(services.value(s.first) == s.second, qPrintable(s.first));
}

void TestServerUrls::pairsGiveTheSameUrls()
{
    const QList<QPair<const char *, const char *>> pairs = {
        {"getUrlCloudGetDownloadUrl", "getUrlCloudDiskGetDownloadUrl"},
        {"getUrlCloudGetFileList", "getUrlCloudDiskGetFileList"},
        {"getUrlCloudGetFileListByType", "getUrlCloudDiskGetFileListByType"},
        {"getUrlCloudSearch", "getUrlCloudDiskSearch"},
        {"getUrlIappSubApp", "getUrlIappSubApp2"},
        {"getUrlIappUnsubApp", "getUrlIappUnsubApp2"},
        {"getUrlPassportLogin", "getUrlPassportLogin2"}};
    for (const auto &pair : pairs) {
        QSet<QString> distinct;
        for (int index : {0, 1, 2, 3, 4, -1}) {
            selectIndex(index, true);
            const QString first = endpoint(QString::fromLatin1(pair.first)).get();
            // Two empty strings would also be equal, so the address must hold something before the
            // pair is compared.
            QVERIFY(!first.isEmpty());
            QCOMPARE(endpoint(QString::fromLatin1(pair.second)).get(), first);
            distinct.insert(first);
        }
        // Six indices but four addresses: 4 and -1 have to repeat the one for 0, and the four real
        // environments must all differ.
        QCOMPARE(distinct.size(), 4);
    }
}

void TestServerUrls::irregularGetters()
{
    for (int index : {0, 1, 2, 3, 9, -1}) {
        selectIndex(index, true);
        QCOMPARE(ServerUrls::getUrlClearNotice(), QString());
        QCOMPARE(ServerUrls::getAppServerPort(), 80);
        QCOMPARE(ServerUrls::getOauthClientId(), QStringLiteral("so_48"));
        // The argument has no influence on this address; a given text and an empty one lead to the
        // same result.
        QCOMPARE(ServerUrls::getUrlOaHome(QStringLiteral("x")), ServerUrls::getUrlOaHome(QString()));
    }
    // The first two environments use port 80 and the last two 9998. The element type is qint64
    // because QCOMPARE wants the same type on both sides.
    const qint64 ports[] = {80, 80, 9998, 9998};
    for (int index = 0; index < 4; ++index) {
        selectIndex(index, true);
        QCOMPARE(ServerUrls::getScreenSharePort(), ports[index]);
        QVERIFY(!ServerUrls::getUrlDocWebHome().isEmpty());
        // The trailing slash is present in sit and absent in the other three, and the comparison
        // with `index == 1` demands both.
        QCOMPARE(ServerUrls::getUrlDocWebHome().endsWith(QLatin1Char('/')), index == 1);
        // The doubled slash belongs to the expected address in all four environments, whereas the
        // one in the calendar address below appears in sit only. Tidying either would change the
        // address.
        QVERIFY(ServerUrls::getUrlRosterBatchCreateRosterItem().endsWith(QLatin1String(".test/center/roster//batchCreateRosterItem.do")));
        QCOMPARE(ServerUrls::getUrlCalendarNewCalendarForPC().contains(QLatin1String("/calendar//execute/")), index == 1);
        // These two keep the production host in all four environments. Comparing the parsed host
        // leaves the scheme out of the check.
        QCOMPARE(QUrl(ServerUrls::getUrlWebUpdatesPcPlugin()).host(), QStringLiteral("imweb-production.test"));
        QCOMPARE(QUrl(ServerUrls::getUrlStorageImPortal()).host(), QStringLiteral("objectstorage-production.test"));
        QVERIFY(ServerUrls::getUrlXossPresignedObject().contains(QLatin1String("/pelto/imsrvXoss/")));
    }
    selectIndex(7, true);
    QCOMPARE(ServerUrls::getScreenSharePort(), qint64(80));

    selectIndex(0, true);
    // The production address serves as the reference: 9 and 100 lie far outside the range and must
    // give the same one.
    const QString production = ServerUrls::getUrlEmojiPacketSortEmojiPacketList();
    selectIndex(9, true);
    QCOMPARE(ServerUrls::getUrlEmojiPacketSortEmojiPacketList(), production);
    selectIndex(100, true);
    QCOMPARE(ServerUrls::getUrlEmojiPacketSortEmojiPacketList(), production);

    // The storage portal is the production object in every environment; only the scheme differs
    // where production speaks https.
    QStringList portal;
    for (int index = 0; index < 4; ++index) {
        selectIndex(index, true);
        // Takes the part after "://", so that http and https forms count as equal. One entry must
        // remain once the duplicates are removed.
        portal << ServerUrls::getUrlStorageImPortal().section(QStringLiteral("://"), 1);
    }
    portal.removeDuplicates();
    QCOMPARE(portal, QStringList{QStringLiteral("objectstorage-production.test/pelto/im_portal")});
}

// Writes down, layer by layer, what a sign-on link should contain. The layers of one link do not
// always use the same environment: the choose-type link takes sit for pre and prexg too, but the
// sitPre base for its second layer. An unknown name returns an empty Nesting, which the test
// rejects.
Nesting TestServerUrls::nesting(const QString &name, int e) const
{
    // The slot that belongs to each index, for the layers that follow the environment directly.
    static const char *const own[4] = {"production", "sit", "pre", "prexg"};
    auto at = [&](const QString &group, const char *slot) {
        return cfg(group + QLatin1Char('/') + QString::fromLatin1(slot));
    };
    // Values of the "signOn" groups are used as complete beginnings of an address, while hosts
    // read with at() get their scheme put in front.
    auto origin = [&](const char *group, const char *slot) { return at(QString::fromLatin1(group), slot); };
    const QString oauth = QStringLiteral("/ids/oauth20/authorize?client_id=");
    Nesting n;
    if (name == QLatin1String("getUrlPassportWorkbenchChooseTypeLink")) {
        const char *slot = e == 0 ? "production" : "sit";
        const QString sso = origin("signOnSso", e == 0 ? "production" : "sitPre");
        const QString web = origin("signOnWorkbenchWeb", slot);
        n.levels = {{scheme('A', e) + QStringLiteral("://") + at(QStringLiteral("passport"), slot) + oauth
                         + QStringLiteral("wj_19&response_type=code&redirect_uri="), 1, QString()},
                    {sso + QStringLiteral("/ids/login?oauth_provider=ImProvider&state="), 1, QString()},
                    {web + QStringLiteral("/auth?targetUrl="), 1, QString()}};
        n.innermost = web + QStringLiteral("/pelto-work-pc/index.html#/chooseType");
    } else if (name == QLatin1String("getUrlPassportDocWebSendToLink")) {
        if (e == 1) {
            // No levels are set here, so the test compares the whole link with this address.
            n.innermost = QStringLiteral("http://") + cfg(QStringLiteral("docWeb/sit")) + QStringLiteral("/#/im/sendto");
        } else {
            // Pre and prexg share the document base but not the sign-on base below, where pre uses
            // "sitPre" and prexg its own.
            const QString doc = origin("signOnDocWeb", e == 0 ? "production" : "pre");
            n.levels = {{scheme('E', e) + QStringLiteral("://") + at(QStringLiteral("passport"), own[e]) + oauth
                             + QStringLiteral("wj_19&response_type=code&redirect_uri="), 1, QString()},
                        {origin("signOnSso", e == 0 ? "production" : e == 2 ? "sitPre" : "prexg")
                             + QStringLiteral("/ids/login?oauth_provider=ImProvider&state="), 1, QString()},
                        {doc + QStringLiteral("/api/uedtool/auth?targetUrl="), 1, QString()}};
            n.innermost = doc + QStringLiteral("/#/im/sendto?sessionId=");
        }
    } else if (name == QLatin1String("getUrlPassportCustomerServiceWebLink")) {
        const QString web = origin("signOnCustomerServiceWeb", own[e]);
        // All layers have encoding 0: the inner addresses stand unencoded in the outer ones, so
        // each step just removes a prefix.
        n.levels = {{scheme('A', e) + QStringLiteral("://") + at(QStringLiteral("passport"), own[e])
                         + QStringLiteral("/ids/tool/authorize?redirect_uri="), 0, QString()},
                    {origin("signOnPassport", own[e]) + QStringLiteral("/ids/login?state="), 0, QString()},
                    {web + QStringLiteral("/imcsp-web/auth?targetUrl="), 0, QString()}};
        n.innermost = web + QStringLiteral("/imcsp-web");
    } else if (name == QLatin1String("getUrlPassportHonorWebLink")) {
        // Pre and prexg both use the prexg bases here, and the outer scheme is https in all
        // environments.
        const char *slot = e == 0 ? "production" : e == 1 ? "sit" : "prexg";
        const QString web = origin("signOnHonorWeb", slot);
        n.levels = {{QStringLiteral("https://") + at(QStringLiteral("passport"), slot)
                         + QStringLiteral("/ids/tool/authorize?redirect_uri="), 1, QString()},
                    {origin("signOnPassport", slot) + QStringLiteral("/ids/login?state="), 1, QString()},
                    {web + QStringLiteral("/honor-web/auth?targetUrl="), 1, QString()}};
        n.innermost = web + QStringLiteral("/#/");
    } else if (name == QLatin1String("getUrlPassportAdminOrgMgmtLink") || name == QLatin1String("getUrlPassportAdminLoginLink")) {
        const bool org = name == QLatin1String("getUrlPassportAdminOrgMgmtLink");
        // The condition reads as (e == 1 || org): outside production the organisation page always
        // uses the sit base, while the login page uses sit for index 1 and pre for 2 and 3.
        const QString web = origin("signOnAdminWeb", e == 0 ? "production" : e == 1 || org ? "sit" : "pre");
        // The theme parameter belongs to the outermost request. It follows the encoded service
        // address unencoded, which is what the suffix is for.
        n.levels = {{scheme('A', e) + QStringLiteral("://") + at(QStringLiteral("passport"), own[e])
                         + QStringLiteral("/ids/login?service="), 1, QStringLiteral("&loginTheme=eadmin-web")},
                    {web + QStringLiteral("/eadmin-web/auth?targetUrl="), 1, QString()}};
        n.innermost = web + (org ? QStringLiteral("/eadmin-web/vcard/getOrgMgmt.do") : QStringLiteral("/eadmin-web/login/login.do"));
    } else if (name == QLatin1String("getUrlPassportMailDraftLink")) {
        // There is no separate prexg mail base, so index 3 takes the one of pre while the passport
        // host in front stays prexg.
        const QString mail = origin("signOnMailWeb", e == 3 ? "pre" : own[e]);
        // The only link whose escapes are expected in lower case, hence encoding 2. It has a
        // single layer, and the mail address occurs twice inside it.
        n.levels = {{scheme('A', e) + QStringLiteral("://") + at(QStringLiteral("passport"), own[e]) + oauth
                         + QStringLiteral("mail-client-test&response_type=code&redirect_uri="), 2, QString()}};
        // The caller's marker "%1" is replaced by USERIDS before decoding.
        n.innermost = mail + QStringLiteral("/zmmweb-mail/zelmarImCallBack.htm?oauth_provider=SsoProvider&targetUrl=") + mail
            + QStringLiteral("&imUserIds=USERIDS&clientType=1&draftType=IMDraft");
    } else if (name == QLatin1String("getUrlPassportMailLink")) {
        const QString mail = origin("signOnMailWeb", e == 3 ? "pre" : own[e]);
        n.levels = {{scheme('A', e) + QStringLiteral("://") + at(QStringLiteral("passport"), own[e]) + oauth
                         + QStringLiteral("mail-client-test&response_type=code&redirect_uri="), 1, QString()},
                    {mail + QStringLiteral("/zmmweb-mail/zelmarImCallBack.htm?oauth_provider=SsoProvider&clientType=1&state="), 1, QString()},
                    {mail + QStringLiteral("/zmmweb-mail/zelmarImCallBack.htm&targetUrl="), 1, QString()}};
        n.innermost = mail + QStringLiteral("/zmmweb-mail/zelmarImCallBack.htm");
    } else if (name == QLatin1String("getUrlMobilePassportBindLink")) {
        const QString passport = origin("signOnPassport", own[e]);
        // The outer request goes to the mobile passport, and the layers inside it use the ordinary
        // passport base of the same environment.
        n.levels = {{scheme('A', e) + QStringLiteral("://") + at(QStringLiteral("mobilePassport"), own[e]) + oauth
                         + QStringLiteral("so_48&response_type=code&redirect_uri="), 1, QString()},
                    {passport + QStringLiteral("/ids/login?oauth_provider=SopProvider&state="), 1, QString()}};
        n.innermost = passport + QStringLiteral("/ids/bind/loginSuccess?rememberMe=true&sourceType=pc");
    }
    return n;
}

void TestServerUrls::signOnLinksDecodeLevelByLevel_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    for (const ExpectedEndpoint &x : endpoints()) {
        if (!isLink(QString::fromLatin1(x.name)))
            continue;
        // Four environments and one index outside the range; the everyGetter rows cover the other
        // indices and the missing context for the outer address.
        for (int index : {0, 1, 2, 3, -1})
            QTest::addRow("%s/%d", x.name, index) << QString::fromLatin1(x.name) << index;
    }
}

// Peels the link from the outside in: check and remove the prefix and suffix, check how the rest
// is encoded, decode it once and go on with the result. A slash two layers down first reads
// "%252F", then "%2F" and finally "/", so one encoding too many or too few fails at the layer
// where it occurs.
void TestServerUrls::signOnLinksDecodeLevelByLevel()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    selectIndex(index, true);
    const int e = index >= 0 && index <= 3 ? index : 0;
    const Nesting n = nesting(name, e);
    QVERIFY(!n.innermost.isEmpty());

    QString text = endpoint(name).get();
    if (name == QLatin1String("getUrlPassportMailDraftLink")) {
        // The marker has to stand there unencoded, so that it can still be filled, between escapes
        // in lower case. It is replaced before the checks below because "%1%" is not a valid
        // escape.
        QCOMPARE(text.count(QStringLiteral("%1")), 1);
        QVERIFY(text.contains(QLatin1String("imUserIds%3d%1%26clientType%3d1")));
        text.replace(QStringLiteral("%1"), QStringLiteral("USERIDS"));
    }
    for (const Level &level : n.levels) {
        QVERIFY2(text.startsWith(level.prefix), qPrintable(text + QStringLiteral("\n  expected prefix ") + level.prefix));
        QString rest = text.mid(level.prefix.size());
        // The suffix has to go first: it contains "&" and "=", which the check for raw delimiters
        // would reject.
        if (!level.suffix.isEmpty()) {
            QVERIFY2(rest.endsWith(level.suffix), qPrintable(rest));
            rest.chop(level.suffix.size());
        }
        // An unencoded layer contains delimiters and must not be decoded, since that would also
        // undo encoding that belongs to a deeper layer.
        if (level.encoding == 0) {
            text = rest;
            continue;
        }
        // Encoded once at this level: no raw delimiter, every escape two digits of the expected case.
        for (const QChar c : QStringLiteral(":/?=&#"))
            QVERIFY2(!rest.contains(c), qPrintable(rest));
        // Visits each percent sign. An escape cut off at the end yields fewer than two characters
        // and fails on its size.
        for (int i = rest.indexOf(QLatin1Char('%')); i >= 0; i = rest.indexOf(QLatin1Char('%'), i + 1)) {
            const QString hex = rest.mid(i + 1, 2);
            QVERIFY2(hex.size() == 2 && QRegularExpression(QStringLiteral("^[0-9A-Fa-f]{2}$")).match(hex).hasMatch(), qPrintable(rest));
            // Escapes made of digits alone, such as "%25", pass in either case; those with a
            // letter, such as "%2F" or "%2f", decide it.
            QVERIFY2(level.encoding == 1 ? hex == hex.toUpper() : hex == hex.toLower(), qPrintable(rest));
        }
        // Decodes exactly one layer. The rest consists of ASCII characters when it is properly
        // encoded, so the conversion to Latin-1 loses nothing.
        text = QString::fromUtf8(QByteArray::fromPercentEncoding(rest.toLatin1()));
    }
    QCOMPARE(text, n.innermost);
}

void TestServerUrls::keyedTable_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("withContext");
    QTest::addColumn<QString>("expected");
    // The hosts are spelled out instead of being read from the settings: the keyed addresses all
    // belong to this one service and differ by environment, scheme pattern and path.
    const char *const hosts[4] = {"im-production.test", "im-sit.test", "im-pre.test", "im-prexg.test"};
    for (const ExpectedKey &k : keys()) {
        for (int index : kIndices) {
            const int e = index >= 0 && index <= 3 ? index : 0;
            QTest::addRow("%s/%d", k.key, index)
                << QString::fromLatin1(k.key) << index << true
                << scheme(k.pattern, e) + QStringLiteral("://") + QLatin1String(hosts[e]) + QLatin1String(k.path);
        }
        // Index 2 is set without a context, and the production address is expected, as for the
        // getters.
        QTest::addRow("%s/no context", k.key) << QString::fromLatin1(k.key) << 2 << false
                                              << scheme(k.pattern, 0) + QStringLiteral("://im-production.test") + QLatin1String(k.path);
    }
}

void TestServerUrls::keyedTable()
{
    QFETCH(QString, key);
    QFETCH(int, index);
    QFETCH(bool, withContext);
    QFETCH(QString, expected);
    selectIndex(index, withContext);
    QCOMPARE(ServerUrls::getUrlByKey(key), expected);
}

// Keys match exactly: a different case or a trailing space is enough to miss. A getter's name or
// an address path is not a key either.
void TestServerUrls::keyedTableUnknownKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("lower case") << QStringLiteral("live_create_room");
    QTest::newRow("empty") << QString();
    QTest::newRow("trailing space") << QStringLiteral("LIVE_CREATE_ROOM ");
    QTest::newRow("getter name") << QStringLiteral("getUrlAuth");
    QTest::newRow("path") << QStringLiteral("/center/livev2/create.do");
}

void TestServerUrls::keyedTableUnknownKeys()
{
    QFETCH(QString, key);
    for (int index : {0, 1, 2, 3, 4, -1}) {
        selectIndex(index, true);
        QCOMPARE(ServerUrls::getUrlByKey(key), QString());
    }
    // An unknown key also gives an empty string when there is no context; falling back to
    // production must not invent an address.
    selectIndex(0, false);
    QCOMPARE(ServerUrls::getUrlByKey(key), QString());
}

// The 18 keys of pattern B and the 43 of pattern C add up to the 61 distinct keys, so a lost or
// doubled row of the table is noticed.
void TestServerUrls::keyedTableCounts()
{
    QHash<char, int> patterns;
    QSet<QString> distinct;
    for (const ExpectedKey &k : keys()) {
        ++patterns[k.pattern];
        distinct.insert(QString::fromLatin1(k.key));
    }
    QCOMPARE(distinct.size(), 61);
    QCOMPARE(patterns.value('B'), 18);
    QCOMPARE(patterns.value('C'), 43);

    for (int index = 0; index < 4; ++index) {
        selectIndex(index, true);
        // The same endpoint can be reached by key and by getter, and both must agree in each
        // environment. The spelling of the keys is part of the lookup.
        QCOMPARE(ServerUrls::getUrlByKey(QStringLiteral("LARGELIVE_CREATEROOM")), ServerUrls::getUrlConferenceLiveCreateLiveRoom());
        QCOMPARE(ServerUrls::getUrlByKey(QStringLiteral("LARGELIVE_DISSMISSROOM")), ServerUrls::getUrlConferenceLiveDismissLiveRoom());
        QVERIFY(ServerUrls::getUrlByKey(QStringLiteral("MEETING_GET_SHARE_LINK")).endsWith(QLatin1String(".test/center/meeting/book/getShareLink.do")));
    }
}

// Checks that values are percent-encoded before they are put into an address. In "a%2b&x=1#f" the
// percent sign becomes "%25", "&" becomes "%26", "=" becomes "%3D" and "#" becomes "%23", so no
// part of the value can start a parameter or a fragment of its own.
void TestServerUrls::templatesAreFilledEncoded()
{
    selectIndex(1, true);
    // A value holding a marker or delimiters stays inside its own parameter.
    QCOMPARE(ServerUrls::getUrlCalendarNewCalendarForPC(QStringLiteral("a%2b&x=1#f"), QStringLiteral("u1,u2&evil=1")),
             QStringLiteral("https://calendarweb-sit.test/calendar//execute/newCalendarForPC.htm"
                            "?roomName=a%252b%26x%3D1%23f&imUserIds=u1%2Cu2%26evil%3D1"));
    selectIndex(0, true);
    // The room name is itself "%1" and the user list "%2". Each must come out as text, "%251" and
    // "%252", and neither may be replaced by the other value.
    QCOMPARE(ServerUrls::getUrlCalendarNewCalendarForPC(QStringLiteral("%1"), QStringLiteral("%2")),
             QStringLiteral("https://calendarweb-production.test/calendar/execute/newCalendarForPC.htm?roomName=%251&imUserIds=%252"));
    // A space becomes "%20" and not a plus sign, and a slash inside the value is encoded too.
    QCOMPARE(ServerUrls::getUrlLivev2UploadReplay(QStringLiteral("room 1/2")),
             QStringLiteral("https://im-production.test/center/livev2/uploadReplay.do?roomId=room%201%2F2"));
    QCOMPARE(ServerUrls::getUrlResRoamingMessages(QStringLiteral("a_b&c")),
             QStringLiteral("https://im-production.test/res/roaming-messages/?sessionId=a_b%26c"));

    // Inside the mail link the value is encoded for its query and once more for the level around it.
    const QString link = ServerUrls::getUrlPassportMailDraftLink(QStringLiteral("u1,u2&x"));
    QVERIFY(!link.contains(QLatin1String("%1")));
    // Decodes the part after redirect_uri= once. What remains must still show the value's own
    // encoding, "u1%2Cu2%26x"; had it been encoded once only, the comma and "&" would already be
    // bare here and the "&" would split the query.
    const QString level = QString::fromUtf8(QByteArray::fromPercentEncoding(link.section(QStringLiteral("redirect_uri="), 1).toLatin1()));
    QVERIFY2(level.contains(QLatin1String("&imUserIds=u1%2Cu2%26x&clientType=1")), qPrintable(level));
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it, as the next line does.
FRIENDMGR_TEST_MAIN(TestServerUrls)
#include "tst_serverurls.moc"
