#include "platform/FileIconSource.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QMimeType>

#include <atomic>

namespace {

class SystemFileIconSource : public FileIconSource
{
public:
    QIcon iconForPath(const QString &path) const override
    {
        if (path.isEmpty() || !QFileInfo::exists(path))
            return QIcon();
        return QFileIconProvider().icon(QFileInfo(path));
    }

    QIcon iconForSuffix(const QString &suffix) const override
    {
        const QMimeDatabase database;
        const QString probeName = suffix.isEmpty() ? QStringLiteral("file") : QStringLiteral("file.") + suffix;
        const QMimeType type = database.mimeTypeForFile(probeName, QMimeDatabase::MatchExtension);
        QIcon icon = QIcon::fromTheme(type.iconName());
        if (icon.isNull())
            icon = QIcon::fromTheme(type.genericIconName());
        if (icon.isNull())
            icon = QFileIconProvider().icon(QFileIconProvider::File);
        return icon;
    }
};

std::atomic<const FileIconSource *> g_testSource{nullptr};

} // namespace

const FileIconSource &FileIconSource::instance()
{
    if (const FileIconSource *installed = g_testSource.load(std::memory_order_acquire))
        return *installed;
    static SystemFileIconSource system;
    return system;
}

void FileIconSource::setForTest(const FileIconSource *source)
{
    g_testSource.store(source, std::memory_order_release);
}
