/*
 * Checks how message text and HTML become what a chat view shows: addresses turn into links,
 * bodies are cut down to their paragraphs, active markup goes, and blank runs stay visible.
 * Expected results are spelled out in full, with anchor and themeStyle building the link parts, so
 * one changed quote or blank fails a row. Link colours come from the theme in the current host
 * context, which init sets up anew before each data row and cleanup drops after it. A test that
 * needs another theme, or no context, changes that state before it calls CommonFun.
 */
#include <QElapsedTimer>
#include <QtTest>

#include "common/CommonFun.h"
#include "common/HtmlSanitizer.h"
#include "records/ThemeData.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestHostContext.h"

namespace {

QString anchor(const QString &url, const QString &style)
{
    return QStringLiteral("<a onfocus='this.blur()' href='web://urllink//%1' %2>%1</a>").arg(url, style);
}

// An empty colour still gives a complete attribute, "color: ;", which the test without a context
// relies on.
QString themeStyle(const QString &colour)
{
    return QStringLiteral("style=\"color: %1;\" class=\"UNITECLASS\"").arg(colour);
}

// A bare marker is enough, because textToLinkHtml copies the style argument into the tag as given;
// these rows therefore do not depend on the theme.
const QString kStyle = QStringLiteral("S");

} // namespace

class TestCommonFunMessageHtml : public QObject
{
    Q_OBJECT

private:
    // Lives for one data row. Resetting it twice does no harm, so a test may drop it early and
    // leave cleanup to run as usual.
    std::unique_ptr<TestHostContext> m_host;

    // The name under test goes into themeText2 while themeName stays fixed. The "other" colour row
    // depends on this: with themeName still "ThemeGreen" the link takes the main colour, so the
    // choice cannot come from themeName.
    void setTheme(const QString &name, const QString &mainColour)
    {
        ThemeData theme;
        theme.themeName = QStringLiteral("ThemeGreen");
        theme.themeText2 = name;
        theme.themeText4 = mainColour;
        m_host->context().setThemeData(theme);
    }

private slots:
    // Qt Test calls this before every data row, not once per test function. "Ocean" is not one of
    // the two names with a fixed link colour, so #1E90FF reaches the links unless a test sets
    // another theme.
    void init()
    {
        m_host = std::make_unique<TestHostContext>();
        setTheme(QStringLiteral("Ocean"), QStringLiteral("#1E90FF"));
    }
    void cleanup() { m_host.reset(); }

    // The rows fix where an address starts and ends and what happens to the text around it. Text
    // without an address comes back untouched, double blanks included; once an address is found,
    // blank pairs elsewhere become two nbsp entities.
    void textToLinkHtml_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no address") << "plain&nbsp;&nbsp;text  here" << "plain&nbsp;&nbsp;text  here";
        QTest::newRow("www without scheme") << "see www.example.com now"
                                            << "see " + anchor("www.example.com", kStyle) + " now";
        QTest::newRow("two addresses") << "a http://x.org/p?q=1 and https://y.net/ b"
                                       << "a " + anchor("http://x.org/p?q=1", kStyle) + " and " +
                                              anchor("https://y.net/", kStyle) + " b";
        QTest::newRow("capitals kept") << "HTTP://EXAMPLE.COM/A" << anchor("HTTP://EXAMPLE.COM/A", kStyle);
        QTest::newRow("blank pairs become visible")
            << "x  http://a.b" << "x&nbsp;&nbsp;" + anchor("http://a.b", kStyle);
        // Entities that are already there are neither doubled nor taken into the address that
        // follows them.
        QTest::newRow("visible pairs survive") << "x&nbsp;&nbsp;ftp://h.io"
                                               << "x&nbsp;&nbsp;" + anchor("ftp://h.io", kStyle);
        QTest::newRow("address ends at a quote") << "http://a.b/\"onclick" << anchor("http://a.b/", kStyle) + "\"onclick";
        QTest::newRow("empty") << "" << "";
    }
    void textToLinkHtml()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // The call edits its argument in place, so the fetched copy is both input and result.
        CommonFun::textToLinkHtml(text, kStyle);
        QCOMPARE(text, expected);
    }

    // With true as the second argument the text ahead of the paragraph survives; the tests that
    // pass false lose whatever stands outside the paragraphs.
    void messageHtmlToDisplayHtml_plainText()
    {
        const QString result = CommonFun::messageHtmlToDisplayHtml(QStringLiteral("a  b <p>www.x.cn</p>"), true);
        QCOMPARE(result, QStringLiteral("a&nbsp;&nbsp;b <p>") + anchor("www.x.cn", themeStyle("#1E90FF")) +
                             QStringLiteral("</p>"));
    }

    // The cut runs from the first opening p tag to the last closing one, so the head, "before" and
    // "after" go while both paragraphs stay. Blanks are replaced in pairs from the left: the three
    // in "d   e" become two entities and one plain blank, and the single blank between the spans
    // is kept.
    void messageHtmlToDisplayHtml_keepsParagraphsAndBlankRuns()
    {
        const QString body = QStringLiteral(
            "<html><head><style>p{}</style></head><body>before<p><span>a  b</span> and <span>c</span></p>"
            "<p><span>d   e</span></p>after</body></html>");
        QCOMPARE(CommonFun::messageHtmlToDisplayHtml(body, false),
                 QStringLiteral("<p><span>a&nbsp;&nbsp;b</span> and <span>c</span></p><p><span>d&nbsp;&nbsp; e</span></p>"));
    }

    // The open br makes the body malformed as XML, yet cutting and linking still work. The address
    // ends at the following tag.
    void messageHtmlToDisplayHtml_notXml_stillCutsAndLinks()
    {
        const QString body = QStringLiteral("x<p>go http://a.io<br></p>y");
        QCOMPARE(CommonFun::messageHtmlToDisplayHtml(body, false),
                 QStringLiteral("<p>go ") + anchor("http://a.io", themeStyle("#1E90FF")) + QStringLiteral("<br></p>"));
    }

    // Two theme names force #34BB9C whatever the main colour is; a different name lets the main
    // colour through.
    void messageHtmlToDisplayHtml_linkColour_data()
    {
        QTest::addColumn<QString>("themeName");
        QTest::addColumn<QString>("colour");
        QTest::newRow("ThemeGreen") << "ThemeGreen" << "#34BB9C";
        QTest::newRow("ThemeGrey") << "ThemeGrey" << "#34BB9C";
        QTest::newRow("other") << "Sunset" << "#FF8800";
    }
    void messageHtmlToDisplayHtml_linkColour()
    {
        QFETCH(QString, themeName);
        QFETCH(QString, colour);
        // Replaces the theme that init installed, and has to come before the conversion, which
        // reads the colour when called.
        setTheme(themeName, QStringLiteral("#FF8800"));
        QCOMPARE(CommonFun::messageHtmlToDisplayHtml(QStringLiteral("www.a.b"), true),
                 anchor(QStringLiteral("www.a.b"), themeStyle(colour)));
    }

    void messageHtmlToDisplayHtml_withoutContext_hasAnEmptyColour()
    {
        // Must come before the call: the link is still built, just without a colour value.
        m_host.reset();
        QCOMPARE(CommonFun::messageHtmlToDisplayHtml(QStringLiteral("www.a.b"), true),
                 anchor(QStringLiteral("www.a.b"), themeStyle(QString())));
    }

    // What is removed depends on the kind of markup. Script and iframe elements go together with
    // their content, an unknown element loses just its tags, and a bad attribute is dropped while
    // its element stays.
    void messageHtmlToDisplayHtml_removesActiveMarkupFromPeers_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("expected");
        QTest::newRow("script") << "<p>a<script>alert(1)</script>b</p>" << "<p>ab</p>";
        QTest::newRow("event handler") << "<p><img src=\"file:///a.png\" onerror=\"x()\"/></p>"
                                       << "<p><img src=\"file:///a.png\"/></p>";
        QTest::newRow("script link") << "<p><a href=\"javascript:x()\">t</a></p>" << "<p><a>t</a></p>";
        // The reference &#x61; stands for "a", so the address has to be decoded before its scheme
        // is judged.
        QTest::newRow("encoded script link") << "<p><a href=\"jav&#x61;script:x()\">t</a></p>" << "<p><a>t</a></p>";
        // The remote src goes but name stays, and the rebuilt tag has double quotes; the file:
        // picture above keeps its src.
        QTest::newRow("remote picture") << "<p><img src='http://evil/x.png' name='n'/></p>" << "<p><img name=\"n\"/></p>";
        QTest::newRow("frame") << "<p><iframe src=\"x\">in</iframe>ok</p>" << "<p>ok</p>";
        QTest::newRow("style with url") << "<p><span style=\"background:url(http://x)\">s</span></p>"
                                        << "<p><span>s</span></p>";
        QTest::newRow("unknown element keeps its text") << "<p><marquee>m</marquee></p>" << "<p>m</p>";
    }
    void messageHtmlToDisplayHtml_removesActiveMarkupFromPeers()
    {
        QFETCH(QString, body);
        QFETCH(QString, expected);
        QCOMPARE(CommonFun::messageHtmlToDisplayHtml(body, false), expected);
    }

    // Markup with nothing to remove must come back unchanged, down to single quotes, odd blanks
    // and the slash before the closing bracket. A sanitizer that rebuilt every tag would fail
    // here.
    void sanitize_keepsTheChatViewsMarkupByteForByte_data()
    {
        QTest::addColumn<QString>("html");
        QTest::newRow("qt rich text") << "<p style=\" margin-top:0px; -qt-block-indent:0;\"><span style=\" "
                                         "font-family:'Microsoft YaHei'; font-size:9pt; color:#000000;\">hi&nbsp;&nbsp;"
                                         "&amp;</span><br /></p>";
        QTest::newRow("picture tag") << "<img src=\"../u1/picRec/a.jpg\" name=\"a.jpg\" fileid=\"F1\" sequence=\"12\" "
                                        "trueheight=\"30\" truewidth=\"40\" />";
        QTest::newRow("mention") << "<a href='metion://urllink//u1' style='color:#1E90FF'>@Ann</a>";
        QTest::newRow("web link") << "<a href='web://urllink//www.a.b'>www.a.b</a>";
        // The drive letter and colon look like a one-letter scheme, yet the path has to survive.
        QTest::newRow("windows picture") << "<img src=\"C:/p/a.png\"/>";
        QTest::newRow("table") << "<table border=\"1\"><tr><td colspan=\"2\">x</td></tr></table>";
    }
    void sanitize_keepsTheChatViewsMarkupByteForByte()
    {
        QFETCH(QString, html);
        QCOMPARE(HtmlSanitizer::sanitize(html), html);
    }

    // The rows cover broken markup and disguised addresses. Once an attribute is dropped the tag
    // is written anew, so the remaining values get double quotes, as "single quotes rebuilt"
    // shows.
    void sanitize_cases_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("expected");
        QTest::newRow("stray less-than") << "1 < 2" << "1 &lt; 2";
        QTest::newRow("comment") << "a<!-- x -->b" << "ab";
        QTest::newRow("unclosed tag at the end") << "a<img src=\"x" << "a";
        // A closing bracket inside a quoted value does not end the tag.
        QTest::newRow("quoted greater-than") << "<span title=\"a>b\">t</span>" << "<span title=\"a>b\">t</span>";
        QTest::newRow("data link") << "<a href=\"data:text/html,x\">d</a>" << "<a>d</a>";
        QTest::newRow("named colon reference") << "<a href=\"javascript&colon;x\">d</a>" << "<a>d</a>";
        // Leading zeros and the missing semicolon do not hide the character: the digits stop at
        // the "a", 106 is "j", and the address reads javascript:x.
        QTest::newRow("long numeric reference") << "<a href=\"&#0000000106avascript:x\">d</a>" << "<a>d</a>";
        QTest::newRow("unknown named reference in a url") << "<a href=\"&foo;javascript:x\">d</a>" << "<a>d</a>";
        // Browsers ignore a tab inside an address, so the scheme must be judged as if the tab were
        // absent.
        QTest::newRow("tab inside the scheme") << "<a href=\"java\tscript:x\">d</a>" << "<a>d</a>";
        QTest::newRow("upper-case handler") << "<b ONCLICK=\"x\">b</b>" << "<b>b</b>";
        QTest::newRow("single quotes rebuilt") << "<b class='c' onclick='x'>b</b>" << "<b class=\"c\">b</b>";
        // Without an end tag the script runs to the end of the input, and all of it is dropped.
        QTest::newRow("script without end") << "a<script>x" << "a";
        QTest::newRow("closing tag of a dropped element") << "a</script>b" << "ab";
        QTest::newRow("style element") << "<style>p{}</style>t" << "t";
        QTest::newRow("expression in style") << "<span style=\"width:expression(x)\">s</span>" << "<span>s</span>";
    }
    void sanitize_cases()
    {
        QFETCH(QString, html);
        QFETCH(QString, expected);
        QCOMPARE(HtmlSanitizer::sanitize(html), expected);
    }

    void largeBodies_areHandledInOneGo()
    {
        // A megabyte without a closing tag, or one address-like run: each
        // pass is linear, so the whole call finishes almost at once.
        const QString unclosed = QStringLiteral("<html><body><p><span>") + QString(1 << 20, QLatin1Char('a'));
        // The one timer covers all three conversions and the comparisons between them. The 30
        // second limit is wide enough for slow machines but not for a pass whose cost grows with
        // the square of a megabyte.
        QElapsedTimer timer;
        timer.start();
        const QString first = CommonFun::messageHtmlToDisplayHtml(unclosed, false);
        // With no closing p tag the cut extends to the end of the body, and no closing tags are
        // added.
        QCOMPARE(first, QStringLiteral("<p><span>") + QString(1 << 20, QLatin1Char('a')));
        const QString longAddress = QStringLiteral("http://") + QString(1 << 20, QLatin1Char('a'));
        // A copy, because the conversion works in place and longAddress is still needed for the
        // expected link.
        QString text = longAddress;
        CommonFun::textToLinkHtml(text, kStyle);
        QCOMPARE(text, anchor(longAddress, kStyle));
        QString manyAddresses;
        for (int i = 0; i < 50000; ++i)
            manyAddresses += QStringLiteral("www.a.b ");
        CommonFun::textToLinkHtml(manyAddresses, kStyle);
        // Each link opens exactly one a tag, so the count shows that none of the 50000 addresses
        // was skipped or merged with its neighbour.
        QCOMPARE(manyAddresses.count(QStringLiteral("<a ")), 50000);
        QVERIFY2(timer.elapsed() < 30000, "linear passes over a megabyte");
    }

    // Tags go and the entity is decoded, but the double blank stays, where HTML rendering would
    // fold it into one.
    void htmlToPlainText_keepsBlankRuns()
    {
        QString text = QStringLiteral("<p>a  b &amp; <b>c</b></p>");
        CommonFun::htmlToPlainText(text);
        QCOMPARE(text, QStringLiteral("a  b & c"));
    }
};

// The class with Q_OBJECT is defined in a source file, so the moc output has to be included below
// it.
FRIENDMGR_TEST_MAIN(TestCommonFunMessageHtml)
#include "tst_commonfunmessagehtml.moc"
