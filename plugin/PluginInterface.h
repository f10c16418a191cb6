#pragma once
// The host's plug-in interface. The host loads the library, asks its plug-in
// instance for this interface and then talks to the module only through the
// event receivers exchanged here.

#include <QList>
#include <QObject>
#include <QString>
#include <QtPlugin>

class HostContext;

class PluginInterface
{
public:
    virtual ~PluginInterface() {}

    virtual QString pluginName() = 0;
    virtual int request(int value) = 0;
    virtual QObject *eventReceiver() = 0;
    virtual void setHostReceiver(QObject *receiver) = 0;
    virtual QString pluginId() = 0;
    virtual bool check(int a, int b, int c) = 0;
    virtual bool confirm(int a, int b, int c) = 0;
    virtual QList<int> queryList(int a, int b) = 0;
    virtual void setHostContext(HostContext *context) = 0;
};

#define PluginInterface_iid "org.imclient.host.PluginInterface/1.0"
Q_DECLARE_INTERFACE(PluginInterface, PluginInterface_iid)
