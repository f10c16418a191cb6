#pragma once
// The one event class that the host and the client's modules exchange: a
// command code, its arguments encoded with QDataStream, the sending and the
// receiving module, and whether it is sent synchronously or posted.

#include <QByteArray>
#include <QEvent>
#include <QList>
#include <QString>

class BaseEvent : public QEvent
{
public:
    static constexpr QEvent::Type EventType = QEvent::User;

    BaseEvent(int command, const QByteArray &data, const QString &receiverId, const QString &senderId,
              const QList<qint64> &pointers, bool flag, bool async);
    BaseEvent(const BaseEvent &other) = default;
    ~BaseEvent() override;

    int command;
    QByteArray data;
    bool flag;
    QString senderId;
    QString receiverId;
    bool async;
    QList<qint64> pointers;
};
