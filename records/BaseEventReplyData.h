#pragma once
// One reply record that another module hands over with command 0x100C; the
// dispatcher relays a list of them to module 77CCE3F9. Besides its texts it
// carries a birthday and the age computed from it.

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QMetaType>
#include <QString>

struct BaseEventReplyData
{
    BaseEventReplyData();
    BaseEventReplyData(const BaseEventReplyData &other);
    BaseEventReplyData &operator=(const BaseEventReplyData &other);
    ~BaseEventReplyData();

    // Reads a "yyyy-M-d" date into birthday and sets age to the completed
    // years as of today. A text that is not such a date leaves birthday null
    // and age empty.
    void setBirthday(const QString &text);

    // Completed years between the birth date and the given day, never below 0.
    static int completedYears(const QDate &birth, const QDate &day);

    QString replyText1;
    QString replyText2;
    QString replyText3;
    QString replyText4;
    QString replyText5;
    QString replyText6;
    QString replyText7;
    QString replyText8;
    QString replyText9;
    QString replyText10;
    QString replyText11;
    QString replyText12;
    QDate birthday;
    QString replyText13;
    QString replyText14;
    QString replyText15;
    QString replyText16;
    QByteArray data;
    QString replyText17;
    QString replyText18;
    QString replyText19;
    QString replyText20;
    QString age;
    bool replyMark = false;
};

Q_DECLARE_METATYPE(BaseEventReplyData)
