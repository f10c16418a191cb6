// CommonFun: copying folder trees, the month folder of received pictures,
// free disk space and the main window of a process.
#include "common/CommonFun.h"

#include "env/LogLine.h"
#include "env/UserConfig.h"
#include "platform/ProcessProbe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace {

// A name beside the target that nothing uses yet.
QString unusedSibling(const QString &path, const char *tag)
{
    for (;;) {
        const QString candidate = path + QLatin1Char('.') + QLatin1String(tag)
            + QString::number(QRandomGenerator::global()->generate(), 36);
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

// Replaces the file at to by a copy of from. The new copy is made complete
// beside the old file first, and the old file is put back when the swap
// fails, so a failed copy never loses it.
bool replaceFile(const QString &from, const QString &to)
{
    const QString fresh = unusedSibling(to, "new");
    if (!QFile::copy(from, fresh)) {
        QFile::remove(fresh);
        return false;
    }
    const QString old = unusedSibling(to, "old");
    if (!QFile::rename(to, old)) {
        QFile::remove(fresh);
        return false;
    }
    if (!QFile::rename(fresh, to)) {
        QFile::rename(old, to);
        QFile::remove(fresh);
        return false;
    }
    QFile::remove(old);
    return true;
}

// The canonical form of a path that may not exist yet: of its nearest
// existing ancestor, with the rest appended.
QString canonicalOrPlanned(const QString &path)
{
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString rest;
    while (!existing.isEmpty() && !QFileInfo::exists(existing)) {
        const int slash = existing.lastIndexOf(QLatin1Char('/'));
        if (slash < 0)
            return QDir::cleanPath(path);
        rest.prepend(existing.mid(slash));
        existing = slash == 0 ? QStringLiteral("/") : existing.left(slash);
    }
    return QDir::cleanPath(QFileInfo(existing).canonicalFilePath() + rest);
}

struct CopyGuard
{
    QString sourceRoot;    // canonical source of the whole copy
    QString targetRoot;    // canonical target of the whole copy
    QStringList sources;   // canonical source folders being copied, outermost first
};

bool copyTree(const QDir &source, const QDir &target, bool overwrite, CopyGuard &guard)
{
    QDir from(source);
    QDir to(target);
    if (!to.exists() && !QDir().mkdir(to.absolutePath()))
        return false;

    // A folder reached again through a link, or the copy's own target seen
    // from inside the source, would make the copy grow without end.
    const QString canonicalSource = QFileInfo(from.absolutePath()).canonicalFilePath();
    if (!canonicalSource.isEmpty()) {
        const bool loop = guard.sources.contains(canonicalSource);
        const bool intoTarget = CommonFun::isPathUnder(guard.targetRoot, canonicalSource)
            && !CommonFun::isPathUnder(guard.sourceRoot, canonicalSource);
        if (loop || intoTarget) {
            LOG_ERROR << "CommonFun::copyDirectory() ERROR: the copy would enter itself at " << from.absolutePath();
            return false;
        }
    }
    guard.sources.append(canonicalSource);

    bool ok = true;
    const QFileInfoList entries = from.entryInfoList();
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        if (name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        const QString targetPath = to.filePath(name);
        if (entry.isDir()) {
            ok = copyTree(QDir(entry.filePath()), QDir(targetPath), true, guard);
        } else if (QFileInfo(targetPath).isDir()) {
            // A folder where the file belongs is never replaced by the file.
            ok = false;
        } else if (overwrite && to.exists(name)) {
            ok = replaceFile(entry.filePath(), targetPath);
        } else {
            ok = QFile::copy(entry.filePath(), targetPath);
        }
        if (!ok)
            break;
    }
    guard.sources.removeLast();
    return ok;
}

} // namespace

bool CommonFun::copyDirectory(const QDir &source, const QDir &target, bool overwrite)
{
    const QString sourceRoot = canonicalOrPlanned(source.absolutePath());
    const QString targetRoot = canonicalOrPlanned(target.absolutePath());
    if (isPathUnder(sourceRoot, targetRoot)) {
        LOG_ERROR << "CommonFun::copyDirectory() ERROR: target " << target.absolutePath() << " lies inside source "
                  << source.absolutePath();
        return false;
    }
    CopyGuard guard;
    guard.sourceRoot = sourceRoot;
    guard.targetRoot = targetRoot;
    return copyTree(source, target, overwrite, guard);
}

void CommonFun::ensureMonthPicRecDir()
{
    UserConfig *config = getUserConfig();
    if (!config || config->userFolder.isEmpty())
        return;
    const QString folder = QFileInfo(config->userFolder).absoluteFilePath() + QStringLiteral("/picRec/")
        + config->loadMonth + QLatin1Char('/');
    if (QDir().exists(folder))
        return;
    if (!QDir().mkpath(folder)) {
        LOG_WARN << "CommonFun::ensureMonthPicRecDir() cannot create " << folder << ", the month is cleared";
        config->loadMonth.clear();
    }
}

quint64 CommonFun::getDiskFreeBytes(QString path)
{
    const QString folder = QFileInfo(path).absoluteDir().absolutePath();
    if (folder.isEmpty())
        return 0;
    quint64 bytes = 0;
    return ProcessProbe::instance().diskFreeBytes(folder, &bytes) ? bytes : 0;
}

WindowHandle CommonFun::findProcessMainWindow(ProcessId processId)
{
    ProcessWindowSearch search;
    search.processId = processId;
    const QList<WindowHandle> windows = WindowSystem::instance().topLevelWindows();
    for (const WindowHandle window : windows) {
        if (!enumProcessWindowProc(window, &search))
            break;
    }
    return search.window;
}
