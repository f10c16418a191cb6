#include "platform/SqlCipherDriver.h"

#include "env/LogLine.h"

#include <QCoreApplication>
#include <QSqlDatabase>

#include <mutex>

#ifndef FRIENDMGR_BUILD_PLUGIN_DIR
#define FRIENDMGR_BUILD_PLUGIN_DIR ""
#endif

QString SqlCipherDriver::driverName()
{
    return QStringLiteral("SQLITECIPHER");
}

QString SqlCipherDriver::pluginFolder()
{
    const QString fromEnvironment = qEnvironmentVariable("FRIENDMGR_PLUGIN_PATH");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QString::fromUtf8(FRIENDMGR_BUILD_PLUGIN_DIR);
}

bool SqlCipherDriver::ensureAvailable()
{
    static std::once_flag once;
    std::call_once(once, [] {
        const QString folder = pluginFolder();
        if (!folder.isEmpty())
            QCoreApplication::addLibraryPath(folder);
    });
    const bool available = QSqlDatabase::isDriverAvailable(driverName());
    if (!available)
        LOG_ERROR << "SqlCipherDriver::ensureAvailable() ERROR: driver " << driverName()
                  << " not found under " << pluginFolder() << "/sqldrivers";
    return available;
}
