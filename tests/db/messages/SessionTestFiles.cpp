#include "tests/db/messages/SessionTestFiles.h"

#include <QDir>

#include "db/core/DB.h"
#include "db/core/DBConnectPool.h"
#include "db/core/DBDuuInfo.h"
#include "db/core/DBSessionManager.h"

namespace {

// The files made for the first fixture of the process; this spares each later
// one the schema routine's many commits.
TestDatabaseFile::FileTemplates &templates()
{
    static TestDatabaseFile::FileTemplates files;
    return files;
}

QString fileName(SessionTestFiles::File file)
{
    switch (file) {
    case SessionTestFiles::Session: return QStringLiteral("sessionManager.db");
    case SessionTestFiles::Duu: return QStringLiteral("duuInfo.db");
    default: return QStringLiteral("basicInfo.db");
    }
}

const SessionTestFiles::File kFiles[] = {SessionTestFiles::Session, SessionTestFiles::Duu,
                                         SessionTestFiles::BasicInfo};

} // namespace

SessionTestFiles::SessionTestFiles()
{
    FileTemplates &files = templates();
    const bool fromTemplates = files.made && QDir().mkpath(folder().userFolder());
    if (fromTemplates) {
        for (File file : kFiles) {
            if (!copyFile(files.file(fileName(file)), path(file)))
                return;
        }
    }
    // The openers create the session and Duu tables; the basic-info schema
    // routine seeds the time of all sessions through the session file and the
    // Ding time from it.
    const bool opened = DBSessionManager::openDataBase(TestHostContext::userId(), folder().folder())
                        && DBDuuInfo::openDataBase(TestHostContext::userId(), folder().folder())
                        && folder().openBasicInfo(path(BasicInfo));
    if (!opened)
        return;
    DB::loadTableSchemas();
    if (!fromTemplates) {
        DB::createTable();
        DB::loadTableSchemas();
        DBConnectPool::closeAllConnections();
        files.made = files.dir.isValid();
        for (File file : kFiles)
            files.made = files.made && copyFile(path(file), files.file(fileName(file)));
    }
    for (File file : kFiles)
        addSide(path(file));
    log().sync();
    log().clear();
    setReady(true);
}

SessionTestFiles::~SessionTestFiles()
{
    DB::clearTableSchemas();
    closeAll();
}

QString SessionTestFiles::path(File file) const
{
    return folder().userFolder() + QLatin1Char('/') + fileName(file);
}

void SessionTestFiles::closeAll()
{
    DBConnectPool::closeAllConnections();
    folder().removePool();
    DBSessionManager::closeDataBase();
    DBDuuInfo::closeDataBase();
    folder().closeBasicInfo();
}
