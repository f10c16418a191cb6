#pragma once
// A host receiver for tests: records every BaseEvent delivered to it, and can
// answer synchronous events in place.

#include "plugin/BaseEvent.h"

#include <QObject>
#include <QThread>

#include <functional>

class RecordingReceiver : public QObject
{
    Q_OBJECT

public:
    struct Event {
        int command = 0;
        QByteArray data;
        QString senderId;
        QString receiverId;
        bool async = false;
        bool flag = false;
        QList<qint64> pointers;
        QThread *deliveredOn = nullptr;
    };

    using Answer = std::function<void(BaseEvent &event)>;

    explicit RecordingReceiver(QObject *parent = nullptr) : QObject(parent) {}

    QList<Event> events;
    Answer answer;

signals:
    void eventReceived();

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != BaseEvent::EventType)
            return QObject::event(event);
        auto *baseEvent = static_cast<BaseEvent *>(event);
        if (answer && !baseEvent->async)
            answer(*baseEvent);
        events.append({baseEvent->command, baseEvent->data, baseEvent->senderId, baseEvent->receiverId,
                       baseEvent->async, baseEvent->flag, baseEvent->pointers, QThread::currentThread()});
        emit eventReceived();
        return true;
    }
};
