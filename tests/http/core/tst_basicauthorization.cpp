// The Basic authorization value: known vectors and the shape of every value.

#include <QRegularExpression>
#include <QtTest>

#include "http/core/BasicAuthorization.h"
#include "tests/support/TestEnvironment.h"

class TestBasicAuthorization : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot once per row of the slot with the same name plus "_data", so the names
    // of a pair must change together.
    void basicAuthValue_matchesKnownVectors_data();
    void basicAuthValue_matchesKnownVectors();
    void basicAuthValue_passwordOutsideLatin1CollapsesToQuestionMark();
    void basicAuthValue_caseOfPasswordChangesDigest();
    void basicAuthValue_hasBasicShapeAndLength_data();
    void basicAuthValue_hasBasicShapeAndLength();
};

void TestBasicAuthorization::basicAuthValue_matchesKnownVectors_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "alice" << "secret" << "Basic YWxpY2U6NWViZTIyOTRlY2QwZTBmMDhlYWI3NjkwZDJhNmVlNjk=";
    QTest::newRow("both empty: ':' and the digest of nothing")
        << "" << "" << "Basic OmQ0MWQ4Y2Q5OGYwMGIyMDRlOTgwMDk5OGVjZjg0Mjdl";
    QTest::newRow("non-ASCII user as UTF-8, Latin-1 password")
        << QString::fromUtf8("张三") << QString::fromUtf8("pä")
        << "Basic 5byg5LiJOjM4MzEwNWJlNzBkN2IwNmFiYTI4YTYwYjU1ODcyMjVj";
    QTest::newRow("colon in the user is not escaped") << "a:b" << "Secret" << "Basic YTpiOjFlNjk0N2FjN2ZiM2E5NTI5YTk3MjZlYjY5MmM4Y2M1";
}

void TestBasicAuthorization::basicAuthValue_matchesKnownVectors()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, expected);
    QCOMPARE(BasicAuthorization::basicAuthValue(user, password), expected);
}

// The euro sign lies outside Latin-1 and must count as a question mark in the password, so "x€y"
// and "x?y" give one value. The user part must not collapse that way: two users that differ in one
// Chinese character still get different values.
void TestBasicAuthorization::basicAuthValue_passwordOutsideLatin1CollapsesToQuestionMark()
{
    const QString withEuro = BasicAuthorization::basicAuthValue("bob", QString::fromUtf8("x€y"));
    QCOMPARE(withEuro, BasicAuthorization::basicAuthValue("bob", "x?y"));
    QCOMPARE(withEuro, QStringLiteral("Basic Ym9iOmZlMDRiNWNmYjRiYzAyNjVjYTZlOWE1N2ZiNWMwZmQ5"));
    QVERIFY(BasicAuthorization::basicAuthValue(QString::fromUtf8("张三"), "p")
            != BasicAuthorization::basicAuthValue(QString::fromUtf8("张四"), "p"));
}

void TestBasicAuthorization::basicAuthValue_caseOfPasswordChangesDigest()
{
    const QString lower = BasicAuthorization::basicAuthValue("u", "secret");
    const QString upper = BasicAuthorization::basicAuthValue("u", "SECRET");
    QVERIFY(lower != upper);
    // The first 6 characters are the scheme word and its space. The rest decodes to the user, a
    // colon and 32 lower-case hex digits, also when the password is in upper case.
    const QByteArray credentials = QByteArray::fromBase64(upper.mid(6).toLatin1());
    QVERIFY2(QRegularExpression("^u:[0-9a-f]{32}$").match(QString::fromLatin1(credentials)).hasMatch(),
             credentials.constData());
}

void TestBasicAuthorization::basicAuthValue_hasBasicShapeAndLength_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::newRow("short") << "a" << "b";
    QTest::newRow("long") << QString(100, 'x') << "pw";
    QTest::newRow("utf-8") << QString::fromUtf8("用户名") << "";
}

void TestBasicAuthorization::basicAuthValue_hasBasicShapeAndLength()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    const QString value = BasicAuthorization::basicAuthValue(user, password);
    QVERIFY(value.startsWith(QLatin1String("Basic ")));
    QVERIFY(QRegularExpression("^Basic [A-Za-z0-9+/]+={0,2}$").match(value).hasMatch());
    // The user's UTF-8 bytes, one colon and 32 hex digits. Base64 writes 4 characters for each
    // started group of 3 bytes: user "a" gives 34 bytes, 12 groups and 6 + 48 = 54 characters. The
    // three Chinese characters count as 9 bytes, which gives 42 bytes, 14 groups and 62
    // characters; counting characters instead of bytes would expect too little.
    const int credentialBytes = user.toUtf8().size() + 1 + 32;
    QCOMPARE(value.size(), 6 + 4 * ((credentialBytes + 2) / 3));
}

FRIENDMGR_TEST_MAIN(TestBasicAuthorization)
#include "tst_basicauthorization.moc"
