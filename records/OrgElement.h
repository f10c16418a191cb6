#pragma once
// One node of the organisation tree or of a search's organisation list: an
// organisation or an employee. The organisation requests (HttpOrgFun) fill
// flat OrgElementLists, the tree shape living only in parentId and the order.

#include <QList>
#include <QMetaType>
#include <QString>

struct OrgElement
{
    OrgElement();
    OrgElement(const OrgElement &other);
    OrgElement &operator=(const OrgElement &other);
    ~OrgElement();

    QString id;
    QString name;
    QString fullName;
    QString spelling;
    QString employeeCode;
    QString parentId;
    QString duty;
    QString spare1;
    QString email;
    QString photoName;
    QString spare2;
    int presenceShow = 0;   // 0 unavailable, 1 online, 2 away, 3 extended away, 4 busy, 5 free to chat
    int mobileDevice = 0;   // 0 none, 1 Android, 2 iOS
    bool isEmployee = false;
    int authType = -1;      // set only for the located organisation
};

typedef QList<OrgElement> OrgElementList;

Q_DECLARE_METATYPE(OrgElement)
