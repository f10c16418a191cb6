#pragma once
// Icons of files and file types as the desktop shows them: of an existing file
// or folder, or of a type named only by a suffix (through its MIME type, so no
// file has to be made to ask). The picture helpers cache them as PNG files;
// tests install a fake with known icons.

#include <QIcon>
#include <QString>

class FileIconSource
{
public:
    virtual ~FileIconSource() = default;

    // The icon of an existing file or folder; null when the desktop has none.
    virtual QIcon iconForPath(const QString &path) const = 0;
    // The icon of files with this suffix ("" for files without one).
    virtual QIcon iconForSuffix(const QString &suffix) const = 0;

    // The source in use: the system's, or the one a test installed.
    static const FileIconSource &instance();
    // Installs a source (not owned); null restores the system's.
    static void setForTest(const FileIconSource *source);
};
