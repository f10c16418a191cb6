// Download throughput of the file-transfer worker: a 200 MB object from the
// loopback server (on its own thread) through CHttpFunNew (type 4: first
// request, storage redirect, ranged-download bookkeeping, resume file), beside
// a bare QNetworkAccessManager download of the same file into a file, and
// curl when it is installed. Prints MB/s per run and the worker's share of
// the bare figure. The files are removed at the end.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "env/CModifyConfigFile.h"
#include "http/core/CHttpFunNew.h"
#include "http/core/CPassportLoginServer.h"
#include "http/core/MonitorLogClient.h"
#include "loopback/LoopbackHttpServer.h"
#include "records/RecordMetaTypes.h"
#include "tests/http/core/LoopbackCatalogue.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestHostContext.h"

namespace {

// Each download's file is checked against this size, so a transfer that ends short counts as
// failed.
constexpr qint64 kObjectBytes = 200LL * 1000 * 1000;
constexpr int kRuns = 5;

// Fills the object with real bytes, one 1 MiB block at a time. 200,000,000 bytes make 190 full
// blocks and a last one of 770,560 bytes, which qMin cuts to length.
bool writeObject(const QString &file)
{
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    QByteArray block(1 << 20, '\0');
    for (int i = 0; i < block.size(); ++i)
        block[i] = char('a' + (i * 7) % 26);
    for (qint64 written = 0; written < kObjectBytes;) {
        const qint64 n = qMin<qint64>(block.size(), kObjectBytes - written);
        if (out.write(block.constData(), n) != n)
            return false;
        written += n;
    }
    return true;
}

// Megabytes are decimal here: 200,000,000 bytes in 400 ms give 200 / 0.4 = 500 MB/s. A time of 0
// ms gives 0 instead of a division by zero.
double megabytesPerSecond(qint64 bytes, qint64 ms)
{
    return ms > 0 ? double(bytes) / 1e6 / (double(ms) / 1000.0) : 0.0;
}

// Bare download: GET, every chunk written to the file as it arrives.
qint64 bareDownload(QNetworkAccessManager &manager, const QUrl &url, const QString &file)
{
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return -1;
    QElapsedTimer clock;
    clock.start();
    QNetworkReply *reply = manager.get(QNetworkRequest(url));
    QObject::connect(reply, &QNetworkReply::readyRead, [&] { out.write(reply->readAll()); });
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    // Takes what the reply still holds once it has finished, before the size is compared.
    out.write(reply->readAll());
    const qint64 ms = clock.elapsed();
    const bool ok = reply->error() == QNetworkReply::NoError && out.size() == kObjectBytes;
    reply->deleteLater();
    return ok ? ms : -1;
}

qint64 workerDownload(const QString &target)
{
    FileTransferData data;
    data.setKind(4);
    data.strFilePath = target;
    data.strLocalPath = QStringLiteral("big.bin");
    data.strFolder = QStringLiteral("REQ-BENCH");
    data.strParam6 = QString::number(kObjectBytes);
    data.strParam27 = QStringLiteral("sess");
    data.strParam28 = QStringLiteral("1");
    data.strTransferId = QStringLiteral("bench");
    // With no earlier file at the target, the size check at the end can only pass on what this run
    // wrote.
    QFile::remove(target);

    auto *worker = new CHttpFunNew;
    QEventLoop loop;
    bool ok = false;
    // Connected before the request goes out. With the loop as context object the lambda runs in
    // this thread, so it can set the plain bool and end the loop.
    QObject::connect(worker, &CHttpFunNew::signal_httpRequestFinished, &loop, [&](const HttpResponseData &result) {
        ok = result.strErrorText.isEmpty();
        if (!ok)
            std::fprintf(stderr, "worker download failed: %s\n", qPrintable(result.strErrorText));
        loop.quit();
    });
    QElapsedTimer clock;
    clock.start();
    worker->sendFileDownloadFirstRequest(data);
    loop.exec();
    const qint64 ms = clock.elapsed();
    // An empty error text is not enough: the file must also have its full size, or the run counts
    // as failed with -1.
    return ok && QFile(target).size() == kObjectBytes ? ms : -1;
}

// The time includes starting the curl process. Without a fail option curl also exits with 0 on an
// HTTP error status, so the size check is what catches a wrong body.
qint64 curlDownload(const QString &curl, const QUrl &url, const QString &file)
{
    QElapsedTimer clock;
    clock.start();
    const int code = QProcess::execute(curl, {QStringLiteral("-s"), QStringLiteral("-o"), file, url.toString()});
    const qint64 ms = clock.elapsed();
    return code == 0 && QFile(file).size() == kObjectBytes ? ms : -1;
}

// Failed runs (-1) are taken out first, as they would otherwise win as the shortest time. The
// shortest time left is the highest throughput; 0 means that no run succeeded.
double best(QList<qint64> times)
{
    times.erase(std::remove(times.begin(), times.end(), -1), times.end());
    if (times.isEmpty())
        return 0.0;
    return megabytesPerSecond(kObjectBytes, *std::min_element(times.begin(), times.end()));
}

// Sorted by time, so with five good runs this is the third fastest. With four left, index 2 picks
// the slower of the middle two.
double median(QList<qint64> times)
{
    times.erase(std::remove(times.begin(), times.end(), -1), times.end());
    if (times.isEmpty())
        return 0.0;
    std::sort(times.begin(), times.end());
    return megabytesPerSecond(kObjectBytes, times.at(times.size() / 2));
}

// A failed run shows as 0.0 in its column but does not count in the best and median figures.
void report(const char *name, const QList<qint64> &times)
{
    std::printf("  %-28s", name);
    for (qint64 ms : times)
        std::printf(" %7.1f", ms < 0 ? 0.0 : megabytesPerSecond(kObjectBytes, ms));
    std::printf("   best %7.1f, median %7.1f MB/s\n", best(times), median(times));
}

} // namespace

int main(int argc, char *argv[])
{
    TestEnvironment::prepare();
    QCoreApplication app(argc, argv);
    RecordMetaTypes::registerAll();

    QTemporaryDir dir;
    const QString object = dir.path() + QStringLiteral("/object.bin");
    if (!dir.isValid() || !writeObject(object)) {
        std::fprintf(stderr, "cannot write the 200 MB object\n");
        return 1;
    }

    // The server runs on its own thread, so that it does not share the event loop it is measured with.
    QThread serverThread;
    // The thread has to be running before the blocking call below, which waits until that thread's
    // event loop has run the lambda.
    serverThread.start();
    LoopbackHttpServer *server = nullptr;
    QObject anchor;
    anchor.moveToThread(&serverThread);
    // The server is created inside the lambda so that it belongs to the server thread and is
    // served by that thread's event loop. The main thread waits meanwhile, which is why the lambda
    // can fill its locals by reference.
    QMetaObject::invokeMethod(
        &anchor,
        [&] {
            server = new LoopbackHttpServer;
            server->listen();
            const QString storage = server->baseUrl().toString() + QStringLiteral("/store/big.bin?XOSSAccessKeyId=bench");
            LoopbackReply redirect;
            redirect.redirectTo = storage;
            server->enqueue(QStringLiteral("/center/im/downloadObject.do"), redirect);
            LoopbackReply body;
            body.bodyFile = object;
            body.honourRange = true;
            server->enqueue(QStringLiteral("/store/big.bin"), body);
        },
        Qt::BlockingQueuedConnection);
    if (!server || server->port() == 0 || !LoopbackCatalogue::pointAt(server->port())) {
        std::fprintf(stderr, "the loopback server did not start\n");
        return 1;
    }
    // The bare and curl runs go straight to the storage address; only the worker also pays for the
    // first request and its redirect.
    const QUrl storageUrl(server->baseUrl().toString() + QStringLiteral("/store/big.bin?XOSSAccessKeyId=bench"));

    TestHostContext host;
    host.context().setEnvironment(LoopbackCatalogue::kEnvironment);
    // The context is given plain pointers to this object and the writer below, so both stay in
    // main's scope for all the runs.
    CPassportLoginServer holder;
    host.context().setPassportLoginServer(&holder);
    CModifyConfigFile writer;
    host.context().setConfigFileWriter(&writer);
    MonitorLogClient::instance()->setEnabled(false);

    // One manager serves all the bare runs, whereas workerDownload() creates a new CHttpFunNew
    // each time.
    QNetworkAccessManager bareManager;
    const QString curl = QStandardPaths::findExecutable(QStringLiteral("curl"));
    QList<qint64> bare, worker, curlTimes;
    // The ways of downloading alternate within a run, so a slow spell of the machine does not fall
    // on just one of them.
    for (int run = 0; run < kRuns; ++run) {
        bare << bareDownload(bareManager, storageUrl, dir.path() + QStringLiteral("/bare.bin"));
        QFile::remove(dir.path() + QStringLiteral("/bare.bin"));
        worker << workerDownload(dir.path() + QStringLiteral("/worker.bin"));
        QFile::remove(dir.path() + QStringLiteral("/worker.bin"));
        // The .tmp.cfg file beside the target goes too, so that the next run has no resume state
        // to continue from.
        QFile::remove(dir.path() + QStringLiteral("/worker.bin.tmp.cfg"));
        if (!curl.isEmpty()) {
            curlTimes << curlDownload(curl, storageUrl, dir.path() + QStringLiteral("/curl.bin"));
            QFile::remove(dir.path() + QStringLiteral("/curl.bin"));
        }
    }

    std::printf("Download of a 200 MB object from the loopback server, MB/s per run (%d runs):\n", kRuns);
    report("bare QNetworkAccessManager", bare);
    report("CHttpFunNew (type 4)", worker);
    if (!curl.isEmpty())
        report("curl", curlTimes);
    // Without a successful bare run the ratio is printed as 0.00. The goal is only printed; the
    // exit code depends on whether a worker run succeeded.
    std::printf("  worker / bare: best %.2f, median %.2f (goal 0.80 or more)\n",
                best(bare) > 0 ? best(worker) / best(bare) : 0.0, median(bare) > 0 ? median(worker) / median(bare) : 0.0);

    // The server is deleted on the thread it lives in, while that thread's event loop still runs;
    // only then is the thread told to quit.
    QMetaObject::invokeMethod(&anchor, [&] { delete server; }, Qt::BlockingQueuedConnection);
    serverThread.quit();
    serverThread.wait();
    QFile::remove(object);
    return best(worker) > 0 ? 0 : 1;
}
