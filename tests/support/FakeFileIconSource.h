#pragma once
// File icons a test chooses: solid squares per path or per suffix, with a
// record of every request. Install it with FileIconSource::setForTest(&fake)
// and remove it with setForTest(nullptr).

#include "platform/FileIconSource.h"

#include <QColor>
#include <QMap>
#include <QPixmap>
#include <QStringList>

class FakeFileIconSource : public FileIconSource
{
public:
    static QIcon solidIcon(const QColor &colour, int size = 64)
    {
        QPixmap pixmap(size, size);
        pixmap.fill(colour);
        return QIcon(pixmap);
    }

    QIcon iconForPath(const QString &path) const override
    {
        pathRequests << path;
        return byPath.contains(path) ? byPath.value(path) : anyPath;
    }
    QIcon iconForSuffix(const QString &suffix) const override
    {
        suffixRequests << suffix;
        return bySuffix.contains(suffix) ? bySuffix.value(suffix) : anySuffix;
    }

    QMap<QString, QIcon> byPath;
    QMap<QString, QIcon> bySuffix;
    QIcon anyPath;    // for paths not listed; null by default
    QIcon anySuffix;  // for suffixes not listed; null by default
    mutable QStringList pathRequests;
    mutable QStringList suffixRequests;
};
