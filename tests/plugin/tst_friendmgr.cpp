// The roster through the dispatcher: each roster command's events (targets,
// order, delivery, payload), the queries answered in place, the group and
// membership rules, the vCard roads, and the rows the basic-info worker stores.

#include "common/CommonFun.h"
#include "db/core/BasicInfoDBOperateThread.h"
#include "env/LogLine.h"
#include "plugin/BaseEvent.h"
#include "plugin/EventArgs.h"
#include "plugin/FriendDataThreadOperate.h"
#include "plugin/FriendMgr.h"
#include "plugin/FriendMgrMessageProcess.h"
#include "plugin/ModuleIds.h"
#include "plugin/MyProfileMgr.h"
#include "records/CurrentAccount.h"
#include "tests/support/RecordingReceiver.h"
#include "tests/support/SentPayloads.h"
#include "tests/support/TestBasicInfoDatabase.h"
#include "tests/support/TestDatabaseWorkers.h"
#include "tests/support/TestHostContext.h"
#include "tests/support/WorkerBlock.h"

#include <QDir>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace ModuleIds;

namespace {

// The account the host is signed on with, used as the own jid. Expected key lists put it before
// "a", because a QMap sorts its keys; an id that sorts after the letters would break those
// comparisons.
const QString kMe = TestHostContext::userId();

// Builds a roster entry of one kind. A friend has its group in groupid and groupName, an outside
// friend in extension1 and outsideGroupName; tests that need both kinds set the other fields
// themselves. Both vCard versions are 1, so a delivery with small version 1 counts as unchanged
// and a higher one as changed.
FriendData rosterEntry(const QString &jid, const QString &groupId, const QString &groupName, bool inner = true)
{
    FriendData entry(jid);
    if (inner) {
        entry.ismyfriend = true;
        entry.groupid = groupId;
        entry.groupName = groupName;
    } else {
        entry.isoutsidefriend = true;
        entry.extension1 = groupId;
        entry.outsideGroupName = groupName;
    }
    entry.relation = 3;
    entry.vcard.nickname = QStringLiteral("nick ") + jid;
    entry.vcard.samllversion = 1;
    entry.vcard.fullversion = 1;
    return entry;
}

// Reads the event's first pointer as a T. The cast checks nothing, so T has to be the type that
// the command carries. An event without pointers gives null. The object stays owned by the kept
// events and is gone after the next call of events(), so tests copy what they need longer.
template<class T>
T *payloadOf(const RecordingReceiver::Event &event)
{
    return reinterpret_cast<T *>(static_cast<quintptr>(event.pointers.value(0)));
}

// Keeps the order of the list and its repeats, unlike the sorted keys of a map, so a comparison
// also checks the order in which entries were passed on.
QStringList jidsOf(const QList<FriendData> &list)
{
    QStringList jids;
    for (const FriendData &entry : list)
        jids << entry.jid;
    return jids;
}

// The parts of a recorded event that need no payload. Being plain copies, they remain valid after
// events() has freed the payloads.
struct Sent {
    int command;
    QString target;
    bool async;
};

} // namespace

// Each test sends commands to the message process as the host would, then looks in three places:
// the events that reached the recording receiver, the maps of the manager, and the rows or host
// records written on the side. Commands are handled during the send, but some resulting events are
// posted, so a test has to fetch them through events() before it can count them.
class TestFriendMgr : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around each test function and also around each row of a
    // data-driven one, so no row sees the roster, log or database of the row before.
    void init();
    void cleanup();

    void intake_filesEntriesGroupsAndMembers();
    void intake_twiceKeepsMembersOnceAndTheLaterEntries();
    void intake_withoutEntries_sendsNothing();
    void intake_repeatedJids_areListedOnceInTheirGroup_data();
    void intake_repeatedJids_areListedOnceInTheirGroup();
    void intake_longListsMatchEntryByEntryFiling();
    void intake_randomShortListsMatchEntryByEntryFiling();
    void intake_accountSignedOnDuringAnAnnouncement_isTheOwnIdOfLaterEntries();
    void intake_reentrantGroupAnnouncement_keepsTheMapsConsistent_data();
    void intake_reentrantGroupAnnouncement_keepsTheMapsConsistent();
    void vcardResults_areMergedOffThreadStoredAndBroadcast();
    void vcardResults_emptyOrUnchanged_sendNothing();
    void addGroup_rules_data();
    void addGroup_rules();
    void renameGroup_updatesMembersAndKeepsTheKey();
    void deleteGroup_movesMembersToTheDefaultGroup();
    void groupList_and_members_rules();
    void moveFriendGroup_rules();
    void addFriend_bothKindsAndToGroup();
    void updateFriendList_movesAndStores();
    void delFriend_removesOnlyTheDeletedKind();
    void queries_answeredInPlace_data();
    void queries_answeredInPlace();
    void objectQueries_answerHeapCopies();
    void groupOnlineText_asksPresenceOfTheRemainingMembers();
    void lookup_ownIdAndDatabaseRow();
    void resetAndPostJids();
    void friendVcard_versionsDecideTheEvents();
    void ownVcard_rules();
    void headImageAndNickname();
    void remarkFlagsAndSettings();
    void batchEntries_addOnlyUnknownJids();
    void commonContacts_fileTheOwnAccountOnlyWhenHeld();
    void unreadableEvents_areDropped_data();
    void unreadableEvents_areDropped();

private:
    // Sends a command to the module as the host does; the event afterwards.
    std::unique_ptr<BaseEvent> send(int command, const QByteArray &data, bool async = false,
                                    const QList<qint64> &pointers = {})
    {
        // The pointer list repeats the addresses that are encoded in the data. The async flag
        // tells the module how the host sent the event; the delivery here is direct in either
        // case.
        std::unique_ptr<BaseEvent> event(new BaseEvent(command, data, own(), QStringLiteral("{host}"), pointers,
                                                       true, async));
        // sendEvent() returns after the module has handled the event, so an answer written into
        // the event's data can be read as soon as send() returns.
        QCoreApplication::sendEvent(FriendMgrMessageProcess::instance(), event.get());
        return event;
    }
    // Sends a heap object whose address comes first in the data, followed by the other arguments,
    // and is repeated in the pointer list. The test does not delete the payload and must not touch
    // it after the call. The event is marked async, as a host would mark one that hands an object
    // over.
    template<class T, class... Items>
    void sendPayload(int command, T *payload, const Items &...items)
    {
        const qint64 address = EventArgs::addressOf(payload);
        send(command, EventArgs::encode(address, items...), true, {address});
    }
    void sendRoster(const QList<FriendData> &list) { sendPayload(0x1008, new QList<FriendData>(list)); }
    // The command 0x100A has the jid before the address, while sendPayload() writes the address
    // first, so the event is put together here. The card is copied to the heap, which lets the
    // caller change its own card and send it again.
    void sendVcard(const QString &jid, const VcardInfo &card)
    {
        auto *copy = new VcardInfo(card);
        const qint64 address = EventArgs::addressOf(copy);
        send(0x100A, EventArgs::encode(jid, address), true, {address});
    }
    // The events delivered so far (posted ones delivered first); payloads stay
    // valid until the next call.
    QList<RecordingReceiver::Event> events()
    {
        // Posted events are delivered first, so that they join the ones sent directly. Then the
        // payloads handed out by the previous call are freed, and the recorded events move to
        // m_kept. Each call therefore returns what came since the last one, and a second call
        // straight after it returns an empty list.
        QCoreApplication::sendPostedEvents();
        for (const RecordingReceiver::Event &event : m_kept) {
            // free() needs the command to know the type behind the bare address. A false result
            // means that it does not know a payload for this command, and the warning makes that
            // visible in the test output.
            if (!event.pointers.isEmpty() && !SentPayloads::free(event.command, event.pointers.first()))
                qWarning("unexpected payload in 0x%x", unsigned(event.command));
        }
        m_kept = m_receiver->events;
        m_receiver->events.clear();
        return m_kept;
    }
    // Takes the events through events(), so it empties the record just as that does. A test that
    // needs commands and targets has to take them from one call, because calling commands()
    // afterwards finds nothing.
    QList<Sent> sent()
    {
        QList<Sent> list;
        for (const RecordingReceiver::Event &event : events())
            list.append({event.command, event.receiverId, event.async});
        return list;
    }
    QList<int> commands()
    {
        QList<int> list;
        for (const RecordingReceiver::Event &event : events())
            list << event.command;
        return list;
    }
    // The rows of the basic-info file once the worker has done what is queued.
    QStringList rows(const QString &statement)
    {
        // Rows are written by a worker with a queue of its own. Without draining it, a query could
        // run before the write it is meant to check.
        BasicInfoDBOperateThread::getInstance()->drainQueue();
        return m_db->rows(statement);
    }
    // Asks for the instance on each use. Some tests release the manager halfway, which would leave
    // a stored pointer dangling.
    FriendMgr *mgr() { return FriendMgr::instance(); }
    // Two friend groups and one outside group with members, from a roster.
    void standardRoster();

    std::unique_ptr<TestBasicInfoDatabase> m_db;
    std::unique_ptr<RecordingReceiver> m_receiver;
    // The events last returned by events(). They keep the payload addresses until the next call
    // frees them.
    QList<RecordingReceiver::Event> m_kept;
};

void TestFriendMgr::init()
{
    // Test mode redirects the standard paths away from the user's real folders. It has to be on
    // before a path is asked for, which includes the folder from which ownVcard_rules sees files
    // removed.
    QStandardPaths::setTestModeEnabled(true);
    m_db.reset(new TestBasicInfoDatabase);
    QVERIFY(m_db->ready());
    m_receiver.reset(new RecordingReceiver);
    FriendMgrMessageProcess::instance()->setHostReceiver(m_receiver.get());
}

void TestFriendMgr::cleanup()
{
    // The first call moves the remaining events into m_kept and frees the older payloads; the
    // second frees the ones just moved. With a single call the payloads of the last events would
    // leak.
    events();
    events();
    // The manager goes first, so the next test starts with empty maps. The receiver is detached
    // before it is destroyed, since the message process outlives it and would keep a dangling
    // pointer. The database workers are released while the context they work with still exists,
    // and the database goes last.
    FriendMgr::releaseInstance();
    FriendMgrMessageProcess::instance()->setHostReceiver(nullptr);
    m_receiver.reset();
    TestDatabaseWorkers::release(m_db->context());
    m_db.reset();
}

void TestFriendMgr::standardRoster()
{
    // Afterwards "g1" (Team) has a, b and system, "g2" (Family) has c, and the outside group "og1"
    // (Partners) has x. Tests rely on these exact members and their order. The jid "system" is
    // held like the others but left out of some counts and lists.
    sendRoster({rosterEntry("a", "g1", "Team"), rosterEntry("b", "g1", "Team"), rosterEntry("c", "g2", "Family"),
                rosterEntry("x", "og1", "Partners", false), rosterEntry("system", "g1", "Team")});
    // Throws away the group announcements and the list event of the setup, so that a test counts
    // only the events of its own commands.
    events();
}

void TestFriendMgr::intake_filesEntriesGroupsAndMembers()
{
    // The own entry carries a remark and an extension2 so that the test can see both removed; an
    // account keeps no remark about itself.
    FriendData own = rosterEntry(kMe, "g1", "Team");
    own.mysetname = QStringLiteral("me remark");
    own.extension2 = QStringLiteral("mr");
    FriendData both = rosterEntry("both", "g1", "Team");
    both.isoutsidefriend = true;
    both.extension1 = QStringLiteral("og1");
    both.outsideGroupName = QStringLiteral("Partners");
    FriendData neither(QStringLiteral("stranger"));
    // Seven entries go in and six come out, because the one without a jid is dropped. The others
    // cover the own account, an entry of both kinds, a friend without a group and one that is
    // neither kind.
    sendRoster({rosterEntry("a", "g1", "Team"), rosterEntry("", "g1", "Team"), own, both,
                rosterEntry("nogroup", "", ""), neither, rosterEntry("b", "g1", "Team")});

    const QList<RecordingReceiver::Event> out = events();
    // Four entries name "g1" and one also names "og1", so two announcements are sent, and one
    // event carries the whole list. The friend with an empty group id causes no announcement.
    QCOMPARE(out.size(), 3);
    // The two new groups, each once, synchronously to the roster view; then the list.
    QCOMPARE(out.at(0).command, 0x1015);
    QCOMPARE(out.at(0).data, EventArgs::encode(QStringLiteral("g1"), QStringLiteral("Team"), true, true, 200));
    QCOMPARE(out.at(1).command, 0x1015);
    QCOMPARE(out.at(1).data, EventArgs::encode(QStringLiteral("og1"), QStringLiteral("Partners"), true, false, 200));
    QCOMPARE(out.at(2).command, 0x1013);
    for (const RecordingReceiver::Event &event : out) {
        QCOMPARE(event.receiverId, m77CCE3F9());
        QVERIFY(!event.async);
    }
    // The entries are passed on in list order, with the own entry already stripped of its remark
    // but with its vCard intact. The copy is taken while the payload is still valid.
    const QList<FriendData> passed = *payloadOf<QList<FriendData>>(out.at(2));
    QCOMPARE(jidsOf(passed), (QStringList{"a", kMe, "both", "nogroup", "stranger", "b"}));
    QVERIFY(passed.at(1).mysetname.isEmpty());
    QVERIFY(passed.at(1).extension2.isEmpty());
    QCOMPARE(passed.at(1).vcard.nickname, QStringLiteral("nick ") + kMe);

    // Members are listed in the order in which they arrived. An entry of both kinds is a member on
    // both sides, and the friend without a group creates no list under the empty id.
    QCOMPARE(mgr()->groupMembers(true).value("g1"), (QStringList{"a", kMe, "both", "b"}));
    QCOMPARE(mgr()->groupMembers(false).value("og1"), QStringList{"both"});
    QVERIFY(!mgr()->groupMembers(true).contains(QString()));
    // The entry that is neither kind goes only into the map of all contacts. "both" appears in all
    // three maps, and the sorted keys hide the order of arrival.
    QCOMPARE(mgr()->allFriends().keys(), (QStringList{kMe, "a", "b", "both", "nogroup", "stranger"}));
    QCOMPARE(mgr()->myFriends().keys(), (QStringList{kMe, "a", "b", "both", "nogroup"}));
    QCOMPARE(mgr()->outsideFriends().keys(), QStringList{"both"});
    QVERIFY(mgr()->myFriends().value(kMe).mysetname.isEmpty());
    // The host's map holds the friends, not the stranger.
    const QMap<QString, FriendData> host = m_db->context().friendMap();
    QCOMPARE(host.keys(), (QStringList{kMe, "a", "b", "both", "nogroup"}));
    QVERIFY(host.value(kMe).extension2.isEmpty());
    // Each family has a table of its own: friend groups go to grouptable, outside groups to
    // friendGrouptable.
    QCOMPARE(rows("SELECT groupId, groupName FROM grouptable"), QStringList{"g1|Team"});
    QCOMPARE(rows("SELECT groupId, groupName FROM friendGrouptable"), QStringList{"og1|Partners"});
}

void TestFriendMgr::intake_twiceKeepsMembersOnceAndTheLaterEntries()
{
    FriendData second = rosterEntry("a", "g1", "Team");
    second.vcard.nickname = QStringLiteral("second");
    sendRoster({rosterEntry("a", "g1", "Team"), rosterEntry("b", "g1", "Team"), second});
    // Two entries and a repeat in the same new group give a single announcement, because the group
    // is known from the first entry on.
    QCOMPARE(commands(), (QList<int>{0x1015, 0x1013}));
    sendRoster({rosterEntry("b", "g1", "Team"), second});
    const QList<RecordingReceiver::Event> out = events();
    QCOMPARE(out.size(), 1);
    QCOMPARE(out.first().command, 0x1013);
    // The second list has b before a, yet the order stays a, b: a jid that is already a member is
    // neither added again nor moved. The records themselves are replaced by the later entries.
    QCOMPARE(mgr()->groupMembers(true).value("g1"), (QStringList{"a", "b"}));
    QCOMPARE(mgr()->allFriends().value("a").vcard.nickname, QStringLiteral("second"));
    QCOMPARE(mgr()->myFriends().value("a").vcard.nickname, QStringLiteral("second"));
}

void TestFriendMgr::intake_withoutEntries_sendsNothing()
{
    // Clears the log so that the two counts below come from the two calls that follow.
    m_db->log().clear();
    sendRoster({});
    sendRoster({FriendData(QString())});
    QVERIFY(events().isEmpty());
    // Two entry lines and two exit lines show that both lists went through the function to its
    // end, the empty one and the one whose single entry has no jid. The silence is therefore not
    // caused by events dropped on the way.
    QCOMPARE(m_db->log().count(LogLine::Debug,
                               "entry fun  FriendMgr::notifyFriendList(const QList<FriendData> &list)"), 2);
    QCOMPARE(m_db->log().count(LogLine::Debug,
                               "exit fun  FriendMgr::notifyFriendList(const QList<FriendData> &list)"), 2);
    QVERIFY(mgr()->allFriends().isEmpty());
}

void TestFriendMgr::intake_repeatedJids_areListedOnceInTheirGroup_data()
{
    // Every entry of the list is filed in "g1" ("Group G"); the entries of an
    // earlier list are "jid@group".
    QTest::addColumn<bool>("inner");
    QTest::addColumn<QStringList>("earlier");
    QTest::addColumn<QStringList>("jids");
    QTest::addColumn<QStringList>("members");
    // The four rows run once for friends and once for outside friends, since each family has its
    // own member lists.
    for (const bool inner : {true, false}) {
        auto row = [inner](const char *name, const QStringList &earlier, const QStringList &jids,
                           const QStringList &members) {
            QTest::addRow("%s %s", inner ? "friends" : "outside friends", name) << inner << earlier << jids << members;
        };
        row("each twice, new group", {}, {"r1", "r1", "r2", "r2"}, {"r1", "r2"});
        row("repeats apart, new group", {}, {"t1", "t2", "t1", "t3", "t3", "t2"}, {"t1", "t2", "t3"});
        // Being a member of "h1" does not count for "g1": u0 is added to the new group at its
        // first appearance and skipped at its second.
        row("held in another group", {"u0@h1"}, {"u0", "u1", "u0", "u1"}, {"u0", "u1"});
        // The list starts as v0, v1. Of v2, v1, v2, v0, v3, v3 only the first v2 and the first v3
        // are new, so they are appended and the result is v0, v1, v2, v3.
        row("held in the group", {"v0@g1", "v1@g1"}, {"v2", "v1", "v2", "v0", "v3", "v3"},
            {"v0", "v1", "v2", "v3"});
    }
}

void TestFriendMgr::intake_repeatedJids_areListedOnceInTheirGroup()
{
    QFETCH(bool, inner);
    QFETCH(QStringList, earlier);
    QFETCH(QStringList, jids);
    QFETCH(QStringList, members);
    QList<FriendData> first;
    for (const QString &held : earlier) {
        // Splits "u0@h1" into the jid before the sign and the group after it. "g1" gets the same
        // name as in the main list, because the query below finds the group by its name.
        const QString group = held.section('@', 1);
        first << rosterEntry(held.section('@', 0, 0), group, group == "g1" ? "Group G" : "Held", inner);
    }
    // The rows without an earlier list skip this step, so their group is created by the main list
    // itself.
    if (!first.isEmpty())
        sendRoster(first);
    QList<FriendData> list;
    for (const QString &jid : jids)
        list << rosterEntry(jid, "g1", "Group G", inner);
    sendRoster(list);
    events();

    // As the host reads them: the members by the group's name, their count by its id.
    QCOMPARE(send(0x10FF, EventArgs::encode(QStringLiteral("Group G"), inner))->data, EventArgs::encode(members));
    QCOMPARE(send(0x112E, EventArgs::encode(QStringLiteral("g1"), inner))->data, EventArgs::encode(int(members.size())));
    // The two queries cover "g1" only. This loop looks at each list of both families for repeats,
    // which also takes in the groups of the earlier list; a set smaller than the list means that a
    // jid is in it twice.
    for (const bool family : {true, false}) {
        const QMap<QString, QStringList> lists = mgr()->groupMembers(family);
        for (auto it = lists.constBegin(); it != lists.constEnd(); ++it)
            QVERIFY2(QSet<QString>(it->begin(), it->end()).size() == it->size(), qPrintable(it.key()));
    }
}

namespace {

// A group announcement as the tests note it: the group and the jids the
// all-contacts and friend maps held when it was sent.
QString announcement(const QString &groupId, const QMap<QString, FriendData> &all,
                     const QMap<QString, FriendData> &mine)
{
    // For example "g2:a,c/a" says that g2 was announced while all contacts held a and c and the
    // friends held a. Comparing such texts checks the moment of an announcement as well as its
    // order.
    return groupId + QLatin1Char(':') + QStringList(all.keys()).join(',') + QLatin1Char('/')
           + QStringList(mine.keys()).join(',');
}

// What the intake must leave behind, worked out one entry at a time in list
// order: the record maps, the host's map, the member lists, the groups, the
// entries passed on, and the group announcements. A group is announced
// whenever its id is not a known group; its member list is made unless one
// is held, and it becomes known only with a name. `onAnnouncement` is what
// the roster view does inside the n-th announcement.
struct RosterModel
{
    // The same maps that the manager and the host keep, filled one entry at a time with no
    // shortcuts.
    QMap<QString, FriendData> all, mine, outside, host;
    // Index 0 stands for friends and 1 for outside friends. Member lists and known groups are
    // separate because one can exist without the other: 0x1217 brings lists for groups nobody has
    // named, and a group without a name gets a list but does not become known.
    QMap<QString, QStringList> members[2];
    QSet<QString> groups[2];
    QStringList creations;
    QList<QList<FriendData>> passed;
    // Called with the number of the announcement, counted from 0, and the group id. It may rewrite
    // member lists while an entry is being filed, so addGroup() and take() must not rely on
    // lookups made before it.
    std::function<void(int, const QString &)> onAnnouncement;
    int announcements = 0;

    // 0x1191: a group list; a member list that came first stays.
    void takeGroupList(bool inner, const QList<GroupData> &list)
    {
        const int family = inner ? 0 : 1;
        for (const GroupData &group : list) {
            // An empty id is skipped and a known group keeps what it has, so an id repeated within
            // one list counts once.
            if (group.id.isEmpty() || groups[family].contains(group.id))
                continue;
            if (!members[family].contains(group.id))
                members[family].insert(group.id, QStringList());
            groups[family].insert(group.id);
        }
    }

    // 0x1217: member lists, each replacing the list of its group.
    void takeMemberLists(bool inner, const QMap<QString, QStringList> &lists)
    {
        for (auto it = lists.constBegin(); it != lists.constEnd(); ++it)
            members[inner ? 0 : 1].insert(it.key(), it.value());
    }

    void addGroup(int family, const QString &groupId, const QString &groupName)
    {
        // The state is noted before the callback runs, as the receiver notes it on arrival. The
        // existence of the member list is checked only afterwards, since the callback may have
        // created that list. In that case the group does not become known here, and the next entry
        // that names it announces it again.
        creations << announcement(groupId, all, mine);
        if (onAnnouncement)
            onAnnouncement(announcements, groupId);
        ++announcements;
        if (members[family].contains(groupId))
            return;
        members[family].insert(groupId, QStringList());
        // Without a name the group stays unknown although its list now exists. Three entries for a
        // nameless "g1" therefore give three announcements, while three for a named one give one.
        if (!groupName.isEmpty())
            groups[family].insert(groupId);
    }

    void take(const QList<FriendData> &list)
    {
        QList<FriendData> accepted;
        // Works on a copy, so that clearing the own entry's fields does not change the list that
        // is sent to the manager afterwards.
        for (FriendData entry : list) {
            if (entry.jid.isEmpty())
                continue;
            if (entry.jid == kMe) {
                entry.mysetname.clear();
                entry.extension2.clear();
            }
            // Friends come before outside friends. For an entry of both kinds the outside group is
            // thus announced when the friend map already has the entry but the map of all contacts
            // does not, and the noted texts show that difference.
            for (int family = 0; family < 2; ++family) {
                const bool inner = family == 0;
                if (!(inner ? entry.ismyfriend : entry.isoutsidefriend))
                    continue;
                const QString &groupId = inner ? entry.groupid : entry.extension1;
                // An entry with no group id still goes into the record maps below; only the group
                // and member steps are left out.
                if (!groupId.isEmpty()) {
                    if (!groups[family].contains(groupId))
                        addGroup(family, groupId, inner ? entry.groupName : entry.outsideGroupName);
                    // The list is looked up after the announcement, because the callback may have
                    // replaced it. The membership check keeps a jid from being listed twice.
                    const auto group = members[family].find(groupId);
                    if (group != members[family].end() && !group->contains(entry.jid))
                        group->append(entry.jid);
                }
                (inner ? mine : outside).insert(entry.jid, entry);
                // The host's map receives friends and outside friends alike, but not entries that
                // are neither. An entry of both kinds is written twice with the same content.
                host.insert(entry.jid, entry);
            }
            // Written once per entry, after both families. This is why an announcement shows the
            // entries before the current one in the map of all contacts.
            all.insert(entry.jid, entry);
            accepted << entry;
        }
        // A list whose entries all lack a jid passes nothing on, just as an empty one does.
        if (!accepted.isEmpty())
            passed << accepted;
    }
};

// Turns each record into one line with jid, nickname, remark and the two flags as digits, so "10"
// is a friend and "01" an outside friend. The nickname tells which of several entries for a jid
// was kept.
QStringList summary(const QMap<QString, FriendData> &map)
{
    QStringList lines;
    for (const FriendData &entry : map) {
        lines << entry.jid + QLatin1Char('|') + entry.vcard.nickname + QLatin1Char('|') + entry.mysetname
                     + QLatin1Char('|') + QString::number(entry.ismyfriend) + QString::number(entry.isoutsidefriend);
    }
    return lines;
}

} // namespace

void TestFriendMgr::intake_longListsMatchEntryByEntryFiling()
{
    // A first list leaves records and groups behind; the second is long, in
    // no jid order, with groups made in its middle, repeated jids with other
    // flags, the own entry, an empty jid and entries with neither flag.
    QList<FriendData> first{rosterEntry("m005", "g1", "Team"), rosterEntry("m020", "og1", "Partners", false)};
    QList<FriendData> second;
    auto entry = [](int number, const char *group, const char *name, bool inner = true) {
        return rosterEntry(QStringLiteral("m%1").arg(number, 3, 10, QLatin1Char('0')), QLatin1String(group),
                           QLatin1String(name), inner);
    };
    for (int i = 0; i < 100; ++i) {
        // As 37 and 100 share no factor, i from 0 to 99 gives each number from 0 to 99 once, in
        // mixed order: 11, 48, 85, 22 and so on. Repeated jids in the list come only from the
        // entries added after this loop.
        const int number = (i * 37 + 11) % 100;
        FriendData next = entry(number, i < 60 ? "g1" : "g2", i < 60 ? "Team" : "Family");
        // Every seventh entry is an outside friend as well. From i = 84 on these go to "og2", so
        // an outside group is created deep inside the list, as "g2" is at i = 60.
        if (i % 7 == 0) {
            next.isoutsidefriend = true;
            next.extension1 = i < 80 ? QStringLiteral("og1") : QStringLiteral("og2");
            next.outsideGroupName = QStringLiteral("Partners");
        }
        // Comes after the step above and overrides it: at i = 0 and i = 77 an entry loses both
        // flags although it has two group ids. Such entries must be recorded without joining a
        // group.
        if (i % 11 == 0)
            next.ismyfriend = next.isoutsidefriend = false;
        second << next;
    }
    // The loop made m007 at i = 8 as a friend in "g1". This later entry is an outside friend only,
    // so it replaces the record among all contacts while the friend map keeps the earlier one.
    FriendData late = entry(7, "og2", "Others", false);
    late.vcard.nickname = QStringLiteral("late");
    FriendData own = rosterEntry(kMe, "g1", "Team");
    own.mysetname = QStringLiteral("me remark");
    // m005 was filed in "g1" by the first list and in "g2" at i = 62. This third entry names "g1"
    // again, where it must not be listed a second time.
    FriendData changed = entry(5, "g1", "Team");
    changed.vcard.nickname = QStringLiteral("changed");
    second << late << own << FriendData(QString()) << changed;
    // Runs down from m200 to m083 in steps of three. The last six, from m098 to m083, repeat jids
    // of the loop above and add them to a further group; the others are new.
    for (int i = 0; i < 40; ++i)
        second << entry(200 - i * 3, "g3", "Third");
    // m197 was new a few entries earlier, so this repeat meets a record made by the same list and
    // not one held before. It becomes an outside friend while its friend record keeps the old
    // nickname.
    FriendData again = entry(197, "og1", "Partners", false);
    again.vcard.nickname = QStringLiteral("again");
    second << again;

    QStringList announced;
    // The receiver calls this while the manager is still inside the intake, so the maps read here
    // are the ones held at that moment. An intake that filled them only at the end would give
    // other texts than the model.
    m_receiver->answer = [this, &announced](BaseEvent &event) {
        if (event.command != 0x1015)
            return;
        announced << announcement(EventArgs(event.data).readText(), mgr()->allFriends(), mgr()->myFriends());
    };
    RosterModel model;
    // The model and the manager each take both lists in the same order. The second list depends on
    // what the first left behind, because m005, m020 and their groups are already held.
    model.take(first);
    sendRoster(first);
    model.take(second);
    sendRoster(second);
    m_receiver->answer = nullptr;

    // Compares the announcements with the state noted at each, then the final maps. The nicknames
    // checked last show by name that the maps may hold different records for one jid.
    QCOMPARE(announced, model.creations);
    QCOMPARE(summary(mgr()->allFriends()), summary(model.all));
    QCOMPARE(summary(mgr()->myFriends()), summary(model.mine));
    QCOMPARE(summary(mgr()->outsideFriends()), summary(model.outside));
    QCOMPARE(summary(m_db->context().friendMap()), summary(model.host));
    QCOMPARE(mgr()->groupMembers(true), model.members[0]);
    QCOMPARE(mgr()->groupMembers(false), model.members[1]);
    QCOMPARE(mgr()->allFriends().value("m007").vcard.nickname, QStringLiteral("late"));
    QCOMPARE(mgr()->myFriends().value("m007").vcard.nickname, QStringLiteral("nick m007"));
    QCOMPARE(mgr()->allFriends().value("m197").vcard.nickname, QStringLiteral("again"));
    QCOMPARE(mgr()->myFriends().value("m197").vcard.nickname, QStringLiteral("nick m197"));
}

namespace {

// Gives for example "{g1=a,b g2=c}". The map sorts the groups, while the members keep their order,
// so a difference in member order counts as a failure.
QString membersText(const QMap<QString, QStringList> &lists)
{
    QStringList parts;
    for (auto it = lists.constBegin(); it != lists.constEnd(); ++it)
        parts << it.key() + QLatin1Char('=') + it->join(',');
    return QLatin1Char('{') + parts.join(' ') + QLatin1Char('}');
}

// Writes an entry for the failure report, for example "j1/n3 f:g1(Team) o:o1()". A group is shown
// only for a flag that is set, since the group fields of the other kind are not used.
QString entryText(const FriendData &entry)
{
    QString text = (entry.jid.isEmpty() ? QStringLiteral("\"\"") : entry.jid) + QLatin1Char('/') + entry.vcard.nickname;
    if (entry.ismyfriend)
        text += QStringLiteral(" f:") + entry.groupid + QLatin1Char('(') + entry.groupName + QLatin1Char(')');
    if (entry.isoutsidefriend)
        text += QStringLiteral(" o:") + entry.extension1 + QLatin1Char('(') + entry.outsideGroupName + QLatin1Char(')');
    return text;
}

// A rewrite of member lists by 0x1217; the key "*" stands for the group
// being announced.
struct Rewrite
{
    // Tells which family the lists belong to. A default Rewrite has no lists and stands for an
    // announcement during which nothing is done.
    bool inner = true;
    QMap<QString, QStringList> lists;
};

} // namespace

void TestFriendMgr::intake_randomShortListsMatchEntryByEntryFiling()
{
    // Each case files a few steps (friend lists, group lists of 0x1191,
    // member lists of 0x1217) and then a last friend list, all drawn from a
    // few jids, group ids and names: repeats, both flags, empty ids, names and
    // jids, the own id, groups and member lists held before. Inside some
    // announcements the roster view rewrites member lists. The outcome must
    // be what filing entry by entry gives.
    const QStringList jids{"j1", "j2", "j3", "j4", kMe};
    const QStringList names{"", "Team", "Other"};
    // The seed fixes the whole case, so a failure that reports its seed can be run again with the
    // same steps. Changing the number or order of the random draws below changes the case behind
    // each seed.
    for (quint32 seed = 1; seed <= 1000; ++seed) {
        QRandomGenerator random(seed);
        // Gives one element of the list with equal chance. The list must not be empty.
        auto pick = [&random](const QStringList &from) { return from.at(random.bounded(from.size())); };
        // One or two groups of each family, so that entries meet in them; an
        // outside group may share its id with a friend group.
        QStringList innerIds{"", "g1"}, outsideIds{"", "o1"};
        if (random.bounded(2)) {
            innerIds << "g2";
            outsideIds << "g1";
        }
        auto someJids = [&] {
            QStringList list;
            // Gives none to three jids, and a jid may come twice. A member list can therefore hold
            // a repeat from outside, which the intake has to leave as it is.
            for (int n = random.bounded(4); n > 0; --n)
                list << pick(jids);
            return list;
        };
        int serial = 0;
        auto randomList = [&] {
            QList<FriendData> list;
            for (int n = 1 + random.bounded(14); n > 0; --n) {
                // About one entry in twelve has no jid, three in four are friends and one in three
                // are outside friends. The two flags are drawn separately, so entries of both
                // kinds and of neither occur as well.
                FriendData entry(random.bounded(12) == 0 ? QString() : pick(jids));
                entry.ismyfriend = random.bounded(4) != 0;
                entry.isoutsidefriend = random.bounded(3) == 0;
                entry.groupid = pick(innerIds);
                entry.groupName = pick(names);
                entry.extension1 = pick(outsideIds);
                entry.outsideGroupName = pick(names);
                entry.mysetname = QStringLiteral("remark");
                entry.extension2 = QStringLiteral("x");
                // Each entry gets a nickname of its own within the case. When a jid repeats, the
                // comparison then shows which of its entries was stored last in each map.
                entry.vcard.nickname = QStringLiteral("n") + QString::number(++serial);
                list << entry;
            }
            return list;
        };
        QVector<Rewrite> rewrites;
        // Twelve rewrites are drawn in advance, about a quarter of them with a list. The model and
        // the manager both look them up by announcement number, so both meet the same one at the
        // same point; drawing them on demand would give each side different ones.
        for (int n = 0; n < 12; ++n) {
            Rewrite rewrite;
            if (random.bounded(4) == 0) {
                rewrite.inner = random.bounded(2) == 0;
                rewrite.lists.insert(random.bounded(2) ? QStringLiteral("*") : pick(rewrite.inner ? innerIds : outsideIds),
                                     someJids());
            }
            rewrites << rewrite;
        }
        auto resolved = [&rewrites](int announcement, const QString &groupId) {
            // Past the twelfth announcement value() returns a default Rewrite without lists, so
            // later announcements change nothing.
            Rewrite rewrite = rewrites.value(announcement);
            // Puts the announced group in place of "*". This works on a copy, since the stored
            // rewrite is looked up again for the manager and once more for the failure report.
            if (rewrite.lists.contains(QStringLiteral("*")))
                rewrite.lists.insert(groupId, rewrite.lists.take(QStringLiteral("*")));
            return rewrite;
        };

        // Releasing the manager gives the case empty maps and lists, and events() then clears what
        // the previous case left behind. The host's map survives this, which is why the model
        // starts from a copy of it.
        FriendMgr::releaseInstance();
        events();
        RosterModel model;
        model.host = m_db->context().friendMap();
        model.onAnnouncement = [&resolved, &model](int count, const QString &groupId) {
            const Rewrite rewrite = resolved(count, groupId);
            model.takeMemberLists(rewrite.inner, rewrite.lists);
        };
        QStringList announced;
        QList<QList<FriendData>> passed;
        // Runs inside the manager's own announcement. The 0x1217 sent from here is handled before
        // the announcement returns, so member lists change while the intake is in the middle of an
        // entry.
        m_receiver->answer = [&](BaseEvent &event) {
            if (event.command != 0x1015)
                return;
            const QString groupId = EventArgs(event.data).readText();
            announced << announcement(groupId, mgr()->allFriends(), mgr()->myFriends());
            // The text has just been appended, so size() - 1 is the number of this announcement
            // counted from 0. The model passes its counter to its callback before raising it, so
            // both numbers agree.
            const Rewrite rewrite = resolved(announced.size() - 1, groupId);
            if (!rewrite.lists.isEmpty())
                sendPayload(0x1217, new QMap<QString, QStringList>(rewrite.lists), rewrite.inner);
        };
        auto collectPassed = [&] {
            // Copies the lists passed on, because the next call of events() frees them. Events of
            // other commands are only cleared away.
            for (const RecordingReceiver::Event &event : events()) {
                if (event.command == 0x1013)
                    passed << *payloadOf<QList<FriendData>>(event);
            }
        };

        QStringList steps;
        // Gives one to four steps. The countdown ends at 0, and that last step is fixed to a
        // friend list, so each case ends with an intake on top of whatever the earlier steps left.
        for (int n = random.bounded(4); n >= 0; --n) {
            const int kind = n == 0 ? 0 : random.bounded(3);
            const bool inner = random.bounded(2) == 0;
            if (kind == 0) {
                const QList<FriendData> list = randomList();
                QStringList texts;
                for (const FriendData &entry : list)
                    texts << entryText(entry);
                steps << QStringLiteral("0x1008 [") + texts.join(", ") + QLatin1Char(']');
                // The model takes the step first, on its own data. Its callback counts
                // announcements separately from the receiver, so the order of these two calls has
                // no effect on the outcome.
                model.take(list);
                sendRoster(list);
            } else if (kind == 1) {
                QList<GroupData> list;
                // Gives one or two groups, possibly with the same id, an empty one or no name.
                // GroupData takes the name first, then the id.
                for (int g = 1 + random.bounded(2); g > 0; --g)
                    list << GroupData{pick(names), pick(inner ? innerIds : outsideIds), 0};
                QStringList texts;
                for (const GroupData &group : list)
                    texts << group.id + QLatin1Char('(') + group.name + QLatin1Char(')');
                model.takeGroupList(inner, list);
                steps << QStringLiteral("0x1191 ") + (inner ? "friends [" : "outside [") + texts.join(", ")
                             + QLatin1Char(']');
                sendPayload(0x1191, new QList<GroupData>(list), false, inner);
            } else {
                QMap<QString, QStringList> lists;
                // Inserting the same id twice keeps the later list, so this step carries one or
                // two lists.
                for (int g = 1 + random.bounded(2); g > 0; --g)
                    lists.insert(pick(inner ? innerIds : outsideIds), someJids());
                steps << QStringLiteral("0x1217 ") + (inner ? "friends " : "outside ") + membersText(lists);
                model.takeMemberLists(inner, lists);
                sendPayload(0x1217, new QMap<QString, QStringList>(lists), inner);
            }
            collectPassed();
        }
        // The function refers to variables of this loop pass and has to be removed before they go
        // out of scope.
        m_receiver->answer = nullptr;
        QStringList rewritten;
        for (int n = 0; n < rewrites.size(); ++n) {
            if (!rewrites.at(n).lists.isEmpty())
                rewritten << QStringLiteral("announcement %1: %2 %3").arg(n)
                                 .arg(rewrites.at(n).inner ? "friends" : "outside")
                                 .arg(membersText(rewrites.at(n).lists));
        }

        // Differences are collected and reported together. One wrong filing often shows in several
        // maps at once, and seeing them side by side helps to find the step that caused it.
        QStringList failures;
        auto expect = [&failures](const char *what, const QString &actual, const QString &expected) {
            if (actual != expected)
                failures << QStringLiteral("%1: %2, entry by entry: %3").arg(what, actual, expected);
        };
        // Includes the remark and extension2, which each random entry has filled. That is how a
        // missing or a wrong clearing of the own entry's fields would show.
        auto passedText = [](const QList<QList<FriendData>> &lists) {
            QStringList texts;
            for (const QList<FriendData> &list : lists) {
                QStringList entries;
                for (const FriendData &entry : list)
                    entries << entry.jid + QLatin1Char('|') + entry.vcard.nickname + QLatin1Char('|') + entry.mysetname
                                   + QLatin1Char('|') + entry.extension2;
                texts << entries.join(',');
            }
            return texts.join(" / ");
        };
        expect("friend members", membersText(mgr()->groupMembers(true)), membersText(model.members[0]));
        expect("outside members", membersText(mgr()->groupMembers(false)), membersText(model.members[1]));
        for (int family = 0; family < 2; ++family) {
            // A QSet has no fixed order, so the ids are sorted before they are compared with the
            // sorted keys of the manager's map.
            QStringList expectedGroups = model.groups[family].values();
            std::sort(expectedGroups.begin(), expectedGroups.end());
            expect(family == 0 ? "friend groups" : "outside groups",
                   QStringList(mgr()->groups(family == 0).keys()).join(','), expectedGroups.join(','));
        }
        expect("announcements", announced.join(' '), model.creations.join(' '));
        expect("all contacts", summary(mgr()->allFriends()).join(' '), summary(model.all).join(' '));
        expect("friends", summary(mgr()->myFriends()).join(' '), summary(model.mine).join(' '));
        expect("outside friends", summary(mgr()->outsideFriends()).join(' '), summary(model.outside).join(' '));
        expect("host's friends", summary(m_db->context().friendMap()).join(' '), summary(model.host).join(' '));
        expect("passed on", passedText(passed), passedText(model.passed));
        // QFAIL returns from the function it stands in, so it is called here and not inside the
        // lambda. The first seed that fails ends the test, with its steps, rewrites and
        // differences.
        if (!failures.isEmpty()) {
            QFAIL(qPrintable(QStringLiteral("seed %1\n  %2\n  %3\n  %4")
                                 .arg(seed)
                                 .arg(steps.join("\n  "), rewritten.join("\n  "), failures.join("\n  "))));
        }
    }
}

void TestFriendMgr::intake_accountSignedOnDuringAnAnnouncement_isTheOwnIdOfLaterEntries()
{
    CurrentAccount *account = m_db->context().currentAccount();
    QVERIFY(account);
    // "g1" is announced while the first entry is being filed, so the account changes before the
    // second entry is looked at.
    m_receiver->answer = [account](BaseEvent &event) {
        if (event.command == 0x1015)
            account->userId = QStringLiteral("other");
    };
    FriendData other = rosterEntry("other", "g1", "Team");
    other.mysetname = QStringLiteral("remark");
    other.extension2 = QStringLiteral("x");
    FriendData formerOwn = rosterEntry(kMe, "g1", "Team");
    formerOwn.mysetname = QStringLiteral("remark");
    // When "other" and kMe are filed, "other" is the account. An intake that read the own id once
    // at the start would strip the wrong one of the two.
    sendRoster({rosterEntry("a", "g1", "Team"), other, formerOwn});
    m_receiver->answer = nullptr;
    // Puts the account back, so that the checks and the cleanup run with the usual one.
    account->userId = kMe;
    events();
    QVERIFY(mgr()->allFriends().value("other").mysetname.isEmpty());
    QVERIFY(mgr()->allFriends().value("other").extension2.isEmpty());
    QCOMPARE(mgr()->allFriends().value(kMe).mysetname, QStringLiteral("remark"));
}

namespace {

// A record as the maps are compared here: jid, nickname, both flags and both group ids.
QStringList records(const QMap<QString, FriendData> &map)
{
    // Unlike summary() this includes the map key next to the jid, so a record filed under a wrong
    // key would show, and both group ids. For example "c=c|c2|11|g1|og1" is c with both flags set.
    QStringList lines;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        const FriendData &entry = it.value();
        lines << it.key() + QLatin1Char('=') + entry.jid + QLatin1Char('|') + entry.vcard.nickname + QLatin1Char('|')
                     + QString::number(entry.ismyfriend) + QString::number(entry.isoutsidefriend) + QLatin1Char('|')
                     + entry.groupid + QLatin1Char('|') + entry.extension1;
    }
    return lines;
}

// Takes the entry by value and returns the changed copy, so it can be used inside an initializer
// list.
FriendData renamed(FriendData entry, const char *nickname)
{
    entry.vcard.nickname = QLatin1String(nickname);
    return entry;
}

} // namespace

void TestFriendMgr::intake_reentrantGroupAnnouncement_keepsTheMapsConsistent_data()
{
    // What the roster view does inside each 0x1015 of the second list, after
    // asking for the roster's vCards (0x1337): each command writes the
    // all-contacts map or a member list while the worker holds its copy.
    QTest::addColumn<int>("command");
    // The jids expected under "g9" at the end. Only the move creates that list; the other rows
    // expect no such group.
    QTest::addColumn<QStringList>("moved");
    QTest::newRow("0x101E deletes a") << 0x101E << QStringList();
    QTest::newRow("0x1018 moves a to g9") << 0x1018 << QStringList{"a"};
    QTest::newRow("0x1217 drops a from g1") << 0x1217 << QStringList();
}

void TestFriendMgr::intake_reentrantGroupAnnouncement_keepsTheMapsConsistent()
{
    QFETCH(int, command);
    QFETCH(QStringList, moved);
    // Leaves a, c and d in "g1" with small version 1. "g1" is then known, so the second list
    // announces only groups that are new to it.
    sendRoster({rosterEntry("a", "g1", "Team"), renamed(rosterEntry("c", "g1", "Team"), "old c"),
                rosterEntry("d", "g1", "Team")});
    events();

    // c is held and b is new when their groups are announced; a comes twice.
    FriendData c = renamed(rosterEntry("c", "g1", "Team"), "c2");
    c.isoutsidefriend = true;
    c.extension1 = QStringLiteral("og1");
    c.outsideGroupName = QStringLiteral("Partners");
    // c causes the announcement of "og1" and b that of "g2". The first a comes before both and the
    // second one after both, so whatever the commands in between do to a, its last entry is filed
    // on top of it.
    const QList<FriendData> second{renamed(rosterEntry("a", "g1", "Team"), "a2"), c,
                                   rosterEntry("b", "g2", "Family"), renamed(rosterEntry("a", "g1", "Team"), "a3"),
                                   rosterEntry("e", "g2", "Family")};
    // Version 5 is above the held 1, so the worker reports d as changed. The second list does not
    // contain d, so its new nickname can only come from that result.
    FriendData dora = rosterEntry("d", "g1", "Team");
    dora.vcard.samllversion = 5;
    dora.vcard.nickname = QStringLiteral("Dora");

    QStringList announced;
    m_receiver->answer = [&](BaseEvent &event) {
        if (event.command != 0x1015)
            return;
        announced << EventArgs(event.data).readText();
        // The vCard request hands the current records to the worker before the next command writes
        // to them. The maps are then changed while a copy is still held, which is what could leave
        // one of them out of step.
        sendPayload(0x1337, new QList<FriendData>{dora});
        if (command == 0x101E)
            send(0x101E, EventArgs::encode(QStringLiteral("a"), true));
        else if (command == 0x1018)
            send(0x1018, EventArgs::encode(true, QStringLiteral("a"), QStringLiteral("g1"), QStringLiteral("g9"), true,
                                           200));
        else
            sendPayload(0x1217, new QMap<QString, QStringList>{{"g1", {"c", "d"}}}, true);
    };
    {
        // The worker keeps the copies it was sent until the intake is over.
        WorkerBlock block(FriendDataThreadOperate::instance());
        // The receiver's function runs twice during this call. The worker is blocked meanwhile, so
        // its results cannot arrive between two entries and the order of events is the same in
        // each run.
        sendRoster(second);
        m_receiver->answer = nullptr;
    }
    // An empty blocking call waits until the worker has handled the requests queued before it.
    // Their results have been posted back by then, and events() delivers them.
    QMetaObject::invokeMethod(FriendDataThreadOperate::instance(), [] {}, Qt::BlockingQueuedConnection);
    events();
    QCOMPARE(announced, (QStringList{"og1", "g2"}));

    // The same in all three rows. For a the last entry wins: nickname "a3" and group "g1", even
    // after it was deleted or moved. d has the nickname from the worker, and c has both flags and
    // both groups.
    const QStringList expected{"a=a|a3|10|g1|", "b=b|nick b|10|g2|", "c=c|c2|11|g1|og1", "d=d|Dora|10|g1|",
                               "e=e|nick e|10|g2|"};
    QCOMPARE(records(mgr()->allFriends()), expected);
    QCOMPARE(records(mgr()->myFriends()), expected);
    QCOMPARE(records(mgr()->outsideFriends()), QStringList{"c=c|c2|11|g1|og1"});
    QCOMPARE(records(m_db->context().friendMap()), expected);
    // Each command takes a out of "g1" and leaves c, d. c is already a member and stays where it
    // is, and the second entry for a then appends it at the end, which gives c, d, a.
    QMap<QString, QStringList> members{{"g1", {"c", "d", "a"}}, {"g2", {"b", "e"}}};
    // Filing a in "g1" again does not take it out of "g9": the intake adds members but does not
    // remove them from other groups.
    if (!moved.isEmpty())
        members.insert(QStringLiteral("g9"), moved);
    QCOMPARE(mgr()->groupMembers(true), members);
    QCOMPARE(mgr()->groupMembers(false), (QMap<QString, QStringList>{{"og1", {"c"}}}));
    // "g9" has a member list after the move but does not become a known group, since no group list
    // or announcement named it.
    QCOMPARE(mgr()->groups(true).keys(), (QStringList{"g1", "g2"}));
    QCOMPARE(mgr()->groups(false).keys(), QStringList{"og1"});
    QCOMPARE(rows("SELECT groupId FROM grouptable ORDER BY groupId"), (QStringList{"g1", "g2"}));
    QCOMPARE(rows("SELECT groupId FROM friendGrouptable"), QStringList{"og1"});
}

void TestFriendMgr::vcardResults_areMergedOffThreadStoredAndBroadcast()
{
    standardRoster();
    // The delivered group must have no effect; the check further down expects the held "g1".
    FriendData changed = rosterEntry("a", "ignored", "ignored");
    changed.vcard.samllversion = 7;
    changed.vcard.nickname = QStringLiteral("Alice");
    FriendData same = rosterEntry("b", "g1", "Team");
    FriendData unknown(QStringLiteral("newcomer"));
    unknown.vcard.samllversion = 2;
    unknown.vcard.nickname = QStringLiteral("Newcomer");
    // The versions decide: a goes from 1 to 7 and counts as changed, b stays at 1 and is left out,
    // and the unknown jid counts as new with version 2.
    sendPayload(0x1337, new QList<FriendData>{changed, same, unknown});
    // The merge runs on the worker's thread: nothing is broadcast yet.
    QVERIFY(m_receiver->events.isEmpty());
    // Runs the event loop until the worker's result has come back and been broadcast. It looks at
    // the receiver's list directly, because events() would empty it.
    QTRY_VERIFY(!m_receiver->events.isEmpty());

    const QList<RecordingReceiver::Event> out = events();
    QStringList targets;
    for (const RecordingReceiver::Event &event : out) {
        QCOMPARE(event.command, 0x1009);
        QVERIFY(event.async);
        targets << event.receiverId;
        const QMap<QString, FriendData> map = *payloadOf<QMap<QString, FriendData>>(event);
        QCOMPARE(map.keys(), (QStringList{"a", "newcomer"}));
        QCOMPARE(map.value("a").vcard.nickname, QStringLiteral("Alice"));
        QCOMPARE(map.value("a").groupid, QStringLiteral("g1"));
    }
    // Loaded: 77CCE3F9, 2172813C, 4188F242; the unconditional ones always.
    QCOMPARE(targets, (QStringList{m77CCE3F9(), m2172813C(), mFE9829B7(), m4188F242(), mD2421E81()}));
    // The result goes to each place that held the contact. The newcomer is kept among all contacts
    // only, because a vCard does not make it a friend.
    QCOMPARE(mgr()->myFriends().value("a").vcard.nickname, QStringLiteral("Alice"));
    QCOMPARE(m_db->context().friendMap().value("a").vcard.nickname, QStringLiteral("Alice"));
    QVERIFY(mgr()->allFriends().contains("newcomer"));
    QVERIFY(!mgr()->myFriends().contains("newcomer"));
    QVERIFY(!m_db->context().friendMap().contains("newcomer"));
    // Both contacts are stored, although one of them is no friend. b has no row, since an
    // unchanged contact is not written.
    QCOMPARE(rows("SELECT jid, nickname, samllversion FROM localfriendNew ORDER BY jid"),
             (QStringList{"a|Alice|7", "newcomer|Newcomer|2"}));
}

void TestFriendMgr::vcardResults_emptyOrUnchanged_sendNothing()
{
    standardRoster();
    sendPayload(0x1337, new QList<FriendData>);
    // The held and delivered small versions are both 1, so the worker finds nothing to report. The
    // empty list before it must be just as quiet.
    sendPayload(0x1337, new QList<FriendData>{rosterEntry("a", "g1", "Team")});
    // A worker round trip: whatever it emitted has been queued back by now.
    QMetaObject::invokeMethod(FriendDataThreadOperate::instance(), [] {}, Qt::BlockingQueuedConnection);
    // events() delivers whatever the worker might have posted, so an unwanted result would show up
    // here.
    QVERIFY(events().isEmpty());
    QVERIFY(rows("SELECT jid FROM localfriendNew").isEmpty());
}

void TestFriendMgr::addGroup_rules_data()
{
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("groupId");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("inner");
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QStringList>("outsideGroups");
    // Whether the function reaches its exit line. It does for a failed creation too, but not for
    // an id that is already known, which tells those two ways of changing nothing apart.
    QTest::addColumn<bool>("exitLogged");
    QTest::addColumn<QStringList>("tableRows");
    QTest::newRow("new friend group") << true << "g9" << "New" << true << QStringList{"g1", "g2", "g9"}
                                      << QStringList{"og1"} << true << QStringList{"g1|Team", "g2|Family", "g9|New"};
    // An outside group leaves the friend groups and their table as they were. The table column
    // covers grouptable only, so its two rows stay.
    QTest::newRow("new outside group") << true << "og9" << "Out" << false << QStringList{"g1", "g2"}
                                       << QStringList{"og1", "og9"} << true << QStringList{"g1|Team", "g2|Family"};
    QTest::newRow("failed") << false << "g9" << "New" << true << QStringList{"g1", "g2"} << QStringList{"og1"}
                            << true << QStringList{"g1|Team", "g2|Family"};
    // A known id is not renamed through this command. The group keeps "Team" in memory and in the
    // table although the event carries another name.
    QTest::newRow("known id") << true << "g1" << "Renamed" << true << QStringList{"g1", "g2"} << QStringList{"og1"}
                              << false << QStringList{"g1|Team", "g2|Family"};
}

void TestFriendMgr::addGroup_rules()
{
    QFETCH(bool, success);
    QFETCH(QString, groupId);
    QFETCH(QString, name);
    QFETCH(bool, inner);
    QFETCH(QStringList, groups);
    QFETCH(QStringList, outsideGroups);
    QFETCH(bool, exitLogged);
    QFETCH(QStringList, tableRows);
    standardRoster();
    // Clears the lines logged while the roster was set up; otherwise an exit line from there could
    // be taken for one of this command.
    m_db->log().clear();
    send(0x1099, EventArgs::encode(groupId, name, success, inner, 404));
    const QList<RecordingReceiver::Event> out = events();
    // The event is passed on unchanged in each row, even for a failure or a known id, so the view
    // learns the result in every case. Only the manager's own records depend on the outcome.
    QCOMPARE(out.size(), 1);
    QCOMPARE(out.first().command, 0x1015);
    QCOMPARE(out.first().data, EventArgs::encode(groupId, name, success, inner, 404));
    QCOMPARE(mgr()->groups(true).keys(), groups);
    QCOMPARE(mgr()->groups(false).keys(), outsideGroups);
    QCOMPARE(mgr()->groups(true).value("g1").name, QStringLiteral("Team"));
    QCOMPARE(m_db->log().contains(LogLine::Debug, "exit fun FriendMgr::addGroup(const QString &groupName)"),
             exitLogged);
    QCOMPARE(rows("SELECT groupId, groupName FROM grouptable ORDER BY groupId"), tableRows);
}

void TestFriendMgr::renameGroup_updatesMembersAndKeepsTheKey()
{
    standardRoster();
    send(0x1025, EventArgs::encode(QStringLiteral("g1"), QStringLiteral("Core"), true, true, 200));
    const QList<RecordingReceiver::Event> out = events();
    QCOMPARE(out.first().command, 0x1025);
    QVERIFY(!out.first().async);
    QCOMPARE(out.first().data, EventArgs::encode(QStringLiteral("g1"), QStringLiteral("Core"), true, true, 200));
    // One event for the rename itself, then the broadcast of the changed members, which is one
    // 0x1009 for each of its five targets.
    QCOMPARE(out.size(), 1 + 5);
    const QMap<QString, FriendData> changed = *payloadOf<QMap<QString, FriendData>>(out.at(1));
    // The members of "g1" are sent as a map, including "system". Their records carry the group's
    // name, so a rename has to update each of them, in the manager and in the host's map.
    QCOMPARE(changed.keys(), (QStringList{"a", "b", "system"}));
    QCOMPARE(changed.value("a").groupName, QStringLiteral("Core"));
    QCOMPARE(mgr()->myFriends().value("b").groupName, QStringLiteral("Core"));
    QCOMPARE(m_db->context().friendMap().value("b").groupName, QStringLiteral("Core"));
    QCOMPARE(mgr()->groups(true).value("g1").name, QStringLiteral("Core"));
    QCOMPARE(mgr()->groups(true).value("g1").id, QStringLiteral("g1"));

    // A failed rename is only passed on; an unknown group broadcasts an empty map.
    send(0x1025, EventArgs::encode(QStringLiteral("g2"), QStringLiteral("X"), false, true, 500));
    QCOMPARE(commands(), QList<int>{0x1025});
    send(0x1025, EventArgs::encode(QStringLiteral("none"), QStringLiteral("X"), true, true, 200));
    const QList<RecordingReceiver::Event> unknown = events();
    // Again one rename event and five broadcasts, though no group was found. The payload is then
    // an empty map and not null, so a receiver can read it as usual.
    QCOMPARE(unknown.size(), 6);
    QVERIFY((payloadOf<QMap<QString, FriendData>>(unknown.at(1))->isEmpty()));
    QCOMPARE(mgr()->groups(true).value("g2").name, QStringLiteral("Family"));
}

void TestFriendMgr::deleteGroup_movesMembersToTheDefaultGroup()
{
    standardRoster();
    // Gives the friends a group that the members of the deleted one can move to. Without it they
    // would be handled like x at the end of this test.
    sendRoster({rosterEntry("d", "common", "commonConatct")});
    events();
    // For three members this gives 1 + 3 * 3 + 5 = 15 events: the deletion, then 0x1012 to three
    // targets for each member, then the broadcast of the changed records to five.
    send(0x1017, EventArgs::encode(true, QStringLiteral("g1"), true, 200));
    QList<int> expected{0x1017};
    for (int i = 0; i < 3; ++i)
        expected << 0x1012 << 0x1012 << 0x1012;
    expected << 0x1009 << 0x1009 << 0x1009 << 0x1009 << 0x1009;
    const QList<RecordingReceiver::Event> out = events();
    QList<int> got;
    for (const RecordingReceiver::Event &event : out)
        got << event.command;
    QCOMPARE(got, expected);
    // 0x1012 per member, to 77CCE3F9, FE9829B7 and 2172813C.
    QCOMPARE(out.at(1).data, EventArgs::encode(QStringLiteral("a")));
    QCOMPARE(out.at(2).receiverId, mFE9829B7());
    // The record names the new group, by id and by name. The group's member list does not follow,
    // as the check below shows, so the two disagree after a deletion.
    const FriendData a = mgr()->myFriends().value("a");
    QCOMPARE(a.groupid, QStringLiteral("common"));
    QCOMPARE(a.groupName, QStringLiteral("commonConatct"));
    // The group and its member list are removed together.
    QVERIFY(!mgr()->groups(true).contains("g1"));
    QVERIFY(!mgr()->groupMembers(true).contains("g1"));
    // The default group's member list is not changed by the move.
    QCOMPARE(mgr()->groupMembers(true).value("common"), QStringList{"d"});

    // Outside group without a default group: the members get the name and an empty id.
    send(0x1017, EventArgs::encode(true, QStringLiteral("og1"), false, 200));
    events();
    const FriendData x = mgr()->outsideFriends().value("x");
    QCOMPARE(x.outsideGroupName, QStringLiteral("groupNameFrequenceContacters"));
    QVERIFY(x.extension1.isEmpty());
}

void TestFriendMgr::groupList_and_members_rules()
{
    // A zero address is ignored. The single event counted below shows that it caused nothing to be
    // sent.
    send(0x1217, EventArgs::encode(qint64(0), true));
    // These lists come before the groups they belong to. The group list that follows must not
    // replace them with empty ones.
    auto *members = new QMap<QString, QStringList>{{"g1", {"a", "b"}}, {"g3", {"z"}}};
    sendPayload(0x1217, members, true);
    auto *list = new QList<GroupData>{GroupData{"Team", "g1", 4}, GroupData{"NoId", "", 0}, GroupData{"Three", "g3", 0}};
    sendPayload(0x1191, list, false, true);
    const QList<RecordingReceiver::Event> out = events();
    QCOMPARE(out.size(), 1);
    QCOMPARE(out.first().command, 0x1016);
    QVERIFY(!out.first().async);
    // The list is passed on as it came, including the group without an id, while only the two
    // groups with an id are filed.
    QCOMPARE(payloadOf<QList<GroupData>>(out.first())->size(), 3);
    EventArgs args(out.first().data);
    // Skips the address, which differs from run to run, and then checks the family flag behind it.
    args.readInt64();
    QCOMPARE(args.readBool(), true);
    QCOMPARE(mgr()->groups(true).keys(), (QStringList{"g1", "g3"}));
    QCOMPARE(mgr()->groups(true).value("g1").number, 4);
    // Member lists that came first stay.
    QCOMPARE(mgr()->groupMembers(true).value("g1"), (QStringList{"a", "b"}));

    // A known id keeps its record; 0x1016 still carries the whole list.
    sendPayload(0x1191, new QList<GroupData>{GroupData{"Other", "g1", 0}}, false, true);
    QCOMPARE(commands(), QList<int>{0x1016});
    QCOMPARE(mgr()->groups(true).value("g1").name, QStringLiteral("Team"));
    // An empty group list is not passed on at all, unlike one that holds only known groups.
    sendPayload(0x1191, new QList<GroupData>, false, true);
    QVERIFY(events().isEmpty());
    // 0x1217 replaces only the lists it names.
    sendPayload(0x1217, new QMap<QString, QStringList>{{"g3", {"y"}}}, true);
    QCOMPARE(mgr()->groupMembers(true).value("g1"), (QStringList{"a", "b"}));
    QCOMPARE(mgr()->groupMembers(true).value("g3"), QStringList{"y"});
    QVERIFY(mgr()->groupMembers(false).isEmpty());
}

void TestFriendMgr::moveFriendGroup_rules()
{
    standardRoster();
    send(0x1018, EventArgs::encode(false, QStringLiteral("a"), QStringLiteral("g1"), QStringLiteral("g2"), true, 500));
    QList<Sent> out = sent();
    // Forwarded all the same, posted to 77CCE3F9 and FE9829B7; nothing moves.
    QCOMPARE(out.size(), 2);
    QCOMPARE(out.first().command, 0x1018);
    QVERIFY(out.first().async);
    QCOMPARE(out.at(1).target, mFE9829B7());
    // A failed move changes neither the member lists nor the record, although the event itself is
    // forwarded.
    QCOMPARE(mgr()->groupMembers(true).value("g1"), (QStringList{"a", "b", "system"}));
    QCOMPARE(mgr()->myFriends().value("a").groupid, QStringLiteral("g1"));

    send(0x1018, EventArgs::encode(true, QStringLiteral("a"), QStringLiteral("g1"), QStringLiteral("g2"), true, 200));
    QCOMPARE(sent().size(), 2); // 77CCE3F9 and FE9829B7
    // The member leaves the old list and is appended to the new one behind c. The record takes the
    // name of the target group as well as its id.
    QCOMPARE(mgr()->groupMembers(true).value("g1"), (QStringList{"b", "system"}));
    QCOMPARE(mgr()->groupMembers(true).value("g2"), (QStringList{"c", "a"}));
    const FriendData a = mgr()->myFriends().value("a");
    QCOMPARE(a.groupid, QStringLiteral("g2"));
    QCOMPARE(a.groupName, QStringLiteral("Family"));
    QCOMPARE(m_db->context().friendMap().value("a").groupid, QStringLiteral("g2"));
    // Only the moved contact is written. The roster itself left no rows in this table, so a single
    // row is expected.
    QCOMPARE(rows("SELECT jid, groupid FROM localfriendNew"), QStringList{"a|g2"});
    // Moving again into the same group does not list the jid twice.
    send(0x1018, EventArgs::encode(true, QStringLiteral("a"), QStringLiteral("g1"), QStringLiteral("g2"), true, 200));
    QCOMPARE(mgr()->groupMembers(true).value("g2"), (QStringList{"c", "a"}));
}

void TestFriendMgr::addFriend_bothKindsAndToGroup()
{
    standardRoster();
    // x is held as an outside friend. Adding it as a friend keeps that side: it ends up in both
    // maps and in a group of each family.
    send(0x1010, EventArgs::encode(QStringLiteral("x"), QStringLiteral("Remark"), QStringLiteral("g2"),
                                   QStringLiteral("Family"), true));
    QList<Sent> out = sent();
    QCOMPARE(out.size(), 3);
    QCOMPARE(out.at(0).command, 0x1012);
    QCOMPARE(out.at(0).target, m77CCE3F9());
    QCOMPARE(out.at(1).target, mFE9829B7());
    QCOMPARE(out.at(2).target, m2172813C());
    QVERIFY(!out.at(0).async);
    QVERIFY(mgr()->myFriends().contains("x"));
    QVERIFY(mgr()->outsideFriends().contains("x"));
    QCOMPARE(mgr()->groupMembers(true).value("g2"), (QStringList{"c", "x"}));
    QCOMPARE(mgr()->groupMembers(false).value("og1"), QStringList{"x"});
    QCOMPARE(mgr()->myFriends().value("x").mysetname, QStringLiteral("Remark"));
    // One row holds both relations, with the friend group in groupid and the outside group in
    // extension1.
    QCOMPARE(rows("SELECT jid, mysetname, groupid, extension1 FROM localfriendNew"), QStringList{"x|Remark|g2|og1"});

    // Several to one group: an empty jid is skipped; an empty list sends nothing.
    send(0x1011, EventArgs::encode(QStringList{"n1", "", "n2"}, QStringLiteral("g1"), QStringLiteral("Team")));
    // Two jids with three targets each give six events; the empty jid between them gives none.
    QCOMPARE(sent().size(), 6);
    QCOMPARE(mgr()->groupMembers(true).value("g1"), (QStringList{"a", "b", "system", "n1", "n2"}));
    QVERIFY(!mgr()->outsideFriends().contains("n1"));
    send(0x1011, EventArgs::encode(QStringList{}, QStringLiteral("g1"), QStringLiteral("Team")));
    QVERIFY(events().isEmpty());
}

void TestFriendMgr::updateFriendList_movesAndStores()
{
    standardRoster();
    // Gives "og1" a second member, so the test can see that moving x leaves y in place.
    sendRoster({rosterEntry("y", "og1", "Partners", false)});
    events();
    // Changes the group and the remark, which are taken over, and the nickname, which is not: this
    // list updates the relation and not the vCard.
    FriendData moved = rosterEntry("x", "og2", "Suppliers", false);
    moved.mysetname = QStringLiteral("New remark");
    moved.vcard.nickname = QStringLiteral("not taken");
    FriendData same = rosterEntry("y", "og1", "Partners", false);
    FriendData neither(QStringLiteral("nobody"));
    // One entry moves, one is neither kind and is skipped, and one is as held. The unchanged one
    // is still broadcast and stored, but causes no move event.
    sendPayload(0x1338, new QList<FriendData>{moved, neither, same}, false);
    const QList<RecordingReceiver::Event> out = events();
    QList<int> got;
    for (const RecordingReceiver::Event &event : out)
        got << event.command;
    // One move (posted to 77CCE3F9 and FE9829B7), then the broadcast.
    QCOMPARE(got, (QList<int>{0x1018, 0x1018, 0x1009, 0x1009, 0x1009, 0x1009, 0x1009}));
    // The move is reported as if 0x1018 had succeeded, with the old group taken from the held
    // record and the new one from the delivered entry.
    QCOMPARE(out.first().data, EventArgs::encode(true, QStringLiteral("x"), QStringLiteral("og1"),
                                                 QStringLiteral("og2"), false, 200));
    const QMap<QString, FriendData> changed = *payloadOf<QMap<QString, FriendData>>(out.at(2));
    // The broadcast comes after the moves, so its records already name the new group. The nickname
    // is still the held one.
    QCOMPARE(changed.keys(), (QStringList{"x", "y"}));
    QCOMPARE(changed.value("x").extension1, QStringLiteral("og2"));
    QCOMPARE(changed.value("x").vcard.nickname, QStringLiteral("nick x"));
    QCOMPARE(mgr()->groupMembers(false).value("og1"), QStringList{"y"});
    QCOMPARE(mgr()->groupMembers(false).value("og2"), QStringList{"x"});
    // A move that only changes member lists stores nothing by itself.
    QVERIFY(!mgr()->groupMembers(false).contains(QString()));
    QVERIFY(!mgr()->allFriends().contains("nobody"));
    QCOMPARE(rows("SELECT jid, mysetname, extension1 FROM localfriendNew ORDER BY jid"),
             (QStringList{"x|New remark|og2", "y||og1"}));

    // When no entry is left after the skipping, nothing is broadcast.
    sendPayload(0x1338, new QList<FriendData>{neither}, true);
    QVERIFY(events().isEmpty());
}

void TestFriendMgr::delFriend_removesOnlyTheDeletedKind()
{
    FriendData both = rosterEntry("both", "g1", "Team");
    both.isoutsidefriend = true;
    both.extension1 = QStringLiteral("og1");
    both.mysetname = QStringLiteral("Remark");
    sendRoster({both, rosterEntry("a", "g1", "Team"), rosterEntry("x", "og1", "Partners", false)});
    // a is a friend already. Adding it again writes a row for it, so that the deletion at the end
    // of this test has a row to work on.
    send(0x1010, EventArgs::encode(QStringLiteral("a"), QString(), QStringLiteral("g1"), QStringLiteral("Team"), true));
    events();
    QCOMPARE(rows("SELECT jid FROM localfriendNew"), QStringList{"a"});

    send(0x101E, EventArgs::encode(QStringLiteral("both"), true));
    QList<Sent> out = sent();
    // 0x1005 posted to 2172813C, D2421E81, 77CCE3F9 and FE9829B7.
    QCOMPARE(out.size(), 4);
    QCOMPARE(out.first().command, 0x1005);
    QCOMPARE(out.at(2).target, m77CCE3F9());
    QVERIFY(!mgr()->myFriends().contains("both"));
    // Still an outside friend: it stays there, with its remark name.
    QVERIFY(mgr()->outsideFriends().contains("both"));
    QCOMPARE(mgr()->outsideFriends().value("both").mysetname, QStringLiteral("Remark"));
    // The record loses its friend flag in the remaining maps too, while its outside relation and
    // remark stay. Had only the friend map changed, the host's copy would still show it as a
    // friend.
    QVERIFY(!mgr()->outsideFriends().value("both").ismyfriend);
    QCOMPARE(mgr()->groupMembers(true).value("g1"), QStringList{"a"});
    QVERIFY(!m_db->context().friendMap().value("both").ismyfriend);
    // The deleted friend gets a row in this table. Deleting the outside friend x adds none, so the
    // same single row is expected again below.
    QCOMPARE(rows("SELECT jid FROM deletedfriendnew"), QStringList{"both"});

    send(0x101E, EventArgs::encode(QStringLiteral("x"), false));
    events();
    QVERIFY(!mgr()->outsideFriends().contains("x"));
    QVERIFY(mgr()->groupMembers(false).value("og1") == QStringList{"both"});
    QVERIFY(mgr()->allFriends().value("x").mysetname.isEmpty());
    QCOMPARE(rows("SELECT jid FROM deletedfriendnew"), QStringList{"both"});

    send(0x101E, EventArgs::encode(QStringLiteral("a"), true));
    events();
    // The flag is stored as text, so the query compares it with 'true' and not with a number.
    QVERIFY(rows("SELECT jid FROM localfriendNew WHERE ismyfriend = 'true'").isEmpty());
    // An empty jid is refused before anything is sent or stored.
    send(0x101E, EventArgs::encode(QString(), true));
    QVERIFY(events().isEmpty());
}

void TestFriendMgr::queries_answeredInPlace_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("arguments");
    QTest::addColumn<QByteArray>("answer");
    // Makes a row from the arguments and the expected answer, both encoded as the host does it.
    // The test compares bytes, so the type and order of the answered values have to match as well.
    auto row = [](const char *name, int command, const QByteArray &arguments, const QByteArray &answer) {
        QTest::newRow(name) << command << arguments << answer;
    };
    row("0x10F3 friend", 0x10F3, EventArgs::encode(QStringLiteral("a")), EventArgs::encode(true));
    row("0x10F3 outside friend", 0x10F3, EventArgs::encode(QStringLiteral("x")), EventArgs::encode(false));
    row("0x137E outside friend", 0x137E, EventArgs::encode(QStringLiteral("x")), EventArgs::encode(true));
    row("0x137E friend", 0x137E, EventArgs::encode(QStringLiteral("a")), EventArgs::encode(false));
    row("0x119F", 0x119F, QByteArray(), EventArgs::encode(true));
    // "system" is reserved: four friends held, three counted.
    row("0x1107 friends", 0x1107, EventArgs::encode(true), EventArgs::encode(3));
    row("0x1107 outside", 0x1107, EventArgs::encode(false), EventArgs::encode(1));
    // Finds the id for a group name within one family. A name that exists only in the other family
    // gives an empty text and no error, as the next row shows.
    row("0x1331 friend group", 0x1331, EventArgs::encode(QStringLiteral("Family"), true),
        EventArgs::encode(QStringLiteral("g2")));
    row("0x1331 wrong family", 0x1331, EventArgs::encode(QStringLiteral("Family"), false),
        EventArgs::encode(QStringLiteral("")));
    row("0x1103 known", 0x1103, EventArgs::encode(QStringLiteral("g1")), EventArgs::encode(true));
    row("0x1103 outside id", 0x1103, EventArgs::encode(QStringLiteral("og1")), EventArgs::encode(false));
    row("0x1108", 0x1108, QByteArray(), EventArgs::encode(2));
    // Counts a, b and system, so the reserved jid is included here, unlike in the count of 0x1107.
    row("0x112E", 0x112E, EventArgs::encode(QStringLiteral("g1"), true), EventArgs::encode(3));
    row("0x112E wrong family", 0x112E, EventArgs::encode(QStringLiteral("og1"), true), EventArgs::encode(0));
    row("0x10FF", 0x10FF, EventArgs::encode(QStringLiteral("Team"), true),
        EventArgs::encode(QStringList{"a", "b", "system"}));
    row("0x10FF no such group", 0x10FF, EventArgs::encode(QStringLiteral("None"), true),
        EventArgs::encode(QStringList{}));
    // "Team" has a, b and system. With the flag set the named b is taken out, and "system" is left
    // out on its own account, so a remains. With false in the next row b stays and "system" is
    // still missing.
    row("0x1101 exclude", 0x1101, EventArgs::encode(QStringLiteral("Team"), QStringList{"b"}, true),
        EventArgs::encode(QStringList{"a"}));
    row("0x1101 keep", 0x1101, EventArgs::encode(QStringLiteral("Team"), QStringList{"b"}, false),
        EventArgs::encode(QStringList{"a", "b"}));
    row("0x1100 no such group", 0x1100, EventArgs::encode(QStringLiteral("None"), QStringList{}),
        EventArgs::encode(QStringLiteral("")));
}

void TestFriendMgr::queries_answeredInPlace()
{
    QFETCH(int, command);
    QFETCH(QByteArray, arguments);
    QFETCH(QByteArray, answer);
    standardRoster();
    // The query is sent directly, so the answer has replaced the arguments by the time the event
    // comes back.
    const std::unique_ptr<BaseEvent> event = send(command, arguments);
    QCOMPARE(event->data, answer);
    // A query sends nothing (no presence request for an unknown group either).
    QVERIFY(events().isEmpty());
}

void TestFriendMgr::objectQueries_answerHeapCopies()
{
    standardRoster();
    // Adds the own account and a friend, both without a group, and files a as an outside friend
    // too. The queries below treat these three cases differently.
    sendRoster({rosterEntry(kMe, "", ""), rosterEntry("nogroup", "", ""), rosterEntry("a", "og1", "Partners", false)});
    events();
    // Returns the object whose address the module wrote into the event, or null if the data holds
    // anything more or less than one address. The caller owns the object and knows its type; each
    // use below puts it into a unique_ptr.
    auto answered = [this](int command, const QByteArray &arguments) {
        const std::unique_ptr<BaseEvent> event = send(command, arguments);
        EventArgs args(event->data);
        const qint64 address = args.readInt64();
        return args.ok() && args.atEnd() ? reinterpret_cast<void *>(static_cast<quintptr>(address)) : nullptr;
    };
    std::unique_ptr<QMap<QString, FriendData>> type1(
        static_cast<QMap<QString, FriendData> *>(answered(0x110B, EventArgs::encode(1))));
    QVERIFY(type1);
    // A friend without a group is left out, but the own account is included although its group is
    // empty as well.
    QCOMPARE(type1->keys(), (QStringList{kMe, "a", "b", "c", "system"}));
    std::unique_ptr<QMap<QString, FriendData>> type0(
        static_cast<QMap<QString, FriendData> *>(answered(0x110B, EventArgs::encode(0))));
    // Type 0 adds the outside friends to the friends. a is in both maps, and the record found here
    // is the outside one.
    QCOMPARE(type0->keys(), (QStringList{kMe, "a", "b", "c", "system", "x"}));
    QVERIFY(type0->value("a").isoutsidefriend);

    std::unique_ptr<QMap<QString, FriendData>> byJids(static_cast<QMap<QString, FriendData> *>(
        answered(0x110C, EventArgs::encode(QStringList{"b", "unknown", "b"}))));
    // A jid asked for twice is answered once. An unknown one gets a fresh record with just its
    // jid, so the caller finds an entry for each jid it asked for.
    QCOMPARE(byJids->keys(), (QStringList{"b", "unknown"}));
    QCOMPARE(byJids->value("unknown").jid, QStringLiteral("unknown"));
    QVERIFY(!byJids->value("unknown").ismyfriend);
    std::unique_ptr<QMap<QString, FriendData>> none(
        static_cast<QMap<QString, FriendData> *>(answered(0x110C, EventArgs::encode(QStringList{}))));
    // An empty request is answered with an empty map and not with null, so there is still an
    // object to free.
    QVERIFY(none && none->isEmpty());

    std::unique_ptr<QStringList> names(static_cast<QStringList *>(answered(0x1109, EventArgs::encode(true))));
    QCOMPARE(*names, (QStringList{"Team", "Family"}));
    std::unique_ptr<QList<GroupData>> groups(
        static_cast<QList<GroupData> *>(answered(0x110A, EventArgs::encode(false))));
    QCOMPARE(groups->size(), 1);
    QCOMPARE(groups->first().id, QStringLiteral("og1"));

    // A posted query gets no heap answer (nobody would free it).
    const std::unique_ptr<BaseEvent> posted = send(0x110B, EventArgs::encode(1), true);
    QCOMPARE(posted->data, EventArgs::encode(1));
}

void TestFriendMgr::groupOnlineText_asksPresenceOfTheRemainingMembers()
{
    FriendData notEmployee = rosterEntry("e", "g1", "Team");
    notEmployee.vcard.isemployee = false;
    sendRoster({rosterEntry("a", "g1", "Team"), rosterEntry("b", "g1", "Team"), rosterEntry("c", "g1", "Team"),
                rosterEntry("system", "g1", "Team"), notEmployee});
    events();
    QStringList asked;
    // Plays the part of the module that knows who is online. It notes which jids were asked for,
    // and a and b are online by two different signs: one has a show value, the other only a client
    // state.
    m_receiver->answer = [&asked](BaseEvent &event) {
        if (event.command != 0x122D)
            return;
        asked = EventArgs(event.data).readTextList();
        auto *map = new QMap<QString, PresenceData>;
        PresenceData online;
        online.jid = QStringLiteral("a");
        online.show = 1;
        PresenceData pcOnly;
        pcOnly.jid = QStringLiteral("b");
        pcOnly.pcState = 1;
        map->insert("a", online);
        map->insert("b", pcOnly);
        // The answer replaces the request in the same event, as an address. This function does not
        // free the map; the side that asked reads it from there.
        event.data = EventArgs::encode(EventArgs::addressOf(map));
    };
    // Of the five members, c is excluded by the request, "system" is reserved and "e" is no
    // employee. That leaves two for both numbers of the text.
    const std::unique_ptr<BaseEvent> event =
        send(0x1100, EventArgs::encode(QStringLiteral("Team"), QStringList{"c"}));
    m_receiver->answer = nullptr;
    // "system" is reserved, "e" is no employee, "c" is excluded.
    QCOMPARE(asked, (QStringList{"a", "b"}));
    // "a" shows, "b" has a client state: both online.
    QCOMPARE(event->data, EventArgs::encode(QStringLiteral("[2/2]")));
    QCOMPARE(commands(), QList<int>{0x122D});
    // Nobody answers: 0 online.
    QCOMPARE(send(0x1100, EventArgs::encode(QStringLiteral("Team"), QStringList{}))->data,
             EventArgs::encode(QStringLiteral("[0/3]")));
    events();
}

void TestFriendMgr::lookup_ownIdAndDatabaseRow()
{
    MyProfileData profile;
    profile.jid = kMe;
    profile.vcard.nickname = QStringLiteral("Me");
    m_db->context().setMyProfile(profile);
    sendRoster({rosterEntry(kMe, "g1", "Team")});
    events();
    // Sends a lookup and returns a copy of the answer. The heap object is freed here, and a
    // missing answer gives a record whose jid says so, which makes a failing comparison readable.
    auto lookup = [this](const QString &userId) {
        const std::unique_ptr<BaseEvent> event = send(0x103D, EventArgs::encode(userId));
        EventArgs args(event->data);
        std::unique_ptr<FriendData> answer(
            reinterpret_cast<FriendData *>(static_cast<quintptr>(args.readInt64())));
        return answer ? *answer : FriendData(QStringLiteral("no answer"));
    };
    // The own account is answered from the profile and not from the roster: the nickname is "Me"
    // and not the one filed with the list, and the group is the fixed default name and not "Team".
    const FriendData own = lookup(kMe);
    QCOMPARE(own.vcard.nickname, QStringLiteral("Me"));
    QCOMPARE(own.groupName, QStringLiteral("groupNameFrequenceContacters"));
    QVERIFY(own.ismyfriend);
    QVERIFY(!own.isoutsidefriend);
    QVERIFY(!own.rosterFlag);

    // A row of the local table with both flags is filed in every map and in the host's.
    FriendData stored = rosterEntry("dbonly", "g7", "Seven");
    stored.isoutsidefriend = true;
    stored.extension1 = QStringLiteral("og7");
    // Puts the row into the table without the manager knowing of it, then waits until it is
    // written. The lookup can then find the contact only in the database.
    BasicInfoDBOperateThread::getInstance()->batchSaveFriendInfoList({stored});
    BasicInfoDBOperateThread::getInstance()->drainQueue();
    const FriendData found = lookup(QStringLiteral("dbonly"));
    QCOMPARE(found.jid, QStringLiteral("dbonly"));
    QCOMPARE(found.groupid, QStringLiteral("g7"));
    // A contact found in the database is filed in the maps on the way, so a later lookup can find
    // it in memory.
    QVERIFY(mgr()->myFriends().contains("dbonly"));
    QVERIFY(mgr()->outsideFriends().contains("dbonly"));
    QVERIFY(m_db->context().friendMap().contains("dbonly"));
    // Member lists are not touched by a lookup.
    QVERIFY(!mgr()->groupMembers(true).contains("g7"));

    // An unknown jid is answered with a bare record, but that record is not kept.
    const FriendData nobody = lookup(QStringLiteral("nobody"));
    QCOMPARE(nobody.jid, QStringLiteral("nobody"));
    QVERIFY(!nobody.ismyfriend);
    QVERIFY(!mgr()->allFriends().contains("nobody"));
    QVERIFY(events().isEmpty());
}

void TestFriendMgr::resetAndPostJids()
{
    standardRoster();
    send(0x1104, QByteArray());
    QVERIFY(mgr()->offline());
    const QList<RecordingReceiver::Event> reset = events();
    QCOMPARE(reset.size(), 2);
    QCOMPARE(reset.at(0).receiverId, m77CCE3F9());
    QCOMPARE(reset.at(1).receiverId, mFE9829B7());
    // One entry per known contact of either kind, each set to offline. The jid is filled in as
    // well, so a receiver can use a value without its key.
    const QMap<QString, PresenceData> presences = *payloadOf<QMap<QString, PresenceData>>(reset.first());
    QCOMPARE(presences.keys(), (QStringList{"a", "b", "c", "system", "x"}));
    QCOMPARE(presences.value("x").show, 0);
    QCOMPARE(presences.value("x").jid, QStringLiteral("x"));

    send(0x1105, EventArgs::encode(true));
    // Looks at the receiver directly: events() would deliver the posted events first and hide that
    // nothing was sent during the call.
    QVERIFY(m_receiver->events.isEmpty());
    QStringList posted;
    for (const RecordingReceiver::Event &event : events()) {
        QCOMPARE(event.command, 0x103E);
        QCOMPARE(event.receiverId, m5EE3221F());
        QCOMPARE(event.senderId, own());
        QVERIFY(event.async);
        posted << EventArgs(event.data).readText();
    }
    // One event for each friend, in the order of the map and with "system" included. The flag
    // false selects the outside friends, which is just x.
    QCOMPARE(posted, (QStringList{"a", "b", "c", "system"}));
    send(0x1105, EventArgs::encode(false));
    QCOMPARE(events().size(), 1);

    // 0x1026 stores the negation; 0x1149 its text.
    send(0x1026, EventArgs::encode(true));
    QVERIFY(!mgr()->offline());
    send(0x1026, EventArgs::encode(false));
    QVERIFY(mgr()->offline());
    send(0x1149, EventArgs::encode(QStringLiteral("kept")));
    QVERIFY(mgr()->cmd1149Set());
    QCOMPARE(mgr()->cmd1149Text(), QStringLiteral("kept"));
}

void TestFriendMgr::friendVcard_versionsDecideTheEvents()
{
    standardRoster();
    // Starts from the held card, so the small version stays at 1 and only the full version and the
    // nickname differ.
    VcardInfo card = mgr()->allFriends().value("a").vcard;
    card.fullversion = 2;
    card.nickname = QStringLiteral("Alice");
    // Same small version: only 0x100A (posted to 77CCE3F9, 2172813C, FE9829B7).
    sendVcard(QStringLiteral("a"), card);
    QList<Sent> out = sent();
    QCOMPARE(out.size(), 3);
    for (const Sent &event : out)
        QCOMPARE(event.command, 0x100A);
    QCOMPARE(mgr()->myFriends().value("a").vcard.nickname, QStringLiteral("Alice"));
    QCOMPARE(rows("SELECT jid, nickname FROM localfriendNew"), QStringList{"a|Alice"});

    // The same non-zero full version again: nothing at all.
    sendVcard(QStringLiteral("a"), card);
    QVERIFY(events().isEmpty());

    // Now both versions are new, so the small vCard broadcast to five targets comes in addition to
    // the three 0x100A events.
    card.fullversion = 3;
    card.samllversion = 9;
    sendVcard(QStringLiteral("a"), card);
    QList<int> got = commands();
    QCOMPARE(got.count(0x100A), 3);
    QCOMPARE(got.count(0x1009), 5);
}

void TestFriendMgr::ownVcard_rules()
{
    MyProfileData profile;
    profile.jid = kMe;
    profile.vcard.nickname = QStringLiteral("Me");
    // The profile is given to the host's context and to the profile manager, so both hold full
    // version 4 before a card arrives.
    profile.vcard.fullversion = 4;
    m_db->context().setMyProfile(profile);
    MyProfileMgr::instance()->setMyVcard(profile.vcard);
    // The own entry is not in this roster, so the manager has to create it. This group supplies
    // the id "gc" that the new entry is expected to have.
    sendRoster({rosterEntry("common", "gc", "groupNameFrequenceContacters")});
    events();
    const QString watermark =
        QDir(QStandardPaths::writableLocation(QStandardPaths::DataLocation)).filePath(QStringLiteral("waterMark"));
    // Creates the folder together with a sub-folder, which must survive when the files beside it
    // are removed.
    QVERIFY(QDir().mkpath(watermark + QStringLiteral("/keep")));
    // Returns whether the file was really written. Otherwise a failed write would look like a
    // successful removal later on.
    auto plantFile = [&watermark] {
        QFile file(watermark + QStringLiteral("/mark.png"));
        return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
    };
    QVERIFY(plantFile());

    // The held full version: nothing happens.
    VcardInfo card = profile.vcard;
    sendVcard(kMe, card);
    QVERIFY(events().isEmpty());
    QVERIFY(QFile::exists(watermark + QStringLiteral("/mark.png")));

    // Only a new signature: stored, the folder stays.
    card.fullversion = 5;
    card.signature = QStringLiteral("new words");
    sendVcard(kMe, card);
    QVERIFY(!commands().contains(0x13C5));
    QVERIFY(QFile::exists(watermark + QStringLiteral("/mark.png")));
    // The card created the own entry: it is a friend in the default group and has the new
    // signature.
    const FriendData own = mgr()->myFriends().value(kMe);
    QCOMPARE(own.vcard.signature, QStringLiteral("new words"));
    QCOMPARE(own.groupid, QStringLiteral("gc"));
    QVERIFY(own.ismyfriend);

    // A new nickname: the folder's files go, sub-folders stay, 0x13C5 with an empty sender.
    card.fullversion = 0;
    card.nickname = QStringLiteral("New me");
    sendVcard(kMe, card);
    const QList<RecordingReceiver::Event> out = events();
    // Other events are sent for this card too, so the purge is searched for and not expected at a
    // fixed place.
    const auto purge = std::find_if(out.begin(), out.end(),
                                    [](const RecordingReceiver::Event &event) { return event.command == 0x13C5; });
    QVERIFY(purge != out.end());
    QCOMPARE(purge->receiverId, mFE9829B7());
    QVERIFY(purge->senderId.isEmpty());
    // Only the files directly in the folder are removed; the sub-folder stays.
    QVERIFY(!QFile::exists(watermark + QStringLiteral("/mark.png")));
    QVERIFY(QDir(watermark + QStringLiteral("/keep")).exists());
    QCOMPARE(rows("SELECT jid, nickname FROM localfriendNew WHERE jid = '" + kMe + "'"),
             QStringList{kMe + "|New me"});

    QCOMPARE(MyProfileMgr::instance()->getMyProfile().vcard.nickname, QStringLiteral("New me"));

    // The product team account, matched exactly: only the profile changes.
    card.accountuid = QStringLiteral("zm6005626532");
    card.nickname = QStringLiteral("whatever");
    sendVcard(kMe, card);
    QCOMPARE(mgr()->myFriends().value(kMe).vcard.nickname, QStringLiteral("New me"));
    QCOMPARE(MyProfileMgr::instance()->getMyProfile().vcard.nickname, QString::fromUtf8("Pelto团队"));
    QCOMPARE(MyProfileMgr::instance()->getMyProfile().vcard.accountuid, QStringLiteral("product-team@example.com"));
    // An account that merely contains the marker is an ordinary one.
    card.accountuid = QStringLiteral("xzm6005626532y");
    // Repeats the update with an id that has other characters around the marker. The roster entry
    // follows the card again, so the comparison must cover the whole id and not search inside it.
    card.nickname = QStringLiteral("Someone");
    card.fullversion = 0;
    sendVcard(kMe, card);
    QCOMPARE(mgr()->myFriends().value(kMe).vcard.nickname, QStringLiteral("Someone"));
    events();
}

void TestFriendMgr::headImageAndNickname()
{
    standardRoster();
    send(0x100B, EventArgs::encode(QStringLiteral("a"), QStringLiteral("/heads/a1.png")));
    QCOMPARE(mgr()->myFriends().value("a").vcard.headImagePath, QStringLiteral("/heads/a1.png"));
    QCOMPARE(m_db->context().friendMap().value("a").vcard.headImagePath, QStringLiteral("/heads/a1.png"));
    // A picture for an unknown jid creates no contact, and neither of the two picture commands
    // sends an event.
    send(0x100B, EventArgs::encode(QStringLiteral("unknown"), QStringLiteral("/heads/u.png")));
    QVERIFY(!mgr()->allFriends().contains("unknown"));
    QVERIFY(events().isEmpty());

    // A nickname does create a contact for an unknown jid, but only among all contacts. The change
    // is broadcast to five targets with a map that holds just this record.
    send(0x1195, EventArgs::encode(QStringLiteral("newjid"), QStringLiteral("Bob")));
    const QList<RecordingReceiver::Event> out = events();
    QCOMPARE(out.size(), 5);
    const QMap<QString, FriendData> map = *payloadOf<QMap<QString, FriendData>>(out.first());
    QCOMPARE(map.keys(), QStringList{"newjid"});
    QCOMPARE(map.value("newjid").vcard.nickname, QStringLiteral("Bob"));
    QVERIFY(mgr()->allFriends().contains("newjid"));
    QVERIFY(!mgr()->myFriends().contains("newjid"));

    // Pinyin fills only what is empty, here and in the host's contact map.
    FriendData contact(QStringLiteral("b"));
    contact.vcard.firstNameLatterPY = QStringLiteral("kept");
    FriendData other(QStringLiteral("c"));
    // The host's contact map is filled separately from the roster. b already has a pinyin text
    // there and c has none, so one must be kept and the other filled.
    m_db->context().setExtraFriendMap({{"b", contact}, {"c", other}});
    sendPayload(0x1388, new QMap<QString, QString>{{"a", "alice"}, {"b", "bee"}, {"c", "cee"}});
    QCOMPARE(mgr()->myFriends().value("a").vcard.firstNameLatterPY, QStringLiteral("alice"));
    QCOMPARE(m_db->context().extraFriendMap().value("b").vcard.firstNameLatterPY, QStringLiteral("kept"));
    QCOMPARE(m_db->context().extraFriendMap().value("c").vcard.firstNameLatterPY, QStringLiteral("cee"));
    // A zero address is ignored, so the texts that were filled before stay.
    send(0x1388, EventArgs::encode(qint64(0)));
    QCOMPARE(mgr()->allFriends().value("c").vcard.firstNameLatterPY, QStringLiteral("cee"));
}

void TestFriendMgr::remarkFlagsAndSettings()
{
    standardRoster();
    send(0x1287, EventArgs::encode(QStringLiteral("unknown"), QStringLiteral("Who")));
    QVERIFY(events().isEmpty());
    send(0x1287, EventArgs::encode(QStringLiteral("a"), QStringLiteral("张三")));
    QList<Sent> out = sent();
    QCOMPARE(out.size(), 3); // FE9829B7, 2172813C, 77CCE3F9
    QCOMPARE(out.at(0).target, mFE9829B7());
    const FriendData a = mgr()->myFriends().value("a");
    QCOMPARE(a.mysetname, QStringLiteral("张三"));
    // The remark 张三 is also stored as its pinyin initials "zs". These depend on the remark and
    // have to be updated along with it.
    QCOMPARE(a.extension2, QStringLiteral("zs"));
    QCOMPARE(m_db->context().friendMap().value("a").mysetname, QStringLiteral("张三"));
    // This row is saved without a remark, so the text read back below can only come from the
    // second 0x1287. Both writes go through the worker's queue, which rows() drains before it
    // reads.
    FriendData saved = rosterEntry("a", "g1", "Team");
    BasicInfoDBOperateThread::getInstance()->batchSaveFriendInfoList({saved});
    send(0x1287, EventArgs::encode(QStringLiteral("a"), QStringLiteral("张三")));
    events();
    QCOMPARE(rows("SELECT mysetname FROM localfriendNew WHERE jid = 'a'"), QStringList{"张三"});

    // The empty jid is dropped, while the unknown one is passed on although no record exists for
    // it. The flag is set on b's held record.
    sendPayload(0x1263, new QMap<QString, bool>{{"", true}, {"unknown", false}, {"b", false}});
    const QList<RecordingReceiver::Event> flags = events();
    QCOMPARE(flags.size(), 2);
    using FlagMap = QMap<QString, bool>;
    QCOMPARE(*payloadOf<FlagMap>(flags.first()), (FlagMap{{"unknown", false}, {"b", false}}));
    QVERIFY(!mgr()->myFriends().value("b").contactFlag2);
    // An empty map is not passed on, so the receivers do not get an event without content.
    sendPayload(0x1263, new QMap<QString, bool>);
    QVERIFY(events().isEmpty());

    // The three arguments arrive with their values and order unchanged; this command is only
    // relayed.
    send(0x1288, EventArgs::encode(QStringLiteral("p"), QStringLiteral("q"), 3));
    const QList<RecordingReceiver::Event> relay = events();
    QCOMPARE(relay.size(), 1);
    QCOMPARE(relay.first().data, EventArgs::encode(QStringLiteral("p"), QStringLiteral("q"), 3));
}

void TestFriendMgr::batchEntries_addOnlyUnknownJids()
{
    standardRoster();
    const FriendData before = mgr()->allFriends().value("a");
    MucMemberData member(QStringLiteral("m1"));
    member.mysetname = QStringLiteral("card");
    member.ismyfriend = true;
    member.nickname = QStringLiteral("Member");
    member.namePY = QStringLiteral("mb");
    member.headImagePath = QStringLiteral("/h/m1.png");
    member.isemployee = false;
    member.samllversion = 6;
    member.accountno = QStringLiteral("A1");
    member.companycode = QStringLiteral("C9");
    // a is already held, so its new nickname must be ignored. This command adds contacts but does
    // not update them.
    MucMemberData friendAgain(QStringLiteral("a"));
    friendAgain.nickname = QStringLiteral("changed");
    // m1 comes twice, the second time with nothing but its jid. The checks below find the values
    // of the first, so an entry added by the same list already counts as known.
    sendPayload(0x1219, new QList<MucMemberData>{member, friendAgain, MucMemberData(QStringLiteral("m1"))});
    const FriendData m1 = mgr()->allFriends().value("m1");
    QCOMPARE(m1.mysetname, QStringLiteral("card"));
    QVERIFY(m1.ismyfriend);
    QCOMPARE(m1.vcard.nickname, QStringLiteral("Member"));
    QCOMPARE(m1.vcard.namePY, QStringLiteral("mb"));
    QCOMPARE(m1.vcard.headImagePath, QStringLiteral("/h/m1.png"));
    QVERIFY(!m1.vcard.isemployee);
    QCOMPARE(m1.vcard.samllversion, 6);
    QCOMPARE(m1.vcard.accountno, QStringLiteral("A1"));
    QCOMPARE(m1.vcard.companycode, QStringLiteral("C9"));
    // A member record brings no full version, so the new contact keeps the default of -1.
    QCOMPARE(m1.vcard.fullversion, -1);
    // The friend flag is copied into the record, but the contact is not filed among the friends.
    QVERIFY(!mgr()->myFriends().contains("m1"));
    QCOMPARE(mgr()->allFriends().value("a").vcard.nickname, before.vcard.nickname);

    FriendData stranger(QStringLiteral("s1"));
    FriendData noJid;
    noJid.vcard.nickname = QStringLiteral("no jid");
    // Unlike the roster list, this command accepts an entry without a jid and files it under the
    // empty key. A known jid is left as it was here too.
    sendPayload(0x1383, new QList<FriendData>{stranger, noJid, FriendData(QStringLiteral("a"))});
    QVERIFY(mgr()->allFriends().contains("s1"));
    QCOMPARE(mgr()->allFriends().value(QString()).vcard.nickname, QStringLiteral("no jid"));
    QCOMPARE(mgr()->allFriends().value("a").vcard.nickname, before.vcard.nickname);
    QVERIFY(events().isEmpty());
}

void TestFriendMgr::commonContacts_fileTheOwnAccountOnlyWhenHeld()
{
    MyProfileData profile;
    profile.jid = kMe;
    profile.vcard.nickname = QStringLiteral("Me");
    m_db->context().setMyProfile(profile);
    sendRoster({rosterEntry(kMe, "g1", "Team")});
    events();
    // Without the host's flag nothing happens.
    send(0x1172, EventArgs::encode(0));
    QCOMPARE(mgr()->myFriends().value(kMe).groupName, QStringLiteral("Team"));

    // Both commands depend on this flag of the host. The one sent before it was set left the own
    // entry in "Team".
    m_db->context().setContextFlag(true);
    send(0x1131, EventArgs::encode(7));
    // The own entry is rebuilt from the profile, so it has the nickname "Me", and it is put into
    // the common group in the manager and in the host's map.
    const FriendData own = mgr()->myFriends().value(kMe);
    QCOMPARE(own.groupName, QStringLiteral("commonConatct"));
    QCOMPARE(own.vcard.nickname, QStringLiteral("Me"));
    QVERIFY(own.ismyfriend);
    QCOMPARE(m_db->context().friendMap().value(kMe).groupName, QStringLiteral("commonConatct"));
    // Then the profile's own handling: 0x1190 to FE9829B7 and the roster view.
    QList<Sent> out = sent();
    QCOMPARE(out.size(), 2);
    QCOMPARE(out.first().command, 0x1190);

    // Not held: the new entry is no roster relation and nothing is stored.
    FriendMgr::releaseInstance();
    send(0x1172, EventArgs::encode(0));
    QVERIFY(!mgr()->allFriends().contains(kMe));
    QVERIFY(events().isEmpty());
}

void TestFriendMgr::unreadableEvents_areDropped_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("data");
    // Readable data with a zero address. It has to be rejected after reading and before the
    // address is used.
    QTest::newRow("0x1008 null list") << 0x1008 << EventArgs::encode(qint64(0));
    // Two bytes are too few for an address, so the reading itself fails.
    QTest::newRow("0x1008 short") << 0x1008 << QByteArray::fromHex("0000");
    QTest::newRow("0x1337 null list") << 0x1337 << EventArgs::encode(qint64(0));
    QTest::newRow("0x100A text only") << 0x100A << EventArgs::encode(QStringLiteral("a"));
    // The address can be read here but the flag after it is missing. Arguments have to be complete
    // before a command acts on them.
    QTest::newRow("0x1338 missing flag") << 0x1338 << EventArgs::encode(qint64(0));
    QTest::newRow("0x1018 short") << 0x1018 << EventArgs::encode(true, QStringLiteral("a"));
    QTest::newRow("0x1099 short") << 0x1099 << EventArgs::encode(QStringLiteral("g"));
    QTest::newRow("0x1191 null") << 0x1191 << EventArgs::encode(qint64(0), true, true);
    QTest::newRow("0x103D empty") << 0x103D << QByteArray();
}

void TestFriendMgr::unreadableEvents_areDropped()
{
    QFETCH(int, command);
    QFETCH(QByteArray, data);
    standardRoster();
    // Kept for comparing the keys afterwards, since a partly handled event could have added or
    // removed a contact.
    const QMap<QString, FriendData> before = mgr()->allFriends();
    const std::unique_ptr<BaseEvent> event = send(command, data);
    // The data comes back unchanged, so no answer was written into it. With no events and the same
    // contacts, the warning in the log is the only trace.
    QCOMPARE(event->data, data);
    QVERIFY(events().isEmpty());
    QCOMPARE(mgr()->allFriends().keys(), before.keys());
    QVERIFY(m_db->log().contains(LogLine::Warn, QStringLiteral("event dropped")));
}

QTEST_GUILESS_MAIN(TestFriendMgr)
#include "tst_friendmgr.moc"
