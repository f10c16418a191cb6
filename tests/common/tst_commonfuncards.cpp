/*
 * Pins down the HTML that the card helpers of CommonFun generate, mostly by comparing whole
 * strings, so a changed blank, attribute order or semicolon fails a test. The mixed and text cards
 * run from data tables that cover their size, side and colour choices. The last test feeds markup
 * and placeholder characters through several helpers and checks that they come out as plain text.
 * The tests share no state and can run in any order.
 */
#include <QtTest>

#include "common/CommonFun.h"
#include "tests/support/TestEnvironment.h"

class TestCommonFunCards : public QObject
{
    Q_OBJECT

private slots:
    void button()
    {
        // The label is the first argument but comes last in the markup, after the id and the
        // message id.
        QCOMPARE(CommonFun::makeCardButtonHtml(QStringLiteral("OK"), QStringLiteral("b1"), QStringLiteral("m42")),
                 QStringLiteral("<div id=\"b1\" msgid=\"m42\" class=\"cardbtn\" onclick=\"cardbtnclicked(this)\">OK</div>"));
    }

    void fileLine()
    {
        // The icon address comes from the same helpers that the card uses, so the test does not
        // depend on where the icons are stored.
        const QString icon = CommonFun::toFileUrl(CommonFun::getMucOnlineDocFileTypeIcon(QStringLiteral("plan.docx"), QString()));
        QCOMPARE(CommonFun::makeCardFileHtml(QStringLiteral("f1"), QStringLiteral("plan.docx"), QStringLiteral("12KB"),
                                             QStringLiteral("d9"), 36),
                 QStringLiteral("<div id=\"f1\" filename=\"plan.docx\" filesize=\"12KB\" docId=\"d9\" "
                                "onclick=\"cardfiledownload(this)\" class=\"cardline\"><img src=\"") +
                     icon +
                     QStringLiteral("\" style=\"width:36px;height:36px;float:left;margin-top:6px;\">"
                                    "<div class=\"cardContentText\">plan.docx</div></div>"));
    }

    void fileLine_withoutSuffix_usesTheUnknownIcon()
    {
        const QString icon = CommonFun::getMucOnlineDocFileTypeIcon(QStringLiteral("README"), QString());
        // Checked first, because the expected markup below is built from this value and could
        // match even with an empty path.
        QVERIFY(!icon.isEmpty());
        const QString html = CommonFun::makeCardFileHtml(QStringLiteral("f"), QStringLiteral("README"), QString(), QString(), 20);
        QVERIFY2(html.contains(QStringLiteral("<img src=\"") + CommonFun::toFileUrl(icon) + QLatin1Char('"')), qPrintable(html));
        QVERIFY(CommonFun::toFileUrl(icon).startsWith(QLatin1String("file:///")));
    }

    void picture()
    {
        // The name attribute holds only the file name, cut from the end of the path.
        QCOMPARE(CommonFun::makeCardImageHtml(QStringLiteral("F7"), QStringLiteral("C:/pics/a.png")),
                 QStringLiteral("<div class=\"cardimg\" fileid = \"F7\" style=\"background:url(C:/pics/a.png) center "
                                "no-repeat;\" name=\"a.png\"></div>"));
    }

    void mixed_data()
    {
        QTest::addColumn<QString>("leftId");
        QTest::addColumn<int>("leftFlag");
        QTest::addColumn<QString>("rightId");
        QTest::addColumn<int>("rightFlag");
        QTest::addColumn<QString>("expected");
        // %1 is the picture's side length and %2 the text margin, which is 8 more: 63 gives 71 and
        // 21 gives 29. Each arg() call replaces every occurrence of the lowest remaining marker,
        // so the size must be filled in first.
        const QString left = QStringLiteral(
            "<div style=\"margin:16px 12px 12px 12px;\"><img fileid = \"L1\" src=\"/p/a.png\" name=\"a.png\" "
            "style=\"width:%1px;height:%1px;float:left;\"/><div class=\"cardMixContentText\" "
            "style=\"margin-left:%2px;min-height:%1px;\">T</div></div>");
        const QString right = QStringLiteral(
            "<div style=\"margin:16px 12px 12px 12px;\"><div class=\"cardMixContentText\" style=\"margin-right:%2px;\">T"
            "</div><img fileid = \"R1\" src=\"/r/b.png\" name=\"a.png\" style=\"width:%1px;height:%1px;float:right;\"/></div>");
        // Both ids are given here and only the left picture appears, so the left one takes
        // precedence. QtTest stores the plain literals as QString, matching the columns.
        QTest::newRow("left big") << "L1" << 1 << "R1" << 1 << left.arg(63).arg(71);
        QTest::newRow("left small") << "L1" << 0 << "" << 0 << left.arg(21).arg(29);
        // The flag works the other way round on the right: 1 gives 21 pixels and 0 gives 63, while
        // on the left 1 is the big size.
        QTest::newRow("right flag 1 is small") << "" << 1 << "R1" << 1 << right.arg(21).arg(29);
        QTest::newRow("right flag 0 is big") << "" << 0 << "R1" << 0 << right.arg(63).arg(71);
        // Without an id on either side the card falls back to a plain body text, although both
        // paths are still passed in.
        QTest::newRow("no picture")
            << "" << 1 << "" << 1
            << "<div style=\"color:#121A2C;font-family:microsoft yahei;font-size:15px;padding:10px 12px 0 12px;;\">T</div>";
    }
    void mixed()
    {
        QFETCH(QString, leftId);
        QFETCH(int, leftFlag);
        QFETCH(QString, rightId);
        QFETCH(int, rightFlag);
        QFETCH(QString, expected);
        QCOMPARE(CommonFun::makeCardMixedHtml(QStringLiteral("T"), leftId, QStringLiteral("/p/a.png"), leftFlag, rightId,
                                              QStringLiteral("/r/b.png"), rightFlag),
                 expected);
    }

    void text_data()
    {
        QTest::addColumn<bool>("isTitle");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("expected");
        // In a body the colour applies to the text; the rows below show that a title treats it
        // differently.
        QTest::newRow("body") << false << "#333333" << false
                              << "<div style=\"color:#333333;font-family:microsoft yahei;font-size:15px;"
                                 "padding:10px 12px 0 12px;;\">X</div>";
        QTest::newRow("bold body") << false << "#333333" << true
                                   << "<div style=\"color:#333333;font-family:microsoft yahei;font-size:15px;"
                                      "padding:10px 12px 0 12px;;font-weight:bold;\">X</div>";
        // With no colour a title keeps an empty color value and gets no background.
        QTest::newRow("title without colour") << true << "" << false
                                              << "<div style=\"color:;font-family:microsoft yahei;font-size:17px;"
                                                 "height:25px;padding:8px 12px 5px 12px;\" class=\"cardtitle\";\">X</div>";
        // A title's colour becomes the background band and the text turns white.
        QTest::newRow("title on a colour band") << true << "#0055AA" << true
                                                << "<div style=\"color:#ffffff;background-color:#0055AA;font-family:"
                                                   "microsoft yahei;font-size:17px;height:25px;padding:8px 12px 5px "
                                                   "12px;\" class=\"cardtitle\";font-weight:bold;\">X</div>";
    }
    void text()
    {
        QFETCH(bool, isTitle);
        QFETCH(QString, colour);
        QFETCH(bool, bold);
        QFETCH(QString, expected);
        QCOMPARE(CommonFun::makeCardTextHtml(QStringLiteral("X"), isTitle, colour, bold), expected);
    }

    void line()
    {
        // Label and value are joined as they are, so the caller supplies the colon and blank.
        QCOMPARE(CommonFun::makeCardLineHtml(QStringLiteral("Name: "), QStringLiteral("Ann")),
                 QStringLiteral("<div class=\"cardline\"><div class=\"cardIcon\">&#xe615</div>"
                                "<div class=\"cardContentText\">Name: Ann</div></div>"));
    }

    void unsupported()
    {
        QCOMPARE(CommonFun::makeCardUnsupportedHtml(),
                 QStringLiteral("<div class=\"cardline\"><div class=\"cardIcon\" style=\"color:#ff6562;\">&#xf658</div>"
                                "<div class=\"cardContentText\">unsupportedMessage</div></div>"));
    }

    void peerValues_areEscapedAndCannotLeakIntoMarkers()
    {
        // The label "%3" and message id "%2" look like QString::arg markers. Filling the template
        // with chained arg() calls could replace them with later values; they must appear
        // unchanged.
        const QString button = CommonFun::makeCardButtonHtml(QStringLiteral("%3"), QStringLiteral("\" onmouseover=\"x"),
                                                             QStringLiteral("%2"));
        QCOMPARE(button, QStringLiteral("<div id=\"&quot; onmouseover=&quot;x\" msgid=\"%2\" class=\"cardbtn\" "
                                        "onclick=\"cardbtnclicked(this)\">%3</div>"));
        // The file name occurs twice, as an attribute and as content, and must be escaped in both
        // places.
        const QString file = CommonFun::makeCardFileHtml(QStringLiteral("%5"), QStringLiteral("<b>%6\".txt"),
                                                         QStringLiteral("1"), QStringLiteral("%1"), 10);
        // Only the two ends are compared, because the icon address lies between them.
        QVERIFY2(file.startsWith(QLatin1String("<div id=\"%5\" filename=\"&lt;b&gt;%6&quot;.txt\" filesize=\"1\" docId=\"%1\"")),
                 qPrintable(file));
        QVERIFY(file.endsWith(QLatin1String("<div class=\"cardContentText\">&lt;b&gt;%6&quot;.txt</div></div>")));
        // The quote in the colour has to become &quot;, or it would end the style attribute and
        // start a new one.
        const QString title = CommonFun::makeCardTextHtml(QStringLiteral("<i>t</i>"), true,
                                                          QStringLiteral("red;\" onclick=\"x"), false);
        QVERIFY2(title.contains(QLatin1String("background-color:red;&quot; onclick=&quot;x;")), qPrintable(title));
        QVERIFY(title.contains(QLatin1String(">&lt;i&gt;t&lt;/i&gt;</div>")));
    }
};

FRIENDMGR_TEST_MAIN(TestCommonFunCards)
#include "tst_commonfuncards.moc"
