// Session settings: the outcome of saves, updates and deletes by the row's
// presence and the flags, the "T"/"F" texts and the reads.

#include <QtTest>

#include "db/messages/DBSessionSetting.h"
#include "tests/db/messages/SessionTestFiles.h"
#include "tests/support/TestEnvironment.h"

namespace {

// Checks how DBSessionSetting inserts, rewrites or removes a session's row, depending on whether
// the row exists and whether either flag is set. setting() builds the input, and storedRows()
// reads the table directly for comparison. The write calls are checked through the table and the
// log alone, so a test looks at both. Flags are stored as the letters T and F, and tests that need
// other contents insert them with raw SQL. Tests rely on starting with an empty table.
SessionSettingData setting(const QString &jid, bool top, bool notHint)
{
    SessionSettingData data;
    data.sessionJid = jid;
    data.isTop = top;
    data.isNotHint = notHint;
    return data;
}

// A row reads jid, top flag, not-hint flag. The sorting matters to writes(), which expects "a'b"
// ahead of "other".
QStringList storedRows(SessionTestFiles &files)
{
    return files.rows(SessionTestFiles::Session, QStringLiteral("SELECT * FROM sessionsetting ORDER BY sessionJid"));
}

} // namespace

class TestDBSessionSetting : public QObject
{
    Q_OBJECT

private slots:
    void writes_data();
    void writes();
    void emptyJid_writesNothing();
    void failedInsert_loggedOnce();
    void failedDelete_logged();
    void unsteadyLookup_doesNotLoop();
    void reads();
    void flagsOtherThanT_readClear_data();
    void flagsOtherThanT_readClear();
    void closedDatabase();
};

// A row with both flags clear is normally not kept: saving or updating a present row with both
// clear deletes it, and updating an absent one adds nothing. The exception is saving an absent
// row, which does insert "F|F".
void TestDBSessionSetting::writes_data()
{
    QTest::addColumn<QString>("entry");      // save, update or delete
    QTest::addColumn<bool>("present");       // a row ("a'b|T|T") before the call
    QTest::addColumn<bool>("top");
    QTest::addColumn<bool>("notHint");
    QTest::addColumn<QStringList>("after");

    const QString jid = QStringLiteral("a'b");
    QTest::newRow("save, absent, both clear") << "save" << false << false << false << QStringList{jid + "|F|F"};
    QTest::newRow("save, absent, top") << "save" << false << true << false << QStringList{jid + "|T|F"};
    QTest::newRow("save, present, both clear") << "save" << true << false << false << QStringList{};
    QTest::newRow("save, present, not hint") << "save" << true << false << true << QStringList{jid + "|F|T"};
    QTest::newRow("update, absent, both clear") << "update" << false << false << false << QStringList{};
    // An update with a flag set adds the missing row, so callers need not save first.
    QTest::newRow("update, absent, top") << "update" << false << true << false << QStringList{jid + "|T|F"};
    QTest::newRow("update, present, both clear") << "update" << true << false << false << QStringList{};
    QTest::newRow("update, present, top") << "update" << true << true << false << QStringList{jid + "|T|F"};
    QTest::newRow("delete, absent") << "delete" << false << false << false << QStringList{};
    QTest::newRow("delete, present") << "delete" << true << false << false << QStringList{};
}

void TestDBSessionSetting::writes()
{
    QFETCH(QString, entry);
    QFETCH(bool, present);
    QFETCH(bool, top);
    QFETCH(bool, notHint);
    QFETCH(QStringList, after);
    SessionTestFiles files;
    QVERIFY(files.ready());
    const QString jid = QStringLiteral("a'b");
    // A bystander row that must survive each case, which would expose a write or delete that
    // reaches beyond its own jid.
    QVERIFY(files.exec(SessionTestFiles::Session, QStringLiteral("INSERT INTO sessionsetting VALUES ('other', 'T', 'F')")));
    // Both flags start as T, so a rewrite that left one of them alone would be noticed: saving
    // with only not-hint set must give F|T.
    if (present)
        QVERIFY(files.exec(SessionTestFiles::Session, QStringLiteral("INSERT INTO sessionsetting VALUES ('a''b', 'T', 'T')")));
    // Any entry other than save or update ends up in the delete branch, so a misspelt data row
    // would silently test the delete.
    if (entry == QLatin1String("save"))
        DBSessionSetting::saveSettingData(setting(jid, top, notHint));
    else if (entry == QLatin1String("update"))
        DBSessionSetting::updateSettingData(setting(jid, top, notHint));
    else
        DBSessionSetting::deleteSessionSetting(jid);
    // The expected rows are joined in sort order, with the bystander last.
    QCOMPARE(storedRows(files), after + QStringList{QStringLiteral("other|T|F")});
    QVERIFY(files.log().texts().isEmpty());
}

// An empty jid is ignored without a log line, even when flags are set.
void TestDBSessionSetting::emptyJid_writesNothing()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    DBSessionSetting::saveSettingData(setting(QString(), true, true));
    DBSessionSetting::updateSettingData(setting(QString(), true, false));
    DBSessionSetting::deleteSessionSetting(QString());
    QVERIFY(storedRows(files).isEmpty());
    QVERIFY(files.log().texts().isEmpty());
}

void TestDBSessionSetting::failedInsert_loggedOnce()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    QVERIFY(files.failWritesWhere(SessionTestFiles::Session, QStringLiteral("sessionsetting"),
                                  QStringLiteral("sessionJid"), QStringLiteral("j1")));
    DBSessionSetting::saveSettingData(setting(QStringLiteral("j1"), true, false));
    QVERIFY(storedRows(files).isEmpty());
    QVERIFY(files.log().contains(LogLine::Error, QStringLiteral("DBSessionSetting::saveSettingData(),ERROR:保存会话设置信息."
                                                                "sessionJid=j1，数据库错误:refused by test")));
    // Exactly one error shows that a refused insert is not tried again by way of an update.
    QCOMPARE(files.log().count(LogLine::Error, QString()), 1);
}

// An update with both flags clear works by deleting, so its failure is logged under
// deleteSessionSetting(). The text after ERROR is the same as for a failed save; only the method
// name tells the two apart.
void TestDBSessionSetting::failedDelete_logged()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    QVERIFY(files.exec(SessionTestFiles::Session, QStringLiteral("INSERT INTO sessionsetting VALUES ('j1', 'T', 'T')")));
    // Comes after the insert of j1, which the block would otherwise refuse.
    QVERIFY(files.failWritesWhere(SessionTestFiles::Session, QStringLiteral("sessionsetting"),
                                  QStringLiteral("sessionJid"), QStringLiteral("j1")));
    DBSessionSetting::updateSettingData(setting(QStringLiteral("j1"), false, false));
    QVERIFY(files.log().contains(LogLine::Error,
                                 QStringLiteral("DBSessionSetting::deleteSessionSetting(),ERROR:保存会话设置信息."
                                                "sessionJid=j1，数据库错误:refused by test")));
    QCOMPARE(storedRows(files), QStringList{QStringLiteral("j1|T|T")});
}

void TestDBSessionSetting::unsteadyLookup_doesNotLoop()
{
    // A table whose look-ups fail while a row is there: each write is one
    // attempt that fails and is logged, never a save and update calling each
    // other without end.
    SessionTestFiles files;
    QVERIFY(files.ready());
    // The view offers only the isTop column, so a look-up by sessionJid fails, and SQLite does not
    // accept an insert into a plain view, so the write fails too.
    QVERIFY(files.exec(SessionTestFiles::Session,
                       {QStringLiteral("ALTER TABLE sessionsetting RENAME TO sessionsetting_old"),
                        QStringLiteral("CREATE VIEW sessionsetting AS SELECT isTop AS isTop FROM sessionsetting_old")}));
    DBSessionSetting::saveSettingData(setting(QStringLiteral("j1"), true, false));
    DBSessionSetting::updateSettingData(setting(QStringLiteral("j1"), true, false));
    // Two errors for two calls, both under saveSettingData(): the update finds no row, hands over
    // to the save and stops there.
    QCOMPARE(files.log().count(LogLine::Error, QStringLiteral("DBSessionSetting::saveSettingData(),ERROR:")), 2);
}

void TestDBSessionSetting::reads()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    QVERIFY(!DBSessionSetting::hasSettingData());
    DBSessionSetting::saveSettingData(setting(QStringLiteral("j1"), true, false));
    DBSessionSetting::saveSettingData(setting(QStringLiteral("j'2"), false, true));
    DBSessionSetting::saveSettingData(setting(QStringLiteral("j3"), true, true));
    QVERIFY(DBSessionSetting::hasSettingData());

    const QMap<QString, SessionSettingData> all = DBSessionSetting::getAllSettingData();
    // The map is ordered by key, and the quote sorts before the digits, so j'2 precedes j1.
    QCOMPARE(all.keys(), (QStringList{QStringLiteral("j'2"), QStringLiteral("j1"), QStringLiteral("j3")}));
    QCOMPARE(all.value(QStringLiteral("j1")).isTop, true);
    QCOMPARE(all.value(QStringLiteral("j1")).isNotHint, false);
    QCOMPARE(all.value(QStringLiteral("j'2")).sessionJid, QStringLiteral("j'2"));

    const SessionSettingData one = DBSessionSetting::getSettingData(QStringLiteral("j'2"));
    QCOMPARE(one.sessionJid, QStringLiteral("j'2"));
    QVERIFY(!one.isTop);
    QVERIFY(one.isNotHint);
    // An unknown jid gives a record with an empty sessionJid, which is how a caller tells "not
    // stored" from a stored row with both flags clear.
    QVERIFY(DBSessionSetting::getSettingData(QStringLiteral("missing")).sessionJid.isEmpty());
    QVERIFY(DBSessionSetting::getSettingData(QString()).sessionJid.isEmpty());

    // The order of this list is not relied on. j1 is missing from it because only its top flag is
    // set.
    QStringList notHint = DBSessionSetting::getNotHintSessionJids();
    notHint.sort();
    QCOMPARE(notHint, (QStringList{QStringLiteral("j'2"), QStringLiteral("j3")}));
}

// Only the exact text T means set; a lower-case t, a 1 or a Y reads as clear.
void TestDBSessionSetting::flagsOtherThanT_readClear_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("set");
    QTest::newRow("T") << "T" << true;
    QTest::newRow("lower-case t") << "t" << false;
    QTest::newRow("digit 1") << "1" << false;
    QTest::newRow("Y") << "Y" << false;
}

void TestDBSessionSetting::flagsOtherThanT_readClear()
{
    QFETCH(QString, stored);
    QFETCH(bool, set);
    SessionTestFiles files;
    QVERIFY(files.ready());
    // Both markers are filled with the same text, so one data row tests the two flags at once.
    QVERIFY(files.exec(SessionTestFiles::Session,
                       QStringLiteral("INSERT INTO sessionsetting VALUES ('j1', '%1', '%1')").arg(stored)));
    const SessionSettingData data = DBSessionSetting::getSettingData(QStringLiteral("j1"));
    QCOMPARE(data.isTop, set);
    QCOMPARE(data.isNotHint, set);
    // The list of not-hint sessions must read the stored text as getSettingData() does, or the two
    // would disagree about the same row.
    QCOMPARE(DBSessionSetting::getNotHintSessionJids().size(), set ? 1 : 0);
}

// The three writes hand nothing back to check, so they only have to return, and the log shows the
// failed save. The reads answer as they would for an empty table.
void TestDBSessionSetting::closedDatabase()
{
    SessionTestFiles files;
    QVERIFY(files.ready());
    files.closeAll();
    DBSessionSetting::saveSettingData(setting(QStringLiteral("j1"), true, false));
    DBSessionSetting::updateSettingData(setting(QStringLiteral("j1"), true, false));
    DBSessionSetting::deleteSessionSetting(QStringLiteral("j1"));
    QVERIFY(!DBSessionSetting::hasSettingData());
    QVERIFY(DBSessionSetting::getAllSettingData().isEmpty());
    QVERIFY(DBSessionSetting::getSettingData(QStringLiteral("j1")).sessionJid.isEmpty());
    QVERIFY(DBSessionSetting::getNotHintSessionJids().isEmpty());
    QVERIFY(files.log().contains(LogLine::Error, QStringLiteral("DBSessionSetting::saveSettingData(),ERROR:")));
}

FRIENDMGR_TEST_MAIN(TestDBSessionSetting)
#include "tst_dbsessionsetting.moc"
