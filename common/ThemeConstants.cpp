#include "common/ThemeConstants.h"

#include "env/DpiScaling.h"

// Function-local statics: built on the first call, thread-safe, and free of
// the order in which translation units are initialised.
#define FRIENDMGR_TEXT_CONSTANT(name, text)       \
    const QString &name()                         \
    {                                             \
        static const QString value = QStringLiteral(text); \
        return value;                             \
    }

FRIENDMGR_TEXT_CONSTANT(ColorBlue, "#4290f4")
FRIENDMGR_TEXT_CONSTANT(ColorRed, "#e6513d")
FRIENDMGR_TEXT_CONSTANT(ColorBlack, "#000000")
FRIENDMGR_TEXT_CONSTANT(ColorDarkGreen, "#2f8038")
FRIENDMGR_TEXT_CONSTANT(ColorLightGrey, "#e0e0e0")
FRIENDMGR_TEXT_CONSTANT(ColorLightRed, "#ff6562")
FRIENDMGR_TEXT_CONSTANT(ColorLimeGreen, "#6ace13")
FRIENDMGR_TEXT_CONSTANT(ColorMidGrey, "#7c7c7c")
FRIENDMGR_TEXT_CONSTANT(ColorDarkBlue, "#1f5bb3")
FRIENDMGR_TEXT_CONSTANT(ColorGreenWhite, "#f5f8f5")
FRIENDMGR_TEXT_CONSTANT(ColorLightBlue, "#80b6fe")
FRIENDMGR_TEXT_CONSTANT(ColorPaleGreen, "#98d19f")
FRIENDMGR_TEXT_CONSTANT(ColorCoolWhite, "#eeeff1")
FRIENDMGR_TEXT_CONSTANT(ColorDarkGrey, "#333333")
FRIENDMGR_TEXT_CONSTANT(ColorOrange, "#F8A00D")
FRIENDMGR_TEXT_CONSTANT(ColorOffWhite, "#f7f7f7")
FRIENDMGR_TEXT_CONSTANT(ColorMint, "#b0ecc3")
FRIENDMGR_TEXT_CONSTANT(ColorPaleBlue, "#c6deff")
FRIENDMGR_TEXT_CONSTANT(ColorSalmon, "#fca498")
FRIENDMGR_TEXT_CONSTANT(ColorBlueWhite, "#ebf0fa")
FRIENDMGR_TEXT_CONSTANT(ColorMintWhite, "#ebfaeb")
FRIENDMGR_TEXT_CONSTANT(ColorGrey, "#666666")
FRIENDMGR_TEXT_CONSTANT(ColorBrightBlue, "#2b83fd")
FRIENDMGR_TEXT_CONSTANT(ColorThemeGreen, "#34BB9C")
FRIENDMGR_TEXT_CONSTANT(ColorCharcoal, "#3c3d40")
FRIENDMGR_TEXT_CONSTANT(ColorSkyBlue, "#1bc4ff")
FRIENDMGR_TEXT_CONSTANT(ColorSoftGrey, "#999999")
FRIENDMGR_TEXT_CONSTANT(ColorCoral, "#f15c5d")
FRIENDMGR_TEXT_CONSTANT(ColorWhite, "#ffffff")
FRIENDMGR_TEXT_CONSTANT(ColorLightOrange, "#ffa354")
FRIENDMGR_TEXT_CONSTANT(ColorSilver, "#c8c8c8")

FRIENDMGR_TEXT_CONSTANT(MenuExclusiveIndicatorStyle,
    "QMenu::indicator:exclusive:checked {margin-left:10px;width:15;height:15;"
    "border-image:url(Resources/images/CommonCtrls/zmim_list_ic_selected.png);}")
FRIENDMGR_TEXT_CONSTANT(MenuIconStyle, "QMenu::icon{padding-left:20px;}")
FRIENDMGR_TEXT_CONSTANT(MenuNonExclusiveIndicatorStyle,
    "QMenu::indicator:non-exclusive:checked {margin-left:10px;width:15;height:15;"
    "border-image:url(Resources/images/CommonCtrls/zmim_list_ic_selected.png);}")

const QString &MenuItemDisabledStyle()
{
    static const QString value = QStringLiteral("QMenu::item:disabled{color:%1;}").arg(ColorSilver());
    return value;
}

const QString &MenuItemSelectedStyle()
{
    static const QString value =
        QStringLiteral("QMenu::item:selected{background: %1;color:%2;}").arg(ColorLightGrey(), ColorDarkGrey());
    return value;
}

const QString &MenuItemStyle()
{
    // arg() fills the lowest marker only; %2 is left for the caller's left padding.
    static const QString value =
        QStringLiteral("QMenu::item{color:%1;height:30px; padding-left:%2px;padding-right:20px;}").arg(ColorDarkGrey());
    return value;
}

const QString &MenuStyle()
{
    static const QString value =
        QStringLiteral("QMenu{max-width:300px;border-radius:2px;background-color:%1;border: 1px solid %2;"
                       "padding-top:5px;font-size:12px;color:%3;}")
            .arg(ColorWhite(), ColorLightGrey(), ColorDarkGrey());
    return value;
}

FRIENDMGR_TEXT_CONSTANT(LabelFontStyle, "font-family:Microsoft YaHei; font-size:14px; color:#000000;")

namespace {

QString scrollBarCommonTail()
{
    return QStringLiteral("QScrollBar::add-line:vertical{background: transparent;}"
                          "QScrollBar::sub-line:vertical{background: transparent;}"
                          "QScrollBar::up-arrow:vertical{background: transparent;}"
                          "QScrollBar::down-arrow:vertical{background: transparent;}"
                          "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: transparent;}");
}

} // namespace

QString scrollBarStyleRules()
{
    return QStringLiteral("QScrollBar:vertical{border: 0px;width: 6px;margin: 0px 0 0px 0;background: transparent;}")
        + QStringLiteral("QScrollBar:vertical:hover{width: 6px;margin: 0px 0 0px 0; background-color:%1;border-radius:3px;}")
              .arg(ColorLightGrey())
        + QStringLiteral("QScrollBar::handle:vertical{background-color: %1; border-radius:3px;width: 6px;min-height: 40px;}")
              .arg(ColorSoftGrey())
        + QStringLiteral("QScrollBar::handle:vertical:hover{background-color:%1;border-radius:3px;width: 6px;min-height: 40px;}")
              .arg(ColorMidGrey())
        + scrollBarCommonTail();
}

QString scrollBarHoverStyleRules()
{
    return QStringLiteral("QScrollBar:vertical{ border: 0px; width: 6px; margin: 0px 0 0px 0; background: transparent; }")
        + QStringLiteral("QScrollBar:vertical:hover{width: 6px;margin: 0px 0 12px 0; background-color:%1;border-radius:3px;}")
              .arg(ColorLightGrey())
        + QStringLiteral("QScrollBar::handle:vertical{background: transparent;border-radius:3px;width: 6px;min-height: 40px;}")
        + QStringLiteral("QScrollBar::handle:vertical:hover{background-color:%1;border-radius:3px;width: 6px;min-height: 40px;}")
              .arg(ColorMidGrey())
        + scrollBarCommonTail();
}

const QString &ScrollBarStyle()
{
    static const QString value = scaleStyleSheetByDpi(scrollBarStyleRules());
    return value;
}

const QString &ScrollBarHoverStyle()
{
    static const QString value = scaleStyleSheetByDpi(scrollBarHoverStyleRules());
    return value;
}

FRIENDMGR_TEXT_CONSTANT(LoginFlagHeaderName, "impassport.login.flag")
FRIENDMGR_TEXT_CONSTANT(LoginFlagHeaderNamePrexg, "impassport.prexg.login.flag")
FRIENDMGR_TEXT_CONSTANT(LoginFlagHeaderNameSit, "impassport.sit.login.flag")
FRIENDMGR_TEXT_CONSTANT(IdsRCookieName, "im_ids_r_me")
FRIENDMGR_TEXT_CONSTANT(IdsRCookieNamePrexg, "prexg_im_ids_r_me")
FRIENDMGR_TEXT_CONSTANT(IdsRCookieNameSit, "sit_im_ids_r_me")
FRIENDMGR_TEXT_CONSTANT(TgcCookieName, "IMTGC")
FRIENDMGR_TEXT_CONSTANT(TgcCookieNamePrexg, "PREXG_IMTGC")
FRIENDMGR_TEXT_CONSTANT(TgcCookieNameSit, "SIT_IMTGC")

FRIENDMGR_TEXT_CONSTANT(FieldSeparator, "#@#")
FRIENDMGR_TEXT_CONSTANT(ListSeparator, "|")
FRIENDMGR_TEXT_CONSTANT(ParamSeparator, "&")
FRIENDMGR_TEXT_CONSTANT(RecordSeparator, "#$#")
FRIENDMGR_TEXT_CONSTANT(LogLevelTrace, "TRACE")
FRIENDMGR_TEXT_CONSTANT(LogLevelDebug, "DEBUG")
FRIENDMGR_TEXT_CONSTANT(LogLevelInfo, "INFO")
FRIENDMGR_TEXT_CONSTANT(LogLevelWarn, "WARN")
FRIENDMGR_TEXT_CONSTANT(LogLevelError, "ERROR")
FRIENDMGR_TEXT_CONSTANT(LogLevelFatal, "FATAL")
FRIENDMGR_TEXT_CONSTANT(ResultError, "error")
FRIENDMGR_TEXT_CONSTANT(ResultEmpty, "empty")
FRIENDMGR_TEXT_CONSTANT(ResultInfo, "info")
FRIENDMGR_TEXT_CONSTANT(ResultSuccess, "success")
FRIENDMGR_TEXT_CONSTANT(ResultWarning, "warning")

#undef FRIENDMGR_TEXT_CONSTANT
