// Resident-size growth of the roster list's reply (HttpContactFun::getGroupList)
// from the loopback server: 50 MB of "0," inside a roster envelope (inside the
// row's byte cap, never a valid roster), beside a valid roster of 20,000
// friends in 20 groups. Each arm runs in a fresh process (this program started
// again with "--arm <name>"), so that memory one arm leaves with the allocator
// does not hide the next arm's growth. VmRSS is sampled every 5 ms by a thread
// of its own. Goal: under 512 MB of growth for each arm.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <cstring>

#include "bench/ResidentPeak.h"
#include "env/CModifyConfigFile.h"
#include "http/HttpContactFun.h"
#include "http/core/CPassportLoginServer.h"
#include "http/core/MonitorLogClient.h"
#include "loopback/LoopbackHttpServer.h"
#include "records/RecordMetaTypes.h"
#include "tests/http/core/LoopbackCatalogue.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestHostContext.h"

namespace {

// These names travel to the child process as its argument and come back to writeReply(), which
// compares against the first one literally; rename them in both places.
const char *const kArms[] = {"zeros-50MB", "roster-20000"};
// Must divide evenly by kGroups: 20,000 / 20 gives 1,000 friends per group, and a remainder would
// be left out of the reply.
constexpr int kFriends = 20000;
constexpr int kGroups = 20;

// Writes the arm's reply to a file piece by piece, so the large body is never held whole in this
// process before the measurement. A name other than "zeros-50MB" gets the valid roster.
bool writeReply(const QString &arm, const QString &path)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    if (arm == QLatin1String("zeros-50MB")) {
        out.write("{\"code\":0,\"data\":{\"version\":1,\"rosterGroups\":[");
        // Two bytes repeated 524,288 times make 1 MiB, so the fifty writes below add up to 50 MiB.
        const QByteArray chunk = QByteArray("0,").repeated(512 * 1024);
        for (int i = 0; i < 50; ++i)
            out.write(chunk);
        // The chunks end in a comma; this last zero completes the array, so the reply stays
        // well-formed JSON and can only be refused for its content.
        out.write("0]}}");
        return true;
    }
    out.write("{\"code\":0,\"data\":{\"version\":1,\"rosterGroups\":[");
    for (int g = 0; g < kGroups; ++g) {
        out.write(QStringLiteral("%1{\"groupId\":\"g%2\",\"groupName\":\"Group %2\",\"itemCount\":%3,\"rosterItems\":[")
                      .arg(g ? "," : "")
                      .arg(g)
                      .arg(kFriends / kGroups)
                      .toUtf8());
        for (int f = 0; f < kFriends / kGroups; ++f) {
            // Numbers friends across groups, so user ids do not repeat: friend 7 of group 3 is 3 *
            // 1,000 + 7 = 3007.
            const int id = g * (kFriends / kGroups) + f;
            out.write(QStringLiteral("%1{\"nickName\":\"同事 %2\",\"userId\":\"u%2\"}").arg(f ? "," : "").arg(id).toUtf8());
        }
        out.write("]}");
    }
    out.write("]}}");
    return true;
}

// One arm: prints "<start MB> <peak MB> <ms> <groups or -1>" when the request ended.
int runArm(const QString &arm)
{
    QTemporaryDir dir;
    const QString replyFile = dir.path() + QStringLiteral("/reply.json");
    if (!dir.isValid() || !writeReply(arm, replyFile)) {
        std::fprintf(stderr, "cannot write the reply\n");
        return 1;
    }

    QThread serverThread;
    serverThread.start();
    LoopbackHttpServer *server = nullptr;
    QObject anchor;
    // The anchor lives on the server thread, so lambdas invoked on it run there. The blocking
    // connection needs that thread to be a different one with its event loop running; from the
    // same thread the call would deadlock.
    anchor.moveToThread(&serverThread);
    QMetaObject::invokeMethod(
        &anchor,
        [&] {
            // Created inside the lambda so that the server belongs to the server thread and
            // answers from there while this thread runs the client. The call blocks until the
            // lambda is done, so server may be read right after it.
            server = new LoopbackHttpServer;
            server->listen();
            LoopbackReply body;
            body.bodyFile = replyFile;
            server->enqueue(QStringLiteral("/center/roster/getRoster.do"), body);
        },
        Qt::BlockingQueuedConnection);
    if (!server || server->port() == 0 || !LoopbackCatalogue::pointAt(server->port())) {
        std::fprintf(stderr, "the loopback server did not start\n");
        return 1;
    }

    TestHostContext host;
    host.context().setEnvironment(LoopbackCatalogue::kEnvironment);
    CPassportLoginServer holder;
    host.context().setPassportLoginServer(&holder);
    CModifyConfigFile writer;
    host.context().setConfigFileWriter(&writer);
    MonitorLogClient::instance()->setEnabled(false);

    // Taken after the server and the host context are set up, so their memory belongs to the
    // baseline and not to the growth.
    const quint64 start = ResidentPeak::residentBytes();
    ResidentPeak peak;
    QElapsedTimer clock;
    clock.start();
    // Stays at -1 unless a list arrives, which keeps a failed request apart from a roster with
    // zero groups.
    int groups = -1;
    bool ended = false;
    {
        QEventLoop loop;
        auto *worker = new HttpContactFun;
        // The loop is the context object, so the handler runs on this thread and the connection
        // ends with the loop. Both outcomes must quit the loop, or exec() would not return.
        QObject::connect(worker, &HttpContactFun::signal_GroupList, &loop, [&](const GroupInfoList &list, int) {
            groups = list.size();
            ended = true;
            loop.quit();
        });
        QObject::connect(worker, &HttpContactFun::signal_getGroupFail, &loop, [&](int) {
            ended = true;
            loop.quit();
        });
        worker->getGroupList(0);
        loop.exec();
    }
    // Read before the sampler is stopped, so stopping it does not count as request time.
    const qint64 ms = clock.elapsed();
    const quint64 highest = peak.stop();

    // The server is deleted on the thread it belongs to, and the blocking call finishes that
    // before the thread is told to quit.
    QMetaObject::invokeMethod(&anchor, [&] { delete server; }, Qt::BlockingQueuedConnection);
    serverThread.quit();
    serverThread.wait();
    if (!ended)
        return 1;
    // The parent process splits this line at spaces and expects exactly four figures, so nothing
    // else in the child may print to standard output.
    std::printf("%.1f %.1f %lld %d\n", double(start) / 1048576.0, double(highest) / 1048576.0, ms, groups);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "--arm") == 0) {
        TestEnvironment::prepare();
        QCoreApplication app(argc, argv);
        RecordMetaTypes::registerAll();
        return runArm(QString::fromLatin1(argv[2]));
    }

    // The parent needs an application object too: applicationFilePath() relies on it.
    QCoreApplication app(argc, argv);
    std::printf("Roster list replies from the loopback server; resident size (VmRSS) growth from the request to "
                "its peak (goal: under 512 MB):\n");
    int failed = 0;
    for (const char *arm : kArms) {
        QProcess child;
        // Error text of the child goes straight to this program's error output, while standard
        // output stays captured for the figures.
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--arm"), QString::fromLatin1(arm)});
        // Waits at most 300,000 ms, five minutes, for an arm; running out of time counts as a
        // failure of that arm and the next one still runs.
        const bool done = child.waitForFinished(300000);
        // simplified() removes the trailing newline, which would otherwise stay attached to the
        // last figure.
        const QList<QByteArray> figures = child.readAllStandardOutput().simplified().split(' ');
        if (!done || child.exitCode() != 0 || figures.size() != 4) {
            std::printf("  %-14s failed\n", arm);
            ++failed;
            continue;
        }
        const double start = figures.at(0).toDouble();
        const double highest = figures.at(1).toDouble();
        const int groups = figures.at(3).toInt();
        std::printf("  %-14s start %7.1f MB, peak %7.1f MB, growth %7.1f MB, %6lld ms, %s\n", arm, start, highest,
                    highest - start, figures.at(2).toLongLong(),
                    groups < 0 ? "one failure" : qPrintable(QStringLiteral("%1 groups read").arg(groups)));
    }
    // Only arms that failed to deliver figures change the exit code; growth above the goal is left
    // for the reader to see.
    return failed ? 1 : 0;
}
