#pragma once
// The host's side of the customer-service road in a session: the service
// desk module hands the module a channel with its work groups and the
// channel's agents, as the client's agent module would.
//   agents <channel> <work group> <agent jid>...
//       posts 0x129C with channel <channel> ("Desk <channel>") holding the one
//       work group ("Group <work group>"), then 0x12A2 with the agents
//       ("Agent <jid>", in that work group and channel) and bAll true; both
//       are delivered before the step ends

#include <QObject>
#include <QStringList>

#include <cstdio>

class HostServiceDesk : public QObject
{
    Q_OBJECT
public:
    HostServiceDesk(QObject *endpoint, FILE *out);

    bool agentsStep(const QStringList &arguments, QString *error);

private:
    QObject *m_endpoint;
    FILE *m_out;
};
