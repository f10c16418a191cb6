// The default theme and the records the host context keeps, with a sound
// value when the host has none.
#include "common/CommonFun.h"

#include "common/ThemeConstants.h"
#include "plugin/HostContext.h"
#include "records/MucData.h"
#include "records/PresenceData.h"
#include "records/ThemeData.h"

#include <QCoreApplication>

namespace {

void fillDefaultTheme(ThemeData &t)
{
    const QString green = ColorThemeGreen();
    const QString white = ColorWhite();
    const QString darkGrey = ColorDarkGrey();

    t.themeName = QStringLiteral("ThemeGreen");
    t.themeText2 = QCoreApplication::translate("QObject", "ThemeGreen");
    t.themeText3.clear();
    t.themeText4 = green;
    t.themeText5.clear();
    t.themeText6 = green;
    t.themeText7 = green;
    t.themeText8 = QStringLiteral("#f7f7f7");
    t.themeText9 = white;
    t.themeText10 = ColorOffWhite();
    t.themeText11 = QStringLiteral("#f2f2f2");
    t.themeText12 = ColorCoolWhite();
    t.themeText13 = QStringLiteral("#e1e2e1");
    t.themeText14.clear();
    t.themeText15 = white;
    t.themeText16 = white;
    t.themeText17 = ColorMidGrey();
    t.themeText18 = QStringLiteral("#ebfaeb");
    t.themeText19 = green;
    t.themeText20.clear();
    t.themeText21.clear();
    t.themeText22.clear();
    t.themeText23.clear();
    t.themeText24 = QStringLiteral("Resources/NewThemes/ColorGreen/bg_preview.png");
    t.setLeftBubbleImage(QStringLiteral("images/Bubbles/bg_chat_bubble_default_left_22_3_3_9.png"));
    t.themeText27.clear();
    t.setRightBubbleImage(QStringLiteral("images/Bubbles/bg_chat_bubble_default_right_22_9_3_3.png"));
    t.themeText30.clear();
    t.themeText31 = QStringLiteral("ThemeGreen");

    const QString icons = QStringLiteral("Resources/NewThemes/%1/");
    const QString iconFolder = icons.arg(QStringLiteral("ThemeGreen"));
    t.themeText32 = iconFolder + QStringLiteral("icon_message.png");
    t.themeText33 = iconFolder + QStringLiteral("icon_message_hover.png");
    t.themeText34 = iconFolder + QStringLiteral("icon_contact.png");
    t.themeText35 = iconFolder + QStringLiteral("icon_contact_hover.png");
    t.themeText36 = iconFolder + QStringLiteral("icon_appmanage.png");
    t.themeText37 = iconFolder + QStringLiteral("icon_appmanage_hover.png");
    t.themeText38 = iconFolder + QStringLiteral("icon_dynamic.png");
    t.themeText39 = iconFolder + QStringLiteral("icon_dynamic_hover.png");
    t.themeText40 = iconFolder + QStringLiteral("icon_appNew.png");
    t.themeText41 = iconFolder + QStringLiteral("icon_appNew_hover.png");

    t.themeText42 = ColorLightGrey();
    t.themeText43 = white;
    t.themeText44 = green;
    t.themeText45 = white;
    t.themeText46 = darkGrey;
    t.themeText47 = white;
    t.themeText48 = ColorSoftGrey();
    t.themeText49 = green;
    t.themeText50 = green;
    t.themeText51 = ColorSilver();
    t.themeText52 = white;
    t.themeText53 = ColorMidGrey();
    t.themeText54 = green;
    t.themeText55 = ColorMidGrey();
    t.themeText56 = ColorLightGrey();
    t.themeText57 = ColorRed();
    t.themeText58 = ColorSilver();
    t.themeText59 = ColorCoolWhite();
    t.themeText60 = ColorLightGrey();
    t.themeText61 = green;
    t.themeText62 = ColorLightGrey();
    t.themeText63.clear();

    t.themeText64 = QStringLiteral("QCheckBox{color:%1;spacing: 10px;}\t"
                                   "QCheckBox::indicator{width: 16px;height: 16px;}"
                                   "QCheckBox::indicator:unchecked{border-image: url(Resources/images/icon/btn_checkbox_normal.png);}")
                        .arg(darkGrey);
    t.themeText65 = QStringLiteral(
        "QCheckBox::indicator:unchecked:hover{border-image: url(Resources/images/icon/btn_checkbox_normal_hover.png);}");
    t.themeText66 = QStringLiteral(
        "QCheckBox::indicator:checked {border-image: url(Resources/images/icon/btn_checkbox_pressed.png);}");
    t.themeText67 = QStringLiteral(
        "QCheckBox::indicator:checked:hover {border-image: url(Resources/images/icon/btn_checkbox_pressed_hover.png);}");
    t.themeText68 = QStringLiteral("QCheckBox::indicator:unchecked:disabled {border-image: "
                                   "url(Resources/images/icon/btn_checkbox_disable.png);color:%1;};"
                                   "QCheckBox::indicator:checked:disabled {border-image: "
                                   "url(Resources/images/icon/checkbox_disableChecked.png);}")
                        .arg(darkGrey);
    t.themeText69 = QStringLiteral("QRadioButton{font: 12px '微软雅黑';color:%1;}"
                                   "QRadioButton::indicator{width: 16px;height: 16px;}"
                                   "QRadioButton::indicator:unchecked{border-image: url(Resources/images/icon/btn_radio_normal.png);\t}")
                        .arg(darkGrey);
    t.themeText70 = QStringLiteral(
        "QRadioButton::indicator:unchecked:hover{border-image: url(Resources/images/icon/btn_radio_hover.png);}");
    t.themeText71 = QStringLiteral(
        "QRadioButton::indicator:checked{border-image: url(Resources/images/icon/btn_radio_pressed.png);}");
    t.themeText72 = QStringLiteral(
        "QRadioButton::indicator:checked:hover{border-image: url(Resources/images/icon/btn_radio_pressed_hover.png);}");
    t.themeText73 = QStringLiteral(
        "QRadioButton::indicator:disabled{border-image: url(Resources/images/icon/btn_radio_disable.png);color:%1;}")
                        .arg(darkGrey);

    t.flagB = false;
}

} // namespace

ThemeData CommonFun::getThemeInfo()
{
    ThemeData theme;
    HostContext *context = getHostContext();
    if (!context)
        return theme;
    theme = context->themeData();
    if (!theme.isEmpty())
        return theme;
    fillDefaultTheme(theme);
    context->setThemeData(theme);
    return theme;
}

int CommonFun::getRoomMaxUsers(const QString &roomJid)
{
    HostContext *context = getHostContext();
    if (!context)
        return 1500;
    if (!roomJid.isEmpty()) {
        const MucData room = context->room(roomJid);
        if (!room.roomJid.isEmpty() && room.maxUsers != 0)
            return room.maxUsers;
    }
    // The low 32 bits of the server's default.
    const int serverLimit = int(quint32(quint64(context->serverSettingsValueB()) & 0xFFFFFFFFu));
    if (serverLimit != 0)
        return serverLimit;
    return 1500;
}

PresenceData CommonFun::getPresence(const QString &jid)
{
    if (HostContext *context = getHostContext())
        return context->presence(jid);
    return PresenceData();
}
