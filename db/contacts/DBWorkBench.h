#pragma once
// The menu trees of the work-bench functions (workbenchmenutree) and the
// version of each function's tree (workbenchfunctionversion) in the basic-info
// file. The basic-info worker runs the saves; the work bench reads directly.

#include <QList>
#include <QMap>
#include <QString>

#include "records/DBMenuTreeData.h"

class DBWorkBench
{
public:
    DBWorkBench() = delete;

    // Function id to version, for every function.
    static QMap<QString, QString> getAllWorkBenchFunctionVersion();
    // The nodes of the function the role names, node id to node.
    static QMap<QString, DBMenuTreeData> getWorkBenchMenuTreeByRoleId(QString strRoleId);
    // The children of one node within one function, node id to node.
    static QMap<QString, DBMenuTreeData> getWorkBenchMenuTreeByParentId(QString strParentId, QString strFunctionId);

    // Update or insert; false for an empty function id.
    static bool saveWorkBenchFunctionVersion(QString strFunctionId, QString strVersion);
    // Update or insert of one node of the function.
    static bool saveWorkBenchMenuTree(DBMenuTreeData data, QString strFunctionId);
    // Replaces the function's whole tree and its version in one transaction;
    // on any failure nothing changes.
    static bool saveWorkBenchMenuTreeAndVersion(QList<DBMenuTreeData> listDBdata, QString strFunctionId,
                                                QString strVersion);
};
