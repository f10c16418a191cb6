// The open customer-service sessions of agentDataNew.db: whole and message
// saves, what an update keeps, the batch, deletes, the list read, failures
// and a missing connection.

#include <QtTest>

#include "db/messages/DBAgentUncloseSession.h"
#include "tests/db/messages/AgentDatabaseFile.h"
#include "tests/support/TestEnvironment.h"

namespace {

// Every field is derived from the id, so a test can foretell the stored row: session("s1") gives
// uid-s1, name-s1, s1.png, start s0, m-s1, "text of s1" and group wg0. Passing QString() for start
// or group stands for a value that is not given.
DBAgentUncloseSessionData session(const QString &id, const QString &start = QStringLiteral("s0"),
                                  const QString &group = QStringLiteral("wg0"))
{
    DBAgentUncloseSessionData data;
    data.sessionId = id;
    data.uid = QStringLiteral("uid-") + id;
    data.name = QStringLiteral("name-") + id;
    data.icon = id + QStringLiteral(".png");
    data.startTime = start;
    data.msgTime = QStringLiteral("m-") + id;
    data.content = QStringLiteral("text of ") + id;
    data.workgroupId = group;
    return data;
}

// The expected strings in the tests follow this column order, joined with "|", so a column moved
// here breaks them all. In those strings a NULL column reads <null>, while empty text leaves
// nothing between the bars. The ORDER BY keeps the result stable when there are several rows.
const QString kRows = QStringLiteral(
    "SELECT sessionId, uid, name, icon, startTime, msgTime, content, workgroupId FROM uncloseSession ORDER BY sessionId");

} // namespace

// Qt Test runs the private slots in turn. Each test builds its own AgentDatabaseFile and checks
// ready() before it touches the table, so no test relies on rows left by another.
class TestDBAgentUncloseSession : public QObject
{
    Q_OBJECT

private slots:
    void saveSession_insertsWholeRecord();
    // Qt Test pairs this with the test of the same name by the _data suffix; renaming one without
    // the other leaves QFETCH with no data.
    void update_keepsWhatIsNotGiven_data();
    void update_keepsWhatIsNotGiven();
    void saveSessionMessage_newRowLeavesNameNull();
    void saveSessionMessage_batch_data();
    void saveSessionMessage_batch();
    void saveSessionMessage_failingRecord_othersCommitted();
    void emptySessionId_refused();
    void deleteSession();
    void getSessionList();
    void failuresLogged();
    void missingConnection();
};

void TestDBAgentUncloseSession::saveSession_insertsWholeRecord()
{
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    // The apostrophe in the id shows that it is handled as a value and does not end an SQL string.
    // The missing start time and group are expected as empty text, not as NULL.
    DBAgentUncloseSession::saveSession(session(QStringLiteral("s'1"), QString(), QString()));
    QCOMPARE(file.rows(kRows), QStringList{QStringLiteral("s'1|uid-s'1|name-s'1|s'1.png||m-s'1|text of s'1|")});
    QVERIFY(DBAgentUncloseSession::isSessionExist(QStringLiteral("s'1")));
    QVERIFY(!DBAgentUncloseSession::isSessionExist(QStringLiteral("s2")));
    // A null id is simply not found, and the check below shows that the lookup logs nothing.
    QVERIFY(!DBAgentUncloseSession::isSessionExist(QString()));
    QVERIFY(file.log().texts().isEmpty());
}

// Each row starts from a stored s1 with start s0 and group wg0. A whole save replaces name and
// icon, giving N and I; a message save leaves name-s1 and s1.png alone. In both kinds an empty
// start or group keeps s0 and wg0, while s9 and wg9 replace them.
void TestDBAgentUncloseSession::update_keepsWhatIsNotGiven_data()
{
    QTest::addColumn<bool>("wholeRecord");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("stored");
    QTest::newRow("whole, nothing given") << true << QString() << QString()
                                          << QStringLiteral("s1|U|N|I|s0|M|C|wg0");
    QTest::newRow("whole, both given") << true << QStringLiteral("s9") << QStringLiteral("wg9")
                                       << QStringLiteral("s1|U|N|I|s9|M|C|wg9");
    QTest::newRow("message, nothing given") << false << QString() << QString()
                                            << QStringLiteral("s1|U|name-s1|s1.png|s0|M|C|wg0");
    QTest::newRow("message, both given") << false << QStringLiteral("s9") << QStringLiteral("wg9")
                                         << QStringLiteral("s1|U|name-s1|s1.png|s9|M|C|wg9");
}

void TestDBAgentUncloseSession::update_keepsWhatIsNotGiven()
{
    QFETCH(bool, wholeRecord);
    QFETCH(QString, start);
    QFETCH(QString, group);
    QFETCH(QString, stored);
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    DBAgentUncloseSession::saveSession(session(QStringLiteral("s1")));
    // The same id as the row just saved sends the second save down the update path instead of
    // inserting.
    DBAgentUncloseSessionData next = session(QStringLiteral("s1"), start, group);
    next.uid = QStringLiteral("U");
    next.name = QStringLiteral("N");
    next.icon = QStringLiteral("I");
    next.msgTime = QStringLiteral("M");
    next.content = QStringLiteral("C");
    if (wholeRecord)
        DBAgentUncloseSession::saveSession(next);
    else
        DBAgentUncloseSession::saveSessionMessage({next});
    QCOMPARE(file.rows(kRows), QStringList{stored});
    QVERIFY(file.log().texts().isEmpty());
}

void TestDBAgentUncloseSession::saveSessionMessage_newRowLeavesNameNull()
{
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    // session() fills in name and icon, yet a message save does not write them, so a new row holds
    // NULL there.
    DBAgentUncloseSession::saveSessionMessage({session(QStringLiteral("s1"))});
    QCOMPARE(file.rows(kRows), QStringList{QStringLiteral("s1|uid-s1|<null>|<null>|s0|m-s1|text of s1|wg0")});
    // The later whole save completes the same row; a second row would make the comparison fail.
    DBAgentUncloseSession::saveSession(session(QStringLiteral("s1")));
    QCOMPARE(file.rows(kRows), QStringList{QStringLiteral("s1|uid-s1|name-s1|s1.png|s0|m-s1|text of s1|wg0")});
}

void TestDBAgentUncloseSession::saveSessionMessage_batch_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("one") << 1;
    QTest::newRow("four") << 4;
}

void TestDBAgentUncloseSession::saveSessionMessage_batch()
{
    QFETCH(int, count);
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    QList<DBAgentUncloseSessionData> list;
    for (int i = 0; i < count; ++i)
        list.append(session(QStringLiteral("s%1").arg(i)));
    DBAgentUncloseSession::saveSessionMessage(list);
    QCOMPARE(file.value(QStringLiteral("SELECT count(*) FROM uncloseSession")), QString::number(count));
    // The copy is a handle to the same connection. SQLite refuses a commit when no transaction is
    // active, so a successful commit here would mean that the batch had left its transaction open.
    QSqlDatabase main = *file.context().agentDatabase();
    QVERIFY(!main.commit());
}

void TestDBAgentUncloseSession::saveSessionMessage_failingRecord_othersCommitted()
{
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    QVERIFY(file.failWritesWhere(QStringLiteral("uncloseSession"), QStringLiteral("sessionId"), QStringLiteral("bad")));
    // The failing record sits in the middle: a shows that earlier work is not rolled back, and c
    // that the loop goes on after the error.
    DBAgentUncloseSession::saveSessionMessage({session(QStringLiteral("a")), session(QStringLiteral("bad")),
                                               session(QStringLiteral("c"))});
    QCOMPARE(file.rows(QStringLiteral("SELECT sessionId FROM uncloseSession ORDER BY 1")),
             (QStringList{QStringLiteral("a"), QStringLiteral("c")}));
    QCOMPARE(file.log().count(LogLine::Error, QStringLiteral("DBAgentUncloseSession::saveSessionMessage(),ERROR:"
                                                             "保存会话消息失败.userId=bad，数据库错误:")),
             1);
}

void TestDBAgentUncloseSession::emptySessionId_refused()
{
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    DBAgentUncloseSession::saveSession(session(QString()));
    DBAgentUncloseSession::saveSessionMessage({session(QString()), session(QStringLiteral("s1"))});
    QCOMPARE(file.rows(QStringLiteral("SELECT sessionId FROM uncloseSession")), QStringList{QStringLiteral("s1")});
    // One line comes from the whole save and one from the first record of the batch. The text
    // leaves out the method name so that it matches both.
    QCOMPARE(file.log().count(LogLine::Error, QStringLiteral(",ERROR:empty sessionId")), 2);
}

void TestDBAgentUncloseSession::deleteSession()
{
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    DBAgentUncloseSession::saveSession(session(QStringLiteral("s'1")));
    DBAgentUncloseSession::saveSession(session(QStringLiteral("s2")));
    DBAgentUncloseSession::deleteSession(QStringLiteral("s'1"));
    // Deleting an id that has no row is not an error, so the log must stay empty.
    DBAgentUncloseSession::deleteSession(QStringLiteral("never"));
    QCOMPARE(file.rows(QStringLiteral("SELECT sessionId FROM uncloseSession")), QStringList{QStringLiteral("s2")});
    QVERIFY(file.log().texts().isEmpty());
}

void TestDBAgentUncloseSession::getSessionList()
{
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    QVERIFY(DBAgentUncloseSession::getSessionList().isEmpty());
    DBAgentUncloseSession::saveSession(session(QStringLiteral("s1")));
    DBAgentUncloseSession::saveSession(session(QStringLiteral("s2"), QStringLiteral("t"), QString()));
    // The direct insert leaves the other columns NULL, which the save methods would not do for all
    // of them. The list has to read such columns as empty strings.
    QVERIFY(file.exec(QStringLiteral("INSERT INTO uncloseSession (sessionId, uid) VALUES ('s3', 'u3')")));
    const QList<DBAgentUncloseSessionData> list = DBAgentUncloseSession::getSessionList();
    // QCOMPARE leaves the test on a mismatch, so the at() calls below cannot run past the end of
    // the list.
    QCOMPARE(list.size(), 3);
    QCOMPARE(list.at(0).sessionId, QStringLiteral("s1"));
    QCOMPARE(list.at(0).uid, QStringLiteral("uid-s1"));
    QCOMPARE(list.at(0).name, QStringLiteral("name-s1"));
    QCOMPARE(list.at(0).icon, QStringLiteral("s1.png"));
    QCOMPARE(list.at(0).startTime, QStringLiteral("s0"));
    QCOMPARE(list.at(0).msgTime, QStringLiteral("m-s1"));
    QCOMPARE(list.at(0).content, QStringLiteral("text of s1"));
    QCOMPARE(list.at(0).workgroupId, QStringLiteral("wg0"));
    // QString comparison treats null and empty as equal, so this covers the empty text of s2 as
    // well as the NULL of s3 below.
    QCOMPARE(list.at(1).workgroupId, QString());
    QCOMPARE(list.at(2).workgroupId, QString());
    QCOMPARE(list.at(2).name, QString());
}

void TestDBAgentUncloseSession::failuresLogged()
{
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    // This row must be stored before the writes are made to fail; otherwise a would not exist and
    // its later saves would try an insert instead of an update.
    DBAgentUncloseSession::saveSession(session(QStringLiteral("a")));
    QVERIFY(file.failWritesWhere(QStringLiteral("uncloseSession"), QStringLiteral("sessionId"), QStringLiteral("a")));
    QVERIFY(file.failWritesWhere(QStringLiteral("uncloseSession"), QStringLiteral("sessionId"), QStringLiteral("b")));
    // RAISE(ABORT) makes SQLite reject the delete, which leads deleteSession() into its error
    // branch.
    QVERIFY(file.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON uncloseSession "
                                     "BEGIN SELECT RAISE(ABORT, 'no'); END")));
    DBAgentUncloseSession::saveSession(session(QStringLiteral("a"), QStringLiteral("s1")));
    DBAgentUncloseSession::saveSessionMessage({session(QStringLiteral("a"))});
    // No row exists for b, so this save fails at the insert and is logged under saveSession(), not
    // updateSession().
    DBAgentUncloseSession::saveSession(session(QStringLiteral("b")));
    DBAgentUncloseSession::deleteSession(QStringLiteral("a"));
    const QString separator = QStringLiteral("，数据库错误:");
    // The separator is appended to each text, so the database error part has to follow the id
    // directly. On a failure QVERIFY2 prints the text that was not found.
    for (const QString &text :
         {QStringLiteral("DBAgentUncloseSession::updateSession(),ERROR:更新未关闭的会话信息失败.sessionId=a"),
          QStringLiteral("DBAgentUncloseSession::updateStartTime(),ERROR:更新未关闭会话的接入时间失败.sessionId=a"),
          QStringLiteral("DBAgentUncloseSession::updateSessionMessage(),ERROR:更新未关闭的会话消息失败.sessionId=a"),
          QStringLiteral("DBAgentUncloseSession::saveSession(),ERROR:保存会话信息失败.userId=b"),
          QStringLiteral("DBAgentUncloseSession::deleteSession(),ERROR:删除未关闭的会话信息失败.userId=a")})
        QVERIFY2(file.log().contains(LogLine::Error, text + separator), qPrintable(text));
}

void TestDBAgentUncloseSession::missingConnection()
{
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    // From here on every call has to cope without a connection: writes log an error, and reads
    // fall back to an empty list or false.
    file.closeDatabase();
    DBAgentUncloseSession::saveSession(session(QStringLiteral("a")));
    DBAgentUncloseSession::saveSessionMessage({session(QStringLiteral("b")), session(QStringLiteral("c"))});
    DBAgentUncloseSession::deleteSession(QStringLiteral("a"));
    QVERIFY(DBAgentUncloseSession::getSessionList().isEmpty());
    QVERIFY(!DBAgentUncloseSession::isSessionExist(QStringLiteral("a")));
    // Two records give two lines, so the failure is reported per record and not once for the
    // batch.
    QCOMPARE(file.log().count(LogLine::Error, QStringLiteral("DBAgentUncloseSession::saveSessionMessage(),ERROR:")), 2);
    QVERIFY(file.log().contains(LogLine::Error, QStringLiteral("DBAgentUncloseSession::deleteSession(),ERROR:")));
    QVERIFY(file.rows(QStringLiteral("SELECT * FROM uncloseSession")).isEmpty());
}

// Q_OBJECT is used inside a .cpp file, so the moc output has to be included after the class;
// without it the meta-object code would be missing at link time.
FRIENDMGR_TEST_MAIN(TestDBAgentUncloseSession)
#include "tst_dbagentunclosesession.moc"
