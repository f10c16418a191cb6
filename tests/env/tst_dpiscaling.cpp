/*
 * Pins down how a screen dpi becomes a scale factor and how that factor changes numbers, sizes,
 * margins, style sheets and widget trees. The factor is shared by the whole process, so useDpi()
 * swaps in a fixed dpi and refreshes it, and cleanup() goes back to 96 after each test. Most
 * expected values belong to 144 dpi, factor 1.5, where halves show whether a helper rounds or cuts
 * off.
 */
#include "env/DpiScaling.h"
#include "platform/ScreenDpi.h"
#include "tests/support/TestEnvironment.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QWidget>

class TestDpiScaling : public QObject
{
    Q_OBJECT

private:
    // Both steps are needed: the provider supplies the dpi, and the refresh works the factor out
    // again from it.
    static void useDpi(int dpi)
    {
        ScreenDpi::setProviderForTest([dpi] { return dpi; });
        refreshDpiScale();
    }

private slots:
    void cleanup()
    {
        useDpi(96);
    }

    // Has to stay the first test: Qt Test runs slots in the order they are declared, and each
    // cleanup() computes the factor.
    void isDpiScaled_beforeAnyComputation_isFalse()
    {
        // Nothing in this process has asked for the factor yet.
        QVERIFY(!isDpiScaled());
    }

    void screenWithoutProvider_readsThePrimaryScreen()
    {
        // An empty provider makes readScreenDpi() fall back to the primary screen.
        ScreenDpi::setProviderForTest({});
        QVERIFY(QGuiApplication::primaryScreen());
        QCOMPARE(readScreenDpi(), qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchX()));
    }

    // The rows sit on both sides of the steps: 115 still gives 1.0 and 116 gives 1.2. The factor
    // stops at 4.0, so 480 dpi does not give 5.0.
    void ladder_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<double>("factor");
        QTest::newRow("96") << 96 << 1.0;
        QTest::newRow("115") << 115 << 1.0;
        QTest::newRow("116") << 116 << 1.2;
        QTest::newRow("120") << 120 << 1.2;
        QTest::newRow("143") << 143 << 1.2;
        QTest::newRow("144") << 144 << 1.5;
        QTest::newRow("191") << 191 << 1.5;
        QTest::newRow("192") << 192 << 2.0;
        QTest::newRow("240") << 240 << 2.5;
        QTest::newRow("288") << 288 << 3.0;
        QTest::newRow("336") << 336 << 3.5;
        QTest::newRow("383") << 383 << 3.5;
        QTest::newRow("384") << 384 << 4.0;
        QTest::newRow("480") << 480 << 4.0;
    }

    void ladder()
    {
        QFETCH(int, dpi);
        QFETCH(double, factor);
        useDpi(dpi);
        QCOMPARE(DpiScale(), factor);
        QCOMPARE(isDpiScaled(), factor > 1.0);
    }

    void factorOne_leavesEverythingUnchanged()
    {
        useDpi(96);
        QCOMPARE(scaleByDpi(9), 9);
        QCOMPARE(unscaleByDpi(9), 9);
        QCOMPARE(scaleRealByDpi(1.25), 1.25);
        QCOMPARE(scaleSizeByDpi(9, 9), QSize(9, 9));
        QCOMPARE(scaleSizeByDpi(QSize(9, 9)), QSize(9, 9));
        QCOMPARE(scaleRectByDpi(QRect(1, 2, 9, 9)), QRect(1, 2, 9, 9));
        QCOMPARE(scaleMarginsByDpi(QMargins(1, 2, 3, 4)), QMargins(1, 2, 3, 4));
        const QString sheet = QStringLiteral("QLabel{font-size:9pt;width:6px;}");
        QCOMPARE(scaleStyleSheetByDpi(sheet), sheet);
    }

    void numbersAtOnePointFive()
    {
        useDpi(144);
        // Plain numbers are cut towards zero: 9 * 1.5 = 13.5 gives 13, and -1.5 gives -1. Dividing
        // does the same, 10 / 1.5 = 6.67 giving 6.
        QCOMPARE(scaleByDpi(9), 13);
        QCOMPARE(scaleByDpi(-1), -1);
        QCOMPARE(unscaleByDpi(10), 6);
        QCOMPARE(scaleRealByDpi(9.0), 13.5);
        // The QSize overload rounds 13.5 up to 14 while the one with two ints cuts it to 13, so
        // swapping one for the other moves layouts by a pixel.
        QCOMPARE(scaleSizeByDpi(QSize(9, 9)), QSize(14, 14));
        QCOMPARE(scaleSizeByDpi(9, 9), QSize(13, 13));
        // 16777215 is Qt's "no maximum" for a widget side. It must pass through unscaled, and each
        // side is judged on its own.
        QCOMPARE(scaleSizeByDpi(QSize(16777215, 30)), QSize(16777215, 45));
        QCOMPARE(scaleSizeByDpi(QSize(30, 16777215)), QSize(45, 16777215));
        // Only the size of a rectangle is scaled, and rounded; its position stays.
        QCOMPARE(scaleRectByDpi(QRect(3, 4, 9, 9)), QRect(3, 4, 14, 14));
        QCOMPARE(scaleMarginsByDpi(QMargins(1, 3, 5, 9)), QMargins(1, 4, 7, 13));
    }

    void numbersAtOnePointTwo()
    {
        useDpi(120);
        // 3 * 1.2 = 3.6 still gives 3, so even a fraction above one half is cut off.
        QCOMPARE(scaleByDpi(3), 3);
    }

    void styleSheet_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("width") << "width: 6px;" << "width: 9px;";
        QTest::newRow("min height") << "min-height: 40px;" << "min-height: 60px;";
        // Points are converted only when the sheet also has a px value. The result 17 fits cutting
        // 9 * 1.5 to 13 before going from points to pixels, 13 * 96 / 72 = 17.3; without that cut
        // it would be 18.
        QTest::newRow("points become pixels") << "font-size: 9pt; width:1px" << "font-size: 17px; width:1px";
        QTest::newRow("margin list") << "margin: 0px 0 12px 0;" << "margin: 0px 0 18px 0;";
        QTest::newRow("capital unit kept") << "width: 12PX; height: 2px" << "width: 12PX; height: 3px";
        QTest::newRow("colour kept") << "color:#e0e0e0; width:6px" << "color:#e0e0e0; width:9px";
        // The p must be lower case, but either case of x is accepted, and the unit is written back
        // as "px". "12PX" above is therefore left alone.
        QTest::newRow("capital X") << "width: 6pX;" << "width: 9px;";
        // Only the digits directly before the unit are taken: the 5 becomes 7 and the "1." stays
        // as it was. In the same way a minus sign is kept and not calculated with.
        QTest::newRow("decimal") << "width: 1.5px;" << "width: 1.7px;";
        QTest::newRow("minus") << "margin-left: -6px;" << "margin-left: -9px;";
        QTest::newRow("trailing digits") << "a 2px b 12" << "a 3px b 12";
        QTest::newRow("points only") << "font-size: 9pt;" << "font-size: 9pt;";
        QTest::newRow("empty") << "" << "";
    }

    void styleSheet()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        useDpi(144);
        QCOMPARE(scaleStyleSheetByDpi(input), expected);
    }

    void styleSheet_pointsWithoutPixels_unchangedAtEveryFactor()
    {
        for (int dpi : {96, 120, 144, 192, 480}) {
            useDpi(dpi);
            QCOMPARE(scaleStyleSheetByDpi(QStringLiteral("font: 9pt;")), QStringLiteral("font: 9pt;"));
        }
    }

    void rescaleWidget_nullDoesNothing()
    {
        useDpi(144);
        // There is nothing to compare; the test passes if the call returns.
        rescaleWidgetByDpi(nullptr);
    }

    void rescaleWidget_scalesNamedTree()
    {
        useDpi(144);
        QWidget root;
        auto *layout = new QHBoxLayout(&root);
        layout->setContentsMargins(10, 2, 3, 4);
        layout->setSpacing(6);
        root.setMinimumSize(10, 10);
        root.setStyleSheet(QStringLiteral("QWidget{width: 6px;}"));

        auto *named = new QWidget(&root);
        named->setObjectName(QStringLiteral("named"));
        named->setMinimumSize(20, 20);
        named->setMaximumSize(40, 16777215);

        // A child without an object name is passed over together with everything below it, so
        // underUnnamed keeps its size although it has a name. The root needs no name.
        auto *unnamed = new QWidget(&root);
        unnamed->setMinimumSize(20, 20);
        auto *underUnnamed = new QWidget(unnamed);
        underUnnamed->setObjectName(QStringLiteral("underUnnamed"));
        underUnnamed->setMinimumSize(20, 20);

        auto *internal = new QWidget(&root);
        internal->setObjectName(QStringLiteral("qt_internal"));
        internal->setMinimumSize(20, 20);

        // Skipped as a child because of its name, but scaled when it is itself the widget passed
        // in, as the next test shows.
        auto *chatView = new QWidget(&root);
        chatView->setObjectName(QStringLiteral("CChatView"));
        chatView->setMinimumSize(20, 20);

        rescaleWidgetByDpi(&root);

        // Layout margins are cut like plain numbers: 3 * 1.5 = 4.5 gives 4.
        QCOMPARE(layout->contentsMargins(), QMargins(15, 3, 4, 6));
        QCOMPARE(layout->spacing(), 9);
        QCOMPARE(root.minimumSize(), QSize(15, 15));
        QCOMPARE(root.maximumSize(), QSize(16777215, 16777215));
        QCOMPARE(root.styleSheet(), QStringLiteral("QWidget{width: 9px;}"));
        QCOMPARE(named->minimumSize(), QSize(30, 30));
        QCOMPARE(named->maximumSize(), QSize(60, 16777215));
        QCOMPARE(unnamed->minimumSize(), QSize(20, 20));
        QCOMPARE(underUnnamed->minimumSize(), QSize(20, 20));
        QCOMPARE(internal->minimumSize(), QSize(20, 20));
        QCOMPARE(chatView->minimumSize(), QSize(20, 20));
    }

    void rescaleWidget_chatViewWithoutParentIsScaled()
    {
        useDpi(144);
        QWidget chatView;
        chatView.setObjectName(QStringLiteral("CChatView"));
        chatView.setMinimumSize(20, 20);
        rescaleWidgetByDpi(&chatView);
        QCOMPARE(chatView.minimumSize(), QSize(30, 30));
    }
};

FRIENDMGR_TEST_MAIN(TestDpiScaling)
#include "tst_dpiscaling.moc"
