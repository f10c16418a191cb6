#include <QLabel>
#include <QtTest>

#include "common/CommonFun.h"
#include "tests/support/TestEnvironment.h"

class TestCommonFunHtmlText : public QObject
{
    Q_OBJECT

private slots:
    void escapeIfHtml_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain sentence") << "Hello world" << "Hello world";
        QTest::newRow("blanks and line breaks") << "a  b\nc   d" << "a  b\nc   d";
        QTest::newRow("bold element") << "x <b>y</b>" << "x &lt;b&gt;y&lt;/b&gt;";
        QTest::newRow("entity") << "a &amp; b" << "a &amp;amp; b";
        QTest::newRow("less-than that is no tag but swallows text") << "1 < 2" << "1 &lt; 2";
        QTest::newRow("empty") << "" << "";
    }
    void escapeIfHtml()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(CommonFun::escapeIfHtml(text), expected);
    }

    void unescapeHtmlEntities_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("three entities") << "&lt;b&gt; &quot;q&quot;" << "<b> \"q\"";
        QTest::newRow("amp stays") << "&amp;lt;" << "&amp;lt;";
        QTest::newRow("other entities stay") << "&nbsp;&#39;" << "&nbsp;&#39;";
    }
    void unescapeHtmlEntities()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(CommonFun::unescapeHtmlEntities(text), expected);
    }

    void newlinesToBr()
    {
        QString text = QStringLiteral("a\nb\n");
        CommonFun::newlinesToBr(text);
        QCOMPARE(text, QStringLiteral("a<br/>b<br/>"));
    }

    void linesToParagraphs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two words") << "one\ntwo" << "<p>one</p>\n<p>two</p>\n";
        QTest::newRow("empty") << "" << "<p><br/></p>\n";
        QTest::newRow("trailing line feed") << "a\n" << "<p>a</p>\n<p><br/></p>\n";
        QTest::newRow("markup is not escaped") << "<b>x</b>" << "<p><b>x</b></p>\n";
    }
    void linesToParagraphs()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        CommonFun::linesToParagraphs(text);
        QCOMPARE(text, expected);
    }

    void spaceToNbsp_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("three blanks") << "a   b" << "a&nbsp;&nbsp; b";
        QTest::newRow("four blanks") << "a    b" << "a&nbsp;&nbsp;&nbsp;&nbsp;b";
        QTest::newRow("single blanks") << "a b c" << "a b c";
    }
    void spaceToNbsp()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        CommonFun::spaceToNbsp(text);
        QCOMPARE(text, expected);
    }

    void isLionEmoticon_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("expected");
        QTest::newRow("listed") << "rireru003.png" << true;
        QTest::newRow("part of a name") << "reru00" << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("other") << "smile.png" << false;
    }
    void isLionEmoticon()
    {
        QFETCH(QString, name);
        QFETCH(bool, expected);
        QCOMPARE(CommonFun::isLionEmoticon(name), expected);
    }

    void fitTextToWidget_narrowText_isKeptAndFalse()
    {
        QLabel label;
        label.resize(400, 30);
        const int height = label.height();
        QString output;
        QVERIFY(!CommonFun::fitTextToWidget(QStringLiteral("ab\ncd"), &label, &output, 2));
        QCOMPARE(output, QStringLiteral("abcd"));
        QCOMPARE(label.height(), height);
    }

    void fitTextToWidget_wideText_isCutAtTheLineLimit()
    {
        QLabel label;
        label.resize(100, 30);
        const QFontMetrics metrics(label.font());
        QString text;
        while (metrics.horizontalAdvance(text) < 3 * label.width())
            text += QStringLiteral("word ");
        QString output;
        QVERIFY(CommonFun::fitTextToWidget(text, &label, &output, 2));
        const QStringList lines = output.split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines.at(1).endsWith(QLatin1String("...")));
        QVERIFY(metrics.horizontalAdvance(lines.at(0)) < label.width() - 5);
        QCOMPARE(label.minimumHeight(), 2 * metrics.height() + 3);
        QCOMPARE(label.maximumHeight(), 2 * metrics.height() + 3);
    }

    void fitTextToWidget_withoutLimit_keepsEveryCharacter()
    {
        QLabel label;
        label.resize(80, 30);
        const QFontMetrics metrics(label.font());
        const QString text = QStringLiteral("first line\nand a second line that goes on and on until it wraps");
        QString output;
        QVERIFY(CommonFun::fitTextToWidget(text, &label, &output, 0));
        QString joined = output;
        joined.remove(QLatin1Char('\n'));
        QCOMPARE(joined, QString(text).remove(QLatin1Char('\n')));
        const QStringList lines = output.split(QLatin1Char('\n'));
        for (const QString &line : lines)
            QVERIFY2(metrics.horizontalAdvance(line) < label.width() - 5, qPrintable(line));
        QCOMPARE(label.maximumHeight(), lines.size() * metrics.height() + 3);
    }

    void fitTextToWidget_characterWiderThanTheLabel_stillProgresses()
    {
        QLabel label;
        label.resize(3, 30);
        QString output;
        QVERIFY(CommonFun::fitTextToWidget(QStringLiteral("abc"), &label, &output, 0));
        QCOMPARE(output, QStringLiteral("a\nb\nc"));
        QCOMPARE(label.maximumHeight(), 3 * QFontMetrics(label.font()).height() + 3);
    }

    void fitTextToWidget_paragraphs_countClosingTags()
    {
        QLabel label;
        label.resize(10, 30);
        const int lineHeight = QFontMetrics(label.font()).height();
        const QString html = QStringLiteral("<p style=\"margin:6px\">a</p><p>b</p><p>c</p>");
        QString output;
        QVERIFY(CommonFun::fitTextToWidget(html, &label, &output, 1));
        QCOMPARE(output, html);
        QCOMPARE(label.maximumHeight(), 3 * lineHeight + 2 * 6);

        QVERIFY(CommonFun::fitTextToWidget(QStringLiteral("<p>x</p>"), &label, &output, 0));
        QCOMPARE(label.maximumHeight(), lineHeight);
    }

    void fitTextToWidget_withoutLabel_isRefused()
    {
        QString output = QStringLiteral("kept");
        QVERIFY(!CommonFun::fitTextToWidget(QStringLiteral("x"), nullptr, &output, 0));
        QCOMPARE(output, QStringLiteral("kept"));
    }
};

FRIENDMGR_TEST_MAIN(TestCommonFunHtmlText)
#include "tst_commonfunhtmltext.moc"
