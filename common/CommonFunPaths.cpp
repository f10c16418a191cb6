// Path safety: names from outside (servers, peers, events) are reduced to a
// plain leaf name before they join a local path, and joined paths are checked
// to stay under their base folder.
#include "common/CommonFun.h"

#include <QDir>
#include <QFileInfo>

QString CommonFun::safeLeafName(const QString &name)
{
    QString leaf = name;
    leaf.replace(QLatin1Char('\\'), QLatin1Char('/'));
    leaf = leaf.mid(leaf.lastIndexOf(QLatin1Char('/')) + 1);
    QString cleaned;
    cleaned.reserve(leaf.size());
    for (const QChar ch : leaf) {
        const ushort code = ch.unicode();
        if (code < 0x20 || code == 0x7f)
            continue;
        if (QStringLiteral(":*?\"<>|").contains(ch))
            continue;
        cleaned += ch;
    }
    if (cleaned == QLatin1String(".") || cleaned == QLatin1String(".."))
        return QString();
    return cleaned;
}

bool CommonFun::isPathUnder(const QString &baseFolder, const QString &path)
{
    if (baseFolder.isEmpty() || path.isEmpty())
        return false;
    const QString base = QDir::cleanPath(QFileInfo(baseFolder).absoluteFilePath());
    const QString target = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (target == base)
        return true;
    return target.startsWith(base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/'));
}

QString CommonFun::joinUnderFolder(const QString &baseFolder, const QString &name)
{
    const QString leaf = safeLeafName(name);
    if (leaf.isEmpty())
        return QString();
    QString joined = baseFolder;
    if (!joined.isEmpty() && !joined.endsWith(QLatin1Char('/')))
        joined += QLatin1Char('/');
    joined += leaf;
    if (!baseFolder.isEmpty() && !isPathUnder(baseFolder, joined))
        return QString();
    return joined;
}
