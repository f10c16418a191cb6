#pragma once
// One user found by the organisation's contact search, as the search reply
// reader fills it (SearchUserData), and the users of one search reply
// (SearchResponseData); the search results show its head image and, where
// given, its birthday and age.

#include <QList>
#include <QMetaType>
#include <QString>

struct SearchUserData
{
    SearchUserData();

    // birthday as "yyyy-M-d" and the age in whole years from it; a text that
    // is no such date counts as today (age "0").
    void setBirthday(QString date);
    // The local head image for the server's photo name (photoName itself is
    // not touched).
    void setHeadImagePath(const QString &photoName);

    QString companyCode;
    QString contactId;
    QString employeeCode;
    QString accountId;
    QString userId;
    QString spare1;
    QString photoName;
    QString birthday;
    QString spare3;
    QString spare4;
    QString spare5;
    QString nickName;
    QString spelling;
    QString spare6;
    int presenceShow = 0;
    QString spare7;
    QString age;
    QString headImagePath;
    bool spareFlag = true;
    int mobileDevice = 0;
    QString mobile;
    QString duty;
    QString orgName;
    QString orgId;
    bool isSearchResult = false;
    QString otherPhone;
    QString email;
    QString leaderId;
    QString leaderName;
    QString labelObjectId;
    int honorLevel = 0;
};

// The users of one search reply, in reply order; userCount is the size of
// userList once a reply has been read.
struct SearchResponseData
{
    void append(const SearchUserData &user);

    int userCount = 0;
    QList<SearchUserData> userList;
};

Q_DECLARE_METATYPE(SearchUserData)
Q_DECLARE_METATYPE(QList<SearchUserData>)
Q_DECLARE_METATYPE(SearchResponseData)
