#pragma once
// A customer-service agent of a service number's channel (AgentData) and a
// quick reply an agent saved (CstSrvQukRplyData). The agent manager keeps the
// agents by jid and work group; the agent tables store both.

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QtGlobal>

struct AgentData
{
    AgentData();
    AgentData(const AgentData &other);
    AgentData &operator=(const AgentData &other);
    ~AgentData();

    // Agents are one agent when their jids are equal.
    bool operator==(const AgentData &other) const;

    // Stores the icon name and the local path shown for it.
    void setIcon(const QString &name);
    void setHeadImagePath(const QString &path) { headImagePath = path; }

    QString getAgentJid() const { return agentJid; }
    void setAgentJid(const QString &text) { agentJid = text; }
    QString getUserName() const { return userName; }
    void setUserName(const QString &text) { userName = text; }
    QString getChannelId() const { return channelId; }
    void setChannelId(const QString &text) { channelId = text; }
    QString getName() const { return name; }
    void setName(const QString &text) { name = text; }
    QString getIconName() const { return iconName; }
    void setIconName(const QString &text) { iconName = text; }
    QString getHeadImagePath() const { return headImagePath; }

    QString agentJid;
    QString userName;
    QStringList workGroupIds;
    QString channelId;
    QString name;
    QString iconName;
    QString headImagePath;
    int agentValue1 = 0;
    int agentValue2 = 0;
    int maxChats = 0;
    int status = 0;
    qint64 version = -1;
};

struct CstSrvQukRplyData
{
    QString replyText1;
    bool replyFlag = false;
    QString replyText2;
    QString replyText3;
    QString replyText4;
};

// The local path shown for an agent's icon name.
QString agentIconPath(const QString &name);

Q_DECLARE_METATYPE(AgentData)
Q_DECLARE_METATYPE(CstSrvQukRplyData)
