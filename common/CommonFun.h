#pragma once
// The module's utility class: static functions only, never instantiated.
// Its one piece of state is the address of the host's context object, which
// the host hands over once and every forwarder reads.

#include <QObject>
#include <QString>
#include <QStringList>

class HostContext;

class CommonFun : public QObject
{
    Q_OBJECT

public:
    // --- Host-context access --------------------------------------------
    static void setHostContext(HostContext *context);
    static HostContext *getHostContext();

    // --- SQL quoting and text basics ------------------------------------

    // --- Full JID completion --------------------------------------------

    // --- Customer-service, robot and room id tests ----------------------

    // --- Head-image paths -------------------------------------------------
    static QString getHeadImagePath(const QString &name);

    // --- Display width, number, colour and encoding texts -----------------

private:
    CommonFun() = delete;
};
