#include "env/ChatBubbleSkin.h"
#include "records/ThemeData.h"
#include "tests/support/TestEnvironment.h"

class TestChatBubbleSkin : public QObject
{
    Q_OBJECT

private slots:
    void defaultImages()
    {
        ThemeData theme;
        theme.setLeftBubbleImage(QStringLiteral("images/Bubbles/bg_chat_bubble_default_left_22_3_3_9.png"));
        theme.setRightBubbleImage(QStringLiteral("images/Bubbles/bg_chat_bubble_default_right_22_9_3_3.png"));
        QCOMPARE(theme.leftBubbleImageStyle,
                 QStringLiteral("url(images/Bubbles/bg_chat_bubble_default_left_22_3_3_9.png) 22 3 3 9 fill stretch stretch"));
        QCOMPARE(theme.leftBubbleBorderStyle, QStringLiteral("22px 3px 3px 9px"));
        QCOMPARE(theme.rightBubbleImageStyle,
                 QStringLiteral("url(images/Bubbles/bg_chat_bubble_default_right_22_9_3_3.png) 22 9 3 3 fill stretch stretch"));
        QCOMPARE(theme.rightBubbleBorderStyle, QStringLiteral("22px 9px 3px 3px"));
        QVERIFY(theme.themeText27.isEmpty());
        QVERIFY(theme.themeName.isEmpty());
    }

    void nameWithoutExtension_isSplitWhole()
    {
        ThemeData theme;
        theme.setLeftBubbleImage(QStringLiteral("bubble_1_2_3_4"));
        QCOMPARE(theme.leftBubbleImageStyle, QStringLiteral("url(bubble_1_2_3_4) 1 2 3 4 fill stretch stretch"));
        QCOMPARE(theme.leftBubbleBorderStyle, QStringLiteral("1px 2px 3px 4px"));
    }

    void markerInName_isNotSubstituted()
    {
        ThemeData theme;
        theme.setRightBubbleImage(QStringLiteral("a%2b_1_2_3_4.png"));
        QCOMPARE(theme.rightBubbleImageStyle, QStringLiteral("url(a%2b_1_2_3_4.png) 1 2 3 4 fill stretch stretch"));
    }

    void fewerThanFourParts_leavesFieldsUnchanged()
    {
        ThemeData theme;
        theme.setLeftBubbleImage(QStringLiteral("x_1_2_3_4.png"));
        theme.setLeftBubbleImage(QStringLiteral("bubble_1_2.png"));
        QCOMPARE(theme.leftBubbleBorderStyle, QStringLiteral("1px 2px 3px 4px"));
        theme.setRightBubbleImage(QString());
        QVERIFY(theme.rightBubbleImageStyle.isEmpty());
        QVERIFY(theme.rightBubbleBorderStyle.isEmpty());
    }

    void padding_data()
    {
        QTest::addColumn<QString>("totalInset");
        QTest::addColumn<QString>("padding");
        QTest::newRow("default border") << "30px 12px 10px 18px" << "8px 9px 7px 9px";
        QTest::newRow("equal") << "22px 3px 3px 9px" << "0px 0px 0px 0px";
        QTest::newRow("smaller") << "20px 3px 3px 9px" << "-2px 0px 0px 0px";
        QTest::newRow("not four lengths") << "30px 12px" << "30px 12px";
    }

    void padding()
    {
        QFETCH(QString, totalInset);
        QFETCH(QString, padding);
        ThemeData theme;
        theme.setLeftBubbleImage(QStringLiteral("images/Bubbles/bg_chat_bubble_default_left_22_3_3_9.png"));
        theme.setLeftBubblePadding(totalInset);
        QCOMPARE(theme.themeText27, padding);
        QVERIFY(theme.themeText30.isEmpty());
    }

    void rightPadding_readsRightBorder()
    {
        ThemeData theme;
        theme.setRightBubbleImage(QStringLiteral("images/Bubbles/bg_chat_bubble_default_right_22_9_3_3.png"));
        theme.setRightBubblePadding(QStringLiteral("30px 12px 10px 18px"));
        QCOMPARE(theme.themeText30, QStringLiteral("8px 3px 7px 15px"));
    }

    void paddingWithoutBorder_keepsText()
    {
        ThemeData theme;
        theme.setRightBubblePadding(QStringLiteral("30px 12px 10px 18px"));
        QCOMPARE(theme.themeText30, QStringLiteral("30px 12px 10px 18px"));
    }

    void colorFromHexText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("red, half alpha") << "ff000080" << QColor(255, 0, 0, 128);
        QTest::newRow("green") << "00ff00" << QColor(0, 255, 0, 255);
        QTest::newRow("empty") << "" << QColor(0, 0, 0, 255);
        QTest::newRow("not hex") << "zz10zz" << QColor(0, 16, 0, 255);
    }

    void colorFromHexText()
    {
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        const QColor result = ::colorFromHexText(text);
        QVERIFY(result.isValid());
        QCOMPARE(result, colour);
        QCOMPARE(result.alpha(), colour.alpha());
    }

    void hexColorToRgbText()
    {
        QCOMPARE(::hexColorToRgbText(QStringLiteral("#e0e0e0")), QStringLiteral("224,224,224"));
        QCOMPARE(::hexColorToRgbText(QStringLiteral("#34BB9C")), QStringLiteral("52,187,156"));
        QCOMPARE(::hexColorToRgbText(QStringLiteral("34BB9C")), QStringLiteral("52,187,156"));
    }
};

FRIENDMGR_TEST_MAIN(TestChatBubbleSkin)
#include "tst_chatbubbleskin.moc"
