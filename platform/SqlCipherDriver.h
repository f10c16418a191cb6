#pragma once
// Makes Qt's SQL driver factory find the "SQLITECIPHER" plug-in (built into
// <plugin folder>/sqldrivers/). Database openers call ensureAvailable() once
// before QSqlDatabase::addDatabase(SqlCipherDriver::driverName(), ...).
//
// The plug-in folder is the environment variable FRIENDMGR_PLUGIN_PATH when it
// is set, otherwise the build tree's plug-in folder fixed at build time. The
// folder holds "sqldrivers/", as Qt's library paths expect.

#include <QString>

class SqlCipherDriver
{
public:
    // "SQLITECIPHER".
    static QString driverName();

    // The folder added to the library paths (see above).
    static QString pluginFolder();

    // Adds pluginFolder() to QCoreApplication's library paths (once, on any
    // thread) and says whether the driver can be loaded now; logs when not.
    static bool ensureAvailable();

private:
    SqlCipherDriver() = delete;
};
