#pragma once
// The host's side of the roster road in a session: it hands the module a
// roster of generated friends, fetches small vCards from the session's server
// with the module's own request class and hands them over, and shows rows of
// the signed-on user's basic-info database.
//   roster <friends> <groups>
//       posts 0x1008 with friends u0001... in groups g1..g<groups> ("Group n"),
//       friend i in group ((i-1) mod groups)+1
//   fetch-vcards <jid>...
//       asks the server for each jid's vCard, one after another, and posts
//       0x1337 with the cards received
//   rows "<select>" [<row>...]
//       once the basic-info worker has written what is queued, prints the rows
//       of the select (values joined by "|") and, when rows are given, checks them

#include <QObject>
#include <QStringList>

#include <cstdio>

class HostContext;

class HostRoster : public QObject
{
    Q_OBJECT
public:
    HostRoster(QObject *endpoint, HostContext *context, FILE *out);

    bool rosterStep(const QStringList &arguments, QString *error);
    bool fetchVcardsStep(const QStringList &arguments, QString *error);
    bool rowsStep(const QStringList &arguments, QString *error);

private:
    QObject *m_endpoint;
    HostContext *m_context;
    FILE *m_out;
};
