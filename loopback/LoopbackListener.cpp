#include "loopback/LoopbackListener.h"

void LoopbackListener::incomingConnection(qintptr socketDescriptor)
{
    emit accepted(socketDescriptor);
}
