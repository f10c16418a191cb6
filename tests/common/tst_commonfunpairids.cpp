// CommonFun's conversation pair ids and their decoding, local ids, the SHA-1
// text, the width-based line breaker and the ASCII substitution.
#include "common/CommonFun.h"

#include "tests/support/TestEnvironment.h"
#include "tests/support/TestHostContext.h"

#include <QSet>

#include <memory>

// Qt Test runs the slots in the order they are declared, which matters for the id counter because
// it lasts for the whole process. The pair id tests depend on who is signed on, so each row
// creates its own host context through signOn and loses it at the end of the row.
class TestCommonFunPairIds : public QObject
{
    Q_OBJECT

private slots:
    // First, so that no other id has been taken in this process yet.
    void impcId_firstIsZeroThenCountsUp();
    void makeChatPairId_data();
    void makeChatPairId();
    void makePairIdWithMe_keepsTheIdWhole();
    void makePairId_data();
    void makePairId();
    void sha1String_data();
    void sha1String();
    void wrapTextByWidth_data();
    void wrapTextByWidth();
    void substituteAscii_isAPermutationOfEachRun();
    void peerIdFromPairKey_data();
    void peerIdFromPairKey();
    void customerAndServiceIdFromPairKey_data();
    void customerAndServiceIdFromPairKey();

private:
    // A host context with the given user signed on; none for a null text.
    std::unique_ptr<TestHostContext> signOn(const QString &myId);
};

// The caller owns the sign-on and must keep the pointer in a variable, since destroying the host
// ends it. The test is for null, not for empty: an empty but non-null id would still create a
// host.
std::unique_ptr<TestHostContext> TestCommonFunPairIds::signOn(const QString &myId)
{
    if (myId.isNull())
        return nullptr;
    auto host = std::make_unique<TestHostContext>();
    host->account().userId = myId;
    return host;
}

// Consecutive characters from U+4E00, each different, so a lost or swapped one shows up. A shorter
// result is a prefix of a longer one, which lets the rows cut expected lines out of cjk(6).
static QString cjk(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text.append(QChar(0x4E00 + i));
    return text;
}

// Both functions draw on one counter: after impc0 and impc1 the plain sequence text takes 2, and
// the next id is therefore impc3. A call to either one earlier in the process would shift every
// number here.
void TestCommonFunPairIds::impcId_firstIsZeroThenCountsUp()
{
    QCOMPARE(CommonFun::nextImpcId(), QStringLiteral("impc0"));
    QCOMPARE(CommonFun::nextImpcId(), QStringLiteral("impc1"));
    QCOMPARE(CommonFun::nextSequenceText(), QStringLiteral("2"));
    QCOMPARE(CommonFun::nextImpcId(), QStringLiteral("impc3"));
}

// The address is cut at its first "@". A user part that starts with "room" or "of" is the result
// by itself; otherwise it is joined with the signed-on id by "_", the smaller one in front.
void TestCommonFunPairIds::makeChatPairId_data()
{
    QTest::addColumn<QString>("myId");
    QTest::addColumn<QString>("jid");
    QTest::addColumn<QString>("pairId");

    QTest::newRow("mine sorts first") << QStringLiteral("alice") << QStringLiteral("bob@im.example") << QStringLiteral("alice_bob");
    QTest::newRow("peer sorts first") << QStringLiteral("carol") << QStringLiteral("bob@im.example") << QStringLiteral("bob_carol");
    QTest::newRow("room") << QStringLiteral("alice") << QStringLiteral("room123@c.im.example") << QStringLiteral("room123");
    QTest::newRow("of room") << QStringLiteral("zed") << QStringLiteral("of45@c.im.example") << QStringLiteral("of45");
    // "Room1" fails the lower-case prefix test and is paired like a user. It comes first because
    // "R" (0x52) sorts before "a" (0x61).
    QTest::newRow("room test is case-sensitive") << QStringLiteral("alice") << QStringLiteral("Room1@im") << QStringLiteral("Room1_alice");
    QTest::newRow("bare user part") << QStringLiteral("alice") << QStringLiteral("bob") << QStringLiteral("alice_bob");
    QTest::newRow("cut at the first @") << QStringLiteral("alice") << QStringLiteral("bob@x@y") << QStringLiteral("alice_bob");
    QTest::newRow("equal ids") << QStringLiteral("alice") << QStringLiteral("alice@im") << QStringLiteral("alice_alice");
    QTest::newRow("upper case first") << QStringLiteral("alice") << QStringLiteral("Bob@im") << QStringLiteral("Bob_alice");
    // Without a host the own id counts as empty, and an empty id sorts first, hence the leading
    // "_". The room row below needs no own id at all.
    QTest::newRow("no host context") << QString() << QStringLiteral("bob@im.example") << QStringLiteral("_bob");
    QTest::newRow("no host context, room") << QString() << QStringLiteral("room9@c.im") << QStringLiteral("room9");
}

void TestCommonFunPairIds::makeChatPairId()
{
    QFETCH(QString, myId);
    QFETCH(QString, jid);
    QFETCH(QString, pairId);
    // Never read afterwards, but it has to stay alive until the call below has looked up the
    // signed-on id.
    const auto host = signOn(myId);
    QCOMPARE(CommonFun::makeChatPairId(jid), pairId);
}

// Unlike makeChatPairId, this neither cuts at "@" nor treats rooms specially: "room1" is paired
// with "alice" like a user id.
void TestCommonFunPairIds::makePairIdWithMe_keepsTheIdWhole()
{
    {
        // The inner block limits the sign-on. When it closes the host is destroyed, so the last
        // check runs signed out.
        const auto host = signOn(QStringLiteral("alice"));
        QCOMPARE(CommonFun::makePairIdWithMe(QStringLiteral("bob@im")), QStringLiteral("alice_bob@im"));
        QCOMPARE(CommonFun::makePairIdWithMe(QStringLiteral("room1")), QStringLiteral("alice_room1"));
        QCOMPARE(CommonFun::makePairIdWithMe(QStringLiteral("Zed")), QStringLiteral("Zed_alice"));
    }
    QCOMPARE(CommonFun::makePairIdWithMe(QStringLiteral("u5")), QStringLiteral("_u5"));
}

// The result must not depend on the argument order, so that both sides of a conversation arrive at
// the same id. Comparison goes by code unit, not by locale or number.
void TestCommonFunPairIds::makePairId_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("pairId");

    QTest::newRow("in order") << QStringLiteral("a") << QStringLiteral("b") << QStringLiteral("a_b");
    QTest::newRow("swapped") << QStringLiteral("b") << QStringLiteral("a") << QStringLiteral("a_b");
    QTest::newRow("upper before lower") << QStringLiteral("alice") << QStringLiteral("Bob") << QStringLiteral("Bob_alice");
    QTest::newRow("prefix first") << QStringLiteral("ab") << QStringLiteral("a") << QStringLiteral("a_ab");
    // Compared as text: "1" (0x31) is below "9" (0x39), so "10" goes first although its number is
    // larger.
    QTest::newRow("digits by code unit") << QStringLiteral("10") << QStringLiteral("9") << QStringLiteral("10_9");
    QTest::newRow("equal") << QStringLiteral("x") << QStringLiteral("x") << QStringLiteral("x_x");
    QTest::newRow("empty sorts first") << QStringLiteral("u") << QString() << QStringLiteral("_u");
}

void TestCommonFunPairIds::makePairId()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, pairId);
    QCOMPARE(CommonFun::makePairId(first, second), pairId);
}

void TestCommonFunPairIds::sha1String_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("digest");

    QTest::newRow("empty") << QString() << QStringLiteral("DA39A3EE5E6B4B0D3255BFEF95601890AFD80709");
    QTest::newRow("abc") << QStringLiteral("abc") << QStringLiteral("A9993E364706816ABA3E25717850C26C9CD0D89D");
    // The expected digest is that of the UTF-8 bytes, six for these two characters; hashing the
    // UTF-16 data or a local encoding would give another value.
    QTest::newRow("UTF-8 of CJK") << QStringLiteral("张三") << QStringLiteral("CED07FB42B05A2ED9EFA330250E2BB9175F962CE");
}

void TestCommonFunPairIds::sha1String()
{
    QFETCH(QString, text);
    QFETCH(QString, digest);
    const QString result = CommonFun::sha1String(text);
    QCOMPARE(result, digest);
    // A SHA-1 digest has 20 bytes and each is written as two hex digits. The upper-case form
    // matters wherever digests are compared as text.
    QCOMPARE(result.size(), 40);
    QCOMPARE(result, result.toUpper());
}

// Widths are counted in units, one for an ASCII character and two for a CJK one. A line is closed
// once its width has reached the limit and more text follows, so a text that fits exactly gets no
// break at its end.
void TestCommonFunPairIds::wrapTextByWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxWidth");
    QTest::addColumn<QString>("wrapped");

    QTest::newRow("exactly one line") << QStringLiteral("0123456789") << 10 << QStringLiteral("0123456789");
    QTest::newRow("one unit over") << QStringLiteral("0123456789a") << 10 << QStringLiteral("0123456789\na");
    QTest::newRow("shorter than a line") << QStringLiteral("abc") << 10 << QStringLiteral("abc");
    QTest::newRow("two full lines") << QStringLiteral("0123456789abcdefghij") << 10 << QStringLiteral("0123456789\nabcdefghij");
    QTest::newRow("three lines") << QStringLiteral("0123456789abcdefghijxyz") << 10
                                 << QStringLiteral("0123456789\nabcdefghij\nxyz");
    // Two characters make 4 units, still below 5, so a third joins the line and takes it to 6. A
    // wide character may thus exceed the limit by one unit.
    QTest::newRow("six CJK by 5") << cjk(6) << 5 << cjk(3) + QStringLiteral("\n") + cjk(6).mid(3);
    // "ab" counts 2 and the wide character brings the line to 4, past the limit of 3, so the break
    // comes behind it and not in front of it.
    QTest::newRow("CJK crosses the limit") << QStringLiteral("ab") + cjk(1) + QStringLiteral("cd") << 3
                                           << QStringLiteral("ab") + cjk(1) + QStringLiteral("\ncd");
    QTest::newRow("empty") << QString() << 4 << QString();
    // Zero and negative widths mean no wrapping, not one character per line.
    QTest::newRow("width 0 unchanged") << QStringLiteral("abcdef") << 0 << QStringLiteral("abcdef");
    QTest::newRow("negative width unchanged") << QStringLiteral("abcdef") << -3 << QStringLiteral("abcdef");
    QTest::newRow("width 1") << QStringLiteral("abc") << 1 << QStringLiteral("a\nb\nc");
}

void TestCommonFunPairIds::wrapTextByWidth()
{
    QFETCH(QString, text);
    QFETCH(int, maxWidth);
    QFETCH(QString, wrapped);
    QCOMPARE(CommonFun::wrapTextByWidth(text, maxWidth), wrapped);
}

// Shows that the substitution can be undone without fixing the table itself: every code must stay
// inside its run, and no two codes may share an image.
void TestCommonFunPairIds::substituteAscii_isAPermutationOfEachRun()
{
    // The six runs follow on from one another and cover codes 48 to 127, that is 10 + 7 + 26 + 6 +
    // 26 + 5 = 80 characters.
    const QList<QPair<int, int>> runs = {{48, 57}, {58, 64}, {65, 90}, {91, 96}, {97, 122}, {123, 127}};
    QSet<ushort> images;
    int changed = 0;
    for (const auto &run : runs) {
        for (int code = run.first; code <= run.second; ++code) {
            const QString out = CommonFun::substituteAscii(QString(QChar(code)));
            QCOMPARE(out.size(), 1);
            const ushort image = out.at(0).unicode();
            QVERIFY2(image >= run.first && image <= run.second,
                     qPrintable(QStringLiteral("%1 left its run: %2").arg(code).arg(image)));
            images.insert(image);
            if (image != code)
                ++changed;
        }
    }
    // 80 inputs with 80 different images means no collision. As each image also stayed in its run,
    // every run is mapped onto itself completely.
    QCOMPARE(images.size(), 80);
    // Without this check a function that returned its input would pass as well.
    QVERIFY(changed > 0);

    // Characters on both sides of the covered range: "/" is 47, just below the first run, and 0x80
    // lies just above the last. The closing NUL must not cut the string short.
    const QString outside = QStringLiteral(" !/\n") + QChar(0x80) + QChar(0x4E2D) + QChar(0);
    QCOMPARE(CommonFun::substituteAscii(outside), outside);
    const QString mixed = QStringLiteral("a中1");
    // Just the middle character is compared, since the images of "a" and "1" are left open here.
    QCOMPARE(CommonFun::substituteAscii(mixed).at(1), QChar(0x4E2D));
}

// Undoes the pairing. A room key is returned whole before any splitting; other keys must give
// exactly two parts at "_", and the part that is not the signed-on id is the peer.
void TestCommonFunPairIds::peerIdFromPairKey_data()
{
    QTest::addColumn<QString>("myId");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("peer");

    QTest::newRow("mine second") << QStringLiteral("u2") << QStringLiteral("u1_u2") << QStringLiteral("u1");
    QTest::newRow("mine first") << QStringLiteral("u2") << QStringLiteral("u2_u3") << QStringLiteral("u3");
    // When neither part is the own id the first one is returned, so a result does not prove that
    // the user belongs to the pair.
    QTest::newRow("neither mine") << QStringLiteral("u2") << QStringLiteral("u1_u3") << QStringLiteral("u1");
    QTest::newRow("room") << QStringLiteral("u2") << QStringLiteral("room123") << QStringLiteral("room123");
    QTest::newRow("of room") << QStringLiteral("u2") << QStringLiteral("of45") << QStringLiteral("of45");
    // The room test has to come before the split, or the underscores would make this three parts
    // and the result empty.
    QTest::newRow("room with _") << QStringLiteral("u2") << QStringLiteral("room_a_b") << QStringLiteral("room_a_b");
    QTest::newRow("one part") << QStringLiteral("u2") << QStringLiteral("u1") << QString();
    // A user id that itself contains "_" ends up here too: the key can no longer be split clearly,
    // and the result is empty.
    QTest::newRow("three parts") << QStringLiteral("u2") << QStringLiteral("u1_u2_u3") << QString();
    QTest::newRow("empty key") << QStringLiteral("u2") << QString() << QString();
    // Signed out, the own id is empty and equals the empty first part, so the second part is the
    // peer. This matches keys such as "_u5" that makePairIdWithMe builds without a host.
    QTest::newRow("signed out, empty first") << QString() << QStringLiteral("_u5") << QStringLiteral("u5");
    QTest::newRow("signed out") << QString() << QStringLiteral("u1_u2") << QStringLiteral("u1");
}

void TestCommonFunPairIds::peerIdFromPairKey()
{
    QFETCH(QString, myId);
    QFETCH(QString, key);
    QFETCH(QString, peer);
    const auto host = signOn(myId);
    QCOMPARE(CommonFun::getPeerIdFromPairKey(key), peer);
}

// The service id is recognised by its upper-case prefix, whichever side it is on, and the other
// part is the customer. Unless there are exactly two parts and one has the prefix, both results
// are empty.
void TestCommonFunPairIds::customerAndServiceIdFromPairKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("customer");
    QTest::addColumn<QString>("service");

    QTest::newRow("service first") << QStringLiteral("KFCNL001_u7") << QStringLiteral("u7") << QStringLiteral("KFCNL001");
    QTest::newRow("service second") << QStringLiteral("u7_KFCNL001") << QStringLiteral("u7") << QStringLiteral("KFCNL001");
    // The first part is tested first, so with the prefix on both sides it becomes the service id
    // and the second counts as the customer.
    QTest::newRow("both service ids") << QStringLiteral("KFCNL1_KFCNL2") << QStringLiteral("KFCNL2") << QStringLiteral("KFCNL1");
    QTest::newRow("lower-case prefix") << QStringLiteral("kfcnl001_u7") << QString() << QString();
    QTest::newRow("no service id") << QStringLiteral("u1_u2") << QString() << QString();
    QTest::newRow("one part") << QStringLiteral("KFCNL001") << QString() << QString();
    QTest::newRow("three parts") << QStringLiteral("KFCNL001_u7_x") << QString() << QString();
    QTest::newRow("empty") << QString() << QString() << QString();
}

void TestCommonFunPairIds::customerAndServiceIdFromPairKey()
{
    QFETCH(QString, key);
    QFETCH(QString, customer);
    QFETCH(QString, service);
    // No user is signed on here: the prefix alone decides the roles, unlike in
    // getPeerIdFromPairKey. Checking both functions on one key also shows that they agree on the
    // split.
    QCOMPARE(CommonFun::getCustomerIdFromPairKey(key), customer);
    QCOMPARE(CommonFun::getServiceIdFromPairKey(key), service);
}

FRIENDMGR_TEST_MAIN(TestCommonFunPairIds)
#include "tst_commonfunpairids.moc"
