#pragma once
// A person the user follows, as the follow requests deliver it; also one message
// of a followed person or one @-me message (HttpConernOperation, HttpAtMe):
// concernText2 sender, concernText3 session, concernValue1 sequence number,
// concernValue2 time stamp, concernText5 body, concernText6 read state,
// concernText7 top state, concernText8 sub-type, concernNumber burn-after-reading (0/1).

#include <QList>

#include <QMetaType>
#include <QString>
#include <QtGlobal>

struct ConcernPeopleData
{
    ConcernPeopleData();
    ConcernPeopleData(const ConcernPeopleData &other);
    ConcernPeopleData &operator=(const ConcernPeopleData &other);
    ~ConcernPeopleData();

    QString concernText1;
    QString concernText2;
    QString concernText3;
    qint64 concernValue1 = 0;
    qint64 concernValue2 = 0;
    QString concernText4;
    QString concernText5;
    QString concernText6;
    QString concernText7;
    QString concernText8;
    int concernNumber = 0;
};

Q_DECLARE_METATYPE(ConcernPeopleData)
Q_DECLARE_METATYPE(QList<ConcernPeopleData>)
