#pragma once
// The client's shared text constants: the theme colour palette, menu and
// scroll-bar style sheets, the label font style, the per-environment sign-on
// names and the separators, level and result words. Each is built on first use
// (never during static initialisation) and never changes afterwards; the
// scroll-bar style sheets are scaled for the display when they are built.

#include <QString>

// Theme colour palette.
const QString &ColorBlue();
const QString &ColorRed();
const QString &ColorBlack();
const QString &ColorDarkGreen();
const QString &ColorLightGrey();
const QString &ColorLightRed();
const QString &ColorLimeGreen();
const QString &ColorMidGrey();
const QString &ColorDarkBlue();
const QString &ColorGreenWhite();
const QString &ColorLightBlue();
const QString &ColorPaleGreen();
const QString &ColorCoolWhite();
const QString &ColorDarkGrey();
const QString &ColorOrange();
const QString &ColorOffWhite();
const QString &ColorMint();
const QString &ColorPaleBlue();
const QString &ColorSalmon();
const QString &ColorBlueWhite();
const QString &ColorMintWhite();
const QString &ColorGrey();
const QString &ColorBrightBlue();
const QString &ColorThemeGreen();
const QString &ColorCharcoal();
const QString &ColorSkyBlue();
const QString &ColorSoftGrey();
const QString &ColorCoral();
const QString &ColorWhite();
const QString &ColorLightOrange();
const QString &ColorSilver();

// Menu style sheets (not scaled). MenuItemStyle keeps "%2" for the left padding.
const QString &MenuExclusiveIndicatorStyle();
const QString &MenuIconStyle();
const QString &MenuItemDisabledStyle();
const QString &MenuItemSelectedStyle();
const QString &MenuItemStyle();
const QString &MenuNonExclusiveIndicatorStyle();
const QString &MenuStyle();

const QString &LabelFontStyle();

// Vertical scroll-bar style sheets, scaled for the display.
const QString &ScrollBarStyle();
const QString &ScrollBarHoverStyle();
// The same texts before scaling.
QString scrollBarStyleRules();
QString scrollBarHoverStyleRules();

// Per-environment sign-on names: production, PREXG (also PRE) and SIT.
const QString &LoginFlagHeaderName();
const QString &LoginFlagHeaderNamePrexg();
const QString &LoginFlagHeaderNameSit();
const QString &IdsRCookieName();
const QString &IdsRCookieNamePrexg();
const QString &IdsRCookieNameSit();
const QString &TgcCookieName();
const QString &TgcCookieNamePrexg();
const QString &TgcCookieNameSit();

// Shared words.
const QString &FieldSeparator();
const QString &ListSeparator();
const QString &ParamSeparator();
const QString &RecordSeparator();
const QString &LogLevelTrace();
const QString &LogLevelDebug();
const QString &LogLevelInfo();
const QString &LogLevelWarn();
const QString &LogLevelError();
const QString &LogLevelFatal();
const QString &ResultError();
const QString &ResultEmpty();
const QString &ResultInfo();
const QString &ResultSuccess();
const QString &ResultWarning();
