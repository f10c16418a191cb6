#pragma once
// One node of the work bench's application tree, a group or an application,
// as the server describes it in JSON with a "child" array. The reader builds
// the tree and decides, against the records known from before, which nodes
// show the "new" mark. The work bench and the event to module 77CCE3F9 carry
// the record by value.

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QMultiMap>
#include <QString>
#include <QStringList>

namespace Json {
class Value;
}

struct CApplicationData
{
    // Deepest nesting of groups the reader follows; deeper nodes are left out.
    static constexpr int kMaxDepth = 32;

    CApplicationData();
    CApplicationData(const CApplicationData &other);
    CApplicationData &operator=(const CApplicationData &other);
    ~CApplicationData();

    // Fills this record from one node, its children recursively. mapKnown
    // must be set before the call.
    void parseApplicationGroups(QString prefix, const Json::Value &node);

    // Stores the icon and the local image shown for it.
    void setIcon(QString icon);
    void setIconPath(const QString &path) { strIconPath = path; }
    QString sortKey() const { return strSortKey; }
    void setSortKey(QString key) { strSortKey = key; }
    bool hasCode(const QString &code) const { return strCode == code; }
    // The remind rule against the known record: a newer remind version marks
    // the node "new"; the same version keeps the known mark.
    void updateRemindState(QString code);

    // Every descendant under its code (duplicates kept), and every
    // descendant's code in pre-order.
    QMultiMap<QString, CApplicationData> allItemsByCode() const;
    QStringList allCodes() const;

    QString strCode;
    QString strParentGroupId;
    QString strName;
    QString strDescription;
    QString strPcUrl;
    QString strIcon;
    QString strIconPath;
    QString strMenuName;
    QString strContactWay;
    QString strSubject;
    int nSubType = 0;
    bool bBindService = false;
    bool bExtraFlag = false;
    QList<CApplicationData> listChildren;
    QString strSortKey;
    int nLevel = -1;
    int nRemindVersion = 0;
    int nGroupType = 2;
    QMap<QString, CApplicationData> mapKnown;
    bool bTip = false;
    bool bNewVersion = false;
    int nExtraValue = 0;
    bool bGlobal = false;
    bool bImmutable = false;
    bool bShowName = false;
    bool bExtraFlag2 = false;

private:
    void parseNode(const QString &prefix, const Json::Value &node, int depth);
};

using CApplicationDataMultiMap = QMultiMap<QString, CApplicationData>;

Q_DECLARE_METATYPE(CApplicationData)
Q_DECLARE_METATYPE(CApplicationDataMultiMap)
