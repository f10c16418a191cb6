#pragma once
// The chat message record that the client's modules share: the message's
// texts, kind and flags, its time and ids, and the content records of the
// message codec that it embeds. The history client answers with it, the
// latest-contact tables build one for a contact's last message, and it
// travels in queued signals alone and in lists.
//
// Only the named members are filled or read inside this module; the others
// belong to the modules that show messages and are carried unchanged.

#include "msgcodec/MessageAtData.h"
#include "msgcodec/MessageContentData.h"
#include "msgcodec/MessageDataPartA.h"
#include "msgcodec/MessageDataPartB.h"
#include "msgcodec/MessageDataPartC.h"
#include "msgcodec/MessageImageData.h"
#include "msgcodec/MessageMergedItemData.h"
#include "msgcodec/MessageRichCardData.h"
#include "msgcodec/MessageTripleTextData.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QtGlobal>

struct MessageDataPartD
{
    MessageDataPartD();
    MessageDataPartD(const MessageDataPartD &other);
    MessageDataPartD &operator=(const MessageDataPartD &other);
    ~MessageDataPartD();

    QString partText1;
    QString partText2;
    qint64 partNumber = 0;
    QDateTime partTime;
    QString partText3;
    QString partText4;
    int partValue1 = 0;
    int partValue2 = 0;
    QString partText5;
    QString partText6;
};

struct MessageData
{
    // A merged message: its title, the messages it carries and their files.
    struct MergedGroup
    {
        QString title;
        QList<MessageMergedItemData> items;
        QStringList fids;
        QString text;
    };

    struct PairGroup
    {
        QString text1;
        QString text2;
        QString text3;
        QString text4;
        QString text5;
        QString text6;
        QList<QPair<QString, QString>> pairs;
        QString text7;
        int value1 = 0;
        bool flag = false;
        QString text8;
        QString text9;
        QString text10;
        QString text11;
        int value2 = 0;
    };

    struct MixedGroup1
    {
        QString text1;
        QString text2;
        QString text3;
        QString text4;
        int value1 = 0;
        int value2 = 0;
        int value3 = 0;
        QString text5;
        QString text6;
        QString text7;
        QString text8;
        int value4 = 0;
        int value5 = 0;
    };

    struct MixedGroup2
    {
        QString text1;
        QString text2;
        QString text3;
        QString text4;
        QString text5;
        QString text6;
        int value1 = 0;
        int value2 = 0;
    };

    struct TextGroup9
    {
        QString text1;
        QString text2;
        QString text3;
        QString text4;
        QString text5;
        QString text6;
        QString text7;
        QString text8;
        QString text9;
    };

    struct TextGroup7
    {
        QString text1;
        QString text2;
        QString text3;
        QString text4;
        QString text5;
        QString text6;
        QString text7;
    };

    MessageData();
    MessageData(const MessageData &other);
    MessageData &operator=(const MessageData &other);
    ~MessageData();

    // The same message: equal secondKey and equal messageId.
    bool operator==(const MessageData &other) const;
    bool operator!=(const MessageData &other) const { return !(*this == other); }

    // A kind-2 message that is not of content type 39 and carries a content text.
    bool isKindTwoWithText() const;

    QString strText1;
    QString strText2;
    QString strText3;
    QString contentText;
    int kind = 2;
    bool bFlag1 = false;
    QString strText4;
    QString strText5;
    bool bFlag2 = false;
    QString strText6;
    QString strText7;
    QString strText8;
    bool bFlag3 = false;
    QString messageId;
    bool bFlag4 = false;
    QString strText9;
    QString strText10;
    QString strText11;
    QString strText12;
    QString strText13;
    QString strText14;
    QString strText15;
    QString strText16;
    QString strText17;
    QString strText18;
    bool bFlag5 = false;
    bool bFlag6 = false;
    bool bFlag7 = false;
    bool bFlag8 = false;
    int contentType = 0;
    QString strText19;
    QString strText20;
    QString strText21;
    QString strText22;
    QString strText23;
    bool bFlag9 = false;
    QString strText24;
    QString strText25;
    QString strText26;
    QString strText27;
    QString strText28;
    QString strText29;
    QString strText30;
    QString strText31;
    QString strText32;
    bool bFlag10 = false;
    QString strText33;
    QString strText34;
    MessageDataPartD partD;
    bool bFlag11 = false;
    int nValue1 = 1;
    QString timeText;
    QString strText35;
    QString strText36;
    QString strText37;
    QMap<QString, QString> mapTexts;
    QString strText38;
    bool bFlag12 = false;
    QString strText39;
    QString strText40;
    QString secondKey;
    MessageDataPartA partA;
    MessageContentData content;
    MessageDataPartB partB;
    MessageAtData atData;
    int nValue2 = 0;
    QStringList listTexts;
    QString strText41;
    bool bFlag13 = false;
    bool bFlag14 = false;
    QString strText42;
    QString strText43;
    int nValue3 = 0;
    QString strText44;
    bool bFlag15 = false;
    QString strText45;
    QString strText46;
    QString strText47;
    QString strText48;
    MergedGroup merged;
    PairGroup pairGroup;
    MixedGroup1 mixedGroup1;
    MixedGroup2 mixedGroup2;
    QString strText49;
    QString strText50;
    int nValue4 = 0;
    QString strText51;
    int nValue5 = 0;
    QString strText52;
    QString strText53;
    QString strText54;
    QString strText55;
    QString strText56;
    QString strText57;
    QString strText58;
    QString strText59;
    int nValue6 = 0;
    TextGroup9 textGroup9;
    TextGroup7 textGroup7;
    MessageDataPartC partC;
    int nValue7 = 0;
    QList<MessageImageData> imageList1;
    QList<MessageImageData> imageList2;
    QList<MessageImageData> imageList3;
    QList<MessageTripleTextData> tripleTextList;
    QString strText60;
    QString strText61;
    int nValue8 = 0;
    MessageRichCardData richCard;
    QString strText62;
    QString strText63;
    QString strText64;
};

Q_DECLARE_METATYPE(MessageData)
