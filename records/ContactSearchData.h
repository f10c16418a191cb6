#pragma once
// A user found by the contact search, as the search reply lists it (also the
// row of the outside-friend search); the search results carry its head-image
// path beside the server's image name.

#include <QList>
#include <QMetaType>
#include <QString>

struct ContactSearchData
{
    ContactSearchData();
    ContactSearchData(const ContactSearchData &other) = default;
    ContactSearchData &operator=(const ContactSearchData &other) = default;
    ~ContactSearchData();

    // Stores the server's image name and the local path shown for it.
    void setPhotoName(const QString &name);

    QString searchText1;
    QString userId;
    QString nickName;
    QString photoName;
    QString headImagePath;
    QString companyName;
    QString searchText2;
    bool hasSendAddRequest = false;
    int authType = 0;
    QString companyCode;
    bool open = false;
};

Q_DECLARE_METATYPE(ContactSearchData)
