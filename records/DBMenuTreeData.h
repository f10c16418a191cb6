#pragma once
// The menu of a work-bench function: one node (DBMenuTreeData) as the
// work-bench menu table stores it, and the nodes of one server reply by id
// (WorkBenchMenu). The basic-information worker saves the nodes; readers form
// the tree from the parent ids.

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>

#include <json/forwards.h>

struct DBMenuTreeData
{
    DBMenuTreeData();
    DBMenuTreeData(const DBMenuTreeData &other);
    DBMenuTreeData &operator=(const DBMenuTreeData &other);
    ~DBMenuTreeData();

    QString strMenuId;
    QString strMenuName;
    QString strParentId;
    QString strFunctionId;
    QString strMenuUrl;
    // Set when the server's "isLeaf" is anything but "1"; stored as the
    // isleaf column ("1" set, "0" clear), which the menu's readers expect.
    bool bLeafFlag = false;
    QList<DBMenuTreeData> listChildren;
    QMap<QString, DBMenuTreeData> mapChildren;
    qint32 nOrderIndex = 0;
    QString strExtraText;
};

struct WorkBenchMenu
{
    WorkBenchMenu();

    // Reads the server's flat array of menu nodes into mapNodes, one node per
    // id (a later node replaces an earlier one of the same id).
    void parseMenuTree(const Json::Value &array);

    QString menuText1;
    QString menuText2;
    QMap<QString, DBMenuTreeData> mapNodes;
    QString menuText3;
};

Q_DECLARE_METATYPE(DBMenuTreeData)
Q_DECLARE_METATYPE(WorkBenchMenu)
