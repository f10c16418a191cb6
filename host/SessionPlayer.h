#pragma once
// Plays a session file against the loaded plug-in, one step per line:
//   name <text>                              the plug-in's name must be <text>
//   id <text>                                its module identifier must be <text>
//   loaded <module id>                       the host lists that module as loaded
//   send <post|sync> <command> <receiver|-> [items]
//   answer [items]                           the last sync event's bytes now hold these items
//   expect <command> <receiver> <posted|sync> [items]
//                                            that event arrives within two seconds
//   host <action>                            the host does one of its registered actions
//   <verb> [words]                           a step the host registered (setHostStep), such as
//                                            "server" and "expect-request" (host/HostServer.h)
// Items are s:text, i:int, l:int64, b:0|1, sl:a|b|c; an expected event's payload
// object is p:<summary> as the receiver prints it; "#" starts a comment.

#include <QString>

#include <QMap>

#include <cstdio>
#include <functional>
#include <memory>

class BaseEvent;
class HostContext;
class HostReceiver;
class PluginInterface;

class SessionPlayer
{
public:
    SessionPlayer(PluginInterface *plugin, HostContext *context, HostReceiver *receiver, FILE *out);
    ~SessionPlayer();

    // Runs every step; false (after printing why) at the first failing step.
    bool play(const QString &sessionPath);

    // What "host <name>" does; false (with the reason) when the action failed.
    using HostAction = std::function<bool(QString *error)>;
    void setHostAction(const QString &name, HostAction action);
    // What "<verb> [words]" does with the words after the verb.
    using HostStep = std::function<bool(const QStringList &arguments, QString *error)>;
    void setHostStep(const QString &verb, HostStep step);

private:
    bool step(const QStringList &words, QString *error);
    bool expect(const QStringList &words, QString *error);

    PluginInterface *m_plugin;
    HostContext *m_context;
    HostReceiver *m_receiver;
    FILE *m_out;
    std::unique_ptr<BaseEvent> m_lastSync;
    QMap<QString, HostAction> m_hostActions;
    QMap<QString, HostStep> m_hostSteps;
};
