#pragma once
// The host's event receiver: every event the module sends arrives here. It
// prints one line per event, frees the payload object the event carries (as
// the receiving module would) and keeps a short description for the
// session's expectations.

#include <QObject>
#include <QStringList>

#include <cstdio>

class HostReceiver : public QObject
{
    Q_OBJECT

public:
    struct Received {
        int command = 0;
        QString receiverId;
        QString senderId;
        bool async = false;
        QStringList items;
        bool matched = false;
    };

    explicit HostReceiver(FILE *out, QObject *parent = nullptr);

    QList<Received> &received() { return m_received; }

protected:
    bool event(QEvent *event) override;

private:
    FILE *m_out;
    QList<Received> m_received;
};
