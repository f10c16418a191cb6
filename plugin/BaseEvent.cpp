/*
 * Copies the constructor's arguments into the event's public fields and gives every instance the
 * one QEvent type the class defines.
 */
#include "plugin/BaseEvent.h"

BaseEvent::BaseEvent(int command, const QByteArray &data, const QString &receiverId, const QString &senderId,
                     const QList<qint64> &pointers, bool flag, bool async)
    : QEvent(EventType)
    , command(command)
    , data(data)
    , flag(flag)
    , senderId(senderId)
    , receiverId(receiverId)
    , async(async)
    , pointers(pointers)
{
}

BaseEvent::~BaseEvent() = default;
