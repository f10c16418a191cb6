#include "platform/sqlcipher/CipherSqlDriverPlugin.h"

#include "platform/sqlcipher/CipherSqlDriver.h"

#include <cstdio>

// The C library's streams for SQLCipher's archive, whose references to stdout
// and stderr the build renames to these (see CMakeLists.txt).
extern "C" {
__attribute__((visibility("hidden"))) FILE *friendmgr_sqlcipher_stdout = stdout;
__attribute__((visibility("hidden"))) FILE *friendmgr_sqlcipher_stderr = stderr;
}

CipherSqlDriverPlugin::CipherSqlDriverPlugin(QObject *parent)
    : QSqlDriverPlugin(parent)
{
}

QSqlDriver *CipherSqlDriverPlugin::create(const QString &key)
{
    if (key == QLatin1String("SQLITECIPHER"))
        return new CipherSqlDriver();
    return nullptr;
}
