#include <QDir>
#include <QtTest>

#include "common/CommonFun.h"
#include "common/EmoCommon.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestHostContext.h"

namespace {

const char kZmim[] = "Resources/Emotion/zmim_01.png";
const char kYx[] = "Resources/Emotion/yxemoji/smile.png";
const char kEmoji[] = "Resources/Emotion/emoji/1f600.png";
const char kClassic[] = "Resources/Emotion/classic/qwx.gif";
const char kCustom[] = "/opt/custom/faces/wave.png";

QString source(const char *path)
{
    return CommonFun::toFileUrl(QDir::current().absoluteFilePath(QString::fromLatin1(path)));
}

QString initAttribute(int size)
{
    return QStringLiteral("\" width=\"%1px\" height=\"%1px\" onload=\"javascript:ImgInit(this);\"").arg(size);
}

QString givenAttribute(int size)
{
    return QStringLiteral("\" width=\"%1px\" height=\"%1px\" onload=\"javascript:resizeImg(this);\"").arg(size);
}

const QString kResizeOnly = QStringLiteral("\" onload=\"javascript:resizeImg(this);\"");

QString fullTag(const QString &src, const QString &attribute)
{
    return QStringLiteral("<img src = \"") + src + attribute + QStringLiteral("/>");
}

} // namespace

class TestEmoCommon : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestHostContext> m_host;

    void setImages(const QMap<QString, QString> &images) { m_host->context().setEmoticons(images); }

private slots:
    void init()
    {
        m_host = std::make_unique<TestHostContext>();
        setImages({{QStringLiteral("/:zm"), QString::fromLatin1(kZmim)},
                   {QStringLiteral("/:yx"), QString::fromLatin1(kYx)},
                   {QStringLiteral("/:ej1f600:"), QString::fromLatin1(kEmoji)},
                   {QStringLiteral("/:qwx"), QString::fromLatin1(kClassic)},
                   {QStringLiteral("/:qpz"), QString::fromLatin1(kClassic)},
                   {QStringLiteral("/:wave"), QString::fromLatin1(kCustom)},
                   {QStringLiteral("/:none"), QString()}});
    }
    void cleanup() { m_host.reset(); }

    void shortcutsToHtml_sizes_data()
    {
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<bool>("useGivenSize");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("expected");

        const QString zm = source(kZmim), yx = source(kYx), emoji = source(kEmoji), classic = source(kClassic);
        const QString custom = CommonFun::toFileUrl(QString::fromLatin1(kCustom));
        QTest::newRow("zmim default") << "/:zm" << false << qint64(0) << fullTag(zm, initAttribute(40));
        QTest::newRow("zmim 24") << "/:zm" << false << qint64(24) << fullTag(zm, initAttribute(24));
        QTest::newRow("zmim 30") << "/:zm" << false << qint64(30) << fullTag(zm, initAttribute(40));
        QTest::newRow("zmim given 0") << "/:zm" << true << qint64(0) << fullTag(zm, initAttribute(40));
        QTest::newRow("zmim given 24") << "/:zm" << true << qint64(24) << fullTag(zm, givenAttribute(24));
        QTest::newRow("yxemoji 24") << "/:yx" << false << qint64(24) << fullTag(yx, initAttribute(24));
        QTest::newRow("yxemoji default") << "/:yx" << false << qint64(0) << fullTag(yx, initAttribute(40));
        QTest::newRow("emoji default") << "/:ej1f600:" << false << qint64(0) << fullTag(emoji, initAttribute(49));
        QTest::newRow("emoji 24") << "/:ej1f600:" << false << qint64(24) << fullTag(emoji, initAttribute(49));
        QTest::newRow("emoji given 0") << "/:ej1f600:" << true << qint64(0) << fullTag(emoji, initAttribute(49));
        QTest::newRow("emoji given 32") << "/:ej1f600:" << true << qint64(32) << fullTag(emoji, givenAttribute(32));
        QTest::newRow("classic default") << "/:qwx" << false << qint64(0) << fullTag(classic, initAttribute(120));
        QTest::newRow("classic 24") << "/:qwx" << false << qint64(24) << fullTag(classic, initAttribute(120));
        QTest::newRow("custom") << "/:wave" << false << qint64(0) << fullTag(custom, kResizeOnly);
        QTest::newRow("custom given") << "/:wave" << true << qint64(50) << fullTag(custom, givenAttribute(50));
        QTest::newRow("no image file") << "/:none" << false << qint64(0)
                                       << fullTag(QStringLiteral("file:///"), kResizeOnly);
    }
    void shortcutsToHtml_sizes()
    {
        QFETCH(QString, shortcut);
        QFETCH(bool, useGivenSize);
        QFETCH(qint64, size);
        QFETCH(QString, expected);
        QCOMPARE(EmoCommon::shortcutsToHtml(QStringLiteral("a") + shortcut + QStringLiteral("b"), useGivenSize, size),
                 QStringLiteral("a") + expected + QStringLiteral("b"));
    }

    void shortcutsToHtml_texts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const QString qwx = fullTag(source(kClassic), initAttribute(120));
        QTest::newRow("no shortcut") << "plain <b>text</b>" << "plain <b>text</b>";
        QTest::newRow("unknown shortcut") << "x /:unknown y" << "x /:unknown y";
        QTest::newRow("two in a row") << "/:qwx/:qpz" << qwx + qwx;
        QTest::newRow("words between") << "a/:qwx b /:qpz c" << "a" + qwx + " b " + qwx + " c";
        QTest::newRow("source of a tag written before it")
            << "<img src=\"/:qwx\"/>tail" << "<img src=\"" + source(kClassic) + initAttribute(120) + "\"/>tail";
        QTest::newRow("empty") << "" << "";
    }
    void shortcutsToHtml_texts()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(EmoCommon::shortcutsToHtml(text, false, 0), expected);
    }

    void shortcutsToHtml_longerKeyWinsAtTheSamePlace()
    {
        setImages({{QStringLiteral("/:q"), QStringLiteral("/x/q.png")}, {QStringLiteral("/:qwx"), QStringLiteral("/x/qwx.png")}});
        QCOMPARE(EmoCommon::shortcutsToHtml(QStringLiteral("/:qwx"), false, 0),
                 fullTag(CommonFun::toFileUrl(QStringLiteral("/x/qwx.png")), kResizeOnly));
    }

    void convertFirstShortcut_stepsAndIndex()
    {
        QString rest = QStringLiteral("a/:qwx b/:zm c");
        QString html;
        int index = 99;
        EmoCommon::convertFirstShortcut(rest, index, html, false, 0);
        // Keys in order: /:ej1f600:, /:none, /:qpz, /:qwx, /:wave, /:yx, /:zm
        QCOMPARE(index, 3);
        QCOMPARE(rest, QStringLiteral(" b/:zm c"));
        QCOMPARE(html, QStringLiteral("a") + fullTag(source(kClassic), initAttribute(120)));
        EmoCommon::convertFirstShortcut(rest, index, html, false, 0);
        QCOMPARE(index, 6);
        QCOMPARE(rest, QStringLiteral(" c"));
        EmoCommon::convertFirstShortcut(rest, index, html, false, 0);
        QCOMPARE(index, -1);
        QVERIFY(html.endsWith(QLatin1String(" c")));
        QCOMPARE(rest, QStringLiteral(" c"));  // the rest itself is left alone
    }

    void emptyKey_neverMatchesButKeepsItsPlace()
    {
        setImages({{QString(), QStringLiteral("/x/empty.png")}, {QStringLiteral("/:qwx"), QStringLiteral("/x/qwx.png")}});
        QString rest = QStringLiteral("a/:qwx");
        QString html;
        int index = -1;
        EmoCommon::convertFirstShortcut(rest, index, html, false, 0);
        QCOMPARE(index, 1);
        QCOMPARE(html, QStringLiteral("a") + fullTag(CommonFun::toFileUrl(QStringLiteral("/x/qwx.png")), kResizeOnly));
        QCOMPARE(EmoCommon::shortcutsToHtml(QStringLiteral("no shortcut /: here"), false, 0),
                 QStringLiteral("no shortcut /: here"));
    }

    void htmlToShortcuts_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("expected");
        QTest::newRow("closing without blank") << "a<img src=\"/:qwx\"/>b" << "a/:qwxb";
        QTest::newRow("closing with blank") << "a<img src=\"/:qwx\" />b" << "a/:qwxb";
        QTest::newRow("both forms and two keys")
            << "<img src=\"/:qwx\"/>-<img src=\"/:zm\" />-<img src=\"/:qwx\" />" << "/:qwx-/:zm-/:qwx";
        QTest::newRow("further attribute") << "<img src=\"/:qwx\" alt=\"x\"/>" << "<img src=\"/:qwx\" alt=\"x\"/>";
        QTest::newRow("earliest key not a tag stops the conversion")
            << "/:zm then <img src=\"/:qwx\"/>" << "/:zm then <img src=\"/:qwx\"/>";
        QTest::newRow("no key") << "<img src=\"x\"/>" << "<img src=\"x\"/>";
    }
    void htmlToShortcuts()
    {
        QFETCH(QString, html);
        QFETCH(QString, expected);
        QCOMPARE(EmoCommon::htmlToShortcuts(html), expected);
    }

    void shortcutsToBracketText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("shorter key wins at the same place") << "abcd" << "[X]cd";
        QTest::newRow("earliest wins") << "zz abc q" << "zz [X]c [Q]";
        QTest::newRow("none") << "nothing" << "nothing";
        QTest::newRow("adjacent") << "qq" << "[Q][Q]";
    }
    void shortcutsToBracketText()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        m_host->context().setEmoticonsSecondary(
            {{QStringLiteral("ab"), QStringLiteral("X")}, {QStringLiteral("abc"), QStringLiteral("Y")},
             {QStringLiteral("q"), QStringLiteral("Q")}, {QString(), QStringLiteral("never")}});
        QCOMPARE(EmoCommon::shortcutsToBracketText(text), expected);
        QCOMPARE(CommonFun::shortcutsToBracketText(text), expected);
    }

    void lookups()
    {
        QCOMPARE(EmoCommon::emoticonImageForShortcut(QStringLiteral("/:zm")), QString::fromLatin1(kZmim));
        QCOMPARE(EmoCommon::emoticonImageForShortcut(QStringLiteral("/:nope")), QString());
        // Two keys share the classic image: the first in key order answers.
        QCOMPARE(EmoCommon::shortcutForEmoticonImage(QString::fromLatin1(kClassic)), QStringLiteral("/:qpz"));
        QCOMPARE(EmoCommon::shortcutForEmoticonImage(QStringLiteral("missing.png")), QString());
        QVERIFY(EmoCommon::containsEmoticonShortcut(QStringLiteral("hi /:yx")));
        QVERIFY(!EmoCommon::containsEmoticonShortcut(QStringLiteral("hi /:")));
        QCOMPARE(CommonFun::getEmoticonImageByShortcut(QStringLiteral("/:yx")), QString::fromLatin1(kYx));
        QCOMPARE(CommonFun::getShortcutByEmoticonImage(QString::fromLatin1(kYx)), QStringLiteral("/:yx"));
        QCOMPARE(CommonFun::emoticonHtmlToShortcuts(QStringLiteral("<img src=\"/:yx\"/>")), QStringLiteral("/:yx"));
        QCOMPARE(CommonFun::shortcutsToEmoticonHtml(QStringLiteral("/:yx"), false, 24),
                 EmoCommon::shortcutsToHtml(QStringLiteral("/:yx"), false, 24));
    }

    void withoutHostContext_everyMapIsEmpty()
    {
        m_host.reset();
        QCOMPARE(CommonFun::getHostContext(), static_cast<HostContext *>(nullptr));
        QCOMPARE(EmoCommon::shortcutsToHtml(QStringLiteral("a/:qwx"), false, 0), QStringLiteral("a/:qwx"));
        QCOMPARE(EmoCommon::htmlToShortcuts(QStringLiteral("<img src=\"/:qwx\"/>")), QStringLiteral("<img src=\"/:qwx\"/>"));
        QCOMPARE(EmoCommon::shortcutsToBracketText(QStringLiteral("ab")), QStringLiteral("ab"));
        QCOMPARE(EmoCommon::emoticonImageForShortcut(QStringLiteral("/:qwx")), QString());
        QVERIFY(!EmoCommon::containsEmoticonShortcut(QStringLiteral("/:qwx")));
    }

    void largeText_isConvertedWhole()
    {
        QString text;
        for (int i = 0; i < 20000; ++i)
            text += QStringLiteral("word /:qwx ");
        const QString html = EmoCommon::shortcutsToHtml(text, false, 0);
        QCOMPARE(html.count(QStringLiteral("<img src = \"")), 20000);
        QVERIFY(!html.contains(QLatin1String("/:qwx")));
    }
};

FRIENDMGR_TEST_MAIN(TestEmoCommon)
#include "tst_emocommon.moc"
