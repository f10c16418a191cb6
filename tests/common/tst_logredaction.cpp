// What may reach a log line: short URLs, masked form bodies, cookie names only,
// reply excerpts with JSON string values masked.

#include <QtTest>

#include "common/LogRedaction.h"
#include "tests/support/TestEnvironment.h"

class TestLogRedaction : public QObject
{
    Q_OBJECT

private slots:
    void lastPathSegment_data();
    void lastPathSegment();
    void shortUrl_data();
    void shortUrl();
    void pathUrl_dropsQueryAndUser();
    void maskFormBody_data();
    void maskFormBody();
    void maskCookies_keepsNamesOnly();
    void withShortUrls_shortensEveryAddress();
    void replyExcerpt_masksStringValues();
    void replyExcerpt_cutsLongReplies();
};

void TestLogRedaction::lastPathSegment_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("segment");
    QTest::newRow("path") << "https://h/center/isrv/listIsrv.do?sign=SECRET#f" << "listIsrv.do";
    QTest::newRow("trailing slash") << "https://h/center/" << "";
    QTest::newRow("no path") << "https://h" << "";
    QTest::newRow("relative without slash") << "listIsrv.do" << "listIsrv.do";
}

void TestLogRedaction::lastPathSegment()
{
    QFETCH(QString, url);
    QFETCH(QString, segment);
    QCOMPARE(LogRedaction::lastPathSegment(url), segment);
}

void TestLogRedaction::shortUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("expected");
    QTest::newRow("signed storage url")
        << "https://user:pw@store.example.com/bucket/dir/obj.bin?XOSSAccessKeyId=K&Signature=S"
        << QString::fromUtf8("https://store.example.com/…/obj.bin");
    QTest::newRow("one segment with port") << "http://127.0.0.1:8080/a.do?x=1" << "http://127.0.0.1:8080/a.do";
    QTest::newRow("host only") << "https://h.example.com" << "https://h.example.com";
}

void TestLogRedaction::shortUrl()
{
    QFETCH(QString, url);
    QFETCH(QString, expected);
    QCOMPARE(LogRedaction::shortUrl(QUrl(url)), expected);
}

void TestLogRedaction::pathUrl_dropsQueryAndUser()
{
    QCOMPARE(LogRedaction::pathUrl(QUrl("https://u:p@h.example.com:8443/center/a/b.do?t=1#x")),
             QStringLiteral("https://h.example.com:8443/center/a/b.do"));
}

void TestLogRedaction::maskFormBody_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("masked");
    QTest::newRow("values masked") << "userId=10001&keys=%E5%BC%A0" << "userId=***&keys=***";
    QTest::newRow("empty value kept empty") << "a=&b=1" << "a=&b=***";
    QTest::newRow("key without value") << "flag&b=2" << "flag&b=***";
    QTest::newRow("empty body") << "" << "";
}

void TestLogRedaction::maskFormBody()
{
    QFETCH(QString, body);
    QFETCH(QString, masked);
    QCOMPARE(LogRedaction::maskFormBody(body), masked);
}

void TestLogRedaction::maskCookies_keepsNamesOnly()
{
    QCOMPARE(LogRedaction::maskCookies("imAuthId=abc123; IMTGC=TGT-9; flag"),
             QStringLiteral("imAuthId=***; IMTGC=***; flag=***"));
    QCOMPARE(LogRedaction::maskedLength("secret"), QStringLiteral("<6 chars>"));
}

void TestLogRedaction::withShortUrls_shortensEveryAddress()
{
    const QString text = "Error transferring https://h.example.com/center/x/y.do?token=SECRET - server replied: Not Found";
    const QString shortened = LogRedaction::withShortUrls(text);
    QVERIFY2(!shortened.contains("SECRET"), qPrintable(shortened));
    QCOMPARE(shortened, QString::fromUtf8("Error transferring https://h.example.com/…/y.do - server replied: Not Found"));
}

void TestLogRedaction::replyExcerpt_masksStringValues()
{
    const QByteArray reply = "{\"code\":1,\"msg\":\"no such user\",\"data\":{\"phone\":\"13800001111\",\"list\":[\"a\",\"b\"],\"n\":5}}";
    const QString excerpt = LogRedaction::replyExcerpt(reply);
    QCOMPARE(excerpt, QStringLiteral("{\"code\":1,\"msg\":\"***\",\"data\":{\"phone\":\"***\",\"list\":[\"a\",\"b\"],\"n\":5}}"));
    QCOMPARE(LogRedaction::replyExcerpt("{\"a\":\"x\\\"y\",\"b\":\"z\"}"), QStringLiteral("{\"a\":\"***\",\"b\":\"***\"}"));
}

void TestLogRedaction::replyExcerpt_cutsLongReplies()
{
    const QByteArray reply = QByteArray(500, 'x');
    const QString excerpt = LogRedaction::replyExcerpt(reply, 40);
    QVERIFY(excerpt.startsWith(QString(40, 'x')));
    QVERIFY2(excerpt.endsWith("(500 bytes)"), qPrintable(excerpt));
    QCOMPARE(LogRedaction::replyExcerpt("short", 40), QStringLiteral("short"));
}

FRIENDMGR_TEST_MAIN(TestLogRedaction)
#include "tst_logredaction.moc"
