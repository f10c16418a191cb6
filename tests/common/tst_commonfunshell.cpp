/*
 * Runs CommonFun's helpers for showing files, opening them and sending mail against a fake desktop
 * shell that records each request. For each test, init builds a temporary directory, a host
 * context and a log capture, and registers the fake. A test sets the fake's answers before the
 * call, then compares the recorded operations, arguments and URLs, and sometimes the log. cleanup
 * unregisters the fake before the rest is torn down.
 */
#include "common/CommonFun.h"
#include "env/LogLine.h"
#include "env/ServerUrls.h"
#include "tests/support/FakeDesktopShell.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestHostContext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>

#include <memory>

namespace {

// Creates the parent folders first, since opening a file for writing does not. A folder that could
// not be made shows up as a failed open, and a short write also returns false.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestCommonFunShell : public QObject
{
    Q_OBJECT

private:
    // Held by pointer so that init can build a fresh directory, host and log for each test.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TestHostContext> m_host;
    std::unique_ptr<LogCapture> m_log;
    FakeDesktopShell m_shell;

    // Only composes a name inside the temporary directory and creates nothing, so tests can also
    // use it for files that must be missing.
    QString path(const QString &relative) const { return m_dir->filePath(relative); }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_host = std::make_unique<TestHostContext>();
        // The capture is built on the host's context, so the host has to exist first.
        m_log = std::make_unique<LogCapture>(&m_host->context());
        // Assigning a new fake drops the calls and prepared answers of the previous test, while
        // the object keeps the address that is registered next.
        m_shell = FakeDesktopShell();
        DesktopShell::setForTest(&m_shell);
    }

    void cleanup()
    {
        DesktopShell::setForTest(nullptr);
        // The reverse of init: the capture goes before the host whose context it was given.
        m_log.reset();
        m_host.reset();
        m_dir.reset();
    }

    void osVersionName()
    {
        const QString name = CommonFun::getOSVersionName();
        // Architecture names such as "x86_64" and "arm64" contain "64"; "i386" does not and counts
        // as 32.
        const QString bits = QSysInfo::currentCpuArchitecture().contains(QLatin1String("64")) ? QStringLiteral("64") : QStringLiteral("32");
        QCOMPARE(name, QSysInfo::prettyProductName() + QStringLiteral(" %1bit").arg(bits));
        QVERIFY(CommonFun::isVistaOrLater());
    }

    void showInExplorer_existingFileIsSelected()
    {
        const QString file = path(QStringLiteral("docs/report.txt"));
        QVERIFY(writeFile(file, "x"));
        QVERIFY(CommonFun::showInExplorer(file));
        QCOMPARE(m_shell.calls.size(), 1);
        QCOMPARE(m_shell.calls.first().operation, QStringLiteral("showInFileManager"));
        // The folder is passed with its trailing slash, and the file to select goes separately as
        // a full path.
        QCOMPARE(m_shell.calls.first().argument, path(QStringLiteral("docs/")));
        QCOMPARE(m_shell.calls.first().file, file);
    }

    void showInExplorer_missingFileOpensTheFolder()
    {
        QDir().mkpath(path(QStringLiteral("docs")));
        QVERIFY(CommonFun::showInExplorer(path(QStringLiteral("docs/gone.txt"))));
        QCOMPARE(m_shell.calls.size(), 1);
        QCOMPARE(m_shell.calls.first().argument, path(QStringLiteral("docs/")));
        // An empty file means the folder is shown with nothing selected.
        QVERIFY(m_shell.calls.first().file.isEmpty());
    }

    // The folder is what comes before the name at the end, also when the
    // name occurs earlier in the path.
    void showInExplorer_nameAlsoInTheFolder()
    {
        // Looking for the first "a" in the path would hit the folder, or a directory above it,
        // instead of the name at the end.
        const QString file = path(QStringLiteral("a/a"));
        QVERIFY(writeFile(file, "x"));
        QVERIFY(CommonFun::showInExplorer(file));
        QCOMPARE(m_shell.calls.first().argument, path(QStringLiteral("a/")));
    }

    void showInExplorer_missingFolder()
    {
        QVERIFY(!CommonFun::showInExplorer(path(QStringLiteral("nowhere/file.txt"))));
        QVERIFY(m_shell.calls.isEmpty());
    }

    void openWithDefaultApp_opensAndLogsTheResult()
    {
        const QString file = path(QStringLiteral("notes.txt"));
        QVERIFY(writeFile(file, "plain text"));
        CommonFun::openFileWithDefaultApp(file);
        QCOMPARE(m_shell.operations(), QStringList{QStringLiteral("openWithAssociatedProgram")});
        QCOMPARE(m_shell.calls.first().argument, QFileInfo(file).absoluteFilePath());
        // 33 is what the fake answers when openResult is left alone. The line is expected at Error
        // level although the file was opened.
        QVERIFY(m_log->waitFor(LogLine::Error, QStringLiteral("open file result = 33")));
    }

    void openWithDefaultApp_noAssociationOffersTheChooser()
    {
        const QString file = path(QStringLiteral("data.unknownkind"));
        QVERIFY(writeFile(file, "bytes"));
        // Has to be set before the call. The order checked below matters too: the associated
        // program is tried first, and the chooser follows for the same absolute path.
        m_shell.openResult = DesktopShell::NoAssociation;
        CommonFun::openFileWithDefaultApp(file);
        QCOMPARE(m_shell.operations(), (QStringList{QStringLiteral("openWithAssociatedProgram"), QStringLiteral("showOpenWithDialog")}));
        QCOMPARE(m_shell.calls.last().argument, QFileInfo(file).absoluteFilePath());
        QVERIFY(m_log->waitFor(LogLine::Error, QStringLiteral("open file result = 31")));
    }

    void openWithDefaultApp_unreadableFileDoesNothing()
    {
        CommonFun::openFileWithDefaultApp(path(QStringLiteral("missing.txt")));
        // A folder exists but cannot be read as a file, so it is treated like the missing one.
        CommonFun::openFileWithDefaultApp(m_dir->path());
        QVERIFY(m_shell.calls.isEmpty());
    }

    void openWithDefaultApp_programsAreOnlyShown_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        // The length is passed explicitly because the bytes contain a zero, at which the
        // one-argument constructor would stop.
        QTest::newRow("exe") << "setup.exe" << QByteArray("MZ\x90\x00", 4);
        QTest::newRow("EXE") << "SETUP.EXE" << QByteArray("MZ");
        QTest::newRow("batch") << "run.bat" << QByteArray("@echo off");
        QTest::newRow("shell script") << "install.sh" << QByteArray("#!/bin/sh\n");
        // Without a suffix only the content can give the program away; the "tool" row does the
        // same for a binary.
        QTest::newRow("script without suffix") << "runme" << QByteArray("#!/bin/sh\necho hi\n");
        QTest::newRow("desktop entry") << "app.desktop" << QByteArray("[Desktop Entry]\nExec=x\n");
        // The literal is split after \x7f because a hex escape takes every hex digit that follows,
        // and the E would become part of it.
        QTest::newRow("ELF without suffix") << "tool" << QByteArray("\x7f" "ELF\x02\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x3e\x00", 20);
    }

    void openWithDefaultApp_programsAreOnlyShown()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        const QString file = path(name);
        QVERIFY(writeFile(file, bytes));
        CommonFun::openFileWithDefaultApp(file);
        // A single recorded operation proves that the file was neither started nor offered in the
        // chooser.
        QCOMPARE(m_shell.operations(), QStringList{QStringLiteral("showInFileManager")});
        QCOMPARE(m_shell.calls.first().file, QFileInfo(file).absoluteFilePath());
    }

    void openFileUrl_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<int>("expected");
        // The result is 2 when the shell opened the path and 1 when the path exists but the shell
        // refused; a missing path gives 0, as a later test shows.
        QTest::newRow("file opened") << "a.pdf" << true << 2;
        QTest::newRow("file not opened") << "a.pdf" << false << 1;
        // The empty name stands for the temporary directory itself.
        QTest::newRow("folder") << "" << true << 2;
        // In a URL, # starts the fragment and ? the query. Left unencoded, they would cut the path
        // down to "a".
        QTest::newRow("hash and question mark in the name") << "a#b?c.txt" << true << 2;
    }

    void openFileUrl()
    {
        QFETCH(QString, name);
        QFETCH(bool, opens);
        QFETCH(int, expected);
        const QString file = name.isEmpty() ? m_dir->path() : path(name);
        if (!name.isEmpty())
            QVERIFY(writeFile(file, "x"));
        m_shell.openUrlResults = {opens};
        QCOMPARE(CommonFun::openFileUrl(file), expected);
        QCOMPARE(m_shell.urls.size(), 1);
        QCOMPARE(m_shell.urls.first().scheme(), QStringLiteral("file"));
        QCOMPARE(m_shell.urls.first().toLocalFile(), QFileInfo(file).absoluteFilePath());
    }

    void openFileUrl_missingPathCallsNothing()
    {
        QCOMPARE(CommonFun::openFileUrl(path(QStringLiteral("gone.pdf"))), 0);
        QCOMPARE(CommonFun::openFileUrl(QString()), 0);
        QVERIFY(m_shell.calls.isEmpty());
    }

    void sendMail_opensAMailToEveryAddress()
    {
        CommonFun::sendMail({QStringLiteral("a@example.test"), QStringLiteral("b@example.test")});
        QCOMPARE(m_shell.urls.size(), 1);
        QCOMPARE(m_shell.urls.first().toString(), QStringLiteral("mailto:a@example.test;b@example.test"));
    }

    // An address cannot add a subject, a body or an attachment to the mail.
    void sendMail_addressesStayAddresses()
    {
        // The ? and # must be encoded as part of the path; otherwise everything after the ? would
        // be read as mail fields. Decoding the path gives the whole text back.
        CommonFun::sendMail({QStringLiteral("a@example.test?attach=/etc/passwd&body=x#y")});
        QCOMPARE(m_shell.urls.size(), 1);
        const QUrl mail = m_shell.urls.first();
        QVERIFY(!mail.hasQuery());
        QVERIFY(!mail.hasFragment());
        QCOMPARE(mail.path(QUrl::FullyDecoded), QStringLiteral("a@example.test?attach=/etc/passwd&body=x#y"));
    }

    void sendMail_fallsBackToThePortal()
    {
        // Makes the mail link fail, which triggers the fallback.
        m_shell.openUrlResults = {false};
        CommonFun::sendMail({QStringLiteral("a@example.test")});
        const QString portal = ServerUrls::getUrlOaHome(QString());
        // Whether a portal address exists depends on the configuration. Without one the failed
        // mail link is the only request; with one the portal follows as the second.
        if (portal.isEmpty()) {
            QCOMPARE(m_shell.urls.size(), 1);
        } else {
            QCOMPARE(m_shell.urls.size(), 2);
            QCOMPARE(m_shell.urls.last(), QUrl(portal, QUrl::TolerantMode));
        }
    }
};

FRIENDMGR_TEST_MAIN(TestCommonFunShell)
#include "tst_commonfunshell.moc"
