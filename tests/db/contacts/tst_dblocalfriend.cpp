// The friend table: every mapped column and flag saved and read back, insert
// then update within one batch, the columns an update keeps, the list filters,
// the service contact, searches with LIKE wildcards in the text, the single
// updates and reads, and failures (a refused row, a missing table, no
// connection).

#include <QThread>
#include <QtTest>

#include <functional>
#include <memory>

#include "db/contacts/DBLocalFriend.h"
#include "env/LogLine.h"
#include "tests/support/TestBasicInfoDatabase.h"
#include "tests/support/TestEnvironment.h"

namespace {

// Builds a record that passes the list filters by default: it has a group id and the inner flag is
// set. The nickname is derived from the jid, so a test can expect "Nick w7" for jid "w7" without
// setting it. Columns a test does not name keep the defaults of FriendData.
FriendData makeFriend(const QString &jid, const QString &groupId = QStringLiteral("g1"), bool inner = true,
                      bool outside = false)
{
    FriendData friendData;
    friendData.jid = jid;
    friendData.groupid = groupId;
    friendData.ismyfriend = inner;
    friendData.isoutsidefriend = outside;
    friendData.vcard.nickname = QStringLiteral("Nick ") + jid;
    return friendData;
}

// One mapped text field: its column and how to set and get it on the record.
struct TextField
{
    // Spliced into a SELECT as an identifier, so it has to match the table's spelling of the
    // column and not the name of the C++ member.
    const char *column;
    std::function<void(FriendData &, const QString &)> set;
    std::function<QString(const FriendData &)> get;
};

// The list is built once and then shared. The data function hands out an index into it and the
// test looks that index up again, so both must see the same order. A new entry here gives two more
// test rows without other changes.
const QList<TextField> &textFields()
{
    static const QList<TextField> fields = {
        {"mysetname", [](FriendData &f, const QString &v) { f.mysetname = v; }, [](const FriendData &f) { return f.mysetname; }},
        {"nickname", [](FriendData &f, const QString &v) { f.vcard.nickname = v; }, [](const FriendData &f) { return f.vcard.nickname; }},
        {"accountuid", [](FriendData &f, const QString &v) { f.vcard.accountuid = v; }, [](const FriendData &f) { return f.vcard.accountuid; }},
        {"accountno", [](FriendData &f, const QString &v) { f.vcard.accountno = v; }, [](const FriendData &f) { return f.vcard.accountno; }},
        {"signature", [](FriendData &f, const QString &v) { f.vcard.signature = v; }, [](const FriendData &f) { return f.vcard.signature; }},
        {"sex", [](FriendData &f, const QString &v) { f.vcard.sex = v; }, [](const FriendData &f) { return f.vcard.sex; }},
        {"photoname", [](FriendData &f, const QString &v) { f.vcard.photoName = v; }, [](const FriendData &f) { return f.vcard.photoName; }},
        {"groupid", [](FriendData &f, const QString &v) { f.groupid = v; }, [](const FriendData &f) { return f.groupid; }},
        {"department", [](FriendData &f, const QString &v) { f.vcard.department = v; }, [](const FriendData &f) { return f.vcard.department; }},
        {"fulldepartment", [](FriendData &f, const QString &v) { f.vcard.fulldepartment = v; }, [](const FriendData &f) { return f.vcard.fulldepartment; }},
        {"profession", [](FriendData &f, const QString &v) { f.vcard.profession = v; }, [](const FriendData &f) { return f.vcard.profession; }},
        {"systemmobile", [](FriendData &f, const QString &v) { f.vcard.systemmobile = v; }, [](const FriendData &f) { return f.vcard.systemmobile; }},
        {"otherphone", [](FriendData &f, const QString &v) { f.vcard.otherphone = v; }, [](const FriendData &f) { return f.vcard.otherphone; }},
        {"extensionnum", [](FriendData &f, const QString &v) { f.vcard.extensionnum = v; }, [](const FriendData &f) { return f.vcard.extensionnum; }},
        {"mail", [](FriendData &f, const QString &v) { f.vcard.mail = v; }, [](const FriendData &f) { return f.vcard.mail; }},
        {"leadername", [](FriendData &f, const QString &v) { f.vcard.leadername = v; }, [](const FriendData &f) { return f.vcard.leadername; }},
        {"leaderuid", [](FriendData &f, const QString &v) { f.vcard.leaderuid = v; }, [](const FriendData &f) { return f.vcard.leaderuid; }},
        {"worklocation", [](FriendData &f, const QString &v) { f.vcard.worklocation = v; }, [](const FriendData &f) { return f.vcard.worklocation; }},
        {"companycode", [](FriendData &f, const QString &v) { f.vcard.companycode = v; }, [](const FriendData &f) { return f.vcard.companycode; }},
        {"extension1", [](FriendData &f, const QString &v) { f.extension1 = v; }, [](const FriendData &f) { return f.extension1; }},
        {"extension2", [](FriendData &f, const QString &v) { f.extension2 = v; }, [](const FriendData &f) { return f.extension2; }},
        {"namePY", [](FriendData &f, const QString &v) { f.vcard.namePY = v; }, [](const FriendData &f) { return f.vcard.namePY; }},
        {"shopName", [](FriendData &f, const QString &v) { f.vcard.shopName = v; }, [](const FriendData &f) { return f.vcard.shopName; }},
        {"lableObjectID", [](FriendData &f, const QString &v) { f.vcard.lableObjectID = v; }, [](const FriendData &f) { return f.vcard.lableObjectID; }},
        {"firstNameLatterPY", [](FriendData &f, const QString &v) { f.vcard.firstNameLatterPY = v; }, [](const FriendData &f) { return f.vcard.firstNameLatterPY; }},
        {"userMedalId", [](FriendData &f, const QString &v) { f.vcard.userMedalId = v; }, [](const FriendData &f) { return f.vcard.userMedalId; }},
    };
    return fields;
}

// Sorting lets a test compare results without relying on the order of the read. Duplicates are
// kept, so a friend returned twice still fails the comparison. The order is by text: "u10" comes
// before "u2".
QStringList jidsOf(const QList<FriendData> &friends)
{
    QStringList jids;
    for (const FriendData &f : friends)
        jids << f.jid;
    jids.sort();
    return jids;
}

} // namespace

// DBLocalFriend is called through static functions and is handed no database, so the fixture has
// to be open before the first call. Tests write through one side and check through the other: a
// save is checked with plain SQL from the fixture, a read is checked on rows put in by SQL. The
// fixture's log shows whether a failure was reported.
class TestDBLocalFriend : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this pair around each data row as well as around each plain test, so no row
    // sees data left by the one before.
    void init();
    void cleanup();

    void textField_roundTrip_data();
    void textField_roundTrip();
    void numbersAndFlags_roundTrip_data();
    void numbersAndFlags_roundTrip();
    void nullTexts_storedAsEmpty();
    void signature_storedWithoutBackslashN_data();
    void signature_storedWithoutBackslashN();
    void sameJidTwice_insertsThenUpdates();
    void update_keepsIssysBirthdayAndIscooperate();
    void refusedFriend_isLoggedAndOthersSaved();
    void emptyList_writesNothing();
    void savedOnAWorkerThread_readOnThisOne();
    void listFilters_data();
    void listFilters();
    void clearFlag_keepsTheOtherFlag();
    void serviceContact_groupNameInListReadsOnly();
    void groupNames_joinedOrEmpty();
    void getFriendInfoByJids_emptyAndLongLists();
    void search_data();
    void search();
    void remarkPhotoAndFirstLetterUpdates();
    void versionsAndExistence();
    void isNeedUpdateFirstNamePY_data();
    void isNeedUpdateFirstNamePY();
    void missingTable_isLoggedAndReportedEmpty();
    void noConnection_reportsFailure();

private:
    // Owned here and replaced for each run; it is empty between cleanup() and the next init().
    std::unique_ptr<TestBasicInfoDatabase> m_db;
};

void TestDBLocalFriend::init()
{
    // The argument is built before reset() deletes the old object. Two databases would overlap for
    // a moment if cleanup() had not already emptied the pointer.
    m_db.reset(new TestBasicInfoDatabase);
    // A failed check in init() makes Qt Test skip the test function, so the bodies can use m_db
    // without testing it.
    QVERIFY(m_db->ready());
}

void TestDBLocalFriend::cleanup()
{
    m_db.reset();
}

void TestDBLocalFriend::textField_roundTrip_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    // Characters that change a statement if the text is pasted into it: a single quote ends a
    // literal, the semicolon ends the statement and the two dashes start a comment. The percent
    // sign and underscore are LIKE wildcards, and the last two characters lie outside Latin-1.
    const QString tricky = QStringLiteral("O'Brien \"x\" 50%_off; -- 张三");
    for (int i = 0; i < textFields().size(); ++i) {
        const QByteArray name = textFields().at(i).column;
        // The index goes into the text, so each field gets a value of its own: field 0 is saved as
        // "value-0" and field 1 as "value-1".
        QTest::newRow((name + " plain").constData()) << i << QStringLiteral("value-%1").arg(i);
        QTest::newRow((name + " quotes and wildcards").constData()) << i << tricky;
    }
}

// Saved by an insert, read back by the jid read; changed by an update, read back again.
void TestDBLocalFriend::textField_roundTrip()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    const TextField &mapping = textFields().at(field);

    FriendData friendData = makeFriend(QStringLiteral("u1"));
    // For the groupid entry this replaces "g1" with a group that does not exist. The read by jid
    // still finds the row, because it does not filter on the group.
    mapping.set(friendData, text);
    DBLocalFriend::batchSaveFriendInfoList({friendData});
    // Reads the column by name, past DBLocalFriend. If the save and the read both swapped the same
    // two columns, a round trip alone would still agree; this check would not.
    QCOMPARE(m_db->value(QStringLiteral("SELECT %1 FROM localfriendNew WHERE jid = 'u1'").arg(QLatin1String(mapping.column))),
             text);
    QCOMPARE(mapping.get(DBLocalFriend::getFriendInfoByJid(QString(), QStringLiteral("u1"))), text);

    // The changed text makes the second save tell itself apart from the first: "value-3" becomes
    // "value-3 2", and a row left as inserted fails the comparison.
    mapping.set(friendData, text + QStringLiteral(" 2"));
    DBLocalFriend::batchSaveFriendInfoList({friendData});
    QCOMPARE(mapping.get(DBLocalFriend::getFriendInfoByJid(QString(), QStringLiteral("u1"))), text + QStringLiteral(" 2"));
    // One row after two saves of the same jid means that the second save updated the row and did
    // not add another.
    QCOMPARE(m_db->value(QStringLiteral("SELECT count(*) FROM localfriendNew")), QStringLiteral("1"));
    QVERIFY(m_db->log().texts().isEmpty());
}

void TestDBLocalFriend::numbersAndFlags_roundTrip_data()
{
    QTest::addColumn<int>("samllversion");
    QTest::addColumn<int>("fullversion");
    QTest::addColumn<int>("authType");
    QTest::addColumn<int>("gloryLevel");
    QTest::addColumn<bool>("inner");
    QTest::addColumn<bool>("outside");
    QTest::addColumn<bool>("employee");
    QTest::addColumn<bool>("admin");
    // The four columns as the fixture joins them with a bar. The admin flag is stored as the word
    // true or false, while the other three are stored as 1 or 0, so "0|true|1|1" is not employee,
    // admin, inner and outside.
    QTest::addColumn<QString>("storedFlags"); // isemployee|isadmin|ismyfriend|isoutsidefriend

    QTest::newRow("defaults") << -1 << -1 << 0 << 0 << true << false << true << false << "1|false|1|0";
    QTest::newRow("all set") << 7 << 12 << 3 << 5 << true << true << false << true << "0|true|1|1";
    QTest::newRow("outside only") << 0 << 0 << 1 << -3 << false << true << true << true << "1|true|0|1";
    // 32767 is the largest signed 16-bit value and 2147483647 the largest 32-bit one. The test
    // subtracts the pass number from the full version, so the second pass saves 2147483646 and
    // does not overflow.
    QTest::newRow("16-bit glory") << 100000 << 2147483647 << -5 << 32767 << true << false << false << false
                                  << "0|false|1|0";
}

void TestDBLocalFriend::numbersAndFlags_roundTrip()
{
    QFETCH(int, samllversion);
    QFETCH(int, fullversion);
    QFETCH(int, authType);
    QFETCH(int, gloryLevel);
    QFETCH(bool, inner);
    QFETCH(bool, outside);
    QFETCH(bool, employee);
    QFETCH(bool, admin);
    QFETCH(QString, storedFlags);

    // The versions move in opposite directions, so an update that wrote nothing or swapped the two
    // columns is noticed. For the row "all set" the first pass saves 7 and 12, the second 8 and
    // 11.
    for (int pass = 0; pass < 2; ++pass) { // insert, then update
        FriendData friendData = makeFriend(QStringLiteral("u1"), QStringLiteral("g1"), inner, outside);
        friendData.vcard.samllversion = samllversion + pass;
        friendData.vcard.fullversion = fullversion - pass;
        friendData.vcard.authType = authType;
        friendData.vcard.gloryLevel = gloryLevel;
        friendData.vcard.isemployee = employee;
        friendData.vcard.isAdmin = admin;
        DBLocalFriend::batchSaveFriendInfoList({friendData});

        // The flags are the same in both passes, so the insert and the update have to store them
        // in the same form.
        QCOMPARE(m_db->value(QStringLiteral("SELECT isemployee, isadmin, ismyfriend, isoutsidefriend "
                                            "FROM localfriendNew WHERE jid = 'u1'")),
                 storedFlags);
        const FriendData read = DBLocalFriend::getFriendInfoByJid(QString(), QStringLiteral("u1"));
        QCOMPARE(read.vcard.samllversion, samllversion + pass);
        QCOMPARE(read.vcard.fullversion, fullversion - pass);
        QCOMPARE(read.vcard.authType, authType);
        QCOMPARE(read.vcard.gloryLevel, gloryLevel);
        QCOMPARE(read.ismyfriend, inner);
        QCOMPARE(read.isoutsidefriend, outside);
        QCOMPARE(read.vcard.isemployee, employee);
        QCOMPARE(read.vcard.isAdmin, admin);
        // The separate version reads must agree with the full record, including negative values:
        // the row "defaults" has a full version of -1 and then -2.
        QCOMPARE(DBLocalFriend::getFriendSmallVersion(QStringLiteral("u1")), samllversion + pass);
        QCOMPARE(DBLocalFriend::getFriendFullVersion(QStringLiteral("u1")), fullversion - pass);
    }
}

// A field never set is stored as the empty text on both paths, so "= ''" finds it.
void TestDBLocalFriend::nullTexts_storedAsEmpty()
{
    FriendData bare;
    bare.jid = QStringLiteral("u1");
    // Guards the precondition. If a new record started with empty texts in place of null ones, the
    // rest of this test would pass without testing the conversion.
    QVERIFY(bare.vcard.firstNameLatterPY.isNull());
    DBLocalFriend::batchSaveFriendInfoList({bare});
    // In SQL a NULL is not equal to the empty text, so a comparison with '' would silently pass
    // over such rows. The same query is run after the insert and again after the update.
    const QString nullCount = QStringLiteral(
        "SELECT count(*) FROM localfriendNew WHERE mysetname IS NULL OR nickname IS NULL OR groupid IS NULL "
        "OR firstNameLatterPY IS NULL OR extension1 IS NULL OR extension2 IS NULL OR userMedalId IS NULL");
    QCOMPARE(m_db->value(nullCount), QStringLiteral("0"));
    QCOMPARE(m_db->value(QStringLiteral("SELECT count(*) FROM localfriendNew WHERE firstNameLatterPY = ''")),
             QStringLiteral("1"));

    DBLocalFriend::batchSaveFriendInfoList({bare});
    QCOMPARE(m_db->value(nullCount), QStringLiteral("0"));

    // This record has no group and was given no friend flags, yet the read by jid returns it, as
    // that read does not apply the list filters.
    const FriendData read = DBLocalFriend::getFriendInfoByJid(QString(), QStringLiteral("u1"));
    QCOMPARE(read.jid, QStringLiteral("u1"));
    QVERIFY(read.vcard.nickname.isEmpty());
}

void TestDBLocalFriend::signature_storedWithoutBackslashN_data()
{
    QTest::addColumn<int>("batchSize");
    QTest::addColumn<QString>("signature");
    QTest::addColumn<QString>("stored");

    // A list of one and a list of several are run through the same cases, so a separate path for
    // either size would have to remove the sequence too.
    for (int batchSize : {1, 3}) {
        const QByteArray save = batchSize == 1 ? "single save: " : "batch save: ";
        // The doubled backslash in the source is one character, so the text holds a backslash
        // followed by the letter n and not a line break. Both characters go and nothing takes
        // their place.
        QTest::newRow((save + "inside").constData())
            << batchSize << QStringLiteral("line one\\nline two") << "line oneline two";
        QTest::newRow((save + "several").constData()) << batchSize << QStringLiteral("\\na\\nb\\n") << "ab";
        // The text is x, two backslashes, n, n, y. Taking out the inner pair leaves x, backslash,
        // n, y, which holds the sequence again, so one pass is not enough. The expected "xy"
        // requires the removal to go on until none is left.
        QTest::newRow((save + "joined by the removal").constData())
            << batchSize << QStringLiteral("x\\\\nny") << "xy";
        // A real line break and a backslash followed by another letter must survive; only the two
        // characters side by side are removed.
        QTest::newRow((save + "newline and lone backslash kept").constData())
            << batchSize << QStringLiteral("a\nb\\c n") << "a\nb\\c n";
    }
}

// Both the insert and the update of a friend drop the sequence; the record is not changed.
void TestDBLocalFriend::signature_storedWithoutBackslashN()
{
    QFETCH(int, batchSize);
    QFETCH(QString, signature);
    QFETCH(QString, stored);

    QList<FriendData> friends;
    for (int i = 0; i < batchSize; ++i) {
        FriendData friendData = makeFriend(QStringLiteral("u%1").arg(i));
        friendData.vcard.signature = signature;
        friends << friendData;
    }
    for (int pass = 0; pass < 2; ++pass) { // insert, then update
        DBLocalFriend::batchSaveFriendInfoList(friends);
        // The caller's list still holds the raw signature. The second pass therefore feeds the
        // sequence in again, and the update has to remove it by itself.
        QCOMPARE(friends.first().vcard.signature, signature);
        for (const FriendData &friendData : friends) {
            QCOMPARE(m_db->value(QStringLiteral("SELECT signature FROM localfriendNew WHERE jid = '%1'")
                                     .arg(friendData.jid)),
                     stored);
            QCOMPARE(DBLocalFriend::getFriendInfoByJid(QString(), friendData.jid).vcard.signature, stored);
        }
        // Changes another column so that the second save differs from the stored row while the
        // signature still carries the sequence.
        for (FriendData &friendData : friends)
            friendData.vcard.nickname += QStringLiteral(" changed");
    }
    QCOMPARE(m_db->value(QStringLiteral("SELECT count(*) FROM localfriendNew")), QString::number(batchSize));
    QVERIFY(m_db->log().texts().isEmpty());
}

void TestDBLocalFriend::sameJidTwice_insertsThenUpdates()
{
    FriendData first = makeFriend(QStringLiteral("u1"));
    first.vcard.nickname = QStringLiteral("First");
    FriendData second = makeFriend(QStringLiteral("u1"));
    second.vcard.nickname = QStringLiteral("Second");
    second.isoutsidefriend = true;
    // The repeated jid is not next to its first entry. The third record has to find the row
    // inserted earlier in the same batch: handling it as new would clash or give a second u1, and
    // skipping it would leave "First" and 0.
    DBLocalFriend::batchSaveFriendInfoList({first, makeFriend(QStringLiteral("u2")), second});

    QCOMPARE(m_db->rows(QStringLiteral("SELECT jid, nickname, isoutsidefriend FROM localfriendNew ORDER BY jid")),
             (QStringList{QStringLiteral("u1|Second|1"), QStringLiteral("u2|Nick u2|0")}));
    QVERIFY(m_db->log().texts().isEmpty());
}

void TestDBLocalFriend::update_keepsIssysBirthdayAndIscooperate()
{
    DBLocalFriend::batchSaveFriendInfoList({makeFriend(QStringLiteral("u1"))});
    // State after a plain insert: the fixture shows NULL as "<null>", so the first two columns
    // hold no value, while the third reads 0.
    QCOMPARE(m_db->value(QStringLiteral("SELECT issys, birthday, iscooperate FROM localfriendNew")),
             QStringLiteral("<null>|<null>|0"));

    // Set by SQL to values that differ from those after an insert, so an update that reset the
    // columns would show. One row exists, so no WHERE is needed.
    QVERIFY(m_db->exec(QStringLiteral("UPDATE localfriendNew SET issys = 'S', birthday = '1990-01-01', iscooperate = 1")));
    FriendData changed = makeFriend(QStringLiteral("u1"));
    changed.vcard.mail = QStringLiteral("u1@example.test");
    DBLocalFriend::batchSaveFriendInfoList({changed});
    // The new mail shows that the update did run; without it, the three kept columns would also
    // pass if the save had done nothing.
    QCOMPARE(m_db->value(QStringLiteral("SELECT issys, birthday, iscooperate, mail FROM localfriendNew")),
             QStringLiteral("S|1990-01-01|1|u1@example.test"));
}

void TestDBLocalFriend::refusedFriend_isLoggedAndOthersSaved()
{
    // Has to come before the refusals are set up, since the insert of this row would otherwise be
    // refused as well.
    DBLocalFriend::batchSaveFriendInfoList({makeFriend(QStringLiteral("old"))});
    QVERIFY(m_db->failWritesOf(QStringLiteral("localfriendNew"), QStringLiteral("jid"), QStringLiteral("bad")));
    QVERIFY(m_db->failWritesOf(QStringLiteral("localfriendNew"), QStringLiteral("jid"), QStringLiteral("old")));

    // This row already exists, so its refusal hits the update path, while "bad" hits the insert
    // path.
    FriendData oldChanged = makeFriend(QStringLiteral("old"));
    oldChanged.vcard.nickname = QStringLiteral("Changed");
    // The refused records stand between two good ones. "z" comes after both failures, so it is
    // saved only if the batch carries on past them.
    DBLocalFriend::batchSaveFriendInfoList(
        {makeFriend(QStringLiteral("a")), makeFriend(QStringLiteral("bad")), oldChanged, makeFriend(QStringLiteral("z"))});

    // "old" keeps its earlier nickname: the refused update leaves the stored row as it was, and
    // "bad" leaves no row.
    QCOMPARE(m_db->rows(QStringLiteral("SELECT jid, nickname FROM localfriendNew ORDER BY jid")),
             (QStringList{QStringLiteral("a|Nick a"), QStringLiteral("old|Nick old"), QStringLiteral("z|Nick z")}));
    // One entry for each refused row, so two here, and each names its jid so that the lost record
    // can be found from the log.
    QCOMPARE(m_db->log().count(LogLine::Error, QStringLiteral("DBLocalFriend::batchSaveFriendInfoList() ERROR:")), 2);
    QVERIFY(m_db->log().contains(LogLine::Error, QStringLiteral("jid=bad")));
    QVERIFY(m_db->log().contains(LogLine::Error, QStringLiteral("jid=old")));
}

void TestDBLocalFriend::emptyList_writesNothing()
{
    DBLocalFriend::batchSaveFriendInfoList({});
    QCOMPARE(m_db->value(QStringLiteral("SELECT count(*) FROM localfriendNew")), QStringLiteral("0"));
    QVERIFY(m_db->log().texts().isEmpty());
}

// The worker's thread writes on its own pooled connection; the reads here see the commit.
void TestDBLocalFriend::savedOnAWorkerThread_readOnThisOne()
{
    QList<FriendData> friends;
    for (int i = 0; i < 50; ++i)
        friends << makeFriend(QStringLiteral("w%1").arg(i));
    // The lambda holds its own copy of the list. A Qt database connection may be used only in the
    // thread that created it, so the save cannot borrow the connection of this thread.
    std::unique_ptr<QThread> worker(QThread::create([friends] { DBLocalFriend::batchSaveFriendInfoList(friends); }));
    worker->start();
    // The reads below depend on this wait: before the worker has finished, the rows may not be
    // committed yet. wait() returns false if 30 seconds pass first.
    QVERIFY(worker->wait(30000));
    QCOMPARE(DBLocalFriend::getAllFriendInfo().size(), 50);
    QCOMPARE(DBLocalFriend::getFriendInfoByJid(QString(), QStringLiteral("w7")).vcard.nickname, QStringLiteral("Nick w7"));
    QVERIFY(m_db->log().texts().isEmpty());
}

void TestDBLocalFriend::listFilters_data()
{
    QTest::addColumn<QString>("groupId"); // "<null>" for NULL
    QTest::addColumn<int>("inner");
    QTest::addColumn<int>("outside");
    // A friend is listed when at least one flag is set and the group id is neither NULL nor "-1".
    // An empty id or one without a group row still counts as a group.
    QTest::addColumn<bool>("listed");

    QTest::newRow("inner friend") << "g1" << 1 << 0 << true;
    QTest::newRow("outside friend") << "g1" << 0 << 1 << true;
    QTest::newRow("both") << "g1" << 1 << 1 << true;
    QTest::newRow("neither") << "g1" << 0 << 0 << false;
    // Both flags are set, so the group id alone keeps this friend out of the list.
    QTest::newRow("group -1") << "-1" << 1 << 1 << false;
    QTest::newRow("no group") << "<null>" << 1 << 0 << false;
    QTest::newRow("empty group id") << "" << 1 << 0 << true;
    QTest::newRow("group id missing from grouptable") << "nowhere" << 1 << 0 << true;
}

void TestDBLocalFriend::listFilters()
{
    QFETCH(QString, groupId);
    QFETCH(int, inner);
    QFETCH(int, outside);
    QFETCH(bool, listed);

    // NULL has to go in as a bare keyword; in quotes it would be a text of four letters.
    const QString group = groupId == QLatin1String("<null>") ? QStringLiteral("NULL") : QStringLiteral("'%1'").arg(groupId);
    // Inserted by SQL because the save turns a null text into an empty one and so could not
    // produce the NULL group this case needs.
    QVERIFY(m_db->exec(QStringLiteral("INSERT INTO localfriendNew (jid, nickname, groupid, ismyfriend, isoutsidefriend) "
                                      "VALUES ('u1', 'Nick', %1, %2, %3)")
                           .arg(group)
                           .arg(inner)
                           .arg(outside)));

    QCOMPARE(DBLocalFriend::getAllFriendInfo().size(), listed ? 1 : 0);
    // The search text matches the nickname in each row, so the filter alone decides the result,
    // and the search has to apply the same one as the full list.
    QCOMPARE(DBLocalFriend::searchFriendInfo(QStringLiteral("nick")).size(), listed ? 1 : 0);
    // The reads by jid return the row whatever its group and flags.
    QCOMPARE(DBLocalFriend::getFriendInfoByJid(QString(), QStringLiteral("u1")).jid, QStringLiteral("u1"));
    QCOMPARE(jidsOf(DBLocalFriend::getFriendInfoByJids({QStringLiteral("u1")})), QStringList{QStringLiteral("u1")});
}

void TestDBLocalFriend::clearFlag_keepsTheOtherFlag()
{
    // Both flags start set, so clearing one can be seen to leave the other alone.
    DBLocalFriend::batchSaveFriendInfoList({makeFriend(QStringLiteral("u1"), QStringLiteral("g1"), true, true)});

    // Despite its name this call keeps the row. The last argument picks the flag: true clears
    // ismyfriend, so 1|1 becomes 0|1, and the friend stays listed through the other flag.
    QVERIFY(DBLocalFriend::delFriendInfoByJid(QStringLiteral("me"), QStringLiteral("u1"), true));
    QCOMPARE(m_db->value(QStringLiteral("SELECT ismyfriend, isoutsidefriend FROM localfriendNew")), QStringLiteral("0|1"));
    QCOMPARE(jidsOf(DBLocalFriend::getAllFriendInfo()), QStringList{QStringLiteral("u1")});

    // False clears isoutsidefriend. With 0|0 the friend drops out of the list, yet the read by jid
    // below still returns the stored row.
    QVERIFY(DBLocalFriend::delFriendInfoByJid(QStringLiteral("me"), QStringLiteral("u1"), false));
    QCOMPARE(m_db->value(QStringLiteral("SELECT ismyfriend, isoutsidefriend FROM localfriendNew")), QStringLiteral("0|0"));
    QVERIFY(DBLocalFriend::getAllFriendInfo().isEmpty());
    QCOMPARE(DBLocalFriend::getFriendInfoByJid(QString(), QStringLiteral("u1")).jid, QStringLiteral("u1"));

    // No row matched: the statement still ran.
    QVERIFY(DBLocalFriend::delFriendInfoByJid(QString(), QStringLiteral("nobody"), true));
}

void TestDBLocalFriend::serviceContact_groupNameInListReadsOnly()
{
    // Both contacts below are in this group, so the join would name them alike. A different name
    // on the service contact can then come only from its special handling.
    QVERIFY(m_db->exec(QStringLiteral("INSERT INTO grouptable (groupId, groupName) VALUES ('g1', 'Colleagues')")));
    FriendData service = makeFriend(DBLocalFriend::serviceContactJid());
    service.vcard.nickname = QStringLiteral("Helpdesk");
    // An ordinary contact with a similar nickname. It must keep the joined group name, which shows
    // that the jid decides and not the text.
    FriendData lookalike = makeFriend(QStringLiteral("ZM6005626532"));
    lookalike.vcard.nickname = QStringLiteral("Helpdesk too");
    DBLocalFriend::batchSaveFriendInfoList({service, lookalike});

    // Looked up in the QObject context at run time, so the comparison holds with or without a
    // translation loaded; without one, tr() returns the source text.
    const QString translated = QObject::tr("service");
    const QMap<QString, FriendData> found = DBLocalFriend::searchFriendInfo(QStringLiteral("helpdesk"));
    QCOMPARE(found.value(DBLocalFriend::serviceContactJid()).groupName, translated);
    QCOMPARE(found.value(QStringLiteral("ZM6005626532")).groupName, QStringLiteral("Colleagues"));
    for (const FriendData &f : DBLocalFriend::getAllFriendInfo())
        QCOMPARE(f.groupName, f.jid == DBLocalFriend::serviceContactJid() ? translated : QStringLiteral("Colleagues"));
    // value(0) gives a default record if the list is empty, so a missing result fails the
    // comparison and does not index out of range.
    QCOMPARE(DBLocalFriend::getFriendInfoByJids({DBLocalFriend::serviceContactJid()}).value(0).groupName, translated);
    // The single read is the exception: it returns the group name from the table, so callers see
    // different names for this contact depending on which read they use.
    QCOMPARE(DBLocalFriend::getFriendInfoByJid(QString(), DBLocalFriend::serviceContactJid()).groupName,
             QStringLiteral("Colleagues"));
}

void TestDBLocalFriend::groupNames_joinedOrEmpty()
{
    QVERIFY(m_db->exec({QStringLiteral("INSERT INTO grouptable (groupId, groupName) VALUES ('g1', 'Inner')"),
                        QStringLiteral("INSERT INTO friendGrouptable (groupId, groupName) VALUES ('o1', 'Outer')")}));
    // The two names come from different keys: groupid is looked up in grouptable and extension1 in
    // friendGrouptable.
    FriendData both = makeFriend(QStringLiteral("u1"), QStringLiteral("g1"), true, true);
    both.extension1 = QStringLiteral("o1");
    // Neither id has a group row. The names must come back empty and the friend must stay in the
    // results; a join that needs a match would lose it, and the size check at the end would give
    // 1.
    FriendData dangling = makeFriend(QStringLiteral("u2"), QStringLiteral("gone"), true, true);
    dangling.extension1 = QStringLiteral("gone too");
    DBLocalFriend::batchSaveFriendInfoList({both, dangling});

    const FriendData read = DBLocalFriend::getFriendInfoByJid(QString(), QStringLiteral("u1"));
    QCOMPARE(read.groupName, QStringLiteral("Inner"));
    QCOMPARE(read.outsideGroupName, QStringLiteral("Outer"));
    const FriendData lost = DBLocalFriend::getFriendInfoByJid(QString(), QStringLiteral("u2"));
    QVERIFY(lost.groupName.isEmpty());
    QVERIFY(lost.outsideGroupName.isEmpty());
    QCOMPARE(DBLocalFriend::getAllFriendInfo().size(), 2);
}

void TestDBLocalFriend::getFriendInfoByJids_emptyAndLongLists()
{
    // Asking for nobody must give nobody and must not turn into a read without a filter.
    QVERIFY(DBLocalFriend::getFriendInfoByJids({}).isEmpty());

    QList<FriendData> friends;
    QStringList wanted;
    // The jids run from u0000 to u1202, padded to four digits so that text order equals number
    // order. The even ones are wanted, which makes 602.
    for (int i = 0; i < 1203; ++i) {
        friends << makeFriend(QStringLiteral("u%1").arg(i, 4, 10, QLatin1Char('0')));
        if (i % 2 == 0)
            wanted << friends.last().jid;
    }
    // Two jids without a row bring the request to 604. They must simply be absent from the result,
    // and the quote in the second must not break the statement.
    wanted << QStringLiteral("nobody") << QStringLiteral("it's");
    DBLocalFriend::batchSaveFriendInfoList(friends);

    // Cuts off the two unknown jids added above, leaving the 602 that exist.
    QStringList expected = wanted.mid(0, wanted.size() - 2);
    expected.sort();
    QCOMPARE(jidsOf(DBLocalFriend::getFriendInfoByJids(wanted)), expected);
    QVERIFY(m_db->log().texts().isEmpty());
}

void TestDBLocalFriend::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("found");

    // u1 nick "50% off", u2 nick "50x off", u3 remark "a_b", u4 remark "axb",
    // u5 mobile "138'00", u6 extension "back\slash", u7 not a friend.
    QTest::newRow("percent is literal") << "50%" << QStringList{"u1"};
    // As a LIKE wildcard the underscore matches one character of whatever kind, so an unescaped
    // search would find "axb" of u4 as well.
    QTest::newRow("underscore is literal") << "a_b" << QStringList{"u3"};
    QTest::newRow("plain text, any case") << "OFF" << QStringList{"u1", "u2"};
    QTest::newRow("quote") << "8'0" << QStringList{"u5"};
    // The text searched for is k, backslash, s. If the backslash serves as the escape character of
    // LIKE, it needs escaping itself, or it would be swallowed and u6 missed.
    QTest::newRow("backslash") << "k\\s" << QStringList{"u6"};
    QTest::newRow("pinyin of remark") << "py-u4" << QStringList{"u4"};
    QTest::newRow("account number") << "ACC-U2" << QStringList{"u2"};
    QTest::newRow("nothing") << "zzz" << QStringList{};
    // An empty text matches each row, so what remains is the list filter, which leaves u7 out.
    QTest::newRow("empty text: every grouped friend") << "" << QStringList{"u1", "u2", "u3", "u4", "u5", "u6"};
}

void TestDBLocalFriend::search()
{
    QFETCH(QString, text);
    QFETCH(QStringList, found);

    QList<FriendData> friends;
    for (int i = 1; i <= 7; ++i) {
        // The seventh record gets neither flag, which makes it the one the filter has to hide.
        FriendData f = makeFriend(QStringLiteral("u%1").arg(i), QStringLiteral("g1"), i != 7, false);
        f.vcard.nickname = QStringLiteral("n%1").arg(i);
        f.vcard.accountno = QStringLiteral("acc-u%1").arg(i);
        f.extension2 = QStringLiteral("py-u%1").arg(i);
        friends << f;
    }
    // The list counts from 0 while the jids count from 1, so friends[0] is u1.
    friends[0].vcard.nickname = QStringLiteral("50% off");
    friends[1].vcard.nickname = QStringLiteral("50x off");
    friends[2].mysetname = QStringLiteral("a_b");
    friends[3].mysetname = QStringLiteral("axb");
    friends[4].vcard.systemmobile = QStringLiteral("138'00");
    friends[5].vcard.extensionnum = QStringLiteral("back\\slash");
    // Contains both "50%" and "off", so u7 would turn up in two of the searches if the flags were
    // ignored.
    friends[6].vcard.nickname = QStringLiteral("50% off too");
    DBLocalFriend::batchSaveFriendInfoList(friends);

    const QMap<QString, FriendData> result = DBLocalFriend::searchFriendInfo(text);
    // QMap returns its keys in ascending order, so the expected lists have to be written in that
    // order too.
    QCOMPARE(result.keys(), found);
    for (auto it = result.cbegin(); it != result.cend(); ++it)
        QCOMPARE(it.value().jid, it.key());
}

void TestDBLocalFriend::remarkPhotoAndFirstLetterUpdates()
{
    // The quote in the second jid tests the key of each update, not just its values. The first
    // friend is there to show that a change stays on its own row.
    DBLocalFriend::batchSaveFriendInfoList({makeFriend(QStringLiteral("u1")), makeFriend(QStringLiteral("u'2"))});

    // The third argument lands in extension2, the column in which the search finds the pinyin of
    // the remark, so remark and pinyin change together.
    QVERIFY(DBLocalFriend::updateFriendMysetName(QStringLiteral("u'2"), QStringLiteral("Bob's"), QStringLiteral("BS")));
    QCOMPARE(m_db->value(QStringLiteral("SELECT mysetname, extension2 FROM localfriendNew WHERE jid = 'u''2'")),
             QStringLiteral("Bob's|BS"));
    // Null arguments clear the two columns to empty text. Stored as NULL they would read
    // "<null>|<null>" here and not a lone bar.
    QVERIFY(DBLocalFriend::updateFriendMysetName(QStringLiteral("u'2"), QString(), QString()));
    QCOMPARE(m_db->value(QStringLiteral("SELECT mysetname, extension2 FROM localfriendNew WHERE jid = 'u''2'")),
             QStringLiteral("|"));

    QVERIFY(DBLocalFriend::updateFriendPhotoName(QStringLiteral("u1"), QStringLiteral("head_1.png")));
    const FriendData read = DBLocalFriend::getFriendInfoByJid(QString(), QStringLiteral("u1"));
    QCOMPARE(read.vcard.photoName, QStringLiteral("head_1.png"));
    // Nothing in this test sets the path and the update takes just the photo name, so the read has
    // to fill it in.
    QVERIFY(!read.vcard.headImagePath.isEmpty());

    QMap<QString, QString> letters;
    letters.insert(QStringLiteral("u1"), QStringLiteral("N"));
    letters.insert(QStringLiteral("u'2"), QStringLiteral("B"));
    // A jid without a row must neither add one nor log an error; the rows read below are still the
    // two saved at the start.
    letters.insert(QStringLiteral("nobody"), QStringLiteral("X"));
    DBLocalFriend::updateFriendFirstNamePY(letters);
    // The quote sorts before the digit 1, so "u'2" comes first.
    QCOMPARE(m_db->rows(QStringLiteral("SELECT jid, firstNameLatterPY FROM localfriendNew ORDER BY jid")),
             (QStringList{QStringLiteral("u'2|B"), QStringLiteral("u1|N")}));
    DBLocalFriend::updateFriendFirstNamePY({});
    QCOMPARE(m_db->value(QStringLiteral("SELECT count(*) FROM localfriendNew")), QStringLiteral("2"));
    QVERIFY(m_db->log().texts().isEmpty());
}

void TestDBLocalFriend::versionsAndExistence()
{
    // A version of -1 means that no row was found. A row without a usable number gives 0, as the
    // checks after the insert show, so the two cases can be told apart.
    QCOMPARE(DBLocalFriend::getFriendFullVersion(QStringLiteral("u1")), -1);
    QCOMPARE(DBLocalFriend::getFriendSmallVersion(QStringLiteral("u1")), -1);
    QVERIFY(!DBLocalFriend::isExistFriend(QString(), QStringLiteral("u1")));
    QCOMPARE(DBLocalFriend::getFriendInfoByJid(QString(), QStringLiteral("u1")).jid, QString());

    QVERIFY(m_db->exec(QStringLiteral("INSERT INTO localfriendNew (jid, fullversion, samllversion) "
                                      "VALUES ('u1', 'not a number', NULL)")));
    QCOMPARE(DBLocalFriend::getFriendFullVersion(QStringLiteral("u1")), 0);
    QCOMPARE(DBLocalFriend::getFriendSmallVersion(QStringLiteral("u1")), 0);
    QVERIFY(DBLocalFriend::isExistFriend(QStringLiteral("me"), QStringLiteral("u1")));
    // The jid is matched with regard to case, unlike the text of a search.
    QVERIFY(!DBLocalFriend::isExistFriend(QStringLiteral("me"), QStringLiteral("U1")));
}

void TestDBLocalFriend::isNeedUpdateFirstNamePY_data()
{
    QTest::addColumn<QString>("nickname");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<bool>("needed");

    // The values are SQL literals with their own quotes, because NULL has to be passed without
    // them.
    QTest::newRow("letters missing") << "'Zhang'" << "''" << true;
    QTest::newRow("letters NULL (older file)") << "'Zhang'" << "NULL" << true;
    QTest::newRow("letters there") << "'Zhang'" << "'Z'" << false;
    // Without a nickname there is nothing to take letters from, so such a row must not ask for an
    // update; it would go on asking for ever.
    QTest::newRow("no nickname") << "''" << "''" << false;
    QTest::newRow("nickname NULL") << "NULL" << "NULL" << false;
}

void TestDBLocalFriend::isNeedUpdateFirstNamePY()
{
    QFETCH(QString, nickname);
    QFETCH(QString, letters);
    QFETCH(bool, needed);

    // An empty table needs no update. This also shows that the answer below comes from the
    // inserted row.
    QVERIFY(!DBLocalFriend::isNeedUpdateFirstNamePY());
    // The two-argument form of arg() replaces both places in one pass, so the first value is not
    // searched for a placeholder meant for the second.
    QVERIFY(m_db->exec(QStringLiteral("INSERT INTO localfriendNew (jid, nickname, firstNameLatterPY) VALUES ('u1', %1, %2)")
                           .arg(nickname, letters)));
    QCOMPARE(DBLocalFriend::isNeedUpdateFirstNamePY(), needed);
}

void TestDBLocalFriend::missingTable_isLoggedAndReportedEmpty()
{
    // The connection stays open here, so each statement fails on its own. That differs from the
    // last test, where there is no connection to run it on.
    QVERIFY(m_db->exec(QStringLiteral("DROP TABLE localfriendNew")));

    DBLocalFriend::batchSaveFriendInfoList({makeFriend(QStringLiteral("u1")), makeFriend(QStringLiteral("u2"))});
    QVERIFY(m_db->log().contains(LogLine::Error, QStringLiteral("DBLocalFriend::batchSaveFriendInfoList() ERROR:")));
    QVERIFY(!DBLocalFriend::delFriendInfoByJid(QString(), QStringLiteral("u1"), true));
    QVERIFY(!DBLocalFriend::updateFriendMysetName(QStringLiteral("u1"), QStringLiteral("A"), QStringLiteral("a")));
    QVERIFY(!DBLocalFriend::updateFriendPhotoName(QStringLiteral("u1"), QStringLiteral("p")));
    // This call and the batch save return nothing, so the log is where their failure can be seen.
    DBLocalFriend::updateFriendFirstNamePY({{QStringLiteral("u1"), QStringLiteral("A")}});
    QVERIFY(m_db->log().contains(LogLine::Error, QStringLiteral("DBLocalFriend::updateFriendFirstNamePY() ERROR:")));

    QCOMPARE(DBLocalFriend::getFriendInfoByJid(QString(), QStringLiteral("u1")).jid, QString());
    QVERIFY(DBLocalFriend::getAllFriendInfo().isEmpty());
    QVERIFY(DBLocalFriend::getFriendInfoByJids({QStringLiteral("u1")}).isEmpty());
    QVERIFY(DBLocalFriend::searchFriendInfo(QStringLiteral("u")).isEmpty());
    // The same -1 as for an unknown jid: from the return value alone a caller cannot tell a failed
    // read from a missing friend.
    QCOMPARE(DBLocalFriend::getFriendFullVersion(QStringLiteral("u1")), -1);
    QCOMPARE(DBLocalFriend::getFriendSmallVersion(QStringLiteral("u1")), -1);
    QVERIFY(!DBLocalFriend::isExistFriend(QString(), QStringLiteral("u1")));
    QVERIFY(!DBLocalFriend::isNeedUpdateFirstNamePY());
    QVERIFY(m_db->log().contains(LogLine::Error, QStringLiteral("DBLocalFriend::getAllFriendInfo() ERROR:")));
    QVERIFY(m_db->log().contains(LogLine::Error, QStringLiteral("DBLocalFriend::getFriendInfoByJid() ERROR:")));
}

void TestDBLocalFriend::noConnection_reportsFailure()
{
    // Saved while the database is still open, so the empty reads below are due to the lost
    // connection and not to an empty table.
    DBLocalFriend::batchSaveFriendInfoList({makeFriend(QStringLiteral("u1"))});
    m_db->closeDatabase();

    DBLocalFriend::batchSaveFriendInfoList({makeFriend(QStringLiteral("u2")), makeFriend(QStringLiteral("u3"))});
    QVERIFY(!DBLocalFriend::updateFriendPhotoName(QStringLiteral("u1"), QStringLiteral("p")));
    QCOMPARE(DBLocalFriend::getFriendInfoByJid(QString(), QStringLiteral("u1")).jid, QString());
    QVERIFY(DBLocalFriend::getAllFriendInfo().isEmpty());
    QCOMPARE(DBLocalFriend::getFriendFullVersion(QStringLiteral("u1")), -1);
    QVERIFY(m_db->log().contains(LogLine::Error, QStringLiteral("DBLocalFriend::batchSaveFriendInfoList() ERROR:")));
    QVERIFY(m_db->log().contains(LogLine::Error, QStringLiteral("DBLocalFriend::getAllFriendInfo() ERROR:")));
    // The fixture can still read the table after closeDatabase(). That u1 is the sole row shows
    // that neither record of the later batch was written.
    QCOMPARE(m_db->rows(QStringLiteral("SELECT jid FROM localfriendNew")), QStringList{QStringLiteral("u1")});
}

// The class uses Q_OBJECT inside a .cpp file, so the moc output has to be included here, after the
// class definition it refers to.
FRIENDMGR_TEST_MAIN(TestDBLocalFriend)
#include "tst_dblocalfriend.moc"
