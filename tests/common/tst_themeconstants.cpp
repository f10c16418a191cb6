/*
 * Checks the shared colours, style sheets, sign-on names and separator words against literal text,
 * so that a change to a constant has to be made here as well. The compile-time density picks which
 * slots exist: at 96 the literal comparisons are built, at another value only the scaling test is.
 * Both builds install the same kind of density provider before a test slot runs, because the
 * scroll-bar sheets take their factor from it. The scaling test also depends on nothing having
 * asked for the factor before it starts.
 */
#include "common/ThemeConstants.h"
#include "env/DpiScaling.h"
#include "platform/ScreenDpi.h"
#include "tests/support/TestEnvironment.h"

// Built twice: at 96 dpi, and with FRIENDMGR_TEST_DPI set to a higher density,
// to see the scroll-bar style sheets scaled when they are first built.
#ifndef FRIENDMGR_TEST_DPI
#define FRIENDMGR_TEST_DPI 96
#endif

class TestThemeConstants : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot before the other test slots, which puts the provider in place before
    // a scroll-bar sheet is built. The macro is expanded inside the lambda, so each build reports
    // one fixed density whatever screen the machine has.
    void initTestCase()
    {
        ScreenDpi::setProviderForTest([] { return FRIENDMGR_TEST_DPI; });
    }

#if FRIENDMGR_TEST_DPI == 96
    // Qt Test pairs this slot with palette() by its name and runs it first. Each colour function
    // is called here, while the table is being filled, and palette() sees only the stored strings.
    // The row name is what a failure report shows, so it repeats the function's name.
    void palette_data()
    {
        // The columns have to exist before the first row is added, and their names and types must
        // match the QFETCH lines in palette().
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ColorBlue") << ColorBlue() << "#4290f4";
        QTest::newRow("ColorRed") << ColorRed() << "#e6513d";
        QTest::newRow("ColorBlack") << ColorBlack() << "#000000";
        QTest::newRow("ColorDarkGreen") << ColorDarkGreen() << "#2f8038";
        QTest::newRow("ColorLightGrey") << ColorLightGrey() << "#e0e0e0";
        QTest::newRow("ColorLightRed") << ColorLightRed() << "#ff6562";
        QTest::newRow("ColorLimeGreen") << ColorLimeGreen() << "#6ace13";
        QTest::newRow("ColorMidGrey") << ColorMidGrey() << "#7c7c7c";
        QTest::newRow("ColorDarkBlue") << ColorDarkBlue() << "#1f5bb3";
        QTest::newRow("ColorGreenWhite") << ColorGreenWhite() << "#f5f8f5";
        QTest::newRow("ColorLightBlue") << ColorLightBlue() << "#80b6fe";
        QTest::newRow("ColorPaleGreen") << ColorPaleGreen() << "#98d19f";
        QTest::newRow("ColorCoolWhite") << ColorCoolWhite() << "#eeeff1";
        QTest::newRow("ColorDarkGrey") << ColorDarkGrey() << "#333333";
        // The comparison is case-sensitive, so the capitals here and in ColorThemeGreen are part
        // of the expected value.
        QTest::newRow("ColorOrange") << ColorOrange() << "#F8A00D";
        QTest::newRow("ColorOffWhite") << ColorOffWhite() << "#f7f7f7";
        QTest::newRow("ColorMint") << ColorMint() << "#b0ecc3";
        QTest::newRow("ColorPaleBlue") << ColorPaleBlue() << "#c6deff";
        QTest::newRow("ColorSalmon") << ColorSalmon() << "#fca498";
        QTest::newRow("ColorBlueWhite") << ColorBlueWhite() << "#ebf0fa";
        QTest::newRow("ColorMintWhite") << ColorMintWhite() << "#ebfaeb";
        QTest::newRow("ColorGrey") << ColorGrey() << "#666666";
        QTest::newRow("ColorBrightBlue") << ColorBrightBlue() << "#2b83fd";
        QTest::newRow("ColorThemeGreen") << ColorThemeGreen() << "#34BB9C";
        QTest::newRow("ColorCharcoal") << ColorCharcoal() << "#3c3d40";
        QTest::newRow("ColorSkyBlue") << ColorSkyBlue() << "#1bc4ff";
        QTest::newRow("ColorSoftGrey") << ColorSoftGrey() << "#999999";
        QTest::newRow("ColorCoral") << ColorCoral() << "#f15c5d";
        QTest::newRow("ColorWhite") << ColorWhite() << "#ffffff";
        QTest::newRow("ColorLightOrange") << ColorLightOrange() << "#ffa354";
        QTest::newRow("ColorSilver") << ColorSilver() << "#c8c8c8";
    }

    // Runs once for each row, so one wrong colour fails its own row and the remaining rows are
    // still checked.
    void palette()
    {
        QFETCH(QString, value);
        QFETCH(QString, expected);
        QCOMPARE(value, expected);
    }

    // A failing QCOMPARE returns from the slot, so the first mismatch hides the ones after it.
    void menuStyles()
    {
        QCOMPARE(MenuItemDisabledStyle(), QStringLiteral("QMenu::item:disabled{color:#c8c8c8;}"));
        QCOMPARE(MenuItemSelectedStyle(), QStringLiteral("QMenu::item:selected{background: #e0e0e0;color:#333333;}"));
        // The %2 is expected to remain in the returned text: this constant is a template, and its
        // left padding is still to be filled in.
        QCOMPARE(MenuItemStyle(),
                 QStringLiteral("QMenu::item{color:#333333;height:30px; padding-left:%2px;padding-right:20px;}"));
        QCOMPARE(MenuStyle(), QStringLiteral("QMenu{max-width:300px;border-radius:2px;background-color:#ffffff;"
                                             "border: 1px solid #e0e0e0;padding-top:5px;font-size:12px;color:#333333;}"));
        QCOMPARE(MenuIconStyle(), QStringLiteral("QMenu::icon{padding-left:20px;}"));
        QCOMPARE(MenuExclusiveIndicatorStyle(),
                 QStringLiteral("QMenu::indicator:exclusive:checked {margin-left:10px;width:15;height:15;"
                                "border-image:url(Resources/images/CommonCtrls/zmim_list_ic_selected.png);}"));
        // Differs from the exclusive rule only in the selector; the size, margin and image are the
        // same.
        QCOMPARE(MenuNonExclusiveIndicatorStyle(),
                 QStringLiteral("QMenu::indicator:non-exclusive:checked {margin-left:10px;width:15;height:15;"
                                "border-image:url(Resources/images/CommonCtrls/zmim_list_ic_selected.png);}"));
        QCOMPARE(LabelFontStyle(), QStringLiteral("font-family:Microsoft YaHei; font-size:14px; color:#000000;"));
    }

    // At 96 dpi the sheets must equal the unscaled rules character for character, spaces included.
    void scrollBarStyles_atOne_areTheRulesExactly()
    {
        // Both sheets end with these same rules, so they are written once and appended to each
        // expected text.
        const QString tail = QStringLiteral(
            "QScrollBar::add-line:vertical{background: transparent;}"
            "QScrollBar::sub-line:vertical{background: transparent;}"
            "QScrollBar::up-arrow:vertical{background: transparent;}"
            "QScrollBar::down-arrow:vertical{background: transparent;}"
            "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: transparent;}");
        QCOMPARE(ScrollBarStyle(),
                 QStringLiteral("QScrollBar:vertical{border: 0px;width: 6px;margin: 0px 0 0px 0;background: transparent;}"
                                "QScrollBar:vertical:hover{width: 6px;margin: 0px 0 0px 0; background-color:#e0e0e0;border-radius:3px;}"
                                "QScrollBar::handle:vertical{background-color: #999999; border-radius:3px;width: 6px;min-height: 40px;}"
                                "QScrollBar::handle:vertical:hover{background-color:#7c7c7c;border-radius:3px;width: 6px;min-height: 40px;}")
                     + tail);
        // Unlike ScrollBarStyle(), the handle is transparent until hovered, and the hovered bar
        // has a 12px bottom margin instead of 0px.
        QCOMPARE(ScrollBarHoverStyle(),
                 QStringLiteral("QScrollBar:vertical{ border: 0px; width: 6px; margin: 0px 0 0px 0; background: transparent; }"
                                "QScrollBar:vertical:hover{width: 6px;margin: 0px 0 12px 0; background-color:#e0e0e0;border-radius:3px;}"
                                "QScrollBar::handle:vertical{background: transparent;border-radius:3px;width: 6px;min-height: 40px;}"
                                "QScrollBar::handle:vertical:hover{background-color:#7c7c7c;border-radius:3px;width: 6px;min-height: 40px;}")
                     + tail);
    }

    // The variants follow no single prefix rule: the header names carry the marker in the middle,
    // the cookie names at the front, and the TGC names have it in capitals.
    void signOnNames()
    {
        QCOMPARE(LoginFlagHeaderName(), QStringLiteral("impassport.login.flag"));
        QCOMPARE(LoginFlagHeaderNamePrexg(), QStringLiteral("impassport.prexg.login.flag"));
        QCOMPARE(LoginFlagHeaderNameSit(), QStringLiteral("impassport.sit.login.flag"));
        QCOMPARE(IdsRCookieName(), QStringLiteral("im_ids_r_me"));
        QCOMPARE(IdsRCookieNamePrexg(), QStringLiteral("prexg_im_ids_r_me"));
        QCOMPARE(IdsRCookieNameSit(), QStringLiteral("sit_im_ids_r_me"));
        QCOMPARE(TgcCookieName(), QStringLiteral("IMTGC"));
        QCOMPARE(TgcCookieNamePrexg(), QStringLiteral("PREXG_IMTGC"));
        QCOMPARE(TgcCookieNameSit(), QStringLiteral("SIT_IMTGC"));
    }

    void sharedWords()
    {
        // The field and record separators differ only in their middle character, so a swap is easy
        // to miss by eye.
        QCOMPARE(FieldSeparator(), QStringLiteral("#@#"));
        QCOMPARE(ListSeparator(), QStringLiteral("|"));
        QCOMPARE(ParamSeparator(), QStringLiteral("&"));
        QCOMPARE(RecordSeparator(), QStringLiteral("#$#"));
        // Comparing whole lists also ties each function to its word: two swapped levels would fail
        // even though the same words are present.
        const QStringList levels{LogLevelTrace(), LogLevelDebug(), LogLevelInfo(),
                                 LogLevelWarn(), LogLevelError(), LogLevelFatal()};
        QCOMPARE(levels, QStringList({"TRACE", "DEBUG", "INFO", "WARN", "ERROR", "FATAL"}));
        const QStringList results{ResultError(), ResultEmpty(), ResultInfo(), ResultSuccess(), ResultWarning()};
        QCOMPARE(results, QStringList({"error", "empty", "info", "success", "warning"}));
    }
#else
    void scrollBarStyles_areScaledWhenFirstBuilt()
    {
        // Must stay ahead of the ScrollBarStyle() call, which is what brings the factor into
        // being.
        QVERIFY(!isDpiScaled());  // nothing has asked for the factor before
        const QString style = ScrollBarStyle();
        // The literals below assume a factor of exactly 2, so a density giving another factor
        // fails here first.
        QCOMPARE(DpiScale(), 2.0);
        QCOMPARE(style, scaleStyleSheetByDpi(scrollBarStyleRules()));
        // With factor 2, width 6px becomes 12px, min-height 40px becomes 80px and radius 3px
        // becomes 6px. The scaled radius does not trip the check for a leftover "width: 6px",
        // since that text includes the property name.
        QVERIFY(style.contains(QLatin1String("width: 12px;")));
        QVERIFY(style.contains(QLatin1String("min-height: 80px;")));
        QVERIFY(!style.contains(QLatin1String("width: 6px")));
        QVERIFY(style.contains(QLatin1String("border-radius:6px;")));
        // Zero lengths stay zero, and the numbers without a unit are left as they were.
        QVERIFY(style.contains(QLatin1String("margin: 0px 0 0px 0")));
        // The hover sheet is scaled too: its 12px bottom margin becomes 24px, while the digits in
        // the colour #e0e0e0 are untouched.
        const QString hover = ScrollBarHoverStyle();
        QVERIFY(hover.contains(QLatin1String("margin: 0px 0 24px 0;")));
        QVERIFY(hover.contains(QLatin1String("background-color:#e0e0e0;border-radius:6px;")));
        // The menu style sheets are never scaled.
        QVERIFY(MenuStyle().contains(QLatin1String("max-width:300px")));
    }
#endif
};

// The moc include that follows is needed because the Q_OBJECT class is defined in a source file,
// not in a header.
FRIENDMGR_TEST_MAIN(TestThemeConstants)
#include "tst_themeconstants.moc"
