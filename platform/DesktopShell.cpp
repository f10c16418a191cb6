#include "platform/DesktopShell.h"

#include <QDesktopServices>

#include <atomic>

namespace {

class SystemDesktopShell : public DesktopShell
{
public:
    bool openUrl(const QUrl &url) override { return QDesktopServices::openUrl(url); }

    // No file manager protocol for selecting a file is common to every
    // desktop; the folder itself is opened.
    bool showInFileManager(const QString &folder, const QString &) override
    {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    }

    // The opener (xdg-open) does not tell a missing association from other
    // failures; every failure counts as a missing association.
    int openWithAssociatedProgram(const QString &absolutePath) override
    {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(absolutePath)) ? Opened : NoAssociation;
    }

    // Linux desktops have no system-wide open-with dialog.
    bool showOpenWithDialog(const QString &) override { return false; }
};

std::atomic<DesktopShell *> g_testShell{nullptr};

} // namespace

DesktopShell &DesktopShell::instance()
{
    if (DesktopShell *installed = g_testShell.load(std::memory_order_acquire))
        return *installed;
    static SystemDesktopShell system;
    return system;
}

void DesktopShell::setForTest(DesktopShell *shell)
{
    g_testShell.store(shell, std::memory_order_release);
}
