#pragma once
// The client's current theme: its name, colours, icon paths, chat-bubble
// styles and style sheets, as the theme setup fills them. The host context
// holds the current theme and a list of themes.

#include <QList>
#include <QMetaType>
#include <QString>

struct ThemeData
{
    ThemeData();
    ThemeData(const ThemeData &other);
    ThemeData &operator=(const ThemeData &other);
    ~ThemeData();

    // Copies both flags and every text, as assignment does.
    void assign(const ThemeData &other);
    // True while no theme has been filled in (no theme name).
    bool isEmpty() const;

    // Chat-bubble styles. The image name carries the four slice insets before
    // its extension ("..._22_3_3_9.png": top, right, bottom, left); they give
    // the border-image and border-width values of that side. A name with
    // fewer than four "_"-separated parts leaves the fields as they are.
    void setLeftBubbleImage(const QString &imageFile);
    void setRightBubbleImage(const QString &imageFile);
    // The padding left inside the border for a total inset of four lengths
    // ("30px 12px 10px 18px"); kept as given when either side lacks four lengths.
    void setLeftBubblePadding(const QString &totalInset);
    void setRightBubblePadding(const QString &totalInset);

    bool flagA = false;
    bool flagB = false;
    QString themeName;  // "ThemeGreen" once the theme setup filled it; empty marks an empty record
    QString themeText2;
    QString themeText3;
    QString themeText4;
    QString themeText5;
    QString themeText6;
    QString themeText7;
    QString themeText8;
    QString themeText9;
    QString themeText10;
    QString themeText11;
    QString themeText12;
    QString themeText13;
    QString themeText14;
    QString themeText15;
    QString themeText16;
    QString themeText17;
    QString themeText18;
    QString themeText19;
    QString themeText20;
    QString themeText21;
    QString themeText22;
    QString themeText23;
    QString themeText24;
    QString leftBubbleImageStyle;  // border image of the received chat bubble
    QString leftBubbleBorderStyle;  // border widths of the received chat bubble
    QString themeText27;  // padding of the received chat bubble
    QString rightBubbleImageStyle;  // border image of the sent chat bubble
    QString rightBubbleBorderStyle;  // border widths of the sent chat bubble
    QString themeText30;  // padding of the sent chat bubble
    QString themeText31;
    QString themeText32;
    QString themeText33;
    QString themeText34;
    QString themeText35;
    QString themeText36;
    QString themeText37;
    QString themeText38;
    QString themeText39;
    QString themeText40;
    QString themeText41;
    QString themeText42;
    QString themeText43;
    QString themeText44;
    QString themeText45;
    QString themeText46;
    QString themeText47;
    QString themeText48;
    QString themeText49;
    QString themeText50;
    QString themeText51;
    QString themeText52;
    QString themeText53;
    QString themeText54;
    QString themeText55;
    QString themeText56;
    QString themeText57;
    QString themeText58;
    QString themeText59;
    QString themeText60;
    QString themeText61;
    QString themeText62;
    QString themeText63;
    QString themeText64;
    QString themeText65;
    QString themeText66;
    QString themeText67;
    QString themeText68;
    QString themeText69;
    QString themeText70;
    QString themeText71;
    QString themeText72;
    QString themeText73;
};

Q_DECLARE_METATYPE(ThemeData)
