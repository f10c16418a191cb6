#pragma once
// One row of the recent-contact and of the open-session tables. The database
// binds the texts that start empty as empty texts and the ones that start null
// as NULL, so the constructor keeps the two apart.

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>

struct DBFriendData
{
    DBFriendData();
    DBFriendData(const DBFriendData &other);
    DBFriendData &operator=(const DBFriendData &other);
    ~DBFriendData();

    QString displayname;
    QString jid;
    QString icon;
    QString time;
    QString rowText1;
    QString rowText2;
    QString lastcontent;
    QString rowText3;
    bool issystemnotice = false;
    QString appkey;
    bool isTop = false;
    bool isFold = false;
    QString attachGroupID;
    bool rowFlag = false;
    QString rowText4;
    bool isGroup = false;
};

Q_DECLARE_METATYPE(DBFriendData)
