#pragma once
// The loopback server of a session, for the module's requests: imhost starts it from
// the session's "server" line before the plug-in loads, points the endpoint catalogue
// at it through the user's endpoint override file (env/ServerUrls.h names it), trusts
// its test CA, prints every request it receives and lets the session wait for one.
//   server <reply script> [<endpoint group>...]
//       the script (LoopbackReplyScript.h) is relative to the session file; the groups
//       of env/urls/endpoints.ini to point at the server ("im", "passport", ...), all
//       HTTP groups when none are named. Plain HTTP and TLS on one port of 127.0.0.1.
//   expect-request <path> [<method>]
//       a request for that path (and method) arrives within the wait (five seconds)

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <memory>

class LoopbackHttpServer;
struct LoopbackRequest;

class HostServer : public QObject
{
    Q_OBJECT
public:
    explicit HostServer(FILE *out, int expectWaitMs = 5000);
    ~HostServer() override;

    // Starts the server of the session's "server" line, if it has one; false (with
    // the reason) when the line is bad or the server cannot start.
    bool startForSession(const QString &sessionPath, QString *error);

    // The session steps above ("server" only reports what was started).
    bool serverStep(const QStringList &arguments, QString *error);
    bool expectRequest(const QStringList &arguments, QString *error);

private:
    bool start(const QString &script, const QStringList &groups, QString *error);
    bool writeEndpointOverride(const QStringList &groups, QString *error);
    void trustTestCa();
    void print(const LoopbackRequest &request);

    FILE *m_out;
    int m_expectWaitMs;
    std::unique_ptr<LoopbackHttpServer> m_server;
    QString m_script;
    QList<bool> m_expected;  // per received request: matched by an expect-request step
};
