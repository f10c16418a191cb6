#pragma once
// One member named in a system notice of a room (invited, removed, moved);
// the notice fields of a message hold a list of them.

#include <QString>

struct MessageNoticeMemberData
{
    MessageNoticeMemberData();
    MessageNoticeMemberData(const MessageNoticeMemberData &other);
    MessageNoticeMemberData &operator=(const MessageNoticeMemberData &other);
    ~MessageNoticeMemberData();

    QString id;
    QString n;
    QString p;
    QString extraText1;
    int s = 0;
    int extraValue = 0;
    QString extraText2;
};
