/*
 * Points the process's home and XDG folders at one temporary directory through environment
 * variables, which Qt and child processes then read.
 */
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {
QTemporaryDir *homeDir()
{
    // Made at the first call and shared by both methods; removed when statics are destroyed at
    // exit.
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/friendmgr-test-XXXXXX"));
    return &dir;
}
}

void TestEnvironment::prepare()
{
    const QString home = homeDir()->path();
    for (const char *sub : {"config", "data", "cache", "runtime", "Documents"})
        QDir(home).mkpath(QString::fromLatin1(sub));
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CACHE_HOME", (home + QStringLiteral("/cache")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", (home + QStringLiteral("/runtime")).toUtf8());
    qputenv("XDG_DOCUMENTS_DIR", (home + QStringLiteral("/Documents")).toUtf8());
    // The XDG rules require a runtime folder that only its owner can access.
    QFile::setPermissions(home + QStringLiteral("/runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // A platform chosen by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
}

QString TestEnvironment::homeFolder()
{
    return homeDir()->path();
}
