/*
 * Checks CommonFun's folder copying, the month's picture folder, free disk space and the search
 * for a process's main window. The copy tests work on real files: init gives each test row its own
 * temporary folder, makeSource fills "src" in it, and readFile and treeOf read the outcome back
 * from disk. Later tests put local objects in the place of what CommonFun asks, through
 * TestHostContext, ProcessProbe or WindowSystem. Fakes set with setForTest are taken out before
 * results are compared, because a failing QCOMPARE leaves the function at once.
 */
#include "common/CommonFun.h"
#include "env/UserConfig.h"
#include "tests/support/FakeProcessProbe.h"
#include "tests/support/FakeWindowSystem.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestHostContext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <csignal>
#include <memory>
#include <sys/resource.h>

namespace {

// Makes missing parent folders too, so a test can name a deep path directly. An existing file is
// overwritten, and a short write counts as failure.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that is missing or cannot be opened reads as empty, so the tests compare with contents
// that are not empty.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file below the folder with its content, by relative path.
QMap<QString, QByteArray> treeOf(const QString &folder)
{
    // Works through a queue of folders instead of recursing. Empty folders leave no entry, so two
    // trees are equal when their files are.
    QMap<QString, QByteArray> tree;
    const QDir base(folder);
    QList<QString> pending{folder};
    while (!pending.isEmpty()) {
        const QDir dir(pending.takeFirst());
        for (const QFileInfo &entry : dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            // Links are noted as "link" and not entered; otherwise one that points back to a
            // parent would keep the queue from running empty.
            if (entry.isDir() && !entry.isSymLink())
                pending << entry.filePath();
            else
                tree.insert(base.relativeFilePath(entry.filePath()), entry.isSymLink() ? QByteArray("link") : readFile(entry.filePath()));
        }
    }
    return tree;
}

// Writes of more than the limit fail while it lives (also for root).
class FileSizeLimit
{
public:
    // Going over the limit raises SIGXFSZ, which by default ends the process. It is ignored before
    // the limit is lowered, so that the write fails with an error instead. Only the soft limit
    // changes, which lets the destructor raise it again without special rights. The limit holds
    // for the whole process.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undone in reverse: the limit goes back while the signal is still ignored.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_previous{};
    void (*m_handler)(int) = nullptr;
};

} // namespace

class TestCommonFunFolders : public QObject
{
    Q_OBJECT

private:
    // Replaced by init before each test function and data row, and deleted by cleanup afterwards,
    // so no row sees files of another.
    std::unique_ptr<QTemporaryDir> m_dir;

    QString path(const QString &relative) const { return m_dir->filePath(relative); }

    // One file on each of three levels, each with different content, so that a file copied to the
    // wrong place is noticed.
    void makeSource()
    {
        QVERIFY(writeFile(path("src/top.txt"), "top"));
        QVERIFY(writeFile(path("src/sub/inner.txt"), "inner"));
        QVERIFY(writeFile(path("src/sub/deeper/deep.txt"), "deep"));
    }

private slots:
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }
    void cleanup() { m_dir.reset(); }

    void copy_twoLevelsIntoAMissingTarget()
    {
        makeSource();
        QVERIFY(CommonFun::copyDirectory(QDir(path("src")), QDir(path("dst")), false));
        QCOMPARE(treeOf(path("dst")), treeOf(path("src")));
    }

    // The copy makes the target folder itself but not its parents. It must fail without leaving
    // part of the path behind.
    void copy_targetWhoseParentIsMissing()
    {
        makeSource();
        QVERIFY(!CommonFun::copyDirectory(QDir(path("src")), QDir(path("no/such/dst")), true));
        QVERIFY(!QFileInfo::exists(path("no")));
    }

    // The overwrite flag only protects files directly in the target. A clash in a sub-folder is
    // replaced with the flag clear as well, and the copy then succeeds.
    void copy_clashes_data()
    {
        QTest::addColumn<QString>("clash");
        QTest::addColumn<bool>("overwrite");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QByteArray>("afterwards");
        QTest::newRow("top level, overwrite clear: stops") << "top.txt" << false << false << QByteArray("mine");
        QTest::newRow("top level, overwrite set: replaced") << "top.txt" << true << true << QByteArray("top");
        QTest::newRow("nested, overwrite clear: replaced") << "sub/inner.txt" << false << true << QByteArray("inner");
        QTest::newRow("nested, overwrite set: replaced") << "sub/inner.txt" << true << true << QByteArray("inner");
    }

    void copy_clashes()
    {
        QFETCH(QString, clash);
        QFETCH(bool, overwrite);
        QFETCH(bool, result);
        QFETCH(QByteArray, afterwards);
        makeSource();
        QVERIFY(writeFile(path("dst/") + clash, "mine"));
        QCOMPARE(CommonFun::copyDirectory(QDir(path("src")), QDir(path("dst")), overwrite), result);
        QCOMPARE(readFile(path("dst/") + clash), afterwards);
        // No half-made copies or set-aside originals are left beside it.
        QCOMPARE(QDir(QFileInfo(path("dst/") + clash).absolutePath()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    // A replacement whose copy fails leaves the file it was to replace.
    void copy_failedReplacementKeepsTheOriginal()
    {
        // The file is four times the limit set below, so its copy breaks off after part of it
        // could be written.
        QVERIFY(writeFile(path("src/sub/big.bin"), QByteArray(256 * 1024, 'b')));
        QVERIFY(writeFile(path("dst/sub/big.bin"), "original"));
        bool ok = true;
        {
            // The inner block ends the limit before the checks, so it affects the copy alone.
            FileSizeLimit limit(64 * 1024);
            ok = CommonFun::copyDirectory(QDir(path("src")), QDir(path("dst")), true);
        }
        QVERIFY(!ok);
        QCOMPARE(readFile(path("dst/sub/big.bin")), QByteArray("original"));
        // Listing hidden files as well shows a partial copy or a renamed original that was left
        // behind.
        QCOMPARE(QDir(path("dst/sub")).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("big.bin")});
    }

    // A folder in the target where the source has a file is not replaced.
    void copy_folderInTheWayIsKept()
    {
        makeSource();
        // Creates a folder named inner.txt, the name of a file in the source. Even with overwrite
        // set the copy must fail and leave what is in that folder.
        QVERIFY(writeFile(path("dst/sub/inner.txt/keep.txt"), "keep"));
        QVERIFY(!CommonFun::copyDirectory(QDir(path("src")), QDir(path("dst")), true));
        QCOMPARE(readFile(path("dst/sub/inner.txt/keep.txt")), QByteArray("keep"));
    }

    void copy_neverIntoItself_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("into itself") << "src";
        QTest::newRow("into a sub-folder") << "src/sub/copy";
        QTest::newRow("into a new sub-folder") << "src/newcopy";
        // Resolves to src/again, which is still inside the source.
        QTest::newRow("spelled with ..") << "src/sub/../again";
    }

    void copy_neverIntoItself()
    {
        QFETCH(QString, target);
        makeSource();
        const auto before = treeOf(path("src"));
        // Overwrite is set so that the refusal cannot come from a file clash.
        QVERIFY(!CommonFun::copyDirectory(QDir(path("src")), QDir(path(target)), true));
        QCOMPARE(treeOf(path("src")), before);
    }

    // The opposite nesting is allowed: the target holds the source, but the files land beside
    // "sub" and not in it, so the source does not grow while it is read.
    void copy_intoItsParentIsFine()
    {
        makeSource();
        QVERIFY(CommonFun::copyDirectory(QDir(path("src/sub")), QDir(path("src")), true));
        QCOMPARE(readFile(path("src/inner.txt")), QByteArray("inner"));
        QCOMPARE(readFile(path("src/deeper/deep.txt")), QByteArray("deep"));
    }

    void copy_linkBackToAnAncestorStops()
    {
        makeSource();
        // The link leads from src/sub back to src. Followed without a check, it would repeat
        // src/sub/loop/sub without end; the copy must fail before it makes the second round.
        QVERIFY(QFile::link(path("src"), path("src/sub/loop")));
        QVERIFY(!CommonFun::copyDirectory(QDir(path("src")), QDir(path("dst")), true));
        QVERIFY(!QFileInfo::exists(path("dst/sub/loop/sub")));
    }

    void copy_linkIntoTheTargetStops()
    {
        makeSource();
        // The target has to exist first, so that the link points to a real folder. Following it
        // would copy the target into itself.
        QDir().mkpath(path("dst"));
        QVERIFY(QFile::link(path("dst"), path("src/sub/toTarget")));
        QVERIFY(!CommonFun::copyDirectory(QDir(path("src")), QDir(path("dst")), true));
        QVERIFY(!QFileInfo::exists(path("dst/sub/toTarget/sub")));
    }

    void monthPicRecDir()
    {
        TestHostContext host;
        UserConfig config;
        config.userFolder = path("msg/u1");
        config.loadMonth = QStringLiteral("202006");
        host.context().setUserFolders(&config);

        // The folder is userFolder, then picRec, then the month. None of its parents exist yet, so
        // the call must make the whole path. The second call finds it there and must leave the
        // month alone.
        CommonFun::ensureMonthPicRecDir();
        QVERIFY(QFileInfo(path("msg/u1/picRec/202006")).isDir());
        QCOMPARE(config.loadMonth, QStringLiteral("202006"));
        CommonFun::ensureMonthPicRecDir();
        QCOMPARE(config.loadMonth, QStringLiteral("202006"));
    }

    // When the folder cannot be made the month is cleared, and later calls
    // check the picture folder itself.
    void monthPicRecDir_failureClearsTheMonth()
    {
        TestHostContext host;
        UserConfig config;
        config.userFolder = path("msg/u1");
        config.loadMonth = QStringLiteral("202006");
        host.context().setUserFolders(&config);
        // A plain file named picRec keeps the folder from being made, even for root, whom
        // permissions would not stop.
        QVERIFY(writeFile(path("msg/u1/picRec"), "a file where the folder belongs"));

        CommonFun::ensureMonthPicRecDir();
        QVERIFY(config.loadMonth.isEmpty());
        CommonFun::ensureMonthPicRecDir();
        QVERIFY(config.loadMonth.isEmpty());
    }

    // Passes when neither call crashes: the first has a host without user folders, the second no
    // host at all. The previous host is put back for the code that runs afterwards.
    void monthPicRecDir_withoutConfiguration()
    {
        TestHostContext host;
        CommonFun::ensureMonthPicRecDir();
        HostContext *previous = CommonFun::getHostContext();
        CommonFun::setHostContext(nullptr);
        CommonFun::ensureMonthPicRecDir();
        CommonFun::setHostContext(previous);
    }

    void diskFreeBytes()
    {
        FakeProcessProbe probe;
        // Free space is looked up by the folder that holds the file, and the file need not exist.
        // path("file.txt") lies in this folder and finds the number; "other/file.txt" lies in a
        // folder the fake does not know and gives 0.
        probe.diskFree.insert(m_dir->path(), 123456789012ULL);
        ProcessProbe::setForTest(&probe);
        const quint64 known = CommonFun::getDiskFreeBytes(path("file.txt"));
        const quint64 unknown = CommonFun::getDiskFreeBytes(path("other/file.txt"));
        // The fake is a local object, so it is removed before a failing check can return and leave
        // a pointer to it.
        ProcessProbe::setForTest(nullptr);
        QCOMPARE(known, 123456789012ULL);
        QCOMPARE(unknown, 0ULL);

        // A volume the mount table does not show (as in a chroot) reads as 0.
        const QStorageInfo storage(m_dir->path());
        if (storage.isValid() && storage.isReady() && storage.bytesFree() > 0)
            QVERIFY(CommonFun::getDiskFreeBytes(path("file.txt")) > 0);
        else
            QCOMPARE(CommonFun::getDiskFreeBytes(path("file.txt")), 0ULL);
        QCOMPARE(CommonFun::getDiskFreeBytes(QStringLiteral("/no/such/volume/file")), 0ULL);
    }

    void processMainWindow_data()
    {
        QTest::addColumn<quint32>("processId");
        QTest::addColumn<quintptr>("expected");
        QTest::newRow("first visible ownerless window of the process") << 7u << quintptr(4);
        QTest::newRow("only an owned dialog and a hidden window") << 9u << quintptr(0);
        QTest::newRow("no window at all") << 12u << quintptr(0);
    }

    void processMainWindow()
    {
        QFETCH(quint32, processId);
        QFETCH(quintptr, expected);
        FakeWindowSystem windows;
        // For process 7, window 1 has an owner, 2 is hidden and 3 belongs to process 8, so 4 is
        // the first match; 5 would fit too but comes later. Process 9 has only an owned and a
        // hidden window, which gives 0.
        windows.windows = {
            {1, 7, 4, true, QString(), QSize(), 0},   // a dialog owned by window 4
            {2, 7, 0, false, QString(), QSize(), 0},  // hidden
            {3, 8, 0, true, QString(), QSize(), 0},   // another process
            {4, 7, 0, true, QString(), QSize(), 0},
            {5, 7, 0, true, QString(), QSize(), 0},
            {6, 9, 4, true, QString(), QSize(), 0},
            {10, 9, 0, false, QString(), QSize(), 0},
        };
        WindowSystem::setForTest(&windows);
        const WindowHandle found = CommonFun::findProcessMainWindow(processId);
        WindowSystem::setForTest(nullptr);
        QCOMPARE(found, expected);
    }

    // Runs without the fake, on the test's own process, which has opened no window.
    void processMainWindow_systemFindsNone()
    {
        QCOMPARE(CommonFun::findProcessMainWindow(ProcessId(QCoreApplication::applicationPid())), WindowHandle(0));
    }
};

FRIENDMGR_TEST_MAIN(TestCommonFunFolders)
#include "tst_commonfunfolders.moc"
