// CommonFun: the system's name, opening files, folders and mail through the
// desktop shell, and centring windows on the screen under the pointer,
// including windows of programs that show up only after a while.
#include "common/CommonFun.h"

#include "common/DelayedWindowSearch.h"
#include "env/LogLine.h"
#include "env/ServerUrls.h"
#include "platform/DesktopScreens.h"
#include "platform/DesktopShell.h"
#include "platform/OsVersion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QMimeType>
#include <QUrl>
#include <QWidget>

namespace {

// A window found by its title is still being laid out; wait this long.
const int kTitledWindowSettleMs = 400;

// Moves the window's frame so that the window sits in the middle of the
// available area of the screen under the pointer.
void centreForeignWindow(WindowHandle window)
{
    const DesktopScreens::Screen screen = DesktopScreens::underCursor();
    if (!screen.isValid())
        return;
    WindowSystem &windows = WindowSystem::instance();
    const QSize size = windows.windowSize(window);
    if (!size.isValid())
        return;
    const QRect area = screen.availableGeometry;
    const QPoint position(area.x() + area.width() / 2 - size.width() / 2,
                          area.y() + area.height() / 2 - size.height() / 2);
    windows.moveWindow(window, screen.screen, position);
}

void centreWhenFound(DelayedWindowSearch::Finder finder, int settleMs)
{
    auto *search = new DelayedWindowSearch(std::move(finder), settleMs);
    if (!QObject::connect(search, &DelayedWindowSearch::finished, search, [](WindowHandle window) {
            if (window)
                centreForeignWindow(window);
        }))
        LOG_ERROR << "CommonFun::centreWhenFound() ERROR: cannot connect the window search";
    search->start();
}

// Files that would run as programs when handed to the shell.
bool isProgramOrScript(const QString &absolutePath)
{
    static const QStringList suffixes = {
        "exe", "com", "bat", "cmd", "msi", "msp", "scr", "pif", "cpl", "hta", "lnk", "reg",
        "vbs", "vbe", "js", "jse", "wsf", "wsh", "ps1", "jar", "sh", "bash", "run", "desktop", "appimage"};
    if (suffixes.contains(QFileInfo(absolutePath).suffix().toLower()))
        return true;
    static const QStringList programTypes = {
        "application/x-executable", "application/x-sharedlib", "application/x-ms-dos-executable",
        "application/x-msdownload", "application/x-shellscript", "application/x-desktop"};
    const QMimeType type = QMimeDatabase().mimeTypeForFile(absolutePath);
    for (const QString &programType : programTypes) {
        if (type.inherits(programType))
            return true;
    }
    return false;
}

} // namespace

QString CommonFun::getOSVersionName()
{
    return OsVersion::productName() + QStringLiteral(" %1bit").arg(OsVersion::systemBitness());
}

bool CommonFun::isVistaOrLater()
{
    return OsVersion::isVistaOrLater();
}

QWidget *CommonFun::getTopLevelWidget(QWidget *widget)
{
    while (widget && widget->parentWidget())
        widget = widget->parentWidget();
    return widget;
}

bool CommonFun::isOwnerlessVisibleWindow(WindowHandle window)
{
    const WindowSystem &windows = WindowSystem::instance();
    return !windows.windowOwner(window) && windows.isWindowVisible(window);
}

void CommonFun::centerWidgetOnCursorScreen(QWidget *widget)
{
    if (!widget)
        return;
    const DesktopScreens::Screen screen = DesktopScreens::underCursor();
    if (!screen.isValid())
        return;
    const QRect area = screen.availableGeometry;
    const int x = area.x() + qMax(area.width() - widget->width(), 0) / 2;
    const int y = area.y() + qMax(area.height() - widget->height(), 0) / 2;
    widget->move(x, y);
}

void CommonFun::centerProcessWindowLater(qint64 processId)
{
    const ProcessId sought = ProcessId(quint64(processId) & 0xFFFFFFFFu);
    centreWhenFound([sought] { return findProcessMainWindow(sought); }, 0);
}

void CommonFun::centerTitledWindowLater(QString title)
{
    centreWhenFound([title] { return WindowSystem::instance().findWindowByTitle(title); }, kTitledWindowSettleMs);
}

bool CommonFun::showInExplorer(QString path)
{
    const QString fileName = QFileInfo(path).fileName();
    const QString folder = path.left(path.length() - fileName.length());
    if (!QDir(folder).exists())
        return false;
    const bool isFile = QFileInfo(path).isFile();
    DesktopShell::instance().showInFileManager(folder, isFile ? path : QString());
    return true;
}

void CommonFun::openFileWithDefaultApp(QString path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    file.close();
    const QString absolutePath = QFileInfo(path).absoluteFilePath();
    // A received program or script is never started by a click: the user
    // sees it in its folder and decides there.
    if (isProgramOrScript(absolutePath)) {
        LOG_WARN << "CommonFun::openFileWithDefaultApp() not starting a program or script, showing it: " << absolutePath;
        showInExplorer(absolutePath);
        return;
    }
    DesktopShell &shell = DesktopShell::instance();
    const int result = shell.openWithAssociatedProgram(absolutePath);
    LOG_ERROR << "open file result = " << result;
    if (result == DesktopShell::NoAssociation && !shell.showOpenWithDialog(absolutePath))
        LOG_WARN << "CommonFun::openFileWithDefaultApp() no program chooser for " << absolutePath;
}

int CommonFun::openFileUrl(QString path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return 0;
    // From the local path, so that "#" or "?" in a name stay part of it.
    const QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    return DesktopShell::instance().openUrl(url) ? 2 : 1;
}

void CommonFun::sendMail(QStringList addresses)
{
    // The addresses form the path only: a "?" or "#" in one is encoded and
    // cannot add a subject, a body or an attachment to the mail.
    QUrl mail;
    mail.setScheme(QStringLiteral("mailto"));
    mail.setPath(addresses.join(QLatin1Char(';')), QUrl::DecodedMode);
    DesktopShell &shell = DesktopShell::instance();
    if (shell.openUrl(mail))
        return;
    const QString portal = ServerUrls::getUrlOaHome(QString());
    if (!portal.isEmpty())
        shell.openUrl(QUrl(portal, QUrl::TolerantMode));
}
