// The agent's canned entries of basicInfo.db: quick replies, channel quick
// replies and chat summaries (save, update, delete, lists and searches), the
// per-user list versions and the agent-session marks of summaries and comments.

#include <QtTest>

#include <functional>

#include "db/core/DBConnectPool.h"
#include "db/messages/DBChannel.h"
#include "db/messages/DBChannelQuickRply.h"
#include "db/messages/DBChatSum.h"
#include "db/messages/DBChatSummary.h"
#include "db/messages/DBCommentAgent.h"
#include "db/messages/DBQuickReply.h"
#include "env/LogLine.h"
#include "tests/support/TestBasicInfoDatabase.h"
#include "tests/support/TestEnvironment.h"

namespace {

// Builds a quick reply whose name is derived from its id, so "r1" gets "name-r1" and the expected
// rows can be written out by hand. The id goes to replyText1, the name to replyText2, the content
// to replyText3 and the parent group's id to replyText4; an empty parent means top level.
CstSrvQukRplyData reply(const QString &id, bool group, const QString &content, const QString &parent = QString())
{
    CstSrvQukRplyData data;
    data.replyText1 = id;
    data.replyFlag = group;
    data.replyText2 = QStringLiteral("name-") + id;
    data.replyText3 = content;
    data.replyText4 = parent;
    return data;
}

// The chat summary counterpart of reply(), using the same "name-" rule. Both helpers must keep
// that rule in step, because asSummary() rebuilds the name here instead of copying it.
ChatSummaryData summary(const QString &id, bool group, const QString &content, const QString &parent = QString())
{
    ChatSummaryData data;
    data.strId = id;
    data.bIsGrp = group;
    data.strName = QStringLiteral("name-") + id;
    data.strCont = content;
    data.strPId = parent;
    return data;
}

// The three kinds of canned entries, run through one set of cases.
struct Kind
{
    // Table the entries are stored in, needed where a test makes writes or deletes on it fail.
    QString table;
    // Start of the id column's name: with "Id" appended, "quikrply" gives quikrplyId and "chatsum"
    // gives chatsumId.
    QString prefix;
    std::function<void(const CstSrvQukRplyData &)> save;
    std::function<void(const CstSrvQukRplyData &)> update;
    std::function<void(const QString &)> remove;
    std::function<QStringList()> list;       // "id|group|name|content|parent" in table order
    std::function<bool(const QString &, QStringList &)> search;   // null: the kind has none
    // The three failure texts carry fixed ids: "bad" for a failed save, "r1" for a failed update
    // or delete. A test that provokes the failures has to use exactly these ids, or the counts
    // will not match.
    QString saveFailure;
    QString updateFailure;
    QString deleteFailure;
};

// Flattens one entry to a single comparable string, such as "r1|0|name-r1|Hello|g1". An empty
// parent leaves a trailing bar, as in "g1|1|name-g1|Group|". Bars inside a field are not escaped,
// so test contents should not contain any.
QString rowText(const QString &id, bool group, const QString &name, const QString &content, const QString &parent)
{
    return QStringList{id, group ? QStringLiteral("1") : QStringLiteral("0"), name, content, parent}.join(QLatin1Char('|'));
}

// Keeps the order of the list, so a comparison with the result checks the order of the rows as
// well as their fields.
QStringList replyTexts(const QList<CstSrvQukRplyData> &list)
{
    QStringList texts;
    for (const CstSrvQukRplyData &data : list)
        texts.append(rowText(data.replyText1, data.replyFlag, data.replyText2, data.replyText3, data.replyText4));
    return texts;
}

// Gives summaries the same text form as replyTexts() gives replies, which lets one expected list
// serve all three kinds.
QStringList summaryTexts(const QList<ChatSummaryData> &list)
{
    QStringList texts;
    for (const ChatSummaryData &data : list)
        texts.append(rowText(data.strId, data.bIsGrp, data.strName, data.strCont, data.strPId));
    return texts;
}

// Lets the shared cases feed chat summaries from reply data. The name in replyText2 is not passed
// on: summary() derives it again from the id, which gives the same text only for data made by
// reply().
ChatSummaryData asSummary(const CstSrvQukRplyData &data)
{
    return summary(data.replyText1, data.replyFlag, data.replyText3, data.replyText4);
}

// Maps a data row's name to the functions, table and log texts of that kind. A name that matches
// neither comparison falls through to chat summaries, so a new kind needs its own branch before
// the last return. The log texts are matched literally, full-width brackets and class names
// included, and must change together with the messages they quote.
Kind kindByName(const QString &name)
{
    if (name == QLatin1String("quick replies"))
        return Kind{QStringLiteral("cs_quikrply"), QStringLiteral("quikrply"), &DBChannel::saveQuickReply,
                    &DBQuickReply::updateQuickReply, &DBChannel::deleteQuickReply,
                    [] { return replyTexts(DBChannel::getQuickReplyList()); }, &DBChannel::searchQuickReply,
                    QStringLiteral("DBChannel::saveQuickReply（）,ERROR:保存频道信息失败.QuickReplyId=bad，数据库错误:"),
                    QStringLiteral("DBSession::updateQuickReply(),ERROR:更新快捷回复失败.quikrplyId=r1，数据库错误:"),
                    QStringLiteral("DBChannel::deleteQuickReply(),ERROR:删除快捷回复失败.quikrplyId=r1，数据库错误:")};
    if (name == QLatin1String("channel quick replies"))
        return Kind{QStringLiteral("cs_channelquikrply"), QStringLiteral("quikrply"),
                    &DBChannelQuickRply::saveChannelQuickReply, &DBChannelQuickRply::updateChannelQuickReply,
                    &DBChannelQuickRply::deleteChannelQuickReply,
                    [] { return replyTexts(DBChannelQuickRply::getChannelQuickReplyList()); },
                    &DBChannelQuickRply::searchChannelQuickReply,
                    QStringLiteral("DBChannelQuickRply::saveChannelQuickReply（）,ERROR:保存频道信息失败.QuickReplyId=bad，数据库错误:"),
                    QStringLiteral("DBChannelQuickRply::updateChannelQuickReply(),ERROR:更新快捷回复失败.quikrplyId=r1，数据库错误:"),
                    QStringLiteral("DBChannelQuickRply::deleteChannelQuickReply(),ERROR:删除快捷回复失败.quikrplyId=r1，数据库错误:")};
    // Chat summaries use another data type, so save and update go through asSummary() and the list
    // through summaryTexts(). The list is read with an empty keyword, which returns groups and
    // items alike.
    return Kind{QStringLiteral("cs_chatsummary"), QStringLiteral("chatsum"),
                [](const CstSrvQukRplyData &data) { DBChatSummary::saveChatSum(asSummary(data)); },
                [](const CstSrvQukRplyData &data) { DBChatSummary::updateChatSum(asSummary(data)); },
                &DBChatSummary::deleteChatSum, [] { return summaryTexts(DBChatSummary::getChatSumList(QString())); },
                nullptr,
                QStringLiteral("DBChatSummary::saveChatSum（）,ERROR:保存频道信息失败.chatsumId=bad，数据库错误:"),
                QStringLiteral("DBChatSummary::updateChatSum(),ERROR:更新会话小结失败.chatsumId=r1，数据库错误:"),
                QStringLiteral("DBChatSummary::deleteChatSum(),ERROR:删除会话小结失败.chatsumId=r1，数据库错误:")};
}

// Shared data function of the tests that run once per kind. The row name doubles as the value, so
// a failing row is reported under the text that kindByName() receives.
void addKinds()
{
    QTest::addColumn<QString>("kind");
    for (const char *name : {"quick replies", "channel quick replies", "chat summaries"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

} // namespace

// QtTest runs each private slot as a test and calls the slot of the same name ending in _data
// first to fill its rows. Every test sets up its own TestBasicInfoDatabase and writes the entries
// it expects to read, so no test relies on the rows of another.
class TestDBQuickReply : public QObject
{
    Q_OBJECT

private slots:
    void entries_saveUpdateDelete_data() { addKinds(); }
    void entries_saveUpdateDelete();
    void entries_failuresLogged_data() { addKinds(); }
    void entries_failuresLogged();
    void search_data();
    void search();
    void search_appendsAndEmptyTable();
    void chatSumList_keyword_data();
    void chatSumList_keyword();
    void versions_data();
    void versions();
    void versions_saveCreatesThenUpdatesOneColumn();
    void marks_data();
    void marks();
    void closedDatabase();
};

// Walks one kind through its life cycle and compares the whole table after each stage, so a write
// that touches a neighbouring row shows up too. The id r'2 and the content "It's fine" hold a
// quote, which would break a statement that pasted values in unescaped.
void TestDBQuickReply::entries_saveUpdateDelete()
{
    QFETCH(QString, kind);
    const Kind k = kindByName(kind);
    TestBasicInfoDatabase db;
    QVERIFY(db.ready());
    // An entry with an empty id is dropped without a row and, as the last check shows, without a
    // log line.
    k.save(reply(QString(), false, QStringLiteral("nothing")));
    k.save(reply(QStringLiteral("g1"), true, QStringLiteral("Group")));
    k.save(reply(QStringLiteral("r1"), false, QStringLiteral("Hello"), QStringLiteral("g1")));
    k.save(reply(QStringLiteral("r'2"), false, QStringLiteral("It's fine"), QStringLiteral("g1")));
    QCOMPARE(k.list(), (QStringList{QStringLiteral("g1|1|name-g1|Group|"), QStringLiteral("r1|0|name-r1|Hello|g1"),
                                    QStringLiteral("r'2|0|name-r'2|It's fine|g1")}));

    // A stored id is rewritten in place.
    k.save(reply(QStringLiteral("r1"), true, QStringLiteral("Hello again"), QStringLiteral("g9")));
    // The update replaces the whole entry, not just the content: no parent is given here, so the
    // stored g1 is cleared and the row ends in "Changed|".
    k.update(reply(QStringLiteral("r'2"), false, QStringLiteral("Changed")));
    // Updating an unknown id must not insert it; "ghost" is absent from the list below.
    k.update(reply(QStringLiteral("ghost"), false, QStringLiteral("nothing")));
    QCOMPARE(k.list(), (QStringList{QStringLiteral("g1|1|name-g1|Group|"), QStringLiteral("r1|1|name-r1|Hello again|g9"),
                                    QStringLiteral("r'2|0|name-r'2|Changed|")}));

    // Deleting a group leaves its children.
    k.remove(QStringLiteral("g1"));
    // Deleting an id that was never stored changes nothing and is not logged as an error.
    k.remove(QStringLiteral("never"));
    QCOMPARE(k.list(), (QStringList{QStringLiteral("r1|1|name-r1|Hello again|g9"), QStringLiteral("r'2|0|name-r'2|Changed|")}));
    QVERIFY(db.log().texts().isEmpty());
}

// Provokes one failure each of insert, update and delete, and checks that each is logged once and
// leaves the stored row as it was.
void TestDBQuickReply::entries_failuresLogged()
{
    QFETCH(QString, kind);
    const Kind k = kindByName(kind);
    TestBasicInfoDatabase db;
    QVERIFY(db.ready());
    const QString idColumn = k.prefix + QStringLiteral("Id");
    // Must be stored before writes of r1 are made to fail, since the update and delete below need
    // an existing row.
    k.save(reply(QStringLiteral("r1"), false, QStringLiteral("Hello")));
    QVERIFY(db.failWritesOf(k.table, idColumn, QStringLiteral("bad")));
    QVERIFY(db.failWritesOf(k.table, idColumn, QStringLiteral("r1")));
    // The trigger has no condition, so every delete on the table is aborted and the row stays.
    QVERIFY(db.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON ") + k.table
                    + QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'no'); END")));
    k.save(reply(QStringLiteral("bad"), false, QStringLiteral("x")));
    // The id is already stored, so this save takes the update path and is expected to log the
    // update failure, not the save failure.
    k.save(reply(QStringLiteral("r1"), false, QStringLiteral("changed")));
    k.remove(QStringLiteral("r1"));
    QCOMPARE(db.log().count(LogLine::Error, k.saveFailure), 1);
    QCOMPARE(db.log().count(LogLine::Error, k.updateFailure), 1);
    QCOMPARE(db.log().count(LogLine::Error, k.deleteFailure), 1);
    // Still "Hello" and still present: neither the failed update nor the failed delete left a
    // trace.
    QCOMPARE(k.list(), QStringList{QStringLiteral("r1|0|name-r1|Hello|")});
}

// The contents are chosen in near pairs, so that a keyword treated as a LIKE pattern would find
// too much. The lower-case "hello" also shows that matching ignores case.
void TestDBQuickReply::search_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("plain") << QStringLiteral("hello") << QStringList{QStringLiteral("Hello world")};
    QTest::newRow("empty: every item, no group")
        << QString()
        << QStringList{QStringLiteral("Hello world"), QStringLiteral("50% off"), QStringLiteral("500 off"),
                       QStringLiteral("a_b"), QStringLiteral("axb"), QStringLiteral("a/b"), QStringLiteral("ab"),
                       QStringLiteral("[x](y)&z")};
    // As an unescaped wildcard, "50%" would also find "500 off".
    QTest::newRow("percent literal") << QStringLiteral("50%") << QStringList{QStringLiteral("50% off")};
    // As a wildcard, the underscore would also match "axb" and "a/b".
    QTest::newRow("underscore literal") << QStringLiteral("a_b") << QStringList{QStringLiteral("a_b")};
    // If the slash were taken as an escape character, the pattern would shrink to "ab" and find
    // that entry instead.
    QTest::newRow("slash literal") << QStringLiteral("a/b") << QStringList{QStringLiteral("a/b")};
    QTest::newRow("brackets and ampersand") << QStringLiteral("[x](y)&") << QStringList{QStringLiteral("[x](y)&z")};
    // No content holds a backslash; the search must still succeed and simply find nothing.
    QTest::newRow("backslash") << QStringLiteral("\\") << QStringList{};
    QTest::newRow("group content not searched") << QStringLiteral("Group") << QStringList{};
}

// Runs each keyword against both reply tables, filled alike, and expects the same contents in the
// order they were saved.
void TestDBQuickReply::search()
{
    QFETCH(QString, keyword);
    QFETCH(QStringList, found);
    TestBasicInfoDatabase db;
    QVERIFY(db.ready());
    const QStringList contents = {QStringLiteral("Hello world"), QStringLiteral("50% off"), QStringLiteral("500 off"),
                                  QStringLiteral("a_b"), QStringLiteral("axb"), QStringLiteral("a/b"),
                                  QStringLiteral("ab"), QStringLiteral("[x](y)&z")};
    for (int i = 0; i < contents.size(); ++i) {
        DBChannel::saveQuickReply(reply(QStringLiteral("r%1").arg(i), false, contents.at(i)));
        DBChannelQuickRply::saveChannelQuickReply(reply(QStringLiteral("r%1").arg(i), false, contents.at(i)));
    }
    // The group's content contains "hello" as well, so the "plain" row would return a second hit
    // if groups were searched.
    DBChannel::saveQuickReply(reply(QStringLiteral("g"), true, QStringLiteral("Group hello")));
    DBChannelQuickRply::saveChannelQuickReply(reply(QStringLiteral("g"), true, QStringLiteral("Group hello")));

    QStringList agent;
    QVERIFY(DBChannel::searchQuickReply(keyword, agent));
    QCOMPARE(agent, found);
    QStringList channel;
    QVERIFY(DBChannelQuickRply::searchChannelQuickReply(keyword, channel));
    QCOMPARE(channel, found);
}

// The search adds its hits to the caller's list without clearing it, so callers that reuse a list
// keep the old entries. No match in an empty table still counts as success and returns true.
void TestDBQuickReply::search_appendsAndEmptyTable()
{
    TestBasicInfoDatabase db;
    QVERIFY(db.ready());
    QStringList contents{QStringLiteral("kept")};
    QVERIFY(DBChannel::searchQuickReply(QStringLiteral("x"), contents));
    QCOMPARE(contents, QStringList{QStringLiteral("kept")});
    DBChannel::saveQuickReply(reply(QStringLiteral("r1"), false, QStringLiteral("xy")));
    QVERIFY(DBChannel::searchQuickReply(QStringLiteral("x"), contents));
    QCOMPARE(contents, (QStringList{QStringLiteral("kept"), QStringLiteral("xy")}));
    QVERIFY(DBChannelQuickRply::getChannelQuickReplyList().isEmpty());
    QVERIFY(DBChatSummary::getChatSumList(QString()).isEmpty());
}

// Unlike the reply searches, this filter covers groups too, both for an empty keyword and for a
// match in the group's own content.
void TestDBQuickReply::chatSumList_keyword_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QStringList>("ids");
    QTest::newRow("empty: all, groups too") << QString()
                                            << QStringList{QStringLiteral("g"), QStringLiteral("s1"), QStringLiteral("s2"),
                                                           QStringLiteral("s3"), QStringLiteral("s4")};
    QTest::newRow("contains") << QStringLiteral("bc") << QStringList{QStringLiteral("s1")};
    // As a wildcard, the underscore would also find s1, whose content is "abc".
    QTest::newRow("underscore literal") << QStringLiteral("a_c") << QStringList{QStringLiteral("s2")};
    // An unescaped percent sign would match every row instead of just "100%".
    QTest::newRow("percent literal") << QStringLiteral("%") << QStringList{QStringLiteral("s3")};
    QTest::newRow("group content found") << QStringLiteral("Topic") << QStringList{QStringLiteral("g")};
    QTest::newRow("quote") << QStringLiteral("'") << QStringList{QStringLiteral("s4")};
}

// Compares ids only, in list order. A found item comes back without its group: "bc" yields s1 but
// not its parent g.
void TestDBQuickReply::chatSumList_keyword()
{
    QFETCH(QString, keyword);
    QFETCH(QStringList, ids);
    TestBasicInfoDatabase db;
    QVERIFY(db.ready());
    DBChatSummary::saveChatSum(summary(QStringLiteral("g"), true, QStringLiteral("Topic")));
    DBChatSummary::saveChatSum(summary(QStringLiteral("s1"), false, QStringLiteral("abc"), QStringLiteral("g")));
    DBChatSummary::saveChatSum(summary(QStringLiteral("s2"), false, QStringLiteral("a_c"), QStringLiteral("g")));
    DBChatSummary::saveChatSum(summary(QStringLiteral("s3"), false, QStringLiteral("100%")));
    DBChatSummary::saveChatSum(summary(QStringLiteral("s4"), false, QStringLiteral("don't")));
    QStringList found;
    for (const ChatSummaryData &data : DBChatSummary::getChatSumList(keyword))
        found.append(data.strId);
    QCOMPARE(found, ids);
}

// Ties each kind number to the column it must be stored in; versions() reads that column directly,
// so swapped columns are noticed even if saving and reading agree with each other.
void TestDBQuickReply::versions_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("column");
    QTest::newRow("0 summaries") << QStringLiteral("0") << QStringLiteral("ChatSumVersion");
    QTest::newRow("1 quick replies") << QStringLiteral("1") << QStringLiteral("QuickRplyVersion");
    QTest::newRow("2 channel quick replies") << QStringLiteral("2") << QStringLiteral("ChnelQuickRplyVersion");
}

// Follows one user's version from missing to stored, emptied and stored again. "-1" stands for no
// stored version, which differs from a stored empty one. The jid holds a quote to exercise the
// quoting of values.
void TestDBQuickReply::versions()
{
    QFETCH(QString, kind);
    QFETCH(QString, column);
    TestBasicInfoDatabase db;
    QVERIFY(db.ready());
    const QString jid = QStringLiteral("me'x@im");
    QCOMPARE(DBChannel::getChatAndQuickVersion(jid, kind), QStringLiteral("-1"));
    DBChannel::saveChatAndQuickVersion(jid, kind, QStringLiteral("7"));
    QCOMPARE(DBChannel::getChatAndQuickVersion(jid, kind), QStringLiteral("7"));
    QCOMPARE(db.value(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM cs_chatandquickversion")),
             QStringLiteral("7"));
    // A stored empty version reads as empty and can be replaced.
    DBChannel::saveChatAndQuickVersion(jid, kind, QString());
    // QString comparison treats null and empty as equal, so this accepts either; what matters is
    // that the result is not "-1".
    QCOMPARE(DBChannel::getChatAndQuickVersion(jid, kind), QString());
    DBChannel::saveChatAndQuickVersion(jid, kind, QStringLiteral("8"));
    QCOMPARE(DBChannel::getChatAndQuickVersion(jid, kind), QStringLiteral("8"));
    QVERIFY(db.log().texts().isEmpty());
}

// The first save for a user creates the row with "0" in the two other columns; later saves change
// only the column of their kind.
void TestDBQuickReply::versions_saveCreatesThenUpdatesOneColumn()
{
    TestBasicInfoDatabase db;
    QVERIFY(db.ready());
    DBChannel::saveChatAndQuickVersion(QStringLiteral("j"), QStringLiteral("1"), QStringLiteral("7"));
    QCOMPARE(db.rows(QStringLiteral("SELECT jid, ChatSumVersion, QuickRplyVersion, ChnelQuickRplyVersion "
                                    "FROM cs_chatandquickversion")),
             QStringList{QStringLiteral("j|0|7|0")});
    DBChannel::saveChatAndQuickVersion(QStringLiteral("j"), QStringLiteral("0"), QStringLiteral("3"));
    // An unknown kind is ignored both for a user with a row and, in the next line, for one
    // without: j keeps its values and no row for k appears.
    DBChannel::saveChatAndQuickVersion(QStringLiteral("j"), QStringLiteral("9"), QStringLiteral("5"));
    DBChannel::saveChatAndQuickVersion(QStringLiteral("k"), QStringLiteral("x"), QStringLiteral("5"));
    QCOMPARE(db.rows(QStringLiteral("SELECT jid, ChatSumVersion, QuickRplyVersion, ChnelQuickRplyVersion "
                                    "FROM cs_chatandquickversion")),
             QStringList{QStringLiteral("j|3|7|0")});
    // The row for j exists, but the kind is unknown, so the answer is "-1". Kind "2" is known and
    // was never saved, so it reads the "0" the row was created with.
    QCOMPARE(DBChannel::getChatAndQuickVersion(QStringLiteral("j"), QStringLiteral("3")), QStringLiteral("-1"));
    QCOMPARE(DBChannel::getChatAndQuickVersion(QStringLiteral("j"), QStringLiteral("2")), QStringLiteral("0"));
}

void TestDBQuickReply::marks_data()
{
    QTest::addColumn<bool>("summary");
    QTest::newRow("chat summaries") << true;
    QTest::newRow("comments") << false;
}

// Runs the same steps on the marks of summaries and of comments: saving a session id twice leaves
// one row, and an empty id is never reported as marked. The fetched flag hides the helper
// summary() inside this function.
void TestDBQuickReply::marks()
{
    QFETCH(bool, summary);
    TestBasicInfoDatabase db;
    QVERIFY(db.ready());
    // Choosing between the two functions with ?: works only while both have the same signature;
    // the same holds for the save functions below.
    const auto is = summary ? &DBChatSum::isChatSumAgentSession : &DBCommentAgent::isCommentAgentSession;
    const auto save = summary ? &DBChatSum::saveChatSumAgentSession : &DBCommentAgent::saveCommentAgentSession;
    const QString table = summary ? QStringLiteral("cs_chatsum") : QStringLiteral("cs_comment");
    QVERIFY(!is(QStringLiteral("as'1")));
    save(QStringLiteral("as'1"));
    save(QStringLiteral("as'1"));
    QVERIFY(is(QStringLiteral("as'1")));
    QCOMPARE(db.rows(QStringLiteral("SELECT agentSessionId FROM ") + table), QStringList{QStringLiteral("as'1")});
    QVERIFY(!is(QString()));
    // Has to come before the provoked failure, which writes to the same log.
    QVERIFY(db.log().texts().isEmpty());

    QVERIFY(db.failWritesOf(table, QStringLiteral("agentSessionId"), QStringLiteral("bad")));
    save(QStringLiteral("bad"));
    QVERIFY(db.log().contains(LogLine::Error,
                              summary ? QStringLiteral("DBChatSum::saveChatSumAgentSession(),ERROR:"
                                                       "保存小结的客服会话失败.channelId=bad，数据库错误:")
                                      : QStringLiteral("DBCommentAgent::saveCommentAgentSession(),ERROR:"
                                                       "保存评价的客服会话失败.channelId=bad，数据库错误:")));
}

// Checks what callers get once the database is gone: empty lists, false from the search and the
// session check, "-1" for the version, and an error in the log for each kind of write tried.
void TestDBQuickReply::closedDatabase()
{
    TestBasicInfoDatabase db;
    QVERIFY(db.ready());
    // Stored while the database is still open, so the empty list further down means that reading
    // failed, not that the table was empty.
    DBChannel::saveQuickReply(reply(QStringLiteral("r1"), false, QStringLiteral("x")));
    DBConnectPool::closeAllConnections();
    db.folder().closeBasicInfo();
    db.folder().removePool();
    DBChannel::saveQuickReply(reply(QStringLiteral("r2"), false, QStringLiteral("x")));
    DBChatSum::saveChatSumAgentSession(QStringLiteral("a"));
    DBChannel::saveChatAndQuickVersion(QStringLiteral("j"), QStringLiteral("0"), QStringLiteral("1"));
    QVERIFY(DBChannel::getQuickReplyList().isEmpty());
    QStringList contents;
    // False marks a failed search, whereas a search without hits returns true. The version has no
    // such distinction: "-1" also means that nothing was stored.
    QVERIFY(!DBChannel::searchQuickReply(QStringLiteral("x"), contents));
    QVERIFY(DBChatSummary::getChatSumList(QStringLiteral("x")).isEmpty());
    QCOMPARE(DBChannel::getChatAndQuickVersion(QStringLiteral("j"), QStringLiteral("0")), QStringLiteral("-1"));
    QVERIFY(!DBChatSum::isChatSumAgentSession(QStringLiteral("a")));
    QVERIFY(db.log().contains(LogLine::Error, QStringLiteral("DBChannel::saveQuickReply（）,ERROR:保存频道信息失败.QuickReplyId=r2")));
    QVERIFY(db.log().contains(LogLine::Error, QStringLiteral("DBChatSum::saveChatSumAgentSession(),ERROR:")));
    QVERIFY(db.log().contains(LogLine::Error, QStringLiteral("DBChannel::saveChatAndQuickVersion(),ERROR:")));
}

// Supplies the program's entry point for the class. The .moc include after it is needed because a
// class with Q_OBJECT is defined in this source file rather than in a header.
FRIENDMGR_TEST_MAIN(TestDBQuickReply)
#include "tst_dbquickreply.moc"
