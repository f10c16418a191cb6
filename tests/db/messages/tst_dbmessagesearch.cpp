// Keyword search over the stored messages: what matches, the time selections,
// the order of the results, one chat, a list of chats, and every chat past
// SQLite's limit on compound statements.

#include <QSet>
#include <QtTest>

#include "common/CommonFun.h"
#include "db/messages/DBMessage.h"
#include "tests/db/messages/MessageTestFile.h"
#include "tests/support/TestEnvironment.h"

namespace {

// The ids of the two chats most tests here use. bob mostly gets a table of his own through
// createChatTable, while carol gets none, so her rows stand in msgrecord.
const QString kBob = QStringLiteral("bob");
const QString kCarol = QStringLiteral("carol");

// Column values beyond the fixed arguments of insertChat and insertBase. A column named twice
// keeps the later value, because QVariantMap::insert replaces.
QVariantMap columns(std::initializer_list<std::pair<QString, QVariant>> values)
{
    QVariantMap map;
    for (const auto &value : values)
        map.insert(value.first, value.second);
    return map;
}

// Keeps the order of the search result, so comparing the ids also checks the sorting. Tests that
// care about the matches alone wrap the call in sorted().
QStringList idsOf(const QVector<DBMessageSave> &list)
{
    QStringList ids;
    for (const DBMessageSave &save : list)
        ids << save.id;
    return ids;
}

// Sorts its own copy. The order is that of text, so expected lists have to be written as "t12"
// before "t2".
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Holds the clock of CommonFun at a fixed time for one scope. The destructor hands over a null
// QDateTime even when a failed QCOMPARE leaves the test function early.
class ClockGuard
{
public:
    explicit ClockGuard(const QDateTime &now) { CommonFun::setCurrentDateTimeForTest(now); }
    ~ClockGuard() { CommonFun::setCurrentDateTimeForTest(QDateTime()); }
};

// One text message of bob (his table) per content, ids t0, t1, ...
bool bobSays(MessageTestFile &file, const QStringList &contents)
{
    // The helper returns bool and leaves the check to its caller: QVERIFY contains a bare return
    // and cannot be used in a function that returns a value.
    if (!file.createChatTable(kBob))
        return false;
    for (int i = 0; i < contents.size(); ++i) {
        // The index becomes two digits of seconds, 7 giving 10:00:07, so the times rise with the
        // index. This holds for up to 60 contents; the next one would get second 60.
        if (!file.insertChat(kBob, QStringLiteral("t%1").arg(i), QStringLiteral("m%1").arg(i),
                             QStringLiteral("2024-01-01 10:00:%1").arg(i, 2, 10, QLatin1Char('0')), i, contents.at(i),
                             columns({{"sender", "Bob"}})))
            return false;
    }
    return true;
}

} // namespace

// Each test fills its own MessageTestFile with rows, calls the static search functions of
// DBMessage and compares the row ids they return. A slot ending in _data feeds its rows to the
// slot of the same name, which then runs once per row.
class TestDBMessageSearch : public QObject
{
    Q_OBJECT

private slots:
    void keyword_isSearchedLiterally_data();
    void keyword_isSearchedLiterally();
    void keyword_senderAndExtensions();
    void deletedMessages_areNeverFound();
    void timeSelection_data();
    void timeSelection();
    void results_inTimeOrder();
    void searchMessageByRange_flagOnly();
    void searchMessageByJid_chatWithAndWithoutTable();
    void searchMessageByJidList();
    void everyChat_pastTheCompoundLimit();
};

void TestDBMessageSearch::keyword_isSearchedLiterally_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QStringList>("expected");
    // Taken as a LIKE wildcard, the percent sign would also let "500 off" (t1) through.
    QTest::newRow("percent") << "50%" << QStringList{"t0"};
    // As a wildcard the underscore stands for one character, and "abc" (t2) would match too.
    QTest::newRow("underscore") << "a_c" << QStringList{"t3"};
    // An exclamation mark read as an escape sign would vanish from the pattern, leaving "ab",
    // which is in t2 and t5 but not in t4.
    QTest::newRow("exclamation mark") << "a!b" << QStringList{"t4"};
    QTest::newRow("quote") << "it's" << QStringList{"t6"};
    QTest::newRow("ASCII letters ignore case") << "hello" << QStringList({"t7", "t8", "t9"});
    // SQLite's LIKE folds the case of ASCII letters by default and of no others, so "Ärger" (t10)
    // stays out.
    QTest::newRow("other letters keep it") << "ärger" << QStringList{"t11"};
    QTest::newRow("backslash") << "k\\s" << QStringList{"t12"};
    // Were the mark an unescaped escape sign, it would turn the wildcard after it into a plain
    // percent sign, and the pattern would find "end%" (t14) instead of t13.
    QTest::newRow("ends in exclamation mark") << "end!" << QStringList{"t13"};
    QTest::newRow("ends in percent") << "end%" << QStringList{"t14"};
    QTest::newRow("no match") << "zzz" << QStringList();
}

void TestDBMessageSearch::keyword_isSearchedLiterally()
{
    QFETCH(QString, keyword);
    QFETCH(QStringList, expected);
    MessageTestFile file;
    // The position in this list is the number in the id: "50% off" is t0 and "end%" is t14. Both
    // searches below run on the same rows and have to agree.
    QVERIFY(bobSays(file, {"50% off", "500 off", "abc", "a_c", "a!b", "ab", "it's", "Hello", "hello", "HELLO",
                           "Ärger", "ärger", "back\\slash", "end!", "end%"}));
    QCOMPARE(sorted(idsOf(DBMessage::searchAllMessage(keyword, 0))), expected);
    QCOMPARE(sorted(idsOf(DBMessage::searchMessageByJid(MessageTestFile::me(), kBob, keyword, 0))), expected);
}

void TestDBMessageSearch::keyword_senderAndExtensions()
{
    MessageTestFile file;
    QVERIFY(file.createChatTable(kBob));
    // The content "nothing" does not contain the keyword, so a hit on "Ann" can come from the
    // sender or the extension columns alone.
    QVERIFY(file.insertChat(kBob, "s1", "s1", "2024-01-01 10:00:00", 1, "nothing", columns({{"sender", "Ann"}})));
    QVERIFY(file.insertChat(kBob, "s2", "s2", "2024-01-01 10:00:01", 2, "nothing", columns({{"sender", "ann"}})));
    // f1 and f2 differ in extension2: with "1024" the file name counts in the search of one chat
    // as well, with an empty text it does not.
    QVERIFY(file.insertChat(kBob, "f1", "f1", "2024-01-01 10:00:02", 3, "nothing",
                            columns({{"extension1", "Ann.pdf"}, {"extension2", "1024"}})));
    QVERIFY(file.insertChat(kBob, "f2", "f2", "2024-01-01 10:00:03", 4, "nothing",
                            columns({{"extension1", "Ann.doc"}, {"extension2", ""}})));
    // A null content matches no keyword, not even the empty one, and the sender "x" is not empty,
    // so n1 is missing from the last result.
    QVERIFY(file.insertChat(kBob, "n1", "n1", "2024-01-01 10:00:04", 5, QString(), columns({{"sender", "x"}})));

    // The sender matches exactly; extension1 alone counts over all messages only.
    QCOMPARE(idsOf(DBMessage::searchAllMessage("Ann", 0)), QStringList({"s1", "f1", "f2"}));
    QCOMPARE(idsOf(DBMessage::searchMessageByJid(MessageTestFile::me(), kBob, "Ann", 0)), QStringList({"s1", "f1"}));
    // A null flag does not mean any flag: the same keyword that finds rows above finds none here.
    QCOMPARE(idsOf(DBMessage::searchMessageByRange(QString(), "Ann", 0)), QStringList());
    // An empty keyword: every text, and an empty sender.
    QCOMPARE(idsOf(DBMessage::searchAllMessage("", 0)), QStringList({"s1", "s2", "f1", "f2"}));
}

void TestDBMessageSearch::deletedMessages_areNeverFound()
{
    MessageTestFile file;
    QVERIFY(bobSays(file, {"secret one", "secret two", "secret three"}));
    // readed 3 is the value that hides a row; b2 with 2 and t2 with 1 are still found. One row of
    // each kind sits in msgrecord to show that the rule covers both tables.
    QVERIFY(file.insertBase(kBob, "b1", "bm1", "2023-01-01 10:00:00", 1, "secret old", columns({{"readed", 3}})));
    QVERIFY(file.insertBase(kBob, "b2", "bm2", "2023-01-01 10:00:00", 2, "secret kept", columns({{"readed", 2}})));
    // burnMessage goes by the message id, so "m1" takes out the row t1.
    DBMessage::burnMessage(MessageTestFile::me(), kBob, "m1");
    QVERIFY(file.exec("UPDATE msgrecord_bob SET readed = 1 WHERE id = 't2'"));
    QCOMPARE(sorted(idsOf(DBMessage::searchAllMessage("secret", 0))), QStringList({"b2", "t0", "t2"}));
    QCOMPARE(sorted(idsOf(DBMessage::searchMessageByJid(MessageTestFile::me(), kBob, "secret", 0))),
             QStringList({"b2", "t0", "t2"}));
}

void TestDBMessageSearch::timeSelection_data()
{
    QTest::addColumn<int>("selection");
    QTest::addColumn<QStringList>("expected");
    // Today is 2026-12-19 15:00.
    QTest::newRow("0: no limit") << 0 << QStringList({"before", "future", "later", "midnight", "old", "today"});
    QTest::newRow("4: no limit") << 4 << QStringList({"before", "future", "later", "midnight", "old", "today"});
    QTest::newRow("-1: no limit") << -1 << QStringList({"before", "future", "later", "midnight", "old", "today"});
    // Seven days back from 2026-12-19 is 2026-12-12 at 00:00:00, and that instant itself belongs
    // to the range. A range also has an upper end, which keeps out "future" on the 21st.
    QTest::newRow("1: a week") << 1 << QStringList({"later", "midnight", "today"});
    // The start moves back to 2026-11-19, which lets in "before" but not "old" from January. Three
    // months reach 2026-09-19 and give the same rows.
    QTest::newRow("2: a month") << 2 << QStringList({"before", "later", "midnight", "today"});
    QTest::newRow("3: three months") << 3 << QStringList({"before", "later", "midnight", "today"});
}

void TestDBMessageSearch::timeSelection()
{
    QFETCH(int, selection);
    QFETCH(QStringList, expected);
    ClockGuard clock(QDateTime(QDate(2026, 12, 19), QTime(15, 0)));
    MessageTestFile file;
    QVERIFY(file.createChatTable(kBob));
    // "before" and "later" lie one second on either side of "midnight", so a start that is off by
    // a second or excludes its own instant changes the result.
    const QList<QPair<QString, QString>> rows{{"old", "2026-01-01 00:00:00"},     {"before", "2026-12-11 23:59:59"},
                                              {"midnight", "2026-12-12 00:00:00"}, {"later", "2026-12-12 00:00:01"},
                                              {"today", "2026-12-19 14:00:00"},    {"future", "2026-12-21 00:00:00"}};
    for (const auto &row : rows)
        QVERIFY(file.insertChat(kBob, row.first, row.first, row.second, 1, "word"));
    QCOMPARE(sorted(idsOf(DBMessage::searchAllMessage("word", selection))), expected);
    QCOMPARE(sorted(idsOf(DBMessage::searchMessageByJid(MessageTestFile::me(), kBob, "word", selection))), expected);
}

void TestDBMessageSearch::results_inTimeOrder()
{
    MessageTestFile file;
    QVERIFY(file.createChatTable(kBob));
    QVERIFY(file.insertChat(kBob, "late", "late", "2024-03-01 10:00:00", 1, "word"));
    QVERIFY(file.insertChat(kBob, "same-chat", "sc", "2024-02-01 10:00:00", 2, "word"));
    // The empty time is less than any date as text, which puts this row first.
    QVERIFY(file.insertChat(kBob, "untimed", "u", "", 3, "word"));
    QVERIFY(file.insertBase(kBob, "same-base", "sb", "2024-02-01 10:00:00", 4, "word"));
    QVERIFY(file.insertBase(kBob, "early", "e", "2023-01-01 10:00:00", 5, "word"));
    // Equal times: the row read later (the chat table's) comes first.
    const QVector<DBMessageSave> found = DBMessage::searchMessageByJid(MessageTestFile::me(), kBob, "word", 0);
    QCOMPARE(idsOf(found), QStringList({"untimed", "early", "same-chat", "same-base", "late"}));
    // Index 3 is same-base, a row of msgrecord: its jid is the own account without "@im", and the
    // chat is found in senderJid.
    QCOMPARE(found.at(3).jid, CommonFun::toFullJid(MessageTestFile::me()).remove("@im"));
    QCOMPARE(found.at(3).senderJid, kBob);
    QCOMPARE(idsOf(DBMessage::searchAllMessage("word", 0)), idsOf(found));
}

void TestDBMessageSearch::searchMessageByRange_flagOnly()
{
    MessageTestFile file;
    QVERIFY(file.createChatTable(kBob));
    QVERIFY(file.insertChat(kBob, "f1", "f1", "2024-01-01 10:00:00", 1, "word", columns({{"message_flag", "R"}})));
    QVERIFY(file.insertChat(kBob, "f2", "f2", "2024-01-01 10:00:01", 2, "word", columns({{"message_flag", "S"}})));
    // k1 lies in msgrecord and belongs to another chat, so finding it next to f1 shows that the
    // flag is the filter and the chat is not.
    QVERIFY(file.insertBase(kCarol, "k1", "k1", "2024-01-01 10:00:02", 3, "word", columns({{"message_flag", "R"}})));
    QCOMPARE(idsOf(DBMessage::searchMessageByRange("R", "word", 0)), QStringList({"f1", "k1"}));
    // Pasted into the statement unquoted, this flag would make the condition true for all rows. It
    // is compared as plain text and equals no stored flag.
    QCOMPARE(idsOf(DBMessage::searchMessageByRange("R' OR ''='", "word", 0)), QStringList());
}

void TestDBMessageSearch::searchMessageByJid_chatWithAndWithoutTable()
{
    MessageTestFile file;
    QVERIFY(bobSays(file, {"word a"}));
    QVERIFY(file.insertBase(kBob, "b1", "b1", "2023-01-01 10:00:00", 1, "word b"));
    QVERIFY(file.insertBase(kCarol, "k1", "k1", "2023-01-01 10:00:00", 1, "word c"));
    // bob's rows come from both places, his own table and msgrecord, merged by time: b1 from 2023
    // stands before t0.
    QCOMPARE(idsOf(DBMessage::searchMessageByJid(MessageTestFile::me(), kBob, "word", 0)), QStringList({"b1", "t0"}));
    QCOMPARE(idsOf(DBMessage::searchMessageByJid(MessageTestFile::me(), kCarol, "word", 0)), QStringList{"k1"});
    QCOMPARE(idsOf(DBMessage::searchMessageByJid(MessageTestFile::me(), "nobody", "word", 0)), QStringList());
}

void TestDBMessageSearch::searchMessageByJidList()
{
    MessageTestFile file;
    QVERIFY(bobSays(file, {"word a"}));
    QVERIFY(file.insertBase(kCarol, "k1", "k1", "2023-01-01 10:00:00", 1, "word c"));
    QVERIFY(file.insertBase("dave", "d1", "d1", "2023-01-01 10:00:00", 1, "word d"));
    // An empty list means no chat, not all chats.
    QVERIFY(DBMessage::searchMessageByJidList(MessageTestFile::me(), {}, "word", 0).isEmpty());
    QCOMPARE(idsOf(DBMessage::searchMessageByJidList(MessageTestFile::me(), {kBob, kCarol}, "word", 0)),
             QStringList({"k1", "t0"}));
    // A chat listed twice is read twice and its rows come back twice; a caller who wants them once
    // has to pass distinct chats.
    QCOMPARE(idsOf(DBMessage::searchMessageByJidList(MessageTestFile::me(), {kBob, kBob}, "word", 0)),
             QStringList({"t0", "t0"}));
}

void TestDBMessageSearch::everyChat_pastTheCompoundLimit()
{
    MessageTestFile file;
    // One transaction spares a commit per statement for 600 tables and 1201 rows. It has to end
    // before the searches, as another connection does not see uncommitted rows.
    QVERIFY(file.exec("BEGIN"));
    // SQLite's default limit is 500 terms in a compound SELECT, so 600 tables do not fit into one
    // UNION over all chats.
    for (int t = 0; t < 600; ++t) {
        const QString chat = QStringLiteral("chat%1").arg(t, 3, 10, QLatin1Char('0'));
        QVERIFY(file.createChatTable(chat));
        QVERIFY(file.insertChat(chat, chat, chat, "2024-01-01 10:00:00", 1, "needle", columns({{"message_flag", "R"}})));
        // A row in the same table that must not match: a search that dropped the keyword would
        // return more than 601 rows.
        QVERIFY(file.insertChat(chat, chat + "-hay", chat + "-hay", "2024-01-01 10:00:00", 2, "hay"));
    }
    QVERIFY(file.insertBase(kBob, "b1", "b1", "2024-01-01 10:00:00", 1, "needle", columns({{"message_flag", "R"}})));
    QVERIFY(file.exec("COMMIT"));
    // One hit for each of the 600 chats and one from msgrecord.
    QCOMPARE(DBMessage::searchAllMessage("needle", 0).size(), 601);
    const QVector<DBMessageSave> ranged = DBMessage::searchMessageByRange("R", "needle", 0);
    QCOMPARE(ranged.size(), 601);
    // The size alone could hide one chat read twice and another left out; 601 distinct ids rule
    // that out.
    QSet<QString> ids;
    for (const DBMessageSave &save : ranged)
        ids.insert(save.id);
    QCOMPARE(ids.size(), 601);
    QVERIFY(ids.contains("chat599"));
    QVERIFY(ids.contains("b1"));
}

// The class with Q_OBJECT is defined in this .cpp, so the moc output is included here, below the
// full class definition.
FRIENDMGR_TEST_MAIN(TestDBMessageSearch)
#include "tst_dbmessagesearch.moc"
