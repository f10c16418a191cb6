#pragma once
// What the host stand-in knows of the events the module sends: the item
// types of each command's bytes, so it can print them. Grows with the
// module's senders.

#include <QStringList>

class OutgoingFormats
{
public:
    // Item types (s, i, l, b, sl, p:<payload kind>) of a command's bytes;
    // empty when unknown.
    static QStringList itemTypes(int command, bool *known);
};
