// Last-sync times and list versions across the session, basic-info and Duu
// files, the Ding last time, and the seeds the schema routine writes through
// them.

#include <QThread>
#include <QtTest>

#include "db/core/DB.h"
#include "db/messages/DBDingLastTime.h"
#include "db/messages/DBLastTime.h"
#include "tests/db/messages/SessionTestFiles.h"
#include "tests/support/TestEnvironment.h"

namespace {

QStringList lastTimeRows(SessionTestFiles &files, SessionTestFiles::File file)
{
    return files.rows(file, QStringLiteral("SELECT sessionId, lastTime FROM last_time ORDER BY 1"));
}

const QString kSaveFailure = QStringLiteral("DBLastTime::saveLastTime(),ERROR:保存最后一次时间失败.strLastTime=");

} // namespace

class TestDBLastTime : public QObject
{
    Q_OBJECT

private slots:
    void seeds_ofTheSchemaRoutine();
    void saveLastTime_secondInsertFails();
    void updateLastTime_storesWithAndWithoutTheRow();
    void updateLastTime_onWorkerThread();
    void updateLastTime_failureLogged();
    void getLastTime_minusOneForMissingOrEmpty();
    void keys_eachInItsFile();
    void versions_data();
    void versions();
    void timestamps_insertThenUpdate();
    void failedKeyWrites_logged();
    void withoutConnections();
    void dingLastTime();
    void dingLastTime_failures();
};

void TestDBLastTime::seeds_ofTheSchemaRoutine()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    // The basic-info routine seeded the session file's row and the Ding time
    // from it ("-1" for the empty time).
    QCOMPARE(lastTimeRows(files, SessionTestFiles::Session), QStringList{QStringLiteral("all_session|")});
    QVERIFY(lastTimeRows(files, SessionTestFiles::BasicInfo).isEmpty());
    QCOMPARE(files.rows(SessionTestFiles::BasicInfo, QStringLiteral("SELECT * FROM dingmsglasttime")),
             QStringList{QStringLiteral("all_dingsession|-1")});
    QCOMPARE(DBDingLastTime::getLastTime(), QStringLiteral("-1"));

    // A new basic-info file beside a session file with a time takes that time.
    QVERIFY(files.exec(SessionTestFiles::Session, QStringLiteral("UPDATE last_time SET lastTime = '1700000000'")));
    QVERIFY(files.exec(SessionTestFiles::BasicInfo, QStringLiteral("DROP TABLE dingmsglasttime")));
    DB::loadTableSchemas();
    DB::createPlainTable(QStringLiteral("dingmsglasttime"));
    QCOMPARE(DBDingLastTime::getLastTime(), QStringLiteral("1700000000"));
    QVERIFY(files.log().texts().isEmpty());
}

void TestDBLastTime::saveLastTime_secondInsertFails()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    QVERIFY(files.exec(SessionTestFiles::Session, QStringLiteral("DELETE FROM last_time")));
    DBLastTime::saveLastTime(QStringLiteral("100"));
    QVERIFY(files.log().texts().isEmpty());
    DBLastTime::saveLastTime(QStringLiteral("200"));
    QVERIFY(files.log().contains(LogLine::Error, kSaveFailure + QStringLiteral("200，数据库错误:UNIQUE constraint failed")));
    QCOMPARE(lastTimeRows(files, SessionTestFiles::Session), QStringList{QStringLiteral("all_session|100")});
}

void TestDBLastTime::updateLastTime_storesWithAndWithoutTheRow()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    DBLastTime::updateLastTime(QStringLiteral("1700000001"));
    QCOMPARE(lastTimeRows(files, SessionTestFiles::Session), QStringList{QStringLiteral("all_session|1700000001")});
    QCOMPARE(DBLastTime::getLastTime(), QStringLiteral("1700000001"));
    // The seed failed or the row went away: the time is still stored.
    QVERIFY(files.exec(SessionTestFiles::Session, QStringLiteral("DELETE FROM last_time")));
    DBLastTime::updateLastTime(QStringLiteral("1700000002"));
    QCOMPARE(lastTimeRows(files, SessionTestFiles::Session), QStringList{QStringLiteral("all_session|1700000002")});
    QCOMPARE(files.log().count(LogLine::Info, QStringLiteral("enter DBLastTime::updateLastTime(),strLastTime= 17000000")), 2);
    QCOMPARE(files.log().count(LogLine::Error, QString()), 0);
}

void TestDBLastTime::updateLastTime_onWorkerThread()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    QThread *worker = QThread::create([] { DBLastTime::updateLastTime(QStringLiteral("42")); });
    worker->start();
    QVERIFY(worker->wait(30000));
    delete worker;
    QCOMPARE(DBLastTime::getLastTime(), QStringLiteral("42"));
}

void TestDBLastTime::updateLastTime_failureLogged()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    QVERIFY(files.failWritesWhere(SessionTestFiles::Session, QStringLiteral("last_time"), QStringLiteral("sessionId"),
                                  QStringLiteral("all_session")));
    DBLastTime::updateLastTime(QStringLiteral("9"));
    QVERIFY(files.log().contains(LogLine::Error, QStringLiteral("DBLastTime::updateLastTime(),ERROR:更新时间信息失败."
                                                                "strLastTime=9，数据库错误:refused by test")));
    QCOMPARE(DBLastTime::getLastTime(), QStringLiteral("-1"));
}

void TestDBLastTime::getLastTime_minusOneForMissingOrEmpty()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    QCOMPARE(DBLastTime::getLastTime(), QStringLiteral("-1"));
    QVERIFY(files.exec(SessionTestFiles::Session, QStringLiteral("DELETE FROM last_time")));
    QCOMPARE(DBLastTime::getLastTime(), QStringLiteral("-1"));
    QCOMPARE(DBLastTime::getLatestSessionSettingTime(), QStringLiteral("-1"));
    QCOMPARE(DBLastTime::getLatestGroupTime(), QStringLiteral("-1"));
}

void TestDBLastTime::keys_eachInItsFile()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    DBLastTime::updateLastTime(QStringLiteral("t0"));
    DBLastTime::updateLatestSessionSettingTime(QStringLiteral("t1"));
    DBLastTime::updateLatestGroupTime(QStringLiteral("t2"));
    DBLastTime::saveMyBlackListVersion(3);
    DBLastTime::saveMyFavRoomsVersion(4);
    DBLastTime::saveMyDuuMsgVersion(5);
    QCOMPARE(lastTimeRows(files, SessionTestFiles::Session),
             (QStringList{QStringLiteral("all_session|t0"), QStringLiteral("session_set|t1")}));
    QCOMPARE(lastTimeRows(files, SessionTestFiles::BasicInfo),
             (QStringList{QStringLiteral("group_timestamp|t2"), QStringLiteral("myBlackList_version|3"),
                          QStringLiteral("myFavRooms_version|4")}));
    QCOMPARE(lastTimeRows(files, SessionTestFiles::Duu), QStringList{QStringLiteral("myDuuMsg_version|5")});
    QCOMPARE(files.log().count(LogLine::Error, QString()), 0);
}

void TestDBLastTime::versions_data()
{
    QTest::addColumn<int>("which");   // 0 black list, 1 favourite rooms, 2 Duu
    for (int which = 0; which < 3; ++which)
        QTest::addRow("%d", which) << which;
}

void TestDBLastTime::versions()
{
    QFETCH(int, which);
    SessionTestFiles files;
    QVERIFY(files.ready());
    const auto save = [which](qint64 version) {
        if (which == 0)
            DBLastTime::saveMyBlackListVersion(version);
        else if (which == 1)
            DBLastTime::saveMyFavRoomsVersion(version);
        else
            DBLastTime::saveMyDuuMsgVersion(version);
    };
    const auto read = [which] {
        return which == 0 ? DBLastTime::getMyBlackListVersion()
                          : which == 1 ? DBLastTime::getMyFavRoomsVersion() : DBLastTime::getMyDuuMsgVersion();
    };
    const SessionTestFiles::File file = which == 2 ? SessionTestFiles::Duu : SessionTestFiles::BasicInfo;
    const QString key = QStringList{"myBlackList_version", "myFavRooms_version", "myDuuMsg_version"}.at(which);

    QCOMPARE(read(), 0LL);
    save(7);
    QCOMPARE(lastTimeRows(files, file), QStringList{key + QStringLiteral("|7")});
    save(42);
    QCOMPARE(lastTimeRows(files, file), QStringList{key + QStringLiteral("|42")});
    QCOMPARE(read(), 42LL);
    save(-5);
    QCOMPARE(read(), -5LL);
    save(9000000000LL);
    QCOMPARE(read(), 9000000000LL);
    QVERIFY(files.exec(file, QStringLiteral("UPDATE last_time SET lastTime = '12a'")));
    QCOMPARE(read(), 0LL);
}

void TestDBLastTime::timestamps_insertThenUpdate()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    QVERIFY(!DBLastTime::isLatestGroupTimeExist());
    QVERIFY(!DBLastTime::isLatestSessionSettingTimeExist());
    DBLastTime::updateLatestGroupTime(QStringLiteral("2024-05-10 08:00:00"));
    DBLastTime::updateLatestSessionSettingTime(QStringLiteral("s'1"));
    QVERIFY(DBLastTime::isLatestGroupTimeExist());
    QVERIFY(DBLastTime::isLatestSessionSettingTimeExist());
    QCOMPARE(DBLastTime::getLatestGroupTime(), QStringLiteral("2024-05-10 08:00:00"));
    QCOMPARE(DBLastTime::getLatestSessionSettingTime(), QStringLiteral("s'1"));
    DBLastTime::updateLatestGroupTime(QStringLiteral("later"));
    DBLastTime::updateLatestSessionSettingTime(QStringLiteral("later2"));
    QCOMPARE(DBLastTime::getLatestGroupTime(), QStringLiteral("later"));
    QCOMPARE(DBLastTime::getLatestSessionSettingTime(), QStringLiteral("later2"));
    QCOMPARE(files.rows(SessionTestFiles::BasicInfo,
                        QStringLiteral("SELECT count(*) FROM last_time WHERE sessionId = 'group_timestamp'")),
             QStringList{QStringLiteral("1")});
}

void TestDBLastTime::failedKeyWrites_logged()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    for (const char *key : {"myBlackList_version", "myFavRooms_version", "group_timestamp"})
        QVERIFY(files.failWritesWhere(SessionTestFiles::BasicInfo, QStringLiteral("last_time"),
                                      QStringLiteral("sessionId"), QString::fromLatin1(key)));
    QVERIFY(files.failWritesWhere(SessionTestFiles::Session, QStringLiteral("last_time"), QStringLiteral("sessionId"),
                                  QStringLiteral("session_set")));
    QVERIFY(files.failWritesWhere(SessionTestFiles::Duu, QStringLiteral("last_time"), QStringLiteral("sessionId"),
                                  QStringLiteral("myDuuMsg_version")));
    DBLastTime::saveMyBlackListVersion(1);
    DBLastTime::saveMyFavRoomsVersion(1);
    DBLastTime::updateLatestGroupTime(QStringLiteral("g"));
    DBLastTime::updateLatestSessionSettingTime(QStringLiteral("s"));
    DBLastTime::saveMyDuuMsgVersion(1);
    for (const char *text : {"DBLastTime::saveMyBlackListVersion error", "DBLastTime::saveMyFavRoomsVersion error",
                             "DBLastTime::updateLatestGroupTime(),ERROR:更新群组时间失败.strLatestTime=g",
                             "update sessionSet error", "DBLastTime::saveMyDuuMsgVersion error"})
        QVERIFY2(files.log().contains(LogLine::Error, QString::fromUtf8(text)), text);
    QCOMPARE(files.log().count(LogLine::Error, QString()), 5);
}

void TestDBLastTime::withoutConnections()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    DBLastTime::saveMyBlackListVersion(7);
    files.closeAll();
    QCOMPARE(DBLastTime::getLatestGroupTime(), QStringLiteral("-1"));
    QVERIFY(!DBLastTime::isLatestGroupTimeExist());
    QCOMPARE(DBLastTime::getMyBlackListVersion(), 0LL);
    QCOMPARE(DBLastTime::getMyFavRoomsVersion(), 0LL);
    QCOMPARE(DBLastTime::getMyDuuMsgVersion(), 0LL);
    QCOMPARE(DBLastTime::getLastTime(), QStringLiteral("-1"));
    QVERIFY(!DBLastTime::isLatestSessionSettingTimeExist());
    DBLastTime::saveLastTime(QStringLiteral("1"));
    DBLastTime::updateLastTime(QStringLiteral("1"));
    QVERIFY(files.log().contains(LogLine::Error, kSaveFailure + QStringLiteral("1，数据库错误:")));
    QVERIFY(files.log().contains(LogLine::Error, QStringLiteral("DBLastTime::updateLastTime(),ERROR:")));
}

void TestDBLastTime::dingLastTime()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    DBDingLastTime::updateLastTime(QStringLiteral("1700000005"));
    QCOMPARE(DBDingLastTime::getLastTime(), QStringLiteral("1700000005"));
    // Without the seed row the time is inserted.
    QVERIFY(files.exec(SessionTestFiles::BasicInfo, QStringLiteral("DELETE FROM dingmsglasttime")));
    QCOMPARE(DBDingLastTime::getLastTime(), QStringLiteral("-1"));
    DBDingLastTime::updateLastTime(QStringLiteral("1700000006"));
    QCOMPARE(files.rows(SessionTestFiles::BasicInfo, QStringLiteral("SELECT * FROM dingmsglasttime")),
             QStringList{QStringLiteral("all_dingsession|1700000006")});
    DBDingLastTime::updateLastTime(QString());
    QCOMPARE(DBDingLastTime::getLastTime(), QStringLiteral("-1"));
    QVERIFY(files.log().texts().isEmpty());
}

void TestDBLastTime::dingLastTime_failures()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    DBDingLastTime::saveLastTime(QStringLiteral("5"));
    QVERIFY(files.log().contains(LogLine::Error, QStringLiteral("DBDingLastTime::saveLastTime(),ERROR:保存最后一次时间失败."
                                                                "strLastTime=5，数据库错误:UNIQUE constraint failed")));
    QCOMPARE(DBDingLastTime::getLastTime(), QStringLiteral("-1"));
    QVERIFY(files.failWritesWhere(SessionTestFiles::BasicInfo, QStringLiteral("dingmsglasttime"),
                                  QStringLiteral("sessionId"), QStringLiteral("all_dingsession")));
    DBDingLastTime::updateLastTime(QStringLiteral("6"));
    QVERIFY(files.log().contains(LogLine::Error, QStringLiteral("DBDingLastTime::updateLastTime(),ERROR:更新时间信息失败."
                                                                "strLastTime=6，数据库错误:refused by test")));
    files.closeAll();
    QCOMPARE(DBDingLastTime::getLastTime(), QStringLiteral("-1"));
}

FRIENDMGR_TEST_MAIN(TestDBLastTime)
#include "tst_dblasttime.moc"
