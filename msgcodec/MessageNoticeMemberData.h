#pragma once
// One member named in a system notice of a room (invited, removed, moved);
// the notice fields of a message hold a list of them.

#include <QString>

namespace Json {
class Value;
}

struct MessageNoticeMemberData
{
    MessageNoticeMemberData();
    MessageNoticeMemberData(const MessageNoticeMemberData &other);
    MessageNoticeMemberData &operator=(const MessageNoticeMemberData &other);
    ~MessageNoticeMemberData();

    // Fills the member from one member object of a notice: "id", "n", "p",
    // and "s" when it is a whole number or a flag.
    void readJson(const Json::Value &member);

    QString id;
    QString n;
    QString p;
    QString extraText1;
    int s = 0;
    int extraValue = 0;
    QString extraText2;
};
