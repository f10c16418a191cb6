#pragma once
// The module's single event endpoint. The host delivers every BaseEvent for
// this module to instance() (customEvent dispatches it), and every event the
// module sends leaves through sendEventToHost() to the receiver the host set.

#include <QObject>

class BaseEvent;

class FriendMgrMessageProcess : public QObject
{
    Q_OBJECT

public:
    static FriendMgrMessageProcess *instance();

    void setHostReceiver(QObject *receiver);
    QObject *hostReceiver() const { return m_receiver; }
    int request(int value);

    // Sent synchronously when the event's async flag is clear (the event stays
    // the caller's), posted otherwise (Qt owns it from then on).
    void sendEventToHost(BaseEvent *event);

protected:
    void customEvent(QEvent *event) override;

private:
    FriendMgrMessageProcess();

    static FriendMgrMessageProcess *m_pInstance;
    QObject *m_receiver = nullptr;
};
