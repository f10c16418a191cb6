#pragma once
// Calls into the desktop shell: opening a URL or a file with the program the
// desktop associates with it, showing a file in the file manager, and the
// system's open-with chooser. The system back end goes through
// QDesktopServices; tests install a recording fake so that nothing is opened.

#include <QString>
#include <QUrl>

class DesktopShell
{
public:
    // Results of openWithAssociatedProgram, in the shell's own convention:
    // above 32 the file was handed to a program.
    enum { NoAssociation = 31, Opened = 33 };

    virtual ~DesktopShell() = default;

    virtual bool openUrl(const QUrl &url) = 0;
    // Opens the file manager on the folder, with the file selected where the
    // file manager can do that (an empty file: just the folder).
    virtual bool showInFileManager(const QString &folder, const QString &file) = 0;
    // Hands the file (an absolute path) to its associated program; the
    // result as above.
    virtual int openWithAssociatedProgram(const QString &absolutePath) = 0;
    // The system's dialog for choosing a program; false where there is none.
    virtual bool showOpenWithDialog(const QString &absolutePath) = 0;

    // The back end in use: the system's, or the one a test installed.
    static DesktopShell &instance();
    // Installs a back end (not owned); null restores the system's.
    static void setForTest(DesktopShell *shell);
};
