#pragma once
// The plug-in entry object: answers the host's interface operations and hands
// out the module's event endpoint. It holds no data of its own; when the host
// unloads it, it releases the module's request façade and the roster
// manager with its worker thread.

#include "plugin/PluginInterface.h"

#include <QObject>

class FriendMgrPlugin : public QObject, public PluginInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PluginInterface_iid)
    Q_INTERFACES(PluginInterface)

public:
    explicit FriendMgrPlugin(QObject *parent = nullptr);
    ~FriendMgrPlugin() override;

    QString pluginName() override;
    int request(int value) override;
    QObject *eventReceiver() override;
    void setHostReceiver(QObject *receiver) override;
    QString pluginId() override;
    bool check(int a, int b, int c) override;
    bool confirm(int a, int b, int c) override;
    QList<int> queryList(int a, int b) override;
    void setHostContext(HostContext *context) override;
};
