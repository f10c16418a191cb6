// The own-profile manager through the dispatcher: the profile kept and handed
// to the host, the card built from the saved login record at sign-on, the
// head-image update, the stored text and flag, and the commands passed on.

#include <QtTest>

#include "plugin/EventArgs.h"
#include "plugin/HostContext.h"
#include "plugin/ModuleIds.h"
#include "plugin/MyProfileMgr.h"
#include "records/FriendData.h"
#include "tests/plugin/ManagerTestHost.h"
#include "tests/support/TestEnvironment.h"

namespace {

// The version 4 and the filled text fields all differ from the defaults of a fresh VcardInfo, so a
// card that was rebuilt can be told from one that was kept. card("Mei") gives the accountuid
// "uid-Mei".
VcardInfo card(const QString &nickname)
{
    VcardInfo data;
    data.accountuid = QStringLiteral("uid-") + nickname;
    data.nickname = nickname;
    data.department = QStringLiteral("Sales");
    data.mail = QStringLiteral("me@example.test");
    data.accountno = QStringLiteral("A-77");
    data.fullversion = 4;
    return data;
}

// The payload is the encoded address of a heap copy, not the card's contents. Nothing here keeps
// that pointer or deletes it: the object goes along with the event, so build a new payload for
// each send.
QByteArray cardPayload(const VcardInfo &data)
{
    return EventArgs::encode(EventArgs::addressOf(new VcardInfo(data)));
}

// The lists are compared element by element, so the order of the three targets counts too. Both
// 0x1019 and 0x10F6 must end in exactly this announcement.
const QStringList kProfileTargets{"0x1019 FE9829B7", "0x1019 D2421E81", "0x1019 77CCE3F9"};

} // namespace

class TestMyProfileMgr : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // First: the manager has seen nothing yet.
    void getMyProfile_beforeAnyUpdateIsDefault();
    // Qt Test runs the slots in the order they are declared. This one has to stay ahead of
    // storedTextAndFlag_areKept, which leaves "kept text" in the manager.
    void storedText_beforeAnySetIsEmpty();
    void setMyVcard_keepsHandsOverAndAnnounces();
    void initMyProfile_buildsTheCardFromTheLoginRecord();
    void initMyProfile_withoutDisplayNameLeavesNamesEmpty();
    void setMyHeadImage_storesWithoutAnnouncing();
    void setMyHeadImage_withoutSignedOnUserWritesNoRow();
    void storedTextAndFlag_areKept();
    void relays_passCommandsOn_data();
    void relays_passCommandsOn();
    void relay10E8_sendsACopyOfTheCard();
    void unreadableEvents_areDropped_data();
    void unreadableEvents_areDropped();

private:
    // The answer is read back out of the event that was sent, so the request has to be handled
    // before send returns. If no object comes back, the result is a default profile, which looks
    // the same as one never filled.
    MyProfileData askProfile()
    {
        auto event = m_host->send(0x10E5);
        const auto answer = ManagerTestHost::objectAnswer<MyProfileData>(*event);
        return answer ? *answer : MyProfileData();
    }

    // Made anew for each test, while MyProfileMgr::instance() is one object for the whole process.
    // A profile set in one test is therefore still there in the next.
    ManagerTestHost *m_host = nullptr;
};

// Runs once for the whole class. A failed check here makes Qt Test skip the test functions instead
// of letting each one fail in turn.
void TestMyProfileMgr::initTestCase()
{
    QVERIFY(ManagerTestHost::startServer());
}

void TestMyProfileMgr::init()
{
    m_host = new ManagerTestHost;
    QVERIFY(m_host->ready());
}

void TestMyProfileMgr::cleanup()
{
    // Database work may still be queued when a test ends, so it is finished while the host it
    // belongs to still exists.
    m_host->drainDatabase();
    delete m_host;
    m_host = nullptr;
}

void TestMyProfileMgr::getMyProfile_beforeAnyUpdateIsDefault()
{
    const MyProfileData profile = askProfile();
    QCOMPARE(profile.jid, QString());
    QCOMPARE(profile.vcard.nickname, QString());
    // The defaults are not all zero: the version starts at -1 and isemployee at true.
    QCOMPARE(profile.vcard.fullversion, -1);
    QVERIFY(profile.vcard.isemployee);
}

void TestMyProfileMgr::storedText_beforeAnySetIsEmpty()
{
    // Compares the encoded bytes, not the decoded text, so the reply must use the same encoding as
    // any other string argument.
    QCOMPARE(m_host->send(0x111C)->data, EventArgs::encode(QString()));
}

void TestMyProfileMgr::setMyVcard_keepsHandsOverAndAnnounces()
{
    m_host->send(0x1019, cardPayload(card(QStringLiteral("Mei"))));
    QCOMPARE(askProfile().vcard.department, QStringLiteral("Sales"));
    // The profile is held in two places, the manager and the host context. Asking through 0x10E5
    // checks the first, this line the second.
    QCOMPARE(m_host->context().myProfile().vcard.nickname, QStringLiteral("Mei"));
    // 672DE83E is not loaded in the test host.
    QCOMPARE(m_host->trace(), kProfileTargets);
    // The announcement carries no card, so a module that wants the new profile has to ask for it.
    // Calling first() is allowed because the trace check above has already returned if no event
    // arrived.
    QVERIFY(m_host->events(0x1019).first().data.isEmpty());
}

void TestMyProfileMgr::initMyProfile_buildsTheCardFromTheLoginRecord()
{
    // Gives the manager an earlier card, so that the checks below can show what is carried over.
    // Its own three announcements are then cleared; otherwise the trace would hold six entries
    // instead of three.
    m_host->send(0x1019, cardPayload(card(QStringLiteral("Before"))));
    m_host->clearEvents();
    QVERIFY(m_host->db().exec(QString::fromUtf8(
        "INSERT INTO loginInfo (trueAccount, photoUrl, displayname, signature, empphonenum) "
        "VALUES ('10001', '/photos/me.png', '张三', 'Hello', '8123')")));
    // The jid is stored whole, while accountuid becomes 10001, the part before the @. The int
    // after the jid has to be present, or the event is dropped as unreadable.
    m_host->send(0x10F6, EventArgs::encode(QStringLiteral("10001@im.example.test"), 3));

    const MyProfileData profile = askProfile();
    QCOMPARE(profile.jid, QStringLiteral("10001@im.example.test"));
    const VcardInfo &built = profile.vcard;
    QCOMPARE(built.accountuid, QStringLiteral("10001"));
    QCOMPARE(built.headImagePath, QStringLiteral("/photos/me.png"));
    QCOMPARE(built.nickname, QString::fromUtf8("张三"));
    // Both spellings are derived from the display name: for 张三 namePY holds the initials "zs" and
    // firstNameLatterPY the full syllables "zhangsan", which its name does not suggest.
    QCOMPARE(built.namePY, QStringLiteral("zs"));
    QCOMPARE(built.firstNameLatterPY, QStringLiteral("zhangsan"));
    QCOMPARE(built.signature, QStringLiteral("Hello"));
    QCOMPARE(built.extensionnum, QStringLiteral("8123"));
    // Only the account number survives from the earlier card.
    QCOMPARE(built.accountno, QStringLiteral("A-77"));
    QCOMPARE(built.department, QString());
    QCOMPARE(built.mail, QString());
    // The earlier card had version 4. Falling back to -1 shows that the card is built afresh and
    // not patched field by field.
    QCOMPARE(built.fullversion, -1);
    QCOMPARE(m_host->context().myProfile().vcard.nickname, QString::fromUtf8("张三"));
    QCOMPARE(m_host->trace(), kProfileTargets);
}

void TestMyProfileMgr::initMyProfile_withoutDisplayNameLeavesNamesEmpty()
{
    // An empty display name must not be replaced by the account number. With the whole class run
    // in order, the manager still holds 张三 from the test before, so old names have to be cleared
    // as well.
    QVERIFY(m_host->db().exec("INSERT INTO loginInfo (trueAccount, displayname) VALUES ('10001', '')"));
    m_host->send(0x10F6, EventArgs::encode(QStringLiteral("10001@x"), 0));
    const VcardInfo built = askProfile().vcard;
    QCOMPARE(built.nickname, QString());
    QCOMPARE(built.namePY, QString());
    QCOMPARE(built.firstNameLatterPY, QString());
}

void TestMyProfileMgr::setMyHeadImage_storesWithoutAnnouncing()
{
    QVERIFY(m_host->db().exec("INSERT INTO loginInfo (trueAccount, photoUrl) VALUES ('10001', 'old.png')"));
    // The first argument has no effect: the row that changes is that of 10001, the user signed on
    // in the test host.
    MyProfileMgr::instance()->setMyHeadImage(QStringLiteral("ignored"), QStringLiteral("/heads/new.png"));
    // The row is written through the database queue, so it can be read reliably only once the
    // queue is empty.
    m_host->drainDatabase();
    QCOMPARE(askProfile().vcard.headImagePath, QStringLiteral("/heads/new.png"));
    QCOMPARE(m_host->context().myProfile().vcard.headImagePath, QStringLiteral("/heads/new.png"));
    QCOMPARE(m_host->db().rows("SELECT photoUrl FROM loginInfo WHERE trueAccount = '10001'"),
             QStringList{"/heads/new.png"});
    QCOMPARE(m_host->trace(), QStringList());
}

void TestMyProfileMgr::setMyHeadImage_withoutSignedOnUserWritesNoRow()
{
    // The row with a blank account is bait: an update run with an empty account number would match
    // it and overwrite blank.png.
    QVERIFY(m_host->db().exec("INSERT INTO loginInfo (trueAccount, photoUrl) VALUES ('', 'blank.png')"));
    m_host->db().folder().host().signOut();
    MyProfileMgr::instance()->setMyHeadImage(QString(), QStringLiteral("/heads/nobody.png"));
    m_host->drainDatabase();
    QCOMPARE(m_host->db().rows("SELECT photoUrl FROM loginInfo WHERE trueAccount = ''"), QStringList{"blank.png"});
    // Without a user just the database write is left out; the profile in memory still takes the
    // new path.
    QCOMPARE(askProfile().vcard.headImagePath, QStringLiteral("/heads/nobody.png"));
}

void TestMyProfileMgr::storedTextAndFlag_areKept()
{
    m_host->send(0x111D, EventArgs::encode(QStringLiteral("kept text")));
    QCOMPARE(m_host->send(0x111C)->data, EventArgs::encode(QStringLiteral("kept text")));
    m_host->send(0x10BB, EventArgs::encode(true));
    // Checked for true and then for false, so a getter with a fixed answer cannot pass.
    QVERIFY(MyProfileMgr::instance()->getVcardDownLoadFlag());
    m_host->send(0x10BB, EventArgs::encode(false));
    QVERIFY(!MyProfileMgr::instance()->getVcardDownLoadFlag());
    QCOMPARE(m_host->trace(), QStringList());
}

void TestMyProfileMgr::relays_passCommandsOn_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QStringList>("trace");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QString>("senderId");
    // Three kinds of relay: 0x1001 becomes 0x1190 for two modules and loses its data, 0x10B7
    // becomes 0x10E4 with its arguments unchanged, and 0x10E6 keeps its number but goes out
    // without a sender id. The trace writes command numbers in lower-case hex.
    QTest::newRow("0x1001") << 0x1001 << EventArgs::encode(4, -9) << QStringList{"0x1190 FE9829B7", "0x1190 77CCE3F9"}
                            << QByteArray() << ModuleIds::own();
    QTest::newRow("0x10B7") << 0x10B7 << EventArgs::encode(2, 5, QStringList{"a", "b"})
                            << QStringList{"0x10e4 5EE3221F"} << EventArgs::encode(2, 5, QStringList{"a", "b"})
                            << ModuleIds::own();
    QTest::newRow("0x10E6") << 0x10E6 << QByteArray() << QStringList{"0x10e6 5EE3221F"} << QByteArray()
                            << QString();
}

void TestMyProfileMgr::relays_passCommandsOn()
{
    QFETCH(int, command);
    QFETCH(QByteArray, data);
    QFETCH(QStringList, trace);
    QFETCH(QByteArray, sent);
    QFETCH(QString, senderId);
    const MyProfileData before = askProfile();
    m_host->send(command, data);
    // Relayed commands may be posted, so the event queue is emptied before the trace is read.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(m_host->trace(), trace);
    for (const RecordingReceiver::Event &event : m_host->receiver().events) {
        QCOMPARE(event.data, sent);
        QCOMPARE(event.senderId, senderId);
    }
    QCOMPARE(askProfile().vcard.nickname, before.vcard.nickname);
}

void TestMyProfileMgr::relay10E8_sendsACopyOfTheCard()
{
    m_host->send(0x10E8, cardPayload(card(QStringLiteral("Relayed"))));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(m_host->trace(), QStringList{"0x10e8 5EE3221F"});
    const RecordingReceiver::Event event = m_host->events(0x10E8).first();
    // One card travels, so exactly one address is listed beside the data.
    QCOMPARE(event.pointers.size(), 1);
    QCOMPARE(ManagerTestHost::payload<VcardInfo>(event)->nickname, QStringLiteral("Relayed"));
    // Passed on only: the own profile is not this card.
    QVERIFY(askProfile().vcard.nickname != QLatin1String("Relayed"));
}

void TestMyProfileMgr::unreadableEvents_areDropped_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("data");
    // Each row fails at a different point: an address of zero, no bytes at all, one int where two
    // are needed, and a jid without the int that follows it.
    QTest::newRow("0x1019 null card") << 0x1019 << EventArgs::encode(qint64(0));
    QTest::newRow("0x10E8 missing card") << 0x10E8 << QByteArray();
    QTest::newRow("0x1001 one int") << 0x1001 << EventArgs::encode(1);
    QTest::newRow("0x10F6 missing int") << 0x10F6 << EventArgs::encode(QStringLiteral("x@y"));
}

void TestMyProfileMgr::unreadableEvents_areDropped()
{
    QFETCH(int, command);
    QFETCH(QByteArray, data);
    // Earlier tests may have left a jid in the manager, so the check is for no change, not for an
    // empty value. The "x@y" of the last row must not be taken over, although that part of the
    // event can be read.
    const QString jidBefore = askProfile().jid;
    m_host->send(command, data);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(m_host->trace(), QStringList());
    QCOMPARE(askProfile().jid, jidBefore);
}

FRIENDMGR_TEST_MAIN(TestMyProfileMgr)
#include "tst_myprofilemgr.moc"
