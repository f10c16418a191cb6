/*
 * Exercises text helpers for chat messages: mention links become coloured spans, strings are
 * escaped for HTML or script, times are shortened to minutes, and text is wrapped by font metrics.
 * The mention tests read the text colour from a UserConfig that init hands to the host context, so
 * that context must exist before they call CommonFun. The other helpers are checked on their
 * arguments alone. The wrapping tests measure with a real QFontMetrics and derive their limits
 * from it, or use widths so large or small that the font hardly matters.
 */
#include <QFontMetrics>
#include <QtTest>

#include "common/CommonFun.h"
#include "env/UserConfig.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestHostContext.h"

namespace {

// Both markers are filled in one pass, so the row that shows "@%1%2" gets that text literally.
QString mention(const QString &target, const QString &shown)
{
    return QStringLiteral("<a href='metion://urllink//%1' data='x' style='color:blue'>%2</a>").arg(target, shown);
}

// The colour is the one init stores in m_config, 0x11, 0x22, 0x33, written as a lower-case hex
// name.
QString span(const QString &shown)
{
    return QStringLiteral("<span style='color:#112233'>%1</span>").arg(shown);
}

} // namespace

class TestCommonFunMessageText : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestHostContext> m_host;
    // Passed to the context by address, so it has to outlive the host; cleanup drops the host
    // after each row.
    UserConfig m_config;

private slots:
    void init()
    {
        m_host = std::make_unique<TestHostContext>();
        m_config.chatTextColor = QColor(0x11, 0x22, 0x33);
        m_host->context().setUserFolders(&m_config);
    }
    void cleanup() { m_host.reset(); }

    // An anchor is converted when it has a single-quoted metion address, a style attribute and
    // shown text that starts with "@". If one of these is absent, the anchor comes back unchanged.
    void mentionLinksToSpans_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two mentions") << "hi " + mention("u1", "@Ann") + " and " + mention("u2", "@Bob") + "!"
                                      << "hi " + span("@Ann") + " and " + span("@Bob") + "!";
        QTest::newRow("shown text without @") << mention("u1", "Ann") << mention("u1", "Ann");
        QTest::newRow("double quotes")
            << "<a href=\"metion://urllink//u1\" style=\"c\">@Ann</a>" << "<a href=\"metion://urllink//u1\" style=\"c\">@Ann</a>";
        // The least that still matches: a tab for the blank, an empty target, no gap before style,
        // an empty style and a lone "@".
        QTest::newRow("minimal anchor") << "<a\thref='metion://urllink//'style=''>@</a>" << span("@");
        QTest::newRow("other link") << "<a href='web://urllink//x' style='c'>@x</a>" << "<a href='web://urllink//x' style='c'>@x</a>";
        QTest::newRow("shown text with a percent marker")
            << mention("u1", "@%1%2") << span("@%1%2");
        // The first anchor has no style before its tag ends, so it stays as it is, and the search
        // must still find the mention behind it.
        QTest::newRow("failed candidate then a mention")
            << "<a href='metion://urllink//u0'>@no</a>" + mention("u1", "@Ann")
            << "<a href='metion://urllink//u0'>@no</a>" + span("@Ann");
    }
    void mentionLinksToSpans()
    {
        QFETCH(QString, html);
        QFETCH(QString, expected);
        QCOMPARE(CommonFun::mentionLinksToSpans(html), expected);
    }

    // The two missing pieces behave differently: without a config the span falls back to black,
    // but without a host context the whole result is empty, surrounding text included.
    void mentionLinksToSpans_withoutContextOrConfig()
    {
        m_host->context().setUserFolders(nullptr);
        QCOMPARE(CommonFun::mentionLinksToSpans(mention("u", "@A")),
                 QStringLiteral("<span style='color:#000000'>@A</span>"));
        m_host.reset();
        QCOMPARE(CommonFun::mentionLinksToSpans(mention("u", "@A")), QString());
    }

    void mentionLinksToSpans_megabyteWithoutEnd_completes()
    {
        // Many quotes and no ">" after a mention start: no search backtracks.
        const QString open = QStringLiteral("<a href='metion://urllink//");
        QString html;
        for (int i = 0; i < 20000; ++i)
            html += open + QStringLiteral("'style='");
        // A further 1048576 quotes, each a possible end of an attribute value, follow the 20000
        // openings.
        html += QString(1 << 20, QLatin1Char('\''));
        QCOMPARE(CommonFun::mentionLinksToSpans(html), html);
        // A single closing bracket completes the match. As no earlier one ended the first tag, it
        // stretches over all the openings and quotes, and everything collapses into one span.
        const QString closed = html + QStringLiteral("'>@Z</a>");
        QCOMPARE(CommonFun::mentionLinksToSpans(closed), span(QStringLiteral("@Z")));
    }

    // Just the angle brackets stay escaped; a bare ampersand and quotes pass through. An entity
    // for a quote in the input is not preserved: it comes out as the quote itself.
    void escapeHtmlAngles_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("angles only") << "a<b & \"x\"" << "a&lt;b & \"x\"";
        QTest::newRow("escaped amp comes back") << "&amp;lt;" << "&amp;lt;";
        QTest::newRow("quot entity turns into a quote") << "&quot;" << "\"";
    }
    void escapeHtmlAngles()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(CommonFun::escapeHtmlAngles(text), expected);
    }

    // The result has to fit between quotes in a script. Backslashes must not be escaped again
    // after other characters have gained one: backslash plus quote, two characters, becomes
    // exactly four.
    void escapeForScriptString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("backslash and quote") << "\\\"" << "\\\\\\\"";
        QTest::newRow("apostrophe") << "it's" << "it\\'s";
        QTest::newRow("line ends") << "a\nb\rc" << "a\\nb\\rc";
        // Escaping the opening bracket keeps an HTML parser from ending the script element inside
        // the string. U+2028 and U+2029 count as line ends in older JavaScript, so they are
        // escaped like the control character.
        QTest::newRow("script end and separators")
            << QString("</script>") + QChar(0x2028) + QChar(0x2029) + QChar(0x01)
            << "\\u003c/script>\\u2028\\u2029\\u0001";
        QTest::newRow("plain") << "abc 中" << "abc 中";
    }
    void escapeForScriptString()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(CommonFun::escapeForScriptString(text), expected);
    }

    // Seconds are required in the input and dropped from the output; text that already stops at
    // the minutes gives an empty string, just as garbage does.
    void toMinuteTimeText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("seconds") << "2021-09-26 10:03:25" << "2021-09-26 10:03";
        QTest::newRow("milliseconds") << "2021-09-26 10:03:25.123" << "2021-09-26 10:03";
        QTest::newRow("minutes only") << "2021-09-26 10:03" << "";
        QTest::newRow("garbage") << "yesterday" << "";
    }
    void toMinuteTimeText()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(CommonFun::toMinuteTimeText(text), expected);
    }

    // A width of 1000 leaves the line breaks in the text as the sole reason for a new line, so
    // these checks isolate the limit.
    void wrap_lineLimits()
    {
        const QFontMetrics metrics(QFont(QStringLiteral("DejaVu Sans"), 10));
        const QString text = QStringLiteral("x\ny\nz");
        QCOMPARE(CommonFun::wrapTextByFontMetrics(1000, text, metrics, 2), QStringLiteral("x\n..."));
        // In the counting variant this variable is the limit on entry and the line count on
        // return. A limit of 3 here gives the same text as 2 in the call above.
        int lines = 3;
        QCOMPARE(CommonFun::wrapTextByFontMetricsCountLines(1000, text, metrics, &lines), QStringLiteral("x\n..."));
        QCOMPARE(lines, 3);
        QCOMPARE(CommonFun::wrapTextByFontMetrics(1000, QStringLiteral("\nabc"), metrics, 1), QStringLiteral("\nabc..."));
        // Zero switches the limit off: the full text comes back and the count is 3.
        lines = 0;
        QCOMPARE(CommonFun::wrapTextByFontMetricsCountLines(1000, text, metrics, &lines), text);
        QCOMPARE(lines, 3);
    }

    void wrap_withoutLimit_breaksBeforeTheCharacterThatOverflows()
    {
        const QFontMetrics metrics(QFont(QStringLiteral("DejaVu Sans"), 10));
        const QString text = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789");
        // Derived from the font, so the test holds for whatever font is actually loaded.
        const int maxWidth = metrics.horizontalAdvance(QStringLiteral("abcdefgh"));
        const QString wrapped = CommonFun::wrapTextByFontMetrics(maxWidth, text, metrics, 0);
        // Taking the breaks out must restore the input, which shows that wrapping neither loses
        // nor replaces a character.
        QCOMPARE(QString(wrapped).remove(QLatin1Char('\n')), text);
        const QStringList parts = wrapped.split(QLatin1Char('\n'));
        QVERIFY(parts.size() > 1);
        // Widths add up character by character, as the breaker measures them.
        const auto width = [&metrics](const QString &line) {
            int sum = 0;
            for (const QChar ch : line)
                sum += metrics.horizontalAdvance(ch);
            return sum;
        };
        for (int i = 0; i < parts.size(); ++i) {
            QVERIFY(width(parts.at(i)) <= maxWidth);
            if (i + 1 < parts.size())  // the next character would not have fitted
                QVERIFY(width(parts.at(i) + parts.at(i + 1).at(0)) > maxWidth);
        }
        int lines = 0;
        QCOMPARE(CommonFun::wrapTextByFontMetricsCountLines(maxWidth, text, metrics, &lines), wrapped);
        QCOMPARE(lines, parts.size());
    }

    // Empty text, and a width too small for one character, return the text unchanged. The count is
    // still written, so the 5 put in beforehand must turn into 1.
    void wrap_earlyReturns()
    {
        const QFontMetrics metrics(QFont(QStringLiteral("DejaVu Sans"), 10));
        int lines = 5;
        QCOMPARE(CommonFun::wrapTextByFontMetricsCountLines(10, QString(), metrics, &lines), QString());
        QCOMPARE(lines, 1);
        lines = 5;
        QCOMPARE(CommonFun::wrapTextByFontMetricsCountLines(1, QStringLiteral("WW"), metrics, &lines), QStringLiteral("WW"));
        QCOMPARE(lines, 1);
        QCOMPARE(CommonFun::wrapTextByFontMetrics(1, QStringLiteral("WW"), metrics, 0), QStringLiteral("WW"));
    }
};

FRIENDMGR_TEST_MAIN(TestCommonFunMessageText)
#include "tst_commonfunmessagetext.moc"
