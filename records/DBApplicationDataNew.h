#pragma once
// One work-bench application as the application and desk tables of the
// basic-info database store it. The basic-info worker carries it by value;
// the work bench converts it to and from its tree node, CApplicationDataNew.

#include <QList>
#include <QMetaType>
#include <QString>

struct CApplicationDataNew;

struct DBApplicationDataNew
{
    DBApplicationDataNew();
    DBApplicationDataNew(const DBApplicationDataNew &other);
    DBApplicationDataNew &operator=(const DBApplicationDataNew &other);
    ~DBApplicationDataNew();

    // The tree node's fields of the same meaning; the rest keep their defaults.
    static DBApplicationDataNew fromApplication(const CApplicationDataNew &application);
    // The same mapping back; the icon goes through CApplicationDataNew::setIcon
    // so that the node has its local image.
    CApplicationDataNew toApplication() const;

    QString strAppCode;
    QString strName;
    QString strDescription;
    QString strPcAppUrl;
    QString strAppIcon;
    bool bInnerBrower = false;
    // Carried and copied; no table reads or writes the fields named Extra.
    int nExtraValue = 0;
    bool bIsBindService = false;
    bool bExtraFlag = false;
    QString strExtraText1;
    QString strSortId;
    int nLevel = 0;
    QString strExtraText2;
    QString strExtraText3;
    QString strParentId;
    int nGroupType = 0;
    int nRemindVersion = -1;
    int nIsTip = 0;
    int nIsDelete = 0;
    int nIsShowName = 0;
    int nIsImutable = 0;
    QString strAppMenuName;
    QString strAppSubject;
    QString strAppContactWay;
    bool bInPopular = false;
    QString strExtraText4;
    QString strExtraText5;
    int nPopularIndex = 0;
    int nOrderIndex = 0;
    QString strVersion;
    bool bRemind = false;
    bool bInFolder = false;
    QString strFolderName;
    int nFolderIndex = 0;
    bool bInIntellect = false;
    bool bForceRecommend = false;
    int nIntellectIndex = 0;
};

Q_DECLARE_METATYPE(DBApplicationDataNew)
