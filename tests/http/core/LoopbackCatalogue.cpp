/*
 * Writes one loopback address under the im and passport keys of an INI file, and reports a folder
 * or a file that could not be written.
 */
#include "LoopbackCatalogue.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "env/ServerUrls.h"

bool LoopbackCatalogue::pointAt(quint16 port, int environment)
{
    static const char *const kSlots[4] = {"production", "sit", "pre", "prexg"};
    // An environment outside 0 to 3 falls back to slot 0; 2 gives "pre".
    const QString slot = QString::fromLatin1(kSlots[environment >= 0 && environment < 4 ? environment : 0]);
    const QString host = QStringLiteral("127.0.0.1:%1").arg(port);
    const QString path = ServerUrls::userSettingsFile();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSettings settings(path, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    settings.setValue(QStringLiteral("im/") + slot, host);
    settings.setValue(QStringLiteral("passport/") + slot, host);
    // setValue only caches; without this sync the status below could miss a failed write.
    settings.sync();
    return settings.status() == QSettings::NoError;
}
