/*
 * Runs a scripted local server for a session and points the module's endpoint settings at it.
 * startForSession scans the session file for its server line before the session is played; start
 * then loads the script, listens, writes the settings and adds the test CA. During play,
 * serverStep only reports the running server, and expectRequest waits for a request to arrive.
 * m_server tells these methods whether there is a server, and m_expected remembers which requests
 * have been matched.
 */
#include "host/HostServer.h"

#include "env/ServerUrls.h"
#include "host/EventItems.h"
#include "loopback/LoopbackHttpServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QSslConfiguration>
#include <QTextStream>

// Stands outside the namespaces because Q_INIT_RESOURCE cannot be used inside one.
static void initEndpointSettings()
{
    Q_INIT_RESOURCE(endpoints);
}

namespace {

const char kShippedEndpoints[] = ":/env/endpoints.ini";

// Groups whose values are no HTTP servers: the screen-sharing hosts (a port of their
// own) and the scheme choice.
bool isHttpGroup(const QString &group)
{
    return group != QLatin1String("screenShare") && group != QLatin1String("schemes");
}

} // namespace

HostServer::HostServer(FILE *out, int expectWaitMs)
    : m_out(out)
    , m_expectWaitMs(expectWaitMs)
{
}

HostServer::~HostServer() = default;

bool HostServer::startForSession(const QString &sessionPath, QString *error)
{
    QFile file(sessionPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return true;  // the player reports the unreadable session
    QTextStream in(&file);
    in.setCodec("UTF-8");
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        // A quick filter only; a longer word that begins with "server" gets through and is dropped
        // by the test of the first word below.
        if (!line.startsWith(QLatin1String("server")))
            continue;
        QString splitError;
        const QStringList words = EventItems::splitWords(line, &splitError);
        if (words.value(0) != QLatin1String("server"))
            continue;
        if (words.size() < 2) {
            *error = QStringLiteral("bad server line: ") + line;
            return false;
        }
        // Set by an earlier server line of the same file.
        if (m_server) {
            *error = QStringLiteral("a session has one server line");
            return false;
        }
        // A relative script name is taken from the session's folder, not from the working
        // directory.
        const QString script = QFileInfo(sessionPath).absoluteDir().absoluteFilePath(words.at(1));
        // The words after the script name the endpoint groups to redirect.
        if (!start(script, words.mid(2), error))
            return false;
    }
    return true;
}

bool HostServer::start(const QString &script, const QStringList &groups, QString *error)
{
    auto server = std::make_unique<LoopbackHttpServer>();
    QString scriptError;
    if (!server->loadScript(script, &scriptError)) {
        *error = scriptError;
        return false;
    }
    // Listening comes before the settings are written, because they need the port.
    if (!server->listenPlainAndTls()) {
        *error = QStringLiteral("the loopback server cannot listen on 127.0.0.1");
        return false;
    }
    connect(server.get(), &LoopbackHttpServer::requestReceived, this, &HostServer::print);
    // Must be set before writeEndpointOverride, which asks m_server for the port.
    m_server = std::move(server);
    m_script = script;
    if (!writeEndpointOverride(groups, error))
        return false;
    trustTestCa();
    return true;
}

// Redirects the named groups, or every HTTP group when none is named. The names are checked before
// anything is written, so a wrong one leaves the user's settings file as it was.
bool HostServer::writeEndpointOverride(const QStringList &groups, QString *error)
{
    initEndpointSettings();
    QSettings shipped(QString::fromLatin1(kShippedEndpoints), QSettings::IniFormat);
    shipped.setIniCodec("UTF-8");
    const QStringList shippedGroups = shipped.childGroups();
    for (const QString &group : groups) {
        if (!shippedGroups.contains(group) || !isHttpGroup(group)) {
            *error = QStringLiteral("no endpoint group ") + group;
            return false;
        }
    }
    // The shipped hosts are placeholders under example.com, some with a scheme, some with a port.
    static const QRegularExpression placeholder(QStringLiteral("^(https?://)?[A-Za-z0-9.-]+\\.example\\.com(:\\d+)?$"));
    const QString hostAndPort = QStringLiteral("127.0.0.1:") + QString::number(m_server->port());
    const QString file = ServerUrls::userSettingsFile();
    // The settings folder may not exist yet.
    QDir().mkpath(QFileInfo(file).absolutePath());
    QSettings user(file, QSettings::IniFormat);
    user.setIniCodec("UTF-8");
    int written = 0;
    for (const QString &group : shippedGroups) {
        if (!isHttpGroup(group) || (!groups.isEmpty() && !groups.contains(group)))
            continue;
        shipped.beginGroup(group);
        for (const QString &key : shipped.childKeys()) {
            const QRegularExpressionMatch match = placeholder.match(shipped.value(key).toString());
            // A value that is not a placeholder host gets no override.
            if (!match.hasMatch())
                continue;
            user.setValue(group + QLatin1Char('/') + key, match.captured(1) + hostAndPort);
            ++written;
        }
        // Without this the next beginGroup would nest inside the current group and find no keys.
        shipped.endGroup();
    }
    // Writes the file now, so that the status below covers the write and later readers find the
    // values.
    user.sync();
    if (user.status() != QSettings::NoError) {
        *error = QStringLiteral("cannot write the endpoint settings ") + file;
        return false;
    }
    std::fprintf(m_out, "server endpoints %s: %d hosts at %s\n", qPrintable(file), written, qPrintable(hostAndPort));
    return true;
}

void HostServer::trustTestCa()
{
    // A deployment's machine trusts its servers' CA; this one trusts the test CA of the loopback server.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificates(LoopbackHttpServer::caCertificates());
    // The lines above change only a copy; this call makes it the default for the whole process.
    // The CAs already in the default stay in it.
    QSslConfiguration::setDefaultConfiguration(configuration);
}

// The server already runs when this step is played, so its arguments are not needed again.
bool HostServer::serverStep(const QStringList &arguments, QString *error)
{
    Q_UNUSED(arguments);
    if (!m_server) {
        *error = QStringLiteral("the server did not start");
        return false;
    }
    std::fprintf(m_out, "server %s at 127.0.0.1:%u (http and https)\n", qPrintable(QFileInfo(m_script).fileName()),
                 unsigned(m_server->port()));
    return true;
}

// Each request satisfies one expectation at most, so expecting the same path twice needs two
// requests. Requests that came before the step count as well, and the path must match exactly.
bool HostServer::expectRequest(const QStringList &arguments, QString *error)
{
    if (!m_server) {
        *error = QStringLiteral("the session has no server line");
        return false;
    }
    if (arguments.isEmpty() || arguments.size() > 2) {
        *error = QStringLiteral("expect-request <path> [<method>]");
        return false;
    }
    const QString path = arguments.at(0);
    // Empty when no method is given, which accepts any method.
    const QByteArray method = arguments.value(1).toLatin1();
    QDeadlineTimer deadline(m_expectWaitMs);
    for (;;) {
        const QList<LoopbackRequest> requests = m_server->requests();
        // Keeps one flag per request at the same index. This relies on the server's list only
        // growing at its end.
        while (m_expected.size() < requests.size())
            m_expected.append(false);
        for (int i = 0; i < requests.size(); ++i) {
            if (!m_expected.at(i) && requests.at(i).path == path
                && (method.isEmpty() || requests.at(i).method == method)) {
                m_expected[i] = true;
                return true;
            }
        }
        // Tested after the scan, so a request already there is found even with no time to wait,
        // and one that came during the last round of events is still seen.
        if (deadline.hasExpired())
            break;
        // Lets events be handled between scans; a plain sleep would hold up whatever needs this
        // thread's event loop.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    *error = QStringLiteral("the request did not come");
    return false;
}

// Shows the size of the body in bytes, not its content.
void HostServer::print(const LoopbackRequest &request)
{
    std::fprintf(m_out, "request %s %s %d\n", request.method.constData(), qPrintable(request.path),
                 int(request.body.size()));
}
