#include "records/DBApplicationDataNew.h"

#include "records/CApplicationDataNew.h"

DBApplicationDataNew::DBApplicationDataNew() = default;
DBApplicationDataNew::DBApplicationDataNew(const DBApplicationDataNew &other) = default;
DBApplicationDataNew &DBApplicationDataNew::operator=(const DBApplicationDataNew &other) = default;
DBApplicationDataNew::~DBApplicationDataNew() = default;

// The popular desk list is the node's frequently used list (its first list,
// with its own position); the other lists place the node by nListIndex.
DBApplicationDataNew DBApplicationDataNew::fromApplication(const CApplicationDataNew &application)
{
    DBApplicationDataNew data;
    data.strAppCode = application.strCode;
    data.strName = application.strName;
    data.strDescription = application.strDescription;
    data.strPcAppUrl = application.strPcUrl;
    data.strAppIcon = application.strIcon;
    data.bIsBindService = application.bBindService;
    data.strSortId = application.strSortKey;
    data.nLevel = application.nLevel;
    data.strParentId = application.strParentGroupId;
    data.nGroupType = application.nGroupType;
    data.nRemindVersion = application.nRemindVersion;
    data.nIsTip = application.bTip ? 1 : 0;
    data.nIsShowName = application.bShowName ? 1 : 0;
    data.nIsImutable = application.bImmutable ? 1 : 0;
    data.strAppMenuName = application.strMenuName;
    data.strAppSubject = application.strSubject;
    data.strAppContactWay = application.strContactWay;
    data.bInPopular = application.bFrequentlyUsed;
    data.nPopularIndex = application.nListIndex1;
    data.nOrderIndex = application.nListIndex;
    data.strVersion = application.strVersion;
    data.bRemind = application.bRemind;
    data.bInFolder = application.bInFolder;
    data.strFolderName = application.strFolderName;
    data.nFolderIndex = application.nFolderIndex;
    return data;
}

CApplicationDataNew DBApplicationDataNew::toApplication() const
{
    CApplicationDataNew application;
    application.strCode = strAppCode;
    application.strName = strName;
    application.strDescription = strDescription;
    application.strPcUrl = strPcAppUrl;
    application.setIcon(strAppIcon);
    application.bBindService = bIsBindService;
    application.strSortKey = strSortId;
    application.nLevel = nLevel;
    application.strParentGroupId = strParentId;
    application.nGroupType = nGroupType;
    application.nRemindVersion = nRemindVersion;
    application.bTip = nIsTip != 0;
    application.bShowName = nIsShowName != 0;
    application.bImmutable = nIsImutable != 0;
    application.strMenuName = strAppMenuName;
    application.strSubject = strAppSubject;
    application.strContactWay = strAppContactWay;
    application.bFrequentlyUsed = bInPopular;
    application.nListIndex1 = nPopularIndex;
    application.nListIndex = nOrderIndex;
    application.strVersion = strVersion;
    application.bRemind = bRemind;
    application.bInFolder = bInFolder;
    application.strFolderName = strFolderName;
    application.nFolderIndex = nFolderIndex;
    return application;
}
