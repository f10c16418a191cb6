#pragma once
// The newer work bench's tree node (group, folder or application) with its
// list positions, parent codes per list, version, remind flag and folder
// membership, and its readers: three variants of the application-groups
// reader and the mode-driven reader of desk lists. BrowserHistoryData is one
// entry of the work bench's browser history.

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QMultiMap>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace Json {
class Value;
}

struct CApplicationDataNew
{
    // Deepest nesting the readers follow; deeper nodes are left out.
    static constexpr int kMaxDepth = 32;

    CApplicationDataNew();
    CApplicationDataNew(const CApplicationDataNew &other);
    CApplicationDataNew &operator=(const CApplicationDataNew &other);
    ~CApplicationDataNew();

    // The application-groups readers; they differ in how a node without
    // "groupType" counts, and in which of "pclevel", the child count and the
    // application's "name"/"menuName" they read. Mode 3 keeps the "new" marks.
    void parseApplicationGroupsFull(QString prefix, const Json::Value &node, int mode);
    void parseApplicationGroupsShort(QString prefix, const Json::Value &node, int mode);
    void parseApplicationGroupsNoCount(QString prefix, const Json::Value &node, int mode);
    // Reads one node of a desk list ("type" "1" group, "2" folder, else an
    // application) at the given level below the given parent code.
    void parseDeskNode(qint16 level, QString parentCode, const Json::Value &node, int mode);

    void setIcon(QString icon);
    void setIconPath(const QString &path) { strIconPath = path; }
    QString sortKey() const { return strSortKey; }
    void setSortKey(QString key) { strSortKey = key; }
    bool hasCode(const QString &code) const { return strCode == code; }
    // The remind rule, in mode 3 only.
    void updateRemindState(QString code, int mode);

    QMultiMap<QString, CApplicationDataNew> allItemsByCode() const;
    QStringList allCodes() const;
    // Every descendant in pre-order.
    QList<CApplicationDataNew> allItems() const;

    static bool lessByText(QString first, QString second) { return first < second; }

    QString strCode;
    QString strParentGroupId;
    QString strName;
    QString strDescription;
    QString strPcUrl;
    QString strIcon;
    QString strIconPath;
    bool bDefaultNavigator = false;
    QString strMenuName;
    QString strContactWay;
    QString strExtraText1;
    QString strExtraText2;
    QString strSubject;
    int nSubType = 0;
    bool bBindService = false;
    bool bIsAdd = false;
    QList<CApplicationDataNew> listChildren;
    QString strSortKey;
    int nLevel = -1;
    int nRemindVersion = 0;
    int nGroupType = 2;
    QMap<QString, CApplicationDataNew> mapKnown;
    bool bTip = false;
    bool bNewVersion = false;
    int nExtraValue = 0;
    bool bGlobal = false;
    bool bImmutable = false;
    bool bShowName = false;
    bool bIsAdded = false;
    quint16 nChildCount = 0;
    QString strVersion;
    int nListIndex = 0;
    bool bFrequentlyUsed = false;
    QString strListParentCode1;
    QString strListParentCode2;
    int nListIndex1 = -1;
    int nListIndex2 = -1;
    bool bRemind = false;
    QStringList listExtraTexts;
    bool bInFolder = false;
    QString strFolderName;
    int nFolderIndex = -1;
    bool bExtraFlag = false;
    bool bRecommend = false;
    int nExtraValue2 = -1;

private:
    enum class GroupsVariant { Full, Short, NoCount };
    void parseGroups(GroupsVariant variant, const QString &prefix, const Json::Value &node, int mode, int depth);
    void parseDesk(int level, const QString &parentCode, const Json::Value &node, int mode, int depth);
    void readFolderItems(int level, const QString &parentCode, const Json::Value &node, int mode, int depth);
};

struct BrowserHistoryData
{
    BrowserHistoryData();
    ~BrowserHistoryData();

    QString strUrl;
    QString strTitle;
    QString strDate;
};

using CApplicationDataNewMultiMap = QMultiMap<QString, CApplicationDataNew>;

Q_DECLARE_METATYPE(CApplicationDataNew)
Q_DECLARE_METATYPE(CApplicationDataNewMultiMap)
Q_DECLARE_METATYPE(BrowserHistoryData)
