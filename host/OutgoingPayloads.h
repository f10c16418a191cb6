#pragma once
// The payload objects of the module's outgoing events, as the receiving
// modules handle them: the host stand-in prints a short summary of each and
// frees it, as the module that receives the event would.

#include <QString>

class OutgoingPayloads
{
public:
    // The summary of the object of kind at address ("friendmap=3:a,b,c";
    // the keys only for five entries or fewer), after which it is freed.
    // Kinds: friendlist, friendmap, grouplist, presencemap, flagmap, vcard.
    static QString describeAndFree(const QString &kind, qint64 address);
};
