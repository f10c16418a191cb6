// Resident-size growth of a 512 MB download while the GUI thread is held busy
// for a second after the first bytes arrive: the file-transfer worker
// (CHttpFunNew, type 5) beside a bare QNetworkAccessManager download with the
// same read-buffer limit, and one without a limit (what Qt holds when nobody
// bounds it). The loopback server runs on its own thread and keeps sending
// while the GUI thread is busy. Each arm runs in a fresh process (this program
// started again with "--arm <name>"), so that memory one arm leaves with the
// allocator does not hide the next arm's growth. VmRSS is sampled every 5 ms
// by a thread of its own.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <cstring>

#include "bench/ResidentPeak.h"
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

constexpr qint64 kObjectBytes = 512LL * 1024 * 1024;
constexpr int kBusyMs = 1000;
const char *const kArms[] = {"worker", "bare-limited", "bare-unlimited"};

// The GUI thread does nothing else for a second.
void holdBusy()
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kBusyMs) {
    }
}

bool bareDownload(const QUrl &url, const QString &file, qint64 readBuffer)
{
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QNetworkAccessManager manager;
    QNetworkReply *reply = manager.get(QNetworkRequest(url));
    reply->setReadBufferSize(readBuffer);
    bool held = false;
    QObject::connect(reply, &QNetworkReply::readyRead, [&] {
        out.write(reply->readAll());
        if (!held) {
            held = true;
            holdBusy();
        }
    });
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    out.write(reply->readAll());
    const bool ok = reply->error() == QNetworkReply::NoError && out.size() == kObjectBytes;
    delete reply;
    return ok;
}

bool workerDownload(const QString &target)
{
    FileTransferData data;
    data.setKind(5);
    data.strFilePath = target;
    data.strLocalPath = QStringLiteral("big.bin");
    data.strFolder = QStringLiteral("OBJ-BENCH");
    data.strParam6 = QString::number(kObjectBytes);
    data.strTransferId = QStringLiteral("bench");

    auto *worker = new CHttpFunNew;
    QEventLoop loop;
    bool ok = false;
    bool held = false;
    QObject::connect(worker, &CHttpFunNew::signal_httpProgress, &loop, [&](QString, qlonglong done, qlonglong) {
        if (!held && done > 0) {
            held = true;
            holdBusy();
        }
    });
    QObject::connect(worker, &CHttpFunNew::signal_httpRequestFinished, &loop, [&](const HttpResponseData &result) {
        ok = result.strErrorText.isEmpty();
        if (!ok)
            std::fprintf(stderr, "worker download failed: %s\n", qPrintable(result.strErrorText));
        loop.quit();
    });
    worker->sendFileDownloadFirstRequest(data);
    loop.exec();
    return ok && QFile(target).size() == kObjectBytes;
}

// One arm: prints "<start MB> <peak MB> <ms>" on success.
int runArm(const QString &arm)
{
    QTemporaryDir dir;
    const QString object = dir.path() + QStringLiteral("/object.bin");
    {
        // A sparse file: the server reads zeros, no disk space is taken.
        QFile out(object);
        if (!dir.isValid() || !out.open(QIODevice::WriteOnly) || !out.resize(kObjectBytes)) {
            std::fprintf(stderr, "cannot make the 512 MB object\n");
            return 1;
        }
    }

    QThread serverThread;
    serverThread.start();
    LoopbackHttpServer *server = nullptr;
    QObject anchor;
    anchor.moveToThread(&serverThread);
    QMetaObject::invokeMethod(
        &anchor,
        [&] {
            server = new LoopbackHttpServer;
            server->listen();
            LoopbackReply redirect;
            redirect.redirectTo = server->baseUrl().toString() + QStringLiteral("/store/big.bin?XOSSAccessKeyId=bench");
            server->enqueue(QStringLiteral("/center/im/downloadObject.do"), redirect);
            LoopbackReply body;
            body.bodyFile = object;
            server->enqueue(QStringLiteral("/store/big.bin"), body);
        },
        Qt::BlockingQueuedConnection);
    if (!server || server->port() == 0 || !LoopbackCatalogue::pointAt(server->port())) {
        std::fprintf(stderr, "the loopback server did not start\n");
        return 1;
    }
    const QUrl storageUrl(server->baseUrl().toString() + QStringLiteral("/store/big.bin?XOSSAccessKeyId=bench"));

    TestHostContext host;
    host.context().setEnvironment(LoopbackCatalogue::kEnvironment);
    CPassportLoginServer holder;
    host.context().setPassportLoginServer(&holder);
    CModifyConfigFile writer;
    host.context().setConfigFileWriter(&writer);
    MonitorLogClient::instance()->setEnabled(false);

    const QString target = dir.path() + QStringLiteral("/downloaded.bin");
    const quint64 start = ResidentPeak::residentBytes();
    ResidentPeak peak;
    QElapsedTimer clock;
    clock.start();
    bool ok = false;
    if (arm == QLatin1String("worker"))
        ok = workerDownload(target);
    else if (arm == QLatin1String("bare-limited"))
        ok = bareDownload(storageUrl, target, CHttpFunNew::kDownloadReadBufferBytes);
    else if (arm == QLatin1String("bare-unlimited"))
        ok = bareDownload(storageUrl, target, 0);
    const qint64 ms = clock.elapsed();
    const quint64 highest = peak.stop();

    QMetaObject::invokeMethod(&anchor, [&] { delete server; }, Qt::BlockingQueuedConnection);
    serverThread.quit();
    serverThread.wait();
    if (!ok)
        return 1;
    std::printf("%.1f %.1f %lld\n", double(start) / 1048576.0, double(highest) / 1048576.0, ms);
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

    QCoreApplication app(argc, argv);
    std::printf("Download of a 512 MB object from the loopback server, the GUI thread busy for %d ms after the "
                "first bytes;\nresident size (VmRSS) growth from the start of the download to its peak, read "
                "buffer %lld MB where limited:\n",
                kBusyMs, CHttpFunNew::kDownloadReadBufferBytes / 1048576);
    int failed = 0;
    for (const char *arm : kArms) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--arm"), QString::fromLatin1(arm)});
        const bool done = child.waitForFinished(300000);
        const QList<QByteArray> figures = child.readAllStandardOutput().simplified().split(' ');
        if (!done || child.exitCode() != 0 || figures.size() != 3) {
            std::printf("  %-16s failed\n", arm);
            ++failed;
            continue;
        }
        const double start = figures.at(0).toDouble();
        const double highest = figures.at(1).toDouble();
        std::printf("  %-16s start %7.1f MB, peak %7.1f MB, growth %7.1f MB, %6lld ms\n", arm, start, highest,
                    highest - start, figures.at(2).toLongLong());
    }
    return failed ? 1 : 0;
}
