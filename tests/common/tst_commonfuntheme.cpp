/*
 * Checks the CommonFun functions that answer from the host's state: the current theme, room size
 * limits and presences. Those functions get no host argument, so a test declares a local
 * TestHostContext, fills its context through setters and then sees the values come back through
 * CommonFun. The theme path also runs the other way, since asking for a theme can write a default
 * into the host. One slot makes the same calls with no host in place, and one checks
 * CServerSettings alone, whose starting values the room limit test builds on.
 */
#include "common/CommonFun.h"
#include "env/CServerSettings.h"
#include "records/MucData.h"
#include "records/PresenceData.h"
#include "records/ThemeData.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestHostContext.h"

class TestCommonFunTheme : public QObject
{
    Q_OBJECT

private:
    // The texts of a theme by their number, 1 to 73.
    static QStringList textsOf(const ThemeData &t)
    {
        // The position in this list is the text's number, so number n sits at index n - 1. Four
        // entries carry names instead of numbers: 25 and 26 are the left bubble styles, 28 and 29
        // the right ones. Adding or moving an entry shifts all the checks after it. The two flags
        // are not part of the list and have to be compared separately.
        return {t.themeName, t.themeText2, t.themeText3, t.themeText4, t.themeText5, t.themeText6, t.themeText7,
                t.themeText8, t.themeText9, t.themeText10, t.themeText11, t.themeText12, t.themeText13, t.themeText14,
                t.themeText15, t.themeText16, t.themeText17, t.themeText18, t.themeText19, t.themeText20,
                t.themeText21, t.themeText22, t.themeText23, t.themeText24, t.leftBubbleImageStyle,
                t.leftBubbleBorderStyle, t.themeText27, t.rightBubbleImageStyle, t.rightBubbleBorderStyle,
                t.themeText30, t.themeText31, t.themeText32, t.themeText33, t.themeText34, t.themeText35,
                t.themeText36, t.themeText37, t.themeText38, t.themeText39, t.themeText40, t.themeText41,
                t.themeText42, t.themeText43, t.themeText44, t.themeText45, t.themeText46, t.themeText47,
                t.themeText48, t.themeText49, t.themeText50, t.themeText51, t.themeText52, t.themeText53,
                t.themeText54, t.themeText55, t.themeText56, t.themeText57, t.themeText58, t.themeText59,
                t.themeText60, t.themeText61, t.themeText62, t.themeText63, t.themeText64, t.themeText65,
                t.themeText66, t.themeText67, t.themeText68, t.themeText69, t.themeText70, t.themeText71,
                t.themeText72, t.themeText73};
    }

private slots:
    // Declares no TestHostContext, so these are the answers to expect when there is no host: an
    // empty theme, the built-in limit of 1500 and a presence without a jid.
    void withoutHostContext()
    {
        QVERIFY(CommonFun::getThemeInfo().isEmpty());
        QCOMPARE(CommonFun::getRoomMaxUsers(QStringLiteral("room1@c.im.example.test")), 1500);
        QCOMPARE(CommonFun::getPresence(QStringLiteral("u1@im.example.test")).jid, QString());
    }

    void emptyHostTheme_isFilledWithTheGreenDefault()
    {
        TestHostContext host;
        // The record has no theme name, yet it is not blank: flags and one text are set
        // beforehand. It still counts as empty, and the checks below show which of these values
        // survive the filling.
        ThemeData stored;
        stored.flagA = true;
        stored.flagB = true;
        stored.themeText22 = QStringLiteral("old picture");
        host.context().setThemeData(stored);

        const ThemeData theme = CommonFun::getThemeInfo();
        const QStringList texts = textsOf(theme);
        // Guards the index arithmetic of the lambda below, and fails if an entry is added to or
        // dropped from textsOf.
        QCOMPARE(texts.size(), 73);
        auto text = [&texts](int number) { return texts.at(number - 1); };

        QCOMPARE(text(1), QStringLiteral("ThemeGreen"));
        QCOMPARE(text(2), QStringLiteral("ThemeGreen"));  // no translator installed
        // Numbers that share one value are checked in a loop. Taken together, the checks down to
        // number 73 cover each number from 1 to 73 once.
        for (int n : {4, 6, 7, 19, 44, 49, 50, 54, 61})
            QCOMPARE(text(n), QStringLiteral("#34BB9C"));
        QCOMPARE(text(8), QStringLiteral("#f7f7f7"));
        for (int n : {9, 15, 16, 43, 45, 47, 52})
            QCOMPARE(text(n), QStringLiteral("#ffffff"));
        QCOMPARE(text(10), QStringLiteral("#f7f7f7"));
        QCOMPARE(text(11), QStringLiteral("#f2f2f2"));
        QCOMPARE(text(12), QStringLiteral("#eeeff1"));
        QCOMPARE(text(59), QStringLiteral("#eeeff1"));
        QCOMPARE(text(13), QStringLiteral("#e1e2e1"));
        for (int n : {17, 53, 55})
            QCOMPARE(text(n), QStringLiteral("#7c7c7c"));
        QCOMPARE(text(18), QStringLiteral("#ebfaeb"));
        QCOMPARE(text(24), QStringLiteral("Resources/NewThemes/ColorGreen/bg_preview.png"));
        // The four numbers are the border slices in the order top, right, bottom, left. The wide
        // slice of 9 is on the left for the left bubble and on the right for the right bubble. The
        // file name, the slices and the border widths in the next text repeat the same numbers and
        // must change together.
        QCOMPARE(text(25), QStringLiteral("url(images/Bubbles/bg_chat_bubble_default_left_22_3_3_9.png) 22 3 3 9 fill stretch stretch"));
        QCOMPARE(text(26), QStringLiteral("22px 3px 3px 9px"));
        QCOMPARE(text(28), QStringLiteral("url(images/Bubbles/bg_chat_bubble_default_right_22_9_3_3.png) 22 9 3 3 fill stretch stretch"));
        QCOMPARE(text(29), QStringLiteral("22px 9px 3px 3px"));
        QCOMPARE(text(31), QStringLiteral("ThemeGreen"));
        const QStringList icons{"icon_message", "icon_message_hover", "icon_contact", "icon_contact_hover",
                                "icon_appmanage", "icon_appmanage_hover", "icon_dynamic", "icon_dynamic_hover",
                                "icon_appNew", "icon_appNew_hover"};
        // Ten icons fill the numbers 32 to 41 in list order, so "icon_contact" at index 2 is
        // number 34. Number 42 is a colour again.
        for (int i = 0; i < icons.size(); ++i)
            QCOMPARE(text(32 + i), QStringLiteral("Resources/NewThemes/ThemeGreen/") + icons.at(i) + QStringLiteral(".png"));
        for (int n : {42, 56, 60, 62})
            QCOMPARE(text(n), QStringLiteral("#e0e0e0"));
        QCOMPARE(text(46), QStringLiteral("#333333"));
        QCOMPARE(text(48), QStringLiteral("#999999"));
        QCOMPARE(text(51), QStringLiteral("#c8c8c8"));
        QCOMPARE(text(58), QStringLiteral("#c8c8c8"));
        QCOMPARE(text(57), QStringLiteral("#e6513d"));
        // Number 22 held "old picture" before the call. That it is empty now shows the default
        // replaces the stored texts instead of only filling the gaps.
        for (int n : {3, 5, 14, 20, 21, 22, 23, 27, 30, 63})
            QVERIFY2(text(n).isEmpty(), qPrintable(QString::number(n)));

        // The style sheets are compared character by character, so spaces and tabs count.
        QCOMPARE(text(64), QStringLiteral("QCheckBox{color:#333333;spacing: 10px;}\tQCheckBox::indicator{width: 16px;height: 16px;}"
                                          "QCheckBox::indicator:unchecked{border-image: url(Resources/images/icon/btn_checkbox_normal.png);}"));
        QCOMPARE(text(65), QStringLiteral("QCheckBox::indicator:unchecked:hover{border-image: url(Resources/images/icon/btn_checkbox_normal_hover.png);}"));
        QCOMPARE(text(66), QStringLiteral("QCheckBox::indicator:checked {border-image: url(Resources/images/icon/btn_checkbox_pressed.png);}"));
        QCOMPARE(text(67), QStringLiteral("QCheckBox::indicator:checked:hover {border-image: url(Resources/images/icon/btn_checkbox_pressed_hover.png);}"));
        QCOMPARE(text(68), QStringLiteral("QCheckBox::indicator:unchecked:disabled {border-image: url(Resources/images/icon/btn_checkbox_disable.png);"
                                          "color:#333333;};QCheckBox::indicator:checked:disabled {border-image: "
                                          "url(Resources/images/icon/checkbox_disableChecked.png);}"));
        QCOMPARE(text(69), QStringLiteral("QRadioButton{font: 12px '微软雅黑';color:#333333;}QRadioButton::indicator{width: 16px;height: 16px;}"
                                          "QRadioButton::indicator:unchecked{border-image: url(Resources/images/icon/btn_radio_normal.png);\t}"));
        QCOMPARE(text(70), QStringLiteral("QRadioButton::indicator:unchecked:hover{border-image: url(Resources/images/icon/btn_radio_hover.png);}"));
        QCOMPARE(text(71), QStringLiteral("QRadioButton::indicator:checked{border-image: url(Resources/images/icon/btn_radio_pressed.png);}"));
        QCOMPARE(text(72), QStringLiteral("QRadioButton::indicator:checked:hover{border-image: url(Resources/images/icon/btn_radio_pressed_hover.png);}"));
        QCOMPARE(text(73), QStringLiteral("QRadioButton::indicator:disabled{border-image: url(Resources/images/icon/btn_radio_disable.png);color:#333333;}"));

        // The flags are treated differently from the texts: flagA carries over from the stored
        // record, while flagB is reset.
        QVERIFY(theme.flagA);   // kept
        QVERIFY(!theme.flagB);  // cleared

        // The host now holds the same record; a second call returns it.
        QCOMPARE(textsOf(host.context().themeData()), texts);
        ThemeData changed = host.context().themeData();
        // The default leaves text 3 empty, as checked above, so the marker can come only from the
        // host's record. If the second call filled in the default again, the marker would be lost.
        changed.themeText3 = QStringLiteral("marker");
        host.context().setThemeData(changed);
        QCOMPARE(CommonFun::getThemeInfo().themeText3, QStringLiteral("marker"));
    }

    // Only a name, one colour and a flag are set here. The other texts must stay empty, because a
    // theme that counts as filled is not completed from the green default, and flagB is not
    // cleared either. The last comparison makes sure that the host's record was left alone.
    void filledHostTheme_isReturnedUnchanged()
    {
        TestHostContext host;
        ThemeData grey;
        grey.themeName = QStringLiteral("ThemeGrey");
        grey.themeText4 = QStringLiteral("#666666");
        grey.flagB = true;
        host.context().setThemeData(grey);
        const ThemeData theme = CommonFun::getThemeInfo();
        QCOMPARE(textsOf(theme), textsOf(grey));
        QVERIFY(theme.flagB);
        QCOMPARE(textsOf(host.context().themeData()), textsOf(grey));
    }

    void serverSettings_freshInstance()
    {
        CServerSettings settings;
        // The starting value of 0 for the room limit matters to roomMaxUsers below, where it means
        // that no server default is set.
        QVERIFY(settings.getFlag1());
        QCOMPARE(settings.getValue1(), qint64(0));
        QCOMPARE(settings.getRoomMaxUsers(), qint64(0));
        QVERIFY(!settings.getFlag2());
        // Each value set here differs from the starting one, so a setter without effect would be
        // noticed.
        settings.setFlag1(false);
        settings.setValue1(7);
        settings.setRoomMaxUsers(300);
        settings.setFlag2(true);
        QVERIFY(!settings.getFlag1());
        QCOMPARE(settings.getValue1(), qint64(7));
        QCOMPARE(settings.getRoomMaxUsers(), qint64(300));
        QVERIFY(settings.getFlag2());
    }

    // Walks down the order of precedence: the room's own limit if it is not 0, then the limit from
    // the server settings if that is not 0, then 1500.
    void roomMaxUsers()
    {
        TestHostContext host;
        CServerSettings settings;
        // The context gets a pointer, so later changes to settings take effect without setting it
        // again. The object is a local that is destroyed before host, and the pointer is taken
        // back with nullptr near the end of the test.
        host.context().setServerSettings(&settings);
        const QString known = QStringLiteral("known@c.im.example.test");
        const QString unlimited = QStringLiteral("zero@c.im.example.test");
        MucData room;
        room.roomJid = known;
        room.maxUsers = 200;
        MucData zero;
        zero.roomJid = unlimited;
        zero.maxUsers = 0;
        // The map key repeats the record's roomJid, and the lookup goes by that key.
        host.context().setRooms({{known, room}, {unlimited, zero}});

        QCOMPARE(CommonFun::getRoomMaxUsers(known), 200);
        QCOMPARE(CommonFun::getRoomMaxUsers(unlimited), 1500);  // server default 0 as well
        settings.setRoomMaxUsers(1000);
        QCOMPARE(CommonFun::getRoomMaxUsers(unlimited), 1000);
        QCOMPARE(CommonFun::getRoomMaxUsers(QString()), 1000);  // no lookup for an empty jid
        // An unknown room gives a default record with an empty jid: the server default.
        QCOMPARE(CommonFun::getRoomMaxUsers(QStringLiteral("unknown@c.im.example.test")), 1000);
        // 0x100000000 is 2^32, which vanishes when the 64-bit setting is narrowed to the int
        // result, leaving 42.
        settings.setRoomMaxUsers(0x100000000LL + 42);  // only the low 32 bits count
        QCOMPARE(CommonFun::getRoomMaxUsers(QString()), 42);
        // Without settings, the answer is the built-in limit again, although the room itself is
        // still known to the host.
        host.context().setServerSettings(nullptr);
        QCOMPARE(CommonFun::getRoomMaxUsers(unlimited), 1500);
    }

    void presence()
    {
        TestHostContext host;
        PresenceData data;
        data.jid = QStringLiteral("u1@im.example.test");
        data.statusText = QStringLiteral("busy");
        host.context().setPresences({{data.jid, data}});
        QCOMPARE(CommonFun::getPresence(data.jid).statusText, QStringLiteral("busy"));
        // For an unknown jid the record comes back with the requested jid filled in. Without a
        // host the jid stays empty, as withoutHostContext shows.
        QCOMPARE(CommonFun::getPresence(QStringLiteral("u2@im.example.test")).jid, QStringLiteral("u2@im.example.test"));
    }
};

FRIENDMGR_TEST_MAIN(TestCommonFunTheme)
#include "tst_commonfuntheme.moc"
