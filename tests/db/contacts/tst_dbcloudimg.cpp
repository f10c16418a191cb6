// The image-version tables and the followed-contact table: the seed rows the
// schema routine writes, reads with their defaults, and saves that insert the
// user's row or rewrite it.

#include <QtTest>

#include <functional>

#include "db/contacts/DBCloudImg.h"
#include "db/contacts/DBConcernJidList.h"
#include "env/LogLine.h"
#include "tests/support/TestBasicInfoDatabase.h"
#include "tests/support/TestEnvironment.h"

namespace {

using VersionWrite = std::function<void(const QString &)>;
using VersionRead = std::function<QString()>;

} // namespace

// QtTest keeps table cells in QVariant, so both aliases need a meta-type before addColumn and
// QFETCH can use them. The macro specialises a Qt template and must therefore stand at global
// scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(VersionWrite)
Q_DECLARE_METATYPE(VersionRead)

class TestDBCloudImg : public QObject
{
    Q_OBJECT

private slots:
    void freshTables_readTheirDefaults();
    // A slot whose name ends in _data is not a test of its own: QtTest calls it first to fill the
    // table for the slot named without the suffix, so the two names must stay in step.
    void imageVersions_data();
    void imageVersions();
    void imageVersions_otherAccount_keepsBoth_data();
    void imageVersions_otherAccount_keepsBoth();
    void imageVersions_noUser_writesNothing();
    void imageVersions_failureLogged_data();
    void imageVersions_failureLogged();

    void concern_updateInsertsOrRewrites();
    void concern_saveTwice_keepsTheSecond();
    void concern_emptyUserId_writesNothing();
    void concern_failureLogged();
};

// Raw rows are compared with what the getters return, because the stored value and the reported
// one differ. The rows() helper joins columns with "|", so a text ending in "|" means that the
// last column is empty.
void TestDBCloudImg::freshTables_readTheirDefaults()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    const QString me = TestHostContext::userId();
    QCOMPARE(file.rows(QStringLiteral("SELECT myjid, version FROM cloudimgversion")), QStringList{me + QStringLiteral("|")});
    QCOMPARE(file.rows(QStringLiteral("SELECT uid, version, concernjids FROM myconcernjidlist")),
             QStringList{me + QStringLiteral("|0|")});
    // The seeded version is empty, yet the getter answers "-1": an empty version counts as no
    // version.
    QCOMPARE(DBCloudImg::getCloudImgVersion(), QStringLiteral("-1"));
    QCOMPARE(DBCloudImg::getPromotionImgVersion(), QStringLiteral("-1"));
    QCOMPARE(DBConcernJidList::getLastTime(me), QStringLiteral("0"));
    QCOMPARE(DBConcernJidList::getConcernJids(me), QString());
    // A user without a row gets the same "0" and empty list as a seeded user, so a caller cannot
    // tell the two apart from these getters.
    QCOMPARE(DBConcernJidList::getLastTime(QStringLiteral("nobody")), QStringLiteral("0"));
    QCOMPARE(DBConcernJidList::getConcernJids(QStringLiteral("nobody")), QString());
}

// Each row names a write, the getter of the table it writes, and the getter of the other table.
// Update and save are listed separately because they are held to the same outcome: rewrite the
// user's row if there is one.
void TestDBCloudImg::imageVersions_data()
{
    QTest::addColumn<VersionWrite>("write");
    QTest::addColumn<VersionRead>("read");
    QTest::addColumn<VersionRead>("otherRead");
    // The lambdas are stored as VersionRead, and the member functions below are wrapped in
    // VersionWrite, since a table cell must have exactly the type its column was declared with.
    const VersionRead cloud = [] { return DBCloudImg::getCloudImgVersion(); };
    const VersionRead promotion = [] { return DBCloudImg::getPromotionImgVersion(); };
    QTest::newRow("cloud update") << VersionWrite(&DBCloudImg::updateCloudImgVersion) << cloud << promotion;
    QTest::newRow("cloud save") << VersionWrite(&DBCloudImg::saveCloudImgVersion) << cloud << promotion;
    QTest::newRow("promotion update") << VersionWrite(&DBCloudImg::updatePromotionImgVersion) << promotion << cloud;
    QTest::newRow("promotion save") << VersionWrite(&DBCloudImg::savePromotionImgVersion) << promotion << cloud;
}

void TestDBCloudImg::imageVersions()
{
    QFETCH(VersionWrite, write);
    QFETCH(VersionRead, read);
    QFETCH(VersionRead, otherRead);
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());

    write(QStringLiteral("12"));
    QCOMPARE(read(), QStringLiteral("12"));
    // The other table still answers with its seed value, which would change if a write reached the
    // wrong table.
    QCOMPARE(otherRead(), QStringLiteral("-1"));
    // A second write for the same user rewrites the row.
    write(QStringLiteral("13"));
    QCOMPARE(read(), QStringLiteral("13"));
    // A null version is accepted and reads back as "-1", so writing it has the effect of resetting
    // the version.
    write(QString());
    QCOMPARE(read(), QStringLiteral("-1"));
    // Three writes leave one row in the written table, the seed row rewritten, and one untouched
    // seed row in the other. A write that inserted without looking for the user's row would raise
    // the count.
    QCOMPARE(file.value(QStringLiteral("SELECT count(*) FROM cloudimgversion")), QStringLiteral("1"));
    QCOMPARE(file.value(QStringLiteral("SELECT count(*) FROM promotionimgversion")), QStringLiteral("1"));
    QVERIFY(file.log().texts().isEmpty());
}

void TestDBCloudImg::imageVersions_otherAccount_keepsBoth_data()
{
    // The same table serves a second test. QtTest finds data functions by name, so a forwarding
    // slot is needed; the otherRead column simply stays unfetched there.
    imageVersions_data();
}

void TestDBCloudImg::imageVersions_otherAccount_keepsBoth()
{
    QFETCH(VersionWrite, write);
    QFETCH(VersionRead, read);
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    write(QStringLiteral("5"));

    // The tables were seeded for the first account only.
    CurrentAccount &account = file.folder().host().account();
    // The account is changed in place while the database stays open. The getters and writes take
    // no user id, so they must look up the current one at the time of the call. User 20002 has no
    // row: the read gives "-1" and the next write has to insert.
    account.userId = QStringLiteral("20002");
    QCOMPARE(read(), QStringLiteral("-1"));
    write(QStringLiteral("8"));
    QCOMPARE(read(), QStringLiteral("8"));

    // Back on the first account, "5" must have survived the "8" written for 20002. Had the update
    // ignored the user id, both would read "8".
    account.userId = TestHostContext::userId();
    QCOMPARE(read(), QStringLiteral("5"));
}

void TestDBCloudImg::imageVersions_noUser_writesNothing()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    // Whole rows are kept for the comparison, so a changed version shows up as well as an added
    // row.
    const QStringList before = file.rows(QStringLiteral("SELECT * FROM cloudimgversion"));
    // Signing out comes after ready(), when the seed rows are already in place; these are the rows
    // the two writes must leave alone.
    file.folder().host().signOut();
    DBCloudImg::updateCloudImgVersion(QStringLiteral("3"));
    DBCloudImg::savePromotionImgVersion(QStringLiteral("3"));
    QCOMPARE(file.rows(QStringLiteral("SELECT * FROM cloudimgversion")), before);
    QCOMPARE(file.value(QStringLiteral("SELECT count(*) FROM promotionimgversion")), QStringLiteral("1"));
    QCOMPARE(DBCloudImg::getCloudImgVersion(), QStringLiteral("-1"));
    // One update and one save give two warnings. The count is exact, so the getter called just
    // above must answer "-1" without adding a third.
    QCOMPARE(file.log().count(LogLine::Warn, QStringLiteral("no signed-on user")), 2);
}

// The expected texts stop at the colon before the database's own message, so the cases do not
// depend on its wording. The "7" inside them must match the version that the test writes.
void TestDBCloudImg::imageVersions_failureLogged_data()
{
    QTest::addColumn<VersionWrite>("write");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("text");
    QTest::newRow("cloud save") << VersionWrite(&DBCloudImg::saveCloudImgVersion) << QStringLiteral("cloudimgversion")
                                << QStringLiteral("DBCloudImg::saveCloudImgVersion(),ERROR:保存strVersion失败.strVersion=7，数据库错误:");
    QTest::newRow("promotion save")
        << VersionWrite(&DBCloudImg::savePromotionImgVersion) << QStringLiteral("promotionimgversion")
        << QStringLiteral("DBCloudImg::savePromotionImgVersion(),ERROR:保存strVersion失败.strVersion=7，数据库错误:");
    QTest::newRow("cloud update")
        << VersionWrite(&DBCloudImg::updateCloudImgVersion) << QStringLiteral("cloudimgversion")
        << QStringLiteral("DBCloudImg::updateCloudImgVersion(),ERROR:更新strVersion失败.strVersion=7，数据库错误:");
    QTest::newRow("promotion update")
        << VersionWrite(&DBCloudImg::updatePromotionImgVersion) << QStringLiteral("promotionimgversion")
        << QStringLiteral("DBCloudImg::updatePromotionImgVersion(),ERROR:更新strVersion失败.strVersion=7，数据库错误:");
}

void TestDBCloudImg::imageVersions_failureLogged()
{
    QFETCH(VersionWrite, write);
    QFETCH(QString, table);
    QFETCH(QString, text);
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    // The table is dropped after the schema routine has run, so the connection is good and it is
    // the statement itself that fails.
    QVERIFY(file.exec(QStringLiteral("DROP TABLE ") + table));
    write(QStringLiteral("7"));
    // The count must be one: a missing entry and a repeated one both fail the case.
    QCOMPARE(file.log().count(LogLine::Error, text), 1);
}

void TestDBCloudImg::concern_updateInsertsOrRewrites()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    const QString me = TestHostContext::userId();
    DBConcernJidList::updateTimeAndJids(me, QStringLiteral("1700000000"), QStringLiteral("a@x,b@x"));
    QCOMPARE(DBConcernJidList::getLastTime(me), QStringLiteral("1700000000"));
    QCOMPARE(DBConcernJidList::getConcernJids(me), QStringLiteral("a@x,b@x"));
    QVERIFY(file.log().contains(LogLine::Info,
                                QStringLiteral("enter DBConcernJidList::updateTimeAndJids(),strLastTime= 1700000000")));

    // Another account has no seed row: its list is kept beside the first.
    DBConcernJidList::updateTimeAndJids(QStringLiteral("20002"), QStringLiteral("5"), QStringLiteral("c'x@x"));
    // The apostrophe in the jid has to come back unchanged, which it would not if the value were
    // pasted unescaped into the SQL text.
    QCOMPARE(DBConcernJidList::getConcernJids(QStringLiteral("20002")), QStringLiteral("c'x@x"));
    QCOMPARE(DBConcernJidList::getLastTime(QStringLiteral("20002")), QStringLiteral("5"));
    QCOMPARE(DBConcernJidList::getConcernJids(me), QStringLiteral("a@x,b@x"));

    // Null arguments clear the row instead of removing it: the time reads "0", the list is empty,
    // and the row still counts in the total of two below.
    DBConcernJidList::updateTimeAndJids(me, QString(), QString());
    QCOMPARE(DBConcernJidList::getLastTime(me), QStringLiteral("0"));
    QCOMPARE(DBConcernJidList::getConcernJids(me), QString());
    QCOMPARE(file.value(QStringLiteral("SELECT count(*) FROM myconcernjidlist")), QStringLiteral("2"));
    // An empty search text matches every error line. The log as a whole cannot be required to be
    // empty here, because updateTimeAndJids writes an info line.
    QCOMPARE(file.log().count(LogLine::Error, QString()), 0);
}

void TestDBCloudImg::concern_saveTwice_keepsTheSecond()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    DBConcernJidList::saveTimeAndJids(QStringLiteral("u1"), QStringLiteral("1"), QStringLiteral("a@x"));
    DBConcernJidList::saveTimeAndJids(QStringLiteral("u1"), QStringLiteral("2"), QStringLiteral("b@x"));
    // Comparing the full list of rows for u1 also proves that the second save left no duplicate
    // beside the first.
    QCOMPARE(file.rows(QStringLiteral("SELECT version, concernjids FROM myconcernjidlist WHERE uid = 'u1'")),
             QStringList{QStringLiteral("2|b@x")});
    QCOMPARE(file.log().count(LogLine::Error, QString()), 0);
}

void TestDBCloudImg::concern_emptyUserId_writesNothing()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    DBConcernJidList::updateTimeAndJids(QString(), QStringLiteral("1"), QStringLiteral("a@x"));
    DBConcernJidList::saveTimeAndJids(QString(), QStringLiteral("1"), QStringLiteral("a@x"));
    // The one remaining row is the seed row of the signed-on user.
    QCOMPARE(file.value(QStringLiteral("SELECT count(*) FROM myconcernjidlist")), QStringLiteral("1"));
    QCOMPARE(file.log().count(LogLine::Warn, QStringLiteral("empty user id")), 2);
}

void TestDBCloudImg::concern_failureLogged()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    QVERIFY(file.exec(QStringLiteral("DROP TABLE myconcernjidlist")));
    // The two calls use different times, 3 and 4, so that each log line can be traced to its call.
    DBConcernJidList::saveTimeAndJids(QStringLiteral("u1"), QStringLiteral("3"), QString());
    DBConcernJidList::updateTimeAndJids(QStringLiteral("u1"), QStringLiteral("4"), QString());
    QCOMPARE(file.log().count(LogLine::Error,
                              QStringLiteral("DBConcernJidList::saveTimeAndJids(),ERROR:保存最后一次时间失败.strLastTime=3，数据库错误:")),
             1);
    QCOMPARE(file.log().count(LogLine::Error,
                              QStringLiteral("DBConcernJidList::updateTimeAndJids(),ERROR:更新时间信息失败.strVersion=4，数据库错误:")),
             1);
    // With the table gone the getters fall back to the same defaults as for an unknown user, so a
    // failed read looks like an absent row.
    QCOMPARE(DBConcernJidList::getLastTime(QStringLiteral("u1")), QStringLiteral("0"));
    QCOMPARE(DBConcernJidList::getConcernJids(QStringLiteral("u1")), QString());
}

// The Q_OBJECT class is defined in a source file, so the moc output included after this line is
// needed for its meta-object code to be compiled and linked.
FRIENDMGR_TEST_MAIN(TestDBCloudImg)
#include "tst_dbcloudimg.moc"
