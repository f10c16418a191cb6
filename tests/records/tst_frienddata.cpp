/*
 * Checks that the contact records keep their fields through copying, assignment and storage in Qt
 * containers, start with known defaults, and tidy photo names and word lists when these are set.
 * The X-macro lists name the fields once, and fill() and differences() expand them, so a test
 * fills a record, copies it and expects an empty list of differing names. The overloads of both
 * follow the inheritance chain, each handling its own level after the one below it. The setter
 * tests are table driven: a slot ending in _data supplies the rows that its namesake fetches.
 */
#include "common/CommonFun.h"
#include "records/FriendData.h"
#include "tests/support/TestEnvironment.h"

// Every field of the records, for filling and comparing them whole.
#define VCARD_TEXT_FIELDS(X)                                                                                            \
    X(accountuid) X(nickname) X(sex) X(signature) X(otherphone) X(photoName) X(headImagePath) X(worklocation)           \
    X(department) X(fulldepartment) X(profession) X(wordsText) X(systemmobile) X(extensionnum) X(mail) X(leadername)    \
    X(leaderuid) X(accountno) X(namePY) X(companycode) X(shopName) X(lableObjectID) X(firstNameLatterPY) X(userMedalId)
// A field left out of these lists is neither filled nor compared, so a copy that drops it would
// pass unnoticed. New record fields have to be added here.
#define VCARD_NUMBER_FIELDS(X) X(fullversion) X(samllversion) X(authType) X(gloryLevel)
// Flags have a list of their own because they are filled by inversion, not with a generated value.
#define VCARD_FLAG_FIELDS(X) X(isemployee) X(isAdmin)
#define BASE_TEXT_FIELDS(X) X(baseSignature) X(jid) X(baseText) X(baseAccountUid) X(mysetname) X(extension2)
#define FRIEND_TEXT_FIELDS(X) X(groupName) X(groupid) X(extraText1) X(extraText2) X(outsideGroupName) X(extension1)
#define FRIEND_FLAG_FIELDS(X) X(rosterFlag) X(ismyfriend) X(contactFlag) X(isoutsidefriend) X(contactFlag2)

namespace {

// Texts become the tag plus the field's own name, for example "v-" and nickname give "v-nickname".
// As the values differ from field to field, a copy that swaps two fields shows up as well as one
// that loses a field.
void fill(VcardInfo &card, const QString &tag)
{
    // The counter is incremented before use, so fullversion gets 101, samllversion 102, authType
    // 103 and gloryLevel 104, all distinct and all away from the defaults -1 and 0.
    int n = 100;
#define FILL_TEXT(f) card.f = tag + QStringLiteral(#f);
#define FILL_NUMBER(f) card.f = ++n;
// Inverting moves a flag off its default whichever way that default points; isemployee starts
// true, so setting true would test nothing. It relies on a freshly built record, since a second
// fill flips the flags back.
#define FILL_FLAG(f) card.f = !card.f;
    VCARD_TEXT_FIELDS(FILL_TEXT)
    VCARD_NUMBER_FIELDS(FILL_NUMBER)
    VCARD_FLAG_FIELDS(FILL_FLAG)
#undef FILL_TEXT
#undef FILL_NUMBER
#undef FILL_FLAG
    // A signature with literal backslash-n pairs must survive every copy.
    card.signature = QStringLiteral("ab\\ncd\\n");
}

void fill(FriendBaseData &base, const QString &tag)
{
    // The card is a member and not a base class, so it is filled by its own overload and shares
    // the tag.
    fill(base.vcard, tag);
#define FILL_TEXT(f) base.f = tag + QStringLiteral(#f);
    BASE_TEXT_FIELDS(FILL_TEXT)
#undef FILL_TEXT
}

void fill(FriendData &data, const QString &tag)
{
    // The cast selects the FriendBaseData overload. Without it the call would resolve to this same
    // function and recurse without end.
    fill(static_cast<FriendBaseData &>(data), tag);
#define FILL_TEXT(f) data.f = tag + QStringLiteral(#f);
#define FILL_FLAG(f) data.f = !data.f;
    FRIEND_TEXT_FIELDS(FILL_TEXT)
    FRIEND_FLAG_FIELDS(FILL_FLAG)
#undef FILL_TEXT
#undef FILL_FLAG
    data.relation = 3;
}

// Returns the names of the fields that differ, in list order, so a failing comparison with an
// empty list prints what was lost. A copy that dropped mail would give "vcard.mail"; the prefix
// tells card fields from those of the enclosing record.
QStringList differences(const VcardInfo &a, const VcardInfo &b)
{
    QStringList out;
#define CMP(f) if (!(a.f == b.f)) out << QStringLiteral("vcard." #f);
    VCARD_TEXT_FIELDS(CMP)
    VCARD_NUMBER_FIELDS(CMP)
    VCARD_FLAG_FIELDS(CMP)
#undef CMP
    return out;
}

QStringList differences(const FriendBaseData &a, const FriendBaseData &b)
{
    QStringList out = differences(a.vcard, b.vcard);
#define CMP(f) if (!(a.f == b.f)) out << QStringLiteral(#f);
    BASE_TEXT_FIELDS(CMP)
#undef CMP
    return out;
}

// The record's own operator== cannot do this job, because it looks at the jid alone.
QStringList differences(const FriendData &a, const FriendData &b)
{
    // Both casts are to references, so the base overload is chosen without slicing off a temporary
    // copy.
    QStringList out = differences(static_cast<const FriendBaseData &>(a), static_cast<const FriendBaseData &>(b));
#define CMP(f) if (!(a.f == b.f)) out << QStringLiteral(#f);
    FRIEND_TEXT_FIELDS(CMP)
    FRIEND_FLAG_FIELDS(CMP)
    CMP(relation)
#undef CMP
    return out;
}

QStringList differences(const MyProfileData &a, const MyProfileData &b)
{
    // The two extra texts are compared by hand below, as no field list covers them.
    QStringList out = differences(static_cast<const FriendBaseData &>(a), static_cast<const FriendBaseData &>(b));
    if (a.profileExtra1 != b.profileExtra1)
        out << QStringLiteral("profileExtra1");
    if (a.profileExtra2 != b.profileExtra2)
        out << QStringLiteral("profileExtra2");
    return out;
}

} // namespace

// QtTest runs the private slots as tests in declaration order and calls a slot ending in _data
// before its namesake instead of as a test.
class TestFriendData : public QObject
{
    Q_OBJECT

private slots:
    void vcard_defaults();
    void friend_defaults();
    void vcard_copiesAreFaithful();
    void friend_copiesAreFaithful();
    void myProfile_copiesAreFaithful();
    void friend_fromBaseIsAnInsideFriend();
    void friend_fromJid();
    void friend_equalityComparesJidOnly();
    void friend_setters();
    void setPhotoName_data();
    void setPhotoName();
    void setWordsText_data();
    void setWordsText();
};

void TestFriendData::vcard_defaults()
{
    const VcardInfo card;
    // The two versions start at -1 while the other numbers start at 0, so a constructor that
    // merely zeroed the record would fail here.
    QCOMPARE(card.fullversion, -1);
    QCOMPARE(card.samllversion, -1);
    QVERIFY(card.isemployee);
    QVERIFY(!card.isAdmin);
    QCOMPARE(card.authType, 0);
    QCOMPARE(card.gloryLevel, 0);
// The field name is passed as the message because the expanded list puts all the checks on one
// source line, where a line number could not tell them apart.
#define EMPTY(f) QVERIFY2(card.f.isEmpty(), #f);
    VCARD_TEXT_FIELDS(EMPTY)
#undef EMPTY
}

void TestFriendData::friend_defaults()
{
    const FriendData data;
    QCOMPARE(data.relation, 0);
    QVERIFY(!data.rosterFlag);
    QVERIFY(!data.ismyfriend);
    QVERIFY(!data.contactFlag);
    QVERIFY(!data.isoutsidefriend);
    // This is the one flag at this level that starts true.
    QVERIFY(data.contactFlag2);
#define EMPTY(f) QVERIFY2(data.f.isEmpty(), #f);
    BASE_TEXT_FIELDS(EMPTY)
    FRIEND_TEXT_FIELDS(EMPTY)
#undef EMPTY
    QCOMPARE(data.vcard.fullversion, -1);
    const MyProfileData profile;
    QVERIFY(profile.profileExtra1.isEmpty() && profile.profileExtra2.isEmpty());
    QVERIFY(profile.vcard.isemployee);
}

void TestFriendData::vcard_copiesAreFaithful()
{
    VcardInfo original;
    fill(original, QStringLiteral("v-"));
    // Copy construction and assignment are separate operations and either could miss a field, so
    // both are checked.
    const VcardInfo copied(original);
    VcardInfo assigned;
    assigned = original;
    QCOMPARE(differences(copied, original), QStringList());
    QCOMPARE(differences(assigned, original), QStringList());
    // Compares with a literal and not only with the source record. The doubled backslash is one
    // character in the string, so the text is eight characters long and holds no line break.
    QCOMPARE(copied.signature, QStringLiteral("ab\\ncd\\n"));
}

void TestFriendData::friend_copiesAreFaithful()
{
    FriendData original;
    fill(original, QStringLiteral("f-"));
    const FriendData copied(original);
    FriendData assigned;
    assigned = original;
    QCOMPARE(differences(copied, original), QStringList());
    QCOMPARE(differences(assigned, original), QStringList());
    // A record that travels in a container keeps everything too.
    const QList<FriendData> list{original};
    const QMap<QString, FriendData> map{{original.jid, original}};
    QCOMPARE(differences(list.first(), original), QStringList());
    QCOMPARE(differences(map.first(), original), QStringList());
    // These two belong to the base record, so they would come out empty if copying a FriendData
    // skipped its base part. The expected text is the tag "f-" plus the field name.
    QCOMPARE(copied.baseText, QStringLiteral("f-baseText"));
    QCOMPARE(copied.baseSignature, QStringLiteral("f-baseSignature"));
}

void TestFriendData::myProfile_copiesAreFaithful()
{
    MyProfileData original;
    // There is no fill() for MyProfileData, so this call binds to the FriendBaseData overload and
    // the two extra texts must be set by hand.
    fill(original, QStringLiteral("p-"));
    original.profileExtra1 = QStringLiteral("extra1");
    original.profileExtra2 = QStringLiteral("extra2");
    const MyProfileData copied(original);
    MyProfileData assigned;
    assigned = original;
    QCOMPARE(differences(copied, original), QStringList());
    QCOMPARE(differences(assigned, original), QStringList());
}

void TestFriendData::friend_fromBaseIsAnInsideFriend()
{
    FriendBaseData base;
    fill(base, QStringLiteral("b-"));
    const FriendData data(base);
    // Only the base part can be compared, since the base record has no values for the fields that
    // FriendData adds.
    QCOMPARE(differences(static_cast<const FriendBaseData &>(data), base), QStringList());
    // Building from a base record turns this flag on, whereas the default and the jid constructor
    // leave it false. The other flags checked here keep their defaults.
    QVERIFY(data.ismyfriend);
    QVERIFY(data.contactFlag2);
    QVERIFY(!data.isoutsidefriend);
    QVERIFY(!data.rosterFlag);
    QVERIFY(!data.contactFlag);
    QCOMPARE(data.relation, 0);
    QVERIFY(data.groupName.isEmpty() && data.groupid.isEmpty());
}

void TestFriendData::friend_fromJid()
{
    const FriendData data(QStringLiteral("u1@im"));
    QCOMPARE(data.jid, QStringLiteral("u1@im"));
    QVERIFY(!data.ismyfriend);
    QVERIFY(data.contactFlag2);
    QCOMPARE(data.vcard.samllversion, -1);
}

// Records with the same jid are equal even when nickname and group id differ. Code that needs to
// notice a changed field must therefore compare the fields itself.
void TestFriendData::friend_equalityComparesJidOnly()
{
    FriendData a(QStringLiteral("u1@im"));
    FriendData b(QStringLiteral("u1@im"));
    a.vcard.nickname = QStringLiteral("A");
    b.vcard.nickname = QStringLiteral("B");
    b.groupid = QStringLiteral("g");
    QVERIFY(a == b);
    QVERIFY(!(a == FriendData(QStringLiteral("u2@im"))));
    const QList<FriendData> list{a};
    // QList::contains() uses operator==, so b is found through a although their contents differ.
    QVERIFY(list.contains(b));
}

void TestFriendData::friend_setters()
{
    FriendData data;
    data.setMysetName(QStringLiteral("remark"));
    data.setExtension2(QStringLiteral("remarkpy"));
    QCOMPARE(data.mysetname, QStringLiteral("remark"));
    QCOMPARE(data.extension2, QStringLiteral("remarkpy"));
    VcardInfo card;
    fill(card, QStringLiteral("c-"));
    // Replaces the card as a whole, so each listed card field has to arrive.
    data.setVcardInfo(card);
    QCOMPARE(differences(data.vcard, card), QStringList());
    data.vcard.setHeadImagePath(QStringLiteral("/tmp/x.jpg"));
    QCOMPARE(data.vcard.headImagePath, QStringLiteral("/tmp/x.jpg"));
}

// An empty name selects the default head for both fields, and the two bundled pictures are stored
// unchanged in both. Any other name in the table is kept as the photo name while its path comes
// from CommonFun::getHeadImagePath(); calling that helper here keeps the table free of a fixed
// directory.
void TestFriendData::setPhotoName_data()
{
    const QString defaultHead = QStringLiteral("Resources/images/FriendDetail/defaultHead.png");
    const QString server = QStringLiteral("Resources/images/FriendDetail/ic_portrait_server_90.png");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("photoName");
    QTest::addColumn<QString>("headImagePath");
    QTest::newRow("empty") << QString() << defaultHead << defaultHead;
    QTest::newRow("default head") << defaultHead << defaultHead << defaultHead;
    QTest::newRow("server portrait") << server << server << server;
    QTest::newRow("server name") << QStringLiteral("a1b2c3") << QStringLiteral("a1b2c3")
                                 << CommonFun::getHeadImagePath(QStringLiteral("a1b2c3"));
    QTest::newRow("server name with type") << QStringLiteral("a1b2.png") << QStringLiteral("a1b2.png")
                                           << CommonFun::getHeadImagePath(QStringLiteral("a1b2.png"));
}

void TestFriendData::setPhotoName()
{
    QFETCH(QString, name);
    QFETCH(QString, photoName);
    QFETCH(QString, headImagePath);
    VcardInfo card;
    // A leftover path shows that the setter overwrites it in each case, the empty name included.
    card.headImagePath = QStringLiteral("stale");
    card.setPhotoName(name);
    QCOMPARE(card.photoName, photoName);
    QCOMPARE(card.headImagePath, headImagePath);
}

// Words are separated by blanks, the first occurrence of each is kept in its place, and the
// survivors are joined by single blanks.
void TestFriendData::setWordsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("repeated word") << QStringLiteral("a b a c") << QStringLiteral("a b c");
    // Repeats are judged by whole words. A plain substring search would find "b" inside "ab" and
    // wrongly drop it.
    QTest::newRow("word inside an earlier word") << QStringLiteral("ab b") << QStringLiteral("ab b");
    // "b" is kept, "ab" is kept because it is a different word, and the second "b" is dropped as a
    // repeat, which leaves "b ab".
    QTest::newRow("word containing an earlier word") << QStringLiteral("b ab b") << QStringLiteral("b ab");
    QTest::newRow("double blanks") << QStringLiteral("a  b") << QStringLiteral("a b");
    QTest::newRow("outer blanks") << QStringLiteral(" a b ") << QStringLiteral("a b");
    QTest::newRow("only blanks") << QStringLiteral("   ") << QStringLiteral("");
    QTest::newRow("case kept apart") << QStringLiteral("A a A") << QStringLiteral("A a");
    // The second word is a single character that also begins the first, so it must stay; only the
    // third word, a true repeat, goes.
    QTest::newRow("chinese") << QStringLiteral("\u5f20\u4e09 \u5f20 \u5f20\u4e09") << QStringLiteral("\u5f20\u4e09 \u5f20");
}

void TestFriendData::setWordsText()
{
    QFETCH(QString, text);
    QFETCH(QString, stored);
    VcardInfo card;
    card.setWordsText(text);
    QCOMPARE(card.wordsText, stored);
}

// The moc include that follows is needed because the Q_OBJECT class is defined in a source file
// and not in a header.
FRIENDMGR_TEST_MAIN(TestFriendData)
#include "tst_frienddata.moc"
