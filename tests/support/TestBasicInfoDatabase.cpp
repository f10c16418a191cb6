#include "tests/support/TestBasicInfoDatabase.h"

#include "db/core/DB.h"
#include "db/core/DBConnectPool.h"

namespace {

// basicInfo.db and sessionManager.db as the schema routine made them; this
// spares each later database some sixty commits.
TestDatabaseFile::FileTemplates &schemaTemplate()
{
    static TestDatabaseFile::FileTemplates files;
    return files;
}

const QString kBasicInfo = QStringLiteral("basicInfo.db");
const QString kSession = QStringLiteral("sessionManager.db");

} // namespace

TestBasicInfoDatabase::TestBasicInfoDatabase(Option option)
{
    if (option == WithUserFolder) {
        UserConfig &config = folder().config();
        config.userFolder = folder().userFolder();
        config.newConfigIniPath = config.userFolder + QStringLiteral("/newConfig.ini");
    }
    FileTemplates &files = schemaTemplate();
    const QString basicInfoPath = folder().path(DBConnectPool::BasicInfoKind);
    const QString sessionPath = folder().path(DBConnectPool::SessionKind);
    bool ready = false;
    if (files.made) {
        ready = copyFile(files.file(kBasicInfo), basicInfoPath) && copyFile(files.file(kSession), sessionPath)
                && folder().openSession() && folder().openBasicInfo();
        if (ready)
            DB::loadTableSchemas();
    } else {
        // The schema routine seeds one row through the session file.
        ready = folder().openSession() && folder().openBasicInfo();
        if (ready) {
            DB::loadTableSchemas();
            DB::createTable();
            DB::loadTableSchemas();
            files.made = files.dir.isValid() && copyFile(basicInfoPath, files.file(kBasicInfo))
                         && copyFile(sessionPath, files.file(kSession));
        }
    }
    addSide(basicInfoPath);
    setReady(ready && side().db().isOpen());
    log().clear();
}

TestBasicInfoDatabase::~TestBasicInfoDatabase()
{
    DB::clearTableSchemas();
}

QString TestBasicInfoDatabase::path() const
{
    return folder().path(DBConnectPool::BasicInfoKind);
}

void TestBasicInfoDatabase::closeDatabase()
{
    DBConnectPool::closeAllConnections();
    folder().closeBasicInfo();
    folder().removePool();
}
