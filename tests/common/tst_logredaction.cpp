// What may reach a log line: short URLs, masked form bodies, cookie names only,
// reply excerpts with JSON string values, cookies and signed queries masked.

#include <QtTest>

#include "common/LogRedaction.h"
#include "tests/support/TestEnvironment.h"

// Most cases compare the complete output, so a change to a mask such as "***" or to the ellipsis
// must be made in these tables too.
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
    void replyExcerpt_masksSecretsOutsideJson_data();
    void replyExcerpt_masksSecretsOutsideJson();
};

void TestLogRedaction::lastPathSegment_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("segment");
    // Query and fragment are cut off before the last segment is taken, so the signature doesn't
    // come along.
    QTest::newRow("path") << "https://h/center/isrv/listIsrv.do?sign=SECRET#f" << "listIsrv.do";
    QTest::newRow("trailing slash") << "https://h/center/" << "";
    // The host must not be mistaken for a segment, although it follows the last slash of the
    // address.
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
    // User and password go, as does the query. The folders "bucket/dir" collapse into a single
    // ellipsis while the object name stays.
    QTest::newRow("signed storage url")
        << "https://user:pw@store.example.com/bucket/dir/obj.bin?XOSSAccessKeyId=K&Signature=S"
        << QString::fromUtf8("https://store.example.com/…/obj.bin");
    // With a single segment nothing is left out, so no ellipsis appears. The port is kept.
    QTest::newRow("one segment with port") << "http://127.0.0.1:8080/a.do?x=1" << "http://127.0.0.1:8080/a.do";
    QTest::newRow("host only") << "https://h.example.com" << "https://h.example.com";
}

void TestLogRedaction::shortUrl()
{
    QFETCH(QString, url);
    QFETCH(QString, expected);
    QCOMPARE(LogRedaction::shortUrl(QUrl(url)), expected);
}

// Unlike shortUrl(), pathUrl() keeps the folders: "/center/a/b.do" stays whole, while user,
// password, query and fragment go.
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
    // An empty value stays empty, so a log still shows whether a field was filled in.
    QTest::newRow("empty value kept empty") << "a=&b=1" << "a=&b=***";
    // A piece without '=' is kept as a key and gets no mask.
    QTest::newRow("key without value") << "flag&b=2" << "flag&b=***";
    QTest::newRow("empty body") << "" << "";
}

void TestLogRedaction::maskFormBody()
{
    QFETCH(QString, body);
    QFETCH(QString, masked);
    QCOMPARE(LogRedaction::maskFormBody(body), masked);
}

// A piece without '=' is treated differently from maskFormBody(): "flag" becomes "flag=***" here
// but stays "flag" there.
void TestLogRedaction::maskCookies_keepsNamesOnly()
{
    QCOMPARE(LogRedaction::maskCookies("imAuthId=abc123; IMTGC=TGT-9; flag"),
             QStringLiteral("imAuthId=***; IMTGC=***; flag=***"));
    QCOMPARE(LogRedaction::maskedLength("secret"), QStringLiteral("<6 chars>"));
}

void TestLogRedaction::withShortUrls_shortensEveryAddress()
{
    // The address sits in running text and ends at the space. The words on both sides must come
    // through unchanged.
    const QString text = "Error transferring https://h.example.com/center/x/y.do?token=SECRET - server replied: Not Found";
    const QString shortened = LogRedaction::withShortUrls(text);
    // Checked before the exact comparison, so a leak is reported as such, together with the text.
    QVERIFY2(!shortened.contains("SECRET"), qPrintable(shortened));
    QCOMPARE(shortened, QString::fromUtf8("Error transferring https://h.example.com/…/y.do - server replied: Not Found"));
}

// Strings that are the value of an object member are masked. Numbers are kept, and so are strings
// that stand directly in an array, such as "a" and "b" in "list".
void TestLogRedaction::replyExcerpt_masksStringValues()
{
    const QByteArray reply = "{\"code\":1,\"msg\":\"no such user\",\"data\":{\"phone\":\"13800001111\",\"list\":[\"a\",\"b\"],\"n\":5}}";
    const QString excerpt = LogRedaction::replyExcerpt(reply);
    QCOMPARE(excerpt, QStringLiteral("{\"code\":1,\"msg\":\"***\",\"data\":{\"phone\":\"***\",\"list\":[\"a\",\"b\"],\"n\":5}}"));
    // The first value contains an escaped quote. If the mask ended at that quote, the rest of the
    // value, the y, would show.
    QCOMPARE(LogRedaction::replyExcerpt("{\"a\":\"x\\\"y\",\"b\":\"z\"}"), QStringLiteral("{\"a\":\"***\",\"b\":\"***\"}"));
}

void TestLogRedaction::replyExcerpt_cutsLongReplies()
{
    const QByteArray reply = QByteArray(500, 'x');
    const QString excerpt = LogRedaction::replyExcerpt(reply, 40);
    QVERIFY(excerpt.startsWith(QString(40, 'x')));
    // The suffix gives the size of the whole reply, 500, not of the 40 characters kept. A reply
    // within the limit gets no suffix, as the next check shows.
    QVERIFY2(excerpt.endsWith("(500 bytes)"), qPrintable(excerpt));
    QCOMPARE(LogRedaction::replyExcerpt("short", 40), QStringLiteral("short"));
}

// The planted values contain SECRET, which the test looks for again after comparing the output.
// The caps of 160 and 400 are above the reply sizes, so just the last three rows are cut.
void TestLogRedaction::replyExcerpt_masksSecretsOutsideJson_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("maxChars");
    QTest::addColumn<QString>("expected");
    // A cookie header is masked to the end of its line, names included, and the following header
    // line must survive.
    QTest::newRow("error page echoing the request")
        << QByteArray("<html><body><h1>500 Internal Server Error</h1><pre>\nPOST /center/isrv/listIsrv.do HTTP/1.1\n"
                      "Cookie: imAuthId=AUTH-SECRET; PREXG_IMTGC=TGT-SECRET\nUser-Agent: PcClient\n</pre></body></html>")
        << 400
        << QStringLiteral("<html><body><h1>500 Internal Server Error</h1><pre>\nPOST /center/isrv/listIsrv.do HTTP/1.1\n"
                          "Cookie: ***\nUser-Agent: PcClient\n</pre></body></html>");
    QTest::newRow("header names in lower case") << QByteArray("cookie: imauthid=AUTH-SECRET\r\nx: 1") << 160
                                                << QStringLiteral("cookie: ***\r\nx: 1");
    // The attributes after the cookie, such as Path, disappear with it, since the mask runs to the
    // line end.
    QTest::newRow("set-cookie line")
        << QByteArray("HTTP/1.1 302 Found\r\nSet-Cookie: IMTGC=TGT-SECRET; Path=/; HttpOnly\r\nLocation: /ids/login\r\n")
        << 160 << QStringLiteral("HTTP/1.1 302 Found\r\nSet-Cookie: ***\r\nLocation: /ids/login\r\n");
    // Names match with a prefix, in either case, and with " : " as well as "=" before the value.
    // The value ends at ';' or '<', and the unrelated JSESSIONID stays readable.
    QTest::newRow("sign-on values of every environment")
        << QByteArray("<td>imAuthId=AUTH-SECRET; JSESSIONID=j1</td><td>sit_im_ids_r_me : IDS-SECRET</td>"
                      "<td>SIT_IMTGC=TGT-SECRET</td>")
        << 400 << QStringLiteral("<td>imAuthId=***; JSESSIONID=j1</td><td>sit_im_ids_r_me : ***</td><td>SIT_IMTGC=***</td>");
    QTest::newRow("encoded sign-on value") << QByteArray("form was imAuthId%3DAUTH-SECRET&a=1") << 160
                                           << QStringLiteral("form was imAuthId%3D***&a=1");
    QTest::newRow("sign-on number in JSON") << QByteArray("{\"code\":1,\"imAuthId\":12345}") << 160
                                            << QStringLiteral("{\"code\":1,\"imAuthId\":***"); // the value runs to a separator
    QTest::newRow("signed storage address in HTML")
        << QByteArray("<a href=\"https://store.example.com/bucket/dir/obj.bin?XOSSAccessKeyId=KEY-SECRET&Signature="
                      "SIG-SECRET\">download</a>")
        << 400 << QString::fromUtf8("<a href=\"https://store.example.com/…/obj.bin\">download</a>");
    // Strings in a list escape the member mask, so an address there has to be shortened on its
    // own.
    QTest::newRow("signed storage address in a JSON list")
        << QByteArray("{\"code\":1,\"urls\":[\"https://store.example.com/b/o.bin?Signature=SIG-SECRET\"]}") << 160
        << QString::fromUtf8("{\"code\":1,\"urls\":[\"https://store.example.com/…/o.bin\"]}");
    // The member's string becomes one "***" as a whole, without a trace of the name inside it.
    QTest::newRow("JSON masked as before")
        << QByteArray("{\"code\":1,\"msg\":\"imAuthId=AUTH-SECRET\",\"list\":[\"a\"]}") << 160
        << QStringLiteral("{\"code\":1,\"msg\":\"***\",\"list\":[\"a\"]}");
    // A path without a host is shortened like a full address, and its query goes even though the
    // '=' in it is encoded.
    QTest::newRow("query of a path without scheme and host")
        << QByteArray("no route for /center/x.do?imAuthId%3DAUTH-SECRET&a=1") << 160
        << QString::fromUtf8("no route for /…/x.do");
    QTest::newRow("signed address without scheme")
        << QByteArray("<a href=\"//store.example.com/bucket/o.bin?XOSSAccessKeyId=KEY-SECRET&Signature=SIG-SECRET\">")
        << 160 << QString::fromUtf8("<a href=\"//store.example.com/…/o.bin\">");
    QTest::newRow("signed path without scheme")
        << QByteArray("moved to /o.bin?Signature=SIG-SECRET&Expires=1 now") << 160
        << QStringLiteral("moved to /o.bin now");
    // Without a scheme or leading slash the path is kept whole and just the query is dropped.
    QTest::newRow("signed relative address")
        << QByteArray("src=bucket/o.bin?Signature=SIG-SECRET") << 160 << QStringLiteral("src=bucket/o.bin");
    // With escaped slashes the host is lost in the shortened form too. What matters is that the
    // query doesn't remain.
    QTest::newRow("signed address with JSON-escaped slashes")
        << QByteArray("{\"urls\":[\"https:\\/\\/store.example.com\\/o.bin?Signature=SIG-SECRET\"]}") << 160
        << QString::fromUtf8("{\"urls\":[\"https:\\/…/o.bin\"]}");
    QTest::newRow("decimal entity") << QByteArray("<input value=\"imAuthId&#61;AUTH-SECRET\">") << 160
                                    << QStringLiteral("<input value=\"imAuthId&#61;***\">");
    // HTML readers accept leading zeros and a missing semicolon, so "&#061" counts as '=' and the
    // value starts right behind it.
    QTest::newRow("decimal entity, leading zeros, no semicolon")
        << QByteArray("imAuthId&#061AUTH-SECRET") << 160 << QStringLiteral("imAuthId&#061***");
    QTest::newRow("hexadecimal entity") << QByteArray("PREXG_IMTGC&#x3d;TGT-SECRET; x") << 160
                                        << QStringLiteral("PREXG_IMTGC&#x3d;***; x");
    QTest::newRow("hexadecimal entity, capitals") << QByteArray("IMTGC&#X3D;TGT-SECRET") << 160
                                                  << QStringLiteral("IMTGC&#X3D;***");
    QTest::newRow("named entity") << QByteArray("im_ids_r_me&equals;IDS-SECRET&amp;x=1") << 160
                                  << QStringLiteral("im_ids_r_me&equals;***&amp;x=1");
    // The page escaped an entity once more: "&amp;#61;" becomes "&#61;" and then '='.
    QTest::newRow("entity escaped twice") << QByteArray("imAuthId&amp;#61;AUTH-SECRET") << 160
                                          << QStringLiteral("imAuthId&amp;#61;***");
    QTest::newRow("entity-quoted JSON in a page")
        << QByteArray("<pre>{&quot;imAuthId&quot;:&quot;AUTH-SECRET&quot;}</pre>") << 160
        << QStringLiteral("<pre>{&quot;imAuthId&quot;:&quot;***&quot;}</pre>");
    QTest::newRow("percent-encoded in lower case") << QByteArray("imauthid%3dAUTH-SECRET") << 160
                                                   << QStringLiteral("imauthid%3d***");
    // %25 is the percent sign, so "%253D" decodes to "%3D" and then to '='.
    QTest::newRow("percent-encoded twice") << QByteArray("service=x%3FimAuthId%253DAUTH-SECRET") << 160
                                           << QStringLiteral("service=x%3FimAuthId%253D***");
    QTest::newRow("after an escape that ends in a letter")
        << QByteArray("[\"a\\u003fimAuthId=AUTH-SECRET\"] x%3fIMTGC%3DTGT-SECRET") << 160
        << QStringLiteral("[\"a\\u003fimAuthId=***\"] x%3fIMTGC%3D***");
    // A percent sign doesn't end the value, so the encoded closing quote and brace vanish under
    // the mask as well.
    QTest::newRow("percent-encoded quotes and colon")
        << QByteArray("%7B%22imAuthId%22%3A%22AUTH-SECRET%22%7D") << 160
        << QStringLiteral("%7B%22imAuthId%22%3A%22***");
    QTest::newRow("JSON escapes inside a kept string")
        << QByteArray("[\"{\\\"imAuthId\\\":\\\"AUTH-SECRET\\\"}\",\"imAuthId\\u003dAUTH-SECRET\"]") << 160
        << QStringLiteral("[\"{\\\"imAuthId\\\":\\\"***\\\"}\",\"imAuthId\\u003d***\"]");
    // "Cookie: imAuthId=" has 17 characters, so a cap of 20 leaves "AUT" of the value. That
    // beginning must be masked too, and the suffix still gives all 37 bytes.
    QTest::newRow("cookie line cut by the cap")
        << QByteArray("Cookie: imAuthId=AUTH-SECRET-AND-MORE") << 20 << QString::fromUtf8("Cookie: ***…(37 bytes)");
    QTest::newRow("sign-on value cut by the cap")
        << QByteArray("x imAuthId=AUTH-SECRET-AND-MORE") << 14 << QString::fromUtf8("x imAuthId=***…(31 bytes)");
    // The cap of 50 falls right after "SIG-": 46 characters lead up to the value and 4 belong to
    // it.
    QTest::newRow("signed address cut by the cap")
        << QByteArray("see https://store.example.com/o.bin?Signature=SIG-SECRET-AND-MORE") << 50
        << QString::fromUtf8("see https://store.example.com/o.bin…(65 bytes)");
}

void TestLogRedaction::replyExcerpt_masksSecretsOutsideJson()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, maxChars);
    QFETCH(QString, expected);
    const QString excerpt = LogRedaction::replyExcerpt(reply, maxChars);
    QCOMPARE(excerpt, expected);
    // Guards the table itself, as an expected text with a secret in it would pass the comparison
    // above. "SIG-" and "AUT" are the beginnings that the caps leave standing.
    for (const char *secret : {"SECRET", "SIG-", "AUT"})
        QVERIFY2(!excerpt.contains(QLatin1String(secret)), qPrintable(excerpt));
}

FRIENDMGR_TEST_MAIN(TestLogRedaction)
#include "tst_logredaction.moc"
