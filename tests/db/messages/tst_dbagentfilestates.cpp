// The file and video side tables of agentDataNew.db: display status,
// transfer states by index, video links and names, receive status; saves that
// insert or update, the readers, failures and a missing connection.

#include <QtTest>

#include "db/messages/DBAgentMessage.h"
#include "tests/db/messages/AgentDatabaseFile.h"
#include "tests/support/TestEnvironment.h"

class TestDBAgentFileStates : public QObject
{
    Q_OBJECT

private slots:
    void displayStatus_insertThenUpdate();
    void fileStatus_data();
    void fileStatus();
    void fileStatus_unknownIndex();
    void videoInfo_saveReplaceRead();
    void receiveStatus_saveReplaceExists();
    void failuresLogged();
    void missingConnection();
};

void TestDBAgentFileStates::displayStatus_insertThenUpdate()
{
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    QVERIFY(!DBAgentMessage::IsFileDisplayStatusExist(QStringLiteral("m'1")));
    QCOMPARE(DBAgentMessage::GetFileDisplayStatus(QStringLiteral("m'1")), QString());
    QVERIFY(DBAgentMessage::SaveFileDisplayStatusInfo(QStringLiteral("m'1"), QStringLiteral("shown")));
    QVERIFY(DBAgentMessage::SaveFileDisplayStatusInfo(QStringLiteral("m'1"), QStringLiteral("hidden")));
    QVERIFY(DBAgentMessage::UpdateFileDisplayStatusInfo(QStringLiteral("ghost"), QStringLiteral("x")));
    QCOMPARE(file.rows(QStringLiteral("SELECT msgid, displaystatus FROM filedisplayinfo")),
             QStringList{QStringLiteral("m'1|hidden")});
    QVERIFY(DBAgentMessage::IsFileDisplayStatusExist(QStringLiteral("m'1")));
    QCOMPARE(DBAgentMessage::GetFileDisplayStatus(QStringLiteral("m'1")), QStringLiteral("hidden"));
    QVERIFY(file.log().texts().isEmpty());
}

void TestDBAgentFileStates::fileStatus_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("afterFirst");   // downloadstatus|savetocloud|transmit
    QTest::addColumn<QString>("afterSecond");  // then index 0 with 100
    QTest::newRow("download") << 0 << QStringLiteral("2|0|0") << QStringLiteral("100|0|0");
    QTest::newRow("save to cloud") << 1 << QStringLiteral("0|2|0") << QStringLiteral("100|2|0");
    QTest::newRow("transmit") << 2 << QStringLiteral("0|0|2") << QStringLiteral("100|0|2");
    QTest::newRow("unknown index inserts zeros") << 3 << QStringLiteral("0|0|0") << QStringLiteral("100|0|0");
}

void TestDBAgentFileStates::fileStatus()
{
    QFETCH(int, index);
    QFETCH(QString, afterFirst);
    QFETCH(QString, afterSecond);
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    const QString row = QStringLiteral("SELECT downloadstatus || '|' || savetocloud || '|' || transmit FROM filestatuslocalinfo");
    QVERIFY(DBAgentMessage::SaveFileStatus(QStringLiteral("f1"), index, 2));
    QCOMPARE(file.value(row), afterFirst);
    QVERIFY(DBAgentMessage::SaveFileStatus(QStringLiteral("f1"), 0, 100));
    QCOMPARE(file.value(row), afterSecond);
    QVERIFY(DBAgentMessage::IsFileStatusExist(QStringLiteral("f1")));
    QVERIFY(!DBAgentMessage::IsFileStatusExist(QStringLiteral("f2")));
    QCOMPARE(DBAgentMessage::GetFileStatus(QStringLiteral("f1"), 0), 100);
    QCOMPARE(DBAgentMessage::GetFileStatus(QStringLiteral("f1"), index), index == 0 ? 100 : index == 3 ? 0 : 2);
    QCOMPARE(DBAgentMessage::GetFileStatus(QStringLiteral("f2"), 2), 0);
    QCOMPARE(DBAgentMessage::GetFileStatus(QStringLiteral("f1"), 5), 0);
}

void TestDBAgentFileStates::fileStatus_unknownIndex()
{
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    QVERIFY(DBAgentMessage::SaveFileStatus(QStringLiteral("f1"), 1, 2));
    QVERIFY(!DBAgentMessage::SaveFileStatus(QStringLiteral("f1"), 3, 9));
    QVERIFY(!DBAgentMessage::UpdateFileStatus(QStringLiteral("f1"), -1, 9));
    QCOMPARE(file.value(QStringLiteral("SELECT downloadstatus || '|' || savetocloud || '|' || transmit "
                                       "FROM filestatuslocalinfo")),
             QStringLiteral("0|2|0"));
    QCOMPARE(file.log().count(LogLine::Error, QStringLiteral("DBAgentMessage::UpdateFileStatus-LOG_ERROR，数据库错误 : ")), 2);
    // A text that is not a number reads as 0.
    QVERIFY(file.exec(QStringLiteral("UPDATE filestatuslocalinfo SET transmit = 'x'")));
    QCOMPARE(DBAgentMessage::GetFileStatus(QStringLiteral("f1"), 2), 0);
}

void TestDBAgentFileStates::videoInfo_saveReplaceRead()
{
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    QString url = QStringLiteral("untouched");
    QString pic = QStringLiteral("untouched");
    QVERIFY(!DBAgentMessage::GetVideoUrlInfo(QStringLiteral("m1"), url, pic));
    QCOMPARE(url, QStringLiteral("untouched"));
    QCOMPARE(pic, QStringLiteral("untouched"));
    QVERIFY(DBAgentMessage::SaveVideoMessageInfo(QStringLiteral("m1"), QStringLiteral("https://v/1"),
                                                 QStringLiteral("https://p/1"), QStringLiteral("v1.mp4"),
                                                 QStringLiteral("p1.jpg")));
    QVERIFY(DBAgentMessage::SaveVideoMessageInfo(QStringLiteral("m1"), QStringLiteral("https://v/2"),
                                                 QStringLiteral("https://p/2"), QStringLiteral("v'2.mp4"),
                                                 QStringLiteral("p2.jpg")));
    QCOMPARE(file.value(QStringLiteral("SELECT count(*) FROM videoinfo")), QStringLiteral("1"));
    QVERIFY(DBAgentMessage::GetVideoUrlInfo(QStringLiteral("m1"), url, pic));
    QCOMPARE(url, QStringLiteral("https://v/2"));
    QCOMPARE(pic, QStringLiteral("https://p/2"));
    QString name;
    QString picName;
    QVERIFY(DBAgentMessage::GetVideoNameInfo(QStringLiteral("m1"), name, picName));
    QCOMPARE(name, QStringLiteral("v'2.mp4"));
    QCOMPARE(picName, QStringLiteral("p2.jpg"));
    QVERIFY(!DBAgentMessage::GetVideoNameInfo(QStringLiteral("m2"), name, picName));
    QCOMPARE(name, QStringLiteral("v'2.mp4"));
}

void TestDBAgentFileStates::receiveStatus_saveReplaceExists()
{
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    QVERIFY(DBAgentMessage::saveFileRecevieStatus(QStringLiteral("f'1"), QStringLiteral("receiving")));
    QVERIFY(DBAgentMessage::isFileRecevieStatusExist(QStringLiteral("f'1"), QStringLiteral("receiving")));
    QVERIFY(DBAgentMessage::saveFileRecevieStatus(QStringLiteral("f'1"), QStringLiteral("done")));
    QVERIFY(!DBAgentMessage::isFileRecevieStatusExist(QStringLiteral("f'1"), QStringLiteral("receiving")));
    QVERIFY(DBAgentMessage::isFileRecevieStatusExist(QStringLiteral("f'1"), QStringLiteral("done")));
    QVERIFY(!DBAgentMessage::isFileRecevieStatusExist(QStringLiteral("f2"), QStringLiteral("done")));
    QCOMPARE(file.value(QStringLiteral("SELECT count(*) FROM filereceviestatus")), QStringLiteral("1"));
    QVERIFY(file.log().texts().isEmpty());
}

void TestDBAgentFileStates::failuresLogged()
{
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    QVERIFY(DBAgentMessage::SaveFileDisplayStatusInfo(QStringLiteral("m1"), QStringLiteral("a")));
    QVERIFY(DBAgentMessage::SaveFileStatus(QStringLiteral("f1"), 0, 1));
    QVERIFY(file.failWritesWhere(QStringLiteral("filedisplayinfo"), QStringLiteral("msgid"), QStringLiteral("m1")));
    QVERIFY(file.failWritesWhere(QStringLiteral("filedisplayinfo"), QStringLiteral("msgid"), QStringLiteral("m2")));
    QVERIFY(file.failWritesWhere(QStringLiteral("filestatuslocalinfo"), QStringLiteral("fileid"), QStringLiteral("f1")));
    QVERIFY(file.failWritesWhere(QStringLiteral("filestatuslocalinfo"), QStringLiteral("fileid"), QStringLiteral("f2")));
    QVERIFY(file.failWritesWhere(QStringLiteral("filereceviestatus"), QStringLiteral("fileid"), QStringLiteral("f3")));
    QVERIFY(file.failWritesWhere(QStringLiteral("videoinfo"), QStringLiteral("msgId"), QStringLiteral("v1")));
    QVERIFY(!DBAgentMessage::SaveFileDisplayStatusInfo(QStringLiteral("m1"), QStringLiteral("b")));
    QVERIFY(!DBAgentMessage::SaveFileDisplayStatusInfo(QStringLiteral("m2"), QStringLiteral("b")));
    QVERIFY(!DBAgentMessage::SaveFileStatus(QStringLiteral("f1"), 0, 2));
    QVERIFY(!DBAgentMessage::SaveFileStatus(QStringLiteral("f2"), 0, 2));
    QVERIFY(!DBAgentMessage::saveFileRecevieStatus(QStringLiteral("f3"), QStringLiteral("x")));
    QVERIFY(!DBAgentMessage::SaveVideoMessageInfo(QStringLiteral("v1"), QString(), QString(), QString(), QString()));
    for (const QString &prefix : {QStringLiteral("DBAgentMessage::UpdateFileDisplayStatusInfo-LOG_ERROR，数据库错误 : "),
                                  QStringLiteral("DBAgentMessage::SaveFileDisplayStatusInfo-LOG_ERROR，数据库错误 : "),
                                  QStringLiteral("DBAgentMessage::UpdateFileStatus-LOG_ERROR，数据库错误 : "),
                                  QStringLiteral("DBAgentMessage::SaveFileStatus-LOG_ERROR，数据库错误 : "),
                                  QStringLiteral("DBAgentMessage::saveFileRecevieStatus-LOG_ERROR，数据库错误 : "),
                                  QStringLiteral("DBAgentMessage::SaveVideoMessageInfo-LOG_ERROR，数据库错误 : ")})
        QVERIFY2(file.log().contains(LogLine::Error, prefix + QStringLiteral("refused by test")), qPrintable(prefix));
    QCOMPARE(DBAgentMessage::GetFileDisplayStatus(QStringLiteral("m1")), QStringLiteral("a"));
}

void TestDBAgentFileStates::missingConnection()
{
    AgentDatabaseFile file;
    QVERIFY(file.ready());
    file.closeDatabase();
    QVERIFY(!DBAgentMessage::SaveFileDisplayStatusInfo(QStringLiteral("m1"), QStringLiteral("a")));
    QVERIFY(!DBAgentMessage::SaveFileStatus(QStringLiteral("f1"), 0, 1));
    QVERIFY(!DBAgentMessage::SaveVideoMessageInfo(QStringLiteral("m1"), QString(), QString(), QString(), QString()));
    QVERIFY(!DBAgentMessage::saveFileRecevieStatus(QStringLiteral("f1"), QStringLiteral("a")));
    QCOMPARE(DBAgentMessage::GetFileDisplayStatus(QStringLiteral("m1")), QString());
    QCOMPARE(DBAgentMessage::GetFileStatus(QStringLiteral("f1"), 0), 0);
    QVERIFY(!DBAgentMessage::IsFileStatusExist(QStringLiteral("f1")));
    QVERIFY(!DBAgentMessage::isFileRecevieStatusExist(QStringLiteral("f1"), QStringLiteral("a")));
    QVERIFY(file.log().contains(LogLine::Error, QStringLiteral("DBAgentMessage::SaveFileDisplayStatusInfo-LOG_ERROR")));
    QVERIFY(file.rows(QStringLiteral("SELECT * FROM filedisplayinfo")).isEmpty());
}

FRIENDMGR_TEST_MAIN(TestDBAgentFileStates)
#include "tst_dbagentfilestates.moc"
