// imhost: does for the module what the client's host does. It builds the
// host context, loads FriendMgrPlugin with QPluginLoader, hands over the
// context and its receiver, then plays a session of events and prints every
// event the module sends back.
//   imhost --library <libFriendMgrPlugin.so> --data <folder> --events <file>

#include "common/CommonFun.h"
#include "env/CLogThread.h"
#include "env/CModifyConfigFile.h"
#include "env/UserConfig.h"
#include "env/LogFileWriter.h"
#include "host/HostDatabases.h"
#include "host/HostReceiver.h"
#include "host/HostRoster.h"
#include "host/HostServer.h"
#include "host/SessionPlayer.h"
#include "plugin/HostContext.h"
#include "plugin/PluginInterface.h"
#include "records/CurrentAccount.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPluginLoader>

#include <cstdio>

namespace {

// The data folder, read before the application object exists: the user's
// home (Documents, configuration, caches) lives under it, so a session
// touches nothing else on the machine.
QString dataFolderArgument(int argc, char *argv[])
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "--data") == 0)
            return QDir(QString::fromLocal8Bit(argv[i + 1])).absolutePath();
    }
    return QString();
}

void useHomeUnder(const QString &dataFolder)
{
    const QString home = dataFolder + QStringLiteral("/home");
    for (const char *sub : {"", "/.config", "/.local/share", "/.cache", "/Documents", "/runtime"})
        QDir().mkpath(home + QString::fromLatin1(sub));
    QFile::setPermissions(home + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", (home + QStringLiteral("/runtime")).toUtf8());
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home + QStringLiteral("/.local/share")).toUtf8());
    qputenv("XDG_CACHE_HOME", (home + QStringLiteral("/.cache")).toUtf8());
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString dataArgument = dataFolderArgument(argc, argv);
    if (!dataArgument.isEmpty())
        useHomeUnder(dataArgument);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("imhost"));

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("library"), QStringLiteral("The plug-in library to load."), QStringLiteral("path")});
    parser.addOption({QStringLiteral("data"), QStringLiteral("The data folder of the signed-on user."), QStringLiteral("folder")});
    parser.addOption({QStringLiteral("events"), QStringLiteral("The session file to play."), QStringLiteral("file")});
    parser.addOption({QStringLiteral("account"), QStringLiteral("User id of the signed-on account."), QStringLiteral("id"), QStringLiteral("10001")});
    parser.addOption({QStringLiteral("environment"), QStringLiteral("Server environment index (0-3)."), QStringLiteral("index"), QStringLiteral("0")});
    parser.process(app);
    if (!parser.isSet(QStringLiteral("library")) || !parser.isSet(QStringLiteral("events"))
        || !parser.isSet(QStringLiteral("data"))) {
        std::fprintf(stderr, "usage: imhost --library <library> --data <folder> --events <file>\n");
        return 2;
    }
    const QString dataFolder = QDir(parser.value(QStringLiteral("data"))).absolutePath();
    if (!QDir().mkpath(dataFolder + QStringLiteral("/log"))) {
        std::fprintf(stderr, "imhost: cannot create the data folder %s\n", qPrintable(dataFolder));
        return 2;
    }

    // The session's loopback server, and the endpoint override that points at it, come
    // before anything reads the endpoint catalogue (it reads its settings once).
    const QString sessionPath = parser.value(QStringLiteral("events"));
    HostServer server(stdout);
    QString serverError;
    if (!server.startForSession(sessionPath, &serverError)) {
        std::fprintf(stdout, "FAIL the session's server: %s\n", qPrintable(serverError));
        return 1;
    }

    HostContext context;
    context.setEnvironment(parser.value(QStringLiteral("environment")).toInt());
    CurrentAccount account;
    account.serverDomain = QStringLiteral("im.example.com");
    account.userId = parser.value(QStringLiteral("account"));
    account.companyCode = QStringLiteral("example");
    context.setCurrentAccount(&account);

    // The host owns the log thread and its file writer; the module logs through them.
    LogFileWriter logWriter(dataFolder + QStringLiteral("/log/FriendMgr.log"));
    CLogThread logThread;
    context.setLogWriter(&logWriter);
    context.setLogThread(&logThread);
    logThread.start();
    struct StopLog {
        CLogThread &thread;
        ~StopLog() { thread.stop(); thread.wait(); }
    } stopLog{logThread};
    std::fprintf(stdout, "log %s/log/FriendMgr.log\n", qPrintable(dataFolder));

    // The settings writer and the signed-on user's folders and settings.
    CModifyConfigFile configWriter;
    context.setConfigFileWriter(&configWriter);
    UserConfig userConfig;
    context.setUserFolders(&userConfig);
    // The host's own copy of the shared classes reads the same context.
    CommonFun::setHostContext(&context);

    QPluginLoader loader(QFileInfo(parser.value(QStringLiteral("library"))).absoluteFilePath());
    QObject *instance = loader.instance();
    auto *plugin = qobject_cast<PluginInterface *>(instance);
    if (!plugin) {
        std::fprintf(stdout, "FAIL the plug-in did not load: %s\n", qPrintable(loader.errorString()));
        return 3;
    }
    std::fprintf(stdout, "loaded %s\n", qPrintable(loader.fileName()));

    HostReceiver receiver(stdout);
    plugin->setHostContext(&context);
    userConfig.loadSaveFolderSettings();
    userConfig.loadUserConfig(account.userId);
    std::fprintf(stdout, "user folder %s\n", qPrintable(userConfig.msgFolderAbsolute()));
    plugin->setHostReceiver(&receiver);
    plugin->eventReceiver();

    // The signed-on user's databases in the user's folder under the data folder.
    HostDatabases databases(account.userId, userConfig.msgFolderAbsolute(), stdout);

    SessionPlayer player(plugin, &context, &receiver, stdout);
    player.setHostAction(QStringLiteral("open-databases"), [&databases](QString *error) { return databases.open(error); });
    player.setHostAction(QStringLiteral("close-databases"),
                         [&databases](QString *error) { return databases.close(error); });
    player.setHostStep(QStringLiteral("server"), [&server](const QStringList &arguments, QString *error) {
        return server.serverStep(arguments, error);
    });
    player.setHostStep(QStringLiteral("expect-request"), [&server](const QStringList &arguments, QString *error) {
        return server.expectRequest(arguments, error);
    });
    HostRoster roster(plugin->eventReceiver(), &context, stdout);
    player.setHostStep(QStringLiteral("roster"), [&roster](const QStringList &arguments, QString *error) {
        return roster.rosterStep(arguments, error);
    });
    player.setHostStep(QStringLiteral("fetch-vcards"), [&roster](const QStringList &arguments, QString *error) {
        return roster.fetchVcardsStep(arguments, error);
    });
    player.setHostStep(QStringLiteral("rows"), [&roster](const QStringList &arguments, QString *error) {
        return roster.rowsStep(arguments, error);
    });
    const bool passed = player.play(sessionPath);
    // A session that stopped early still lets the workers finish their writes.
    QString closeError;
    if (databases.isOpen())
        databases.close(&closeError);
    databases.finish(context);
    return passed ? 0 : 1;
}
