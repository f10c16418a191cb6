#pragma once
// The current notice of a group-chat room (NoticeData): what the room-notice
// table keeps per room and the basic-info worker carries to and from it.

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>

struct NoticeData
{
    QString roomjid;
    QString noticeid;
    QString userid;
    QString noticetitle;
    QString noticecontent;
    qint64 updatetime = 0;
    bool readstatus = false;
    QString modifier;
    QString noticeText1;
};

Q_DECLARE_METATYPE(NoticeData)
