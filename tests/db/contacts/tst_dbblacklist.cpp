// The black list: batch saves that insert or rewrite, deletes by id, and the
// reads whole, by page and as a set of ids.

#include <QtTest>

#include "db/contacts/DBBlackList.h"
#include "env/LogLine.h"
#include "tests/support/TestBasicInfoDatabase.h"
#include "tests/support/TestEnvironment.h"

namespace {

// Compared with headImagePath in the read-back test, and also saved there as a photo name, so the
// same path serves as input and as expected result.
const QString kDefaultHead = QStringLiteral("Resources/images/FriendDetail/defaultHead.png");

// Builds an entry whose texts all derive from the nickname, so a test can spell out the whole
// stored row: "Bob" gives accountno "no-Bob" and signature "It's me, Bob". The apostrophe in the
// signature puts a quote character through every save. No lid is set here.
FriendData contact(const QString &jid, const QString &nickname, int version = 1, const QString &photo = QString())
{
    FriendData data(jid);
    VcardInfo card;
    card.nickname = nickname;
    card.accountno = QStringLiteral("no-") + nickname;
    card.signature = QStringLiteral("It's me, ") + nickname;
    card.samllversion = version;
    card.photoName = photo;
    card.companycode = QStringLiteral("C1");
    data.setVcardInfo(card);
    return data;
}

// Reads the table by plain SQL rather than through DBBlackList, so the save tests do not depend on
// its read methods. typeof() shows that the version is stored as an integer and not as text, which
// the printed value alone would not reveal. Sorting by uid makes the result independent of
// insertion order.
QStringList storedRows(TestBasicInfoDatabase &file)
{
    return file.rows(QStringLiteral("SELECT uid, nickname, accountno, signature, samllversion, typeof(samllversion), "
                                    "photoname, companycode, lid FROM friendsblacklist ORDER BY uid"));
}

// Keeps the order of the list, so comparing the result checks the sequence as well as the content.
QStringList uidsOf(const QList<FriendData> &list)
{
    QStringList uids;
    for (const FriendData &data : list)
        uids.append(data.jid);
    return uids;
}

} // namespace

// Qt Test runs the private slots as tests, except getBlackList_pages_data(), which supplies the
// rows for getBlackList_pages(). The DBBlackList calls are static and receive no database handle,
// so each test first creates its TestBasicInfoDatabase and checks ready().
class TestDBBlackList : public QObject
{
    Q_OBJECT

private slots:
    void saveBatch_insertsAndSkipsEmptyJids();
    void saveBatch_sameContactTwice_insertsThenUpdates();
    void saveBatch_knownContact_rewritesAndKeepsLid();
    void saveBatch_failingEntry_loggedOthersSaved();
    void readBack_fieldsAndHeadImage();
    void getBlackList_pages_data();
    void getBlackList_pages();
    void deleteBlackListById();
    void deleteBlackListById_failureReported();
    void closedDatabase();
};

void TestDBBlackList::saveBatch_insertsAndSkipsEmptyJids()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    DBBlackList::saveBatchBlackList({contact(QStringLiteral("b@x"), QStringLiteral("Bob"), 3, QStringLiteral("b.png")),
                                     contact(QString(), QStringLiteral("Nobody")),
                                     contact(QStringLiteral("a@x"), QStringLiteral("Ann"))});
    // The empty field before C1 is Ann's photo name: a missing photo is stored as empty text,
    // while the lid, which the save leaves unset, shows as <null>.
    QCOMPARE(storedRows(file),
             (QStringList{QStringLiteral("a@x|Ann|no-Ann|It's me, Ann|1|integer||C1|<null>"),
                          QStringLiteral("b@x|Bob|no-Bob|It's me, Bob|3|integer|b.png|C1|<null>")}));
    // An entry without a jid is skipped silently; it does not count as an error.
    QVERIFY(file.log().texts().isEmpty());
}

void TestDBBlackList::saveBatch_sameContactTwice_insertsThenUpdates()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    // The second entry has to find the row inserted by the first within the same batch. One row
    // remains, with the later nickname and version 9 instead of 1.
    DBBlackList::saveBatchBlackList({contact(QStringLiteral("a@x"), QStringLiteral("First")),
                                     contact(QStringLiteral("a@x"), QStringLiteral("Second"), 9)});
    QCOMPARE(storedRows(file), QStringList{QStringLiteral("a@x|Second|no-Second|It's me, Second|9|integer||C1|<null>")});
    QVERIFY(file.log().texts().isEmpty());
}

void TestDBBlackList::saveBatch_knownContact_rewritesAndKeepsLid()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    DBBlackList::saveBatchBlackList({contact(QStringLiteral("a@x"), QStringLiteral("Old"), 1, QStringLiteral("old.png"))});
    // The lid is set by SQL because contact() has no value for it. Rewriting the row by deleting
    // and inserting it again would lose L1, so this pins down an update in place.
    QVERIFY(file.exec(QStringLiteral("UPDATE friendsblacklist SET lid = 'L1'")));
    DBBlackList::saveBatchBlackList({contact(QStringLiteral("a@x"), QStringLiteral("O'New"), 4, QStringLiteral("new.png"))});
    QCOMPARE(storedRows(file), QStringList{QStringLiteral("a@x|O'New|no-O'New|It's me, O'New|4|integer|new.png|C1|L1")});
}

void TestDBBlackList::saveBatch_failingEntry_loggedOthersSaved()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    // The rejected uid sits in the middle of the batch, so the test covers an entry saved before
    // the failure and one attempted after it.
    QVERIFY(file.failInsertsOf(QStringLiteral("friendsblacklist"), QStringLiteral("uid"), QStringLiteral("bad@x")));
    DBBlackList::saveBatchBlackList({contact(QStringLiteral("a@x"), QStringLiteral("Ann")),
                                     contact(QStringLiteral("bad@x"), QStringLiteral("Bad")),
                                     contact(QStringLiteral("c@x"), QStringLiteral("Cid"))});
    QCOMPARE(file.rows(QStringLiteral("SELECT uid FROM friendsblacklist ORDER BY uid")),
             (QStringList{QStringLiteral("a@x"), QStringLiteral("c@x")}));
    QVERIFY(file.log().contains(
        LogLine::Error, QStringLiteral("DBBlackList::saveBatchBlackList(),ERROR:保存最后一次时间失败.strUids=bad@x，数据库错误:")));
}

void TestDBBlackList::readBack_fieldsAndHeadImage()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    DBBlackList::saveBatchBlackList({contact(QStringLiteral("a@x"), QStringLiteral("Ann"), 5, QStringLiteral("a.png")),
                                     contact(QStringLiteral("b@x"), QStringLiteral("Bob"), 2, QString()),
                                     contact(QStringLiteral("c@x"), QStringLiteral("Cid"), 2, kDefaultHead)});
    // A limit of -1 with offset 0 asks for the whole list.
    const QList<FriendData> list = DBBlackList::getBlackList(-1, 0);
    // Checked before the at() calls below: QCOMPARE leaves the test on a mismatch, so the indexes
    // 0 to 2 are known to exist.
    QCOMPARE(uidsOf(list), (QStringList{QStringLiteral("a@x"), QStringLiteral("b@x"), QStringLiteral("c@x")}));
    const VcardInfo &a = list.at(0).vcard;
    QCOMPARE(a.nickname, QStringLiteral("Ann"));
    QCOMPARE(a.accountno, QStringLiteral("no-Ann"));
    QCOMPARE(a.signature, QStringLiteral("It's me, Ann"));
    QCOMPARE(a.samllversion, 5);
    QCOMPARE(a.photoName, QStringLiteral("a.png"));
    // Only a path that is neither empty nor the default is required for a contact with its own
    // photo; the exact location is left open.
    QVERIFY(a.headImagePath != kDefaultHead && !a.headImagePath.isEmpty());
    QCOMPARE(a.companycode, QStringLiteral("C1"));
    // Bob has no photo name and Cid has the default path as photo name; both must end up with the
    // default image.
    QCOMPARE(list.at(1).vcard.headImagePath, kDefaultHead);
    QCOMPARE(list.at(2).vcard.headImagePath, kDefaultHead);

    const QSet<QString> uids = DBBlackList::getBlackListUids();
    QCOMPARE(uids, (QSet<QString>{QStringLiteral("a@x"), QStringLiteral("b@x"), QStringLiteral("c@x")}));
}

void TestDBBlackList::getBlackList_pages_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QStringList>("uids");
    const QStringList all{QStringLiteral("u1"), QStringLiteral("u2"), QStringLiteral("u3"), QStringLiteral("u4")};
    // In Qt 5 mid() returns a QList<QString>, so the explicit QStringList keeps the streamed value
    // the same type as the column, which Qt Test checks.
    QTest::newRow("first page") << 2 << 0 << QStringList(all.mid(0, 2));
    QTest::newRow("second page") << 2 << 2 << QStringList(all.mid(2, 2));
    // Offset 3 leaves one of the four rows, so a limit of 3 yields just u4.
    QTest::newRow("short last page") << 3 << 3 << QStringList(all.mid(3));
    QTest::newRow("offset past the end") << 2 << 10 << QStringList();
    // A negative limit lifts the cap but the offset still applies: -1 with offset 1 gives u2, u3
    // and u4.
    QTest::newRow("negative limit: all from the offset") << -1 << 1 << QStringList(all.mid(1));
    QTest::newRow("zero limit") << 0 << 0 << QStringList();
}

void TestDBBlackList::getBlackList_pages()
{
    QFETCH(int, limit);
    QFETCH(int, offset);
    QFETCH(QStringList, uids);
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    // Saved in ascending uid order, so the expected pages hold whether rows come back by uid or by
    // insertion.
    DBBlackList::saveBatchBlackList({contact(QStringLiteral("u1"), QStringLiteral("1")), contact(QStringLiteral("u2"), QStringLiteral("2")),
                                     contact(QStringLiteral("u3"), QStringLiteral("3")), contact(QStringLiteral("u4"), QStringLiteral("4"))});
    QCOMPARE(uidsOf(DBBlackList::getBlackList(limit, offset)), uids);
}

void TestDBBlackList::deleteBlackListById()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    DBBlackList::saveBatchBlackList({contact(QStringLiteral("a@x"), QStringLiteral("A")), contact(QStringLiteral("b'@x"), QStringLiteral("B")),
                                     contact(QStringLiteral("c@x"), QStringLiteral("C"))});
    // An empty list of ids is a success with nothing to do.
    QVERIFY(DBBlackList::deleteBlackListById({}));
    // An id that is not stored does not turn the result false, and the quote in b'@x must reach
    // the database as part of the id.
    QVERIFY(DBBlackList::deleteBlackListById({QStringLiteral("a@x"), QStringLiteral("b'@x"), QStringLiteral("unknown@x")}));
    QCOMPARE(DBBlackList::getBlackListUids(), QSet<QString>{QStringLiteral("c@x")});
    QVERIFY(file.log().texts().isEmpty());
}

void TestDBBlackList::deleteBlackListById_failureReported()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    DBBlackList::saveBatchBlackList({contact(QStringLiteral("a@x"), QStringLiteral("A")), contact(QStringLiteral("b@x"), QStringLiteral("B")),
                                     contact(QStringLiteral("c@x"), QStringLiteral("C"))});
    QVERIFY(file.failDeletesOf(QStringLiteral("friendsblacklist"), QStringLiteral("uid"), QStringLiteral("a@x")));
    // The failure comes first; the deletes after it still run.
    QVERIFY(!DBBlackList::deleteBlackListById({QStringLiteral("a@x"), QStringLiteral("b@x"), QStringLiteral("c@x")}));
    // A false result therefore means that some delete failed, not that the table is unchanged: b@x
    // and c@x are gone.
    QCOMPARE(DBBlackList::getBlackListUids(), QSet<QString>{QStringLiteral("a@x")});
    QVERIFY(file.log().contains(LogLine::Error, QStringLiteral("DBBlackList::deleteBlackListById() ERROR:")));
}

void TestDBBlackList::closedDatabase()
{
    TestBasicInfoDatabase file;
    QVERIFY(file.ready());
    // A row is stored before closing, so the empty reads below come from the closed database and
    // not from an empty table.
    DBBlackList::saveBatchBlackList({contact(QStringLiteral("a@x"), QStringLiteral("A"))});
    file.closeDatabase();
    DBBlackList::saveBatchBlackList({contact(QStringLiteral("b@x"), QStringLiteral("B"))});
    QVERIFY(!DBBlackList::deleteBlackListById({QStringLiteral("a@x")}));
    // The reads give empty results when the database is closed, so a caller cannot tell this from
    // an empty black list by the return value.
    QVERIFY(DBBlackList::getBlackList(10, 0).isEmpty());
    QVERIFY(DBBlackList::getBlackListUids().isEmpty());
    // The batch save hands back no result that the test could check, so its failure is looked for
    // in the log.
    QVERIFY(file.log().contains(LogLine::Error, QStringLiteral("DBBlackList::saveBatchBlackList() ERROR:")));
}

FRIENDMGR_TEST_MAIN(TestDBBlackList)
#include "tst_dbblacklist.moc"
