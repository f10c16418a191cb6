// Unread sessions: single and batch inserts, deletes, the clear and the read.

#include <QtTest>

#include "db/messages/DBUnreadSession.h"
#include "tests/db/messages/SessionTestFiles.h"
#include "tests/support/TestEnvironment.h"

namespace {

QStringList stored(SessionTestFiles &files)
{
    return files.rows(SessionTestFiles::Session, QStringLiteral("SELECT sessionId FROM message_unread_session ORDER BY 1"));
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

class TestDBUnreadSession : public QObject
{
    Q_OBJECT

private slots:
    void save_andStoredTwiceFails();
    void saveList_data();
    void saveList();
    void saveList_failingIdLoggedOthersStored();
    void deleteAndClear();
    void failures_areLogged();
    void closedDatabase();
};

void TestDBUnreadSession::save_andStoredTwiceFails()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    QVERIFY(DBUnreadSession::saveUnreadSession(QStringLiteral("s'1")));
    QVERIFY(files.log().texts().isEmpty());
    QVERIFY(!DBUnreadSession::saveUnreadSession(QStringLiteral("s'1")));
    QCOMPARE(stored(files), QStringList{QStringLiteral("s'1")});
    QVERIFY(files.log().contains(LogLine::Error, QStringLiteral("DBUnreadSession::saveUnreadSession(),ERROR:保存消息区间失败."
                                                                "sessionId=s'1，数据库错误:")));
    QVERIFY(files.log().contains(LogLine::Error, QStringLiteral("UNIQUE constraint failed")));
}

void TestDBUnreadSession::saveList_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QStringList>("after");

    QTest::newRow("empty list") << QStringList{"x"} << QStringList{} << QStringList{"x"};
    QTest::newRow("new ids") << QStringList{} << QStringList{"b", "a"} << QStringList{"a", "b"};
    QTest::newRow("listed twice") << QStringList{} << QStringList{"a", "b", "a"} << QStringList{"a", "b"};
    QTest::newRow("stored already") << QStringList{"a"} << QStringList{"a", "c"} << QStringList{"a", "c"};
    QTest::newRow("empty id") << QStringList{} << QStringList{""} << QStringList{""};
}

void TestDBUnreadSession::saveList()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, list);
    QFETCH(QStringList, after);
    SessionTestFiles files;
    QVERIFY(files.ready());
    for (const QString &id : before)
        QVERIFY(DBUnreadSession::saveUnreadSession(id));
    QVERIFY(DBUnreadSession::saveUnreadSessionList(list));
    QCOMPARE(stored(files), after);
    QCOMPARE(sorted(DBUnreadSession::getAllUnreadSession()), after);
    QVERIFY(files.log().texts().isEmpty());
}

void TestDBUnreadSession::saveList_failingIdLoggedOthersStored()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    QVERIFY(files.failWritesWhere(SessionTestFiles::Session, QStringLiteral("message_unread_session"),
                                  QStringLiteral("sessionId"), QStringLiteral("bad")));
    QVERIFY(!DBUnreadSession::saveUnreadSessionList({QStringLiteral("a"), QStringLiteral("bad"), QStringLiteral("c")}));
    QCOMPARE(stored(files), (QStringList{QStringLiteral("a"), QStringLiteral("c")}));
    QVERIFY(files.log().contains(LogLine::Error, QStringLiteral("sessionId=bad，数据库错误:refused by test")));
}

void TestDBUnreadSession::deleteAndClear()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    QVERIFY(DBUnreadSession::saveUnreadSessionList({QStringLiteral("a"), QStringLiteral("b")}));
    QVERIFY(DBUnreadSession::deleteUnreadSession(QStringLiteral("a")));
    QVERIFY(DBUnreadSession::deleteUnreadSession(QStringLiteral("never")));
    QCOMPARE(stored(files), QStringList{QStringLiteral("b")});
    QVERIFY(DBUnreadSession::clearUnreadSession());
    QVERIFY(stored(files).isEmpty());
    QVERIFY(DBUnreadSession::clearUnreadSession());
    QVERIFY(DBUnreadSession::getAllUnreadSession().isEmpty());
    QVERIFY(files.log().texts().isEmpty());
}

void TestDBUnreadSession::failures_areLogged()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    QVERIFY(DBUnreadSession::saveUnreadSession(QStringLiteral("a")));
    QVERIFY(files.failWritesWhere(SessionTestFiles::Session, QStringLiteral("message_unread_session"),
                                  QStringLiteral("sessionId"), QStringLiteral("a")));
    QVERIFY(!DBUnreadSession::deleteUnreadSession(QStringLiteral("a")));
    QVERIFY(!DBUnreadSession::clearUnreadSession());
    QVERIFY(files.log().contains(LogLine::Error, QStringLiteral("DBUnreadSession::deleteUnreadSession(),ERROR:删除区间信息失败."
                                                                "sessionId=a，数据库错误:refused by test")));
    QVERIFY(files.log().contains(LogLine::Error, QStringLiteral("DBUnreadSession::clearUnreadSession(),ERROR:清除区间信息失败."
                                                                ",数据库错误:refused by test")));
    QCOMPARE(stored(files), QStringList{QStringLiteral("a")});
}

void TestDBUnreadSession::closedDatabase()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    files.closeAll();
    QVERIFY(!DBUnreadSession::saveUnreadSession(QStringLiteral("a")));
    QVERIFY(!DBUnreadSession::saveUnreadSessionList({QStringLiteral("a")}));
    QVERIFY(!DBUnreadSession::deleteUnreadSession(QStringLiteral("a")));
    QVERIFY(!DBUnreadSession::clearUnreadSession());
    QVERIFY(DBUnreadSession::getAllUnreadSession().isEmpty());
    QVERIFY(files.log().contains(LogLine::Error, QStringLiteral("DBUnreadSession::getAllUnreadSession() ERROR:")));
}

FRIENDMGR_TEST_MAIN(TestDBUnreadSession)
#include "tst_dbunreadsession.moc"
