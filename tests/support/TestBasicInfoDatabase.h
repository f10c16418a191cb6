#pragma once
// A basic-info database for the table tests (a TestDatabaseFile): the host's
// main connection open on basicInfo.db (and the session file), the file's
// schema made by the schema routine, and a side connection to basicInfo.db.
//
//     TestBasicInfoDatabase db;
//     DBGroup::saveGroup(group);
//     QCOMPARE(db.rows("SELECT groupId, groupName FROM grouptable"), QStringList{"g1|Friends"});
//
// The schema routine runs once per process; every later database starts from
// a copy of the files it made.

#include <QString>

#include "tests/support/TestDatabaseFile.h"

class TestBasicInfoDatabase : public TestDatabaseFile
{
public:
    enum Option {
        NoOptions = 0,
        // The configuration names the user folder (TestDatabaseFolder::userFolder)
        // and a settings file in it (where the local secret key is kept).
        WithUserFolder = 1,
    };

    explicit TestBasicInfoDatabase(Option option = NoOptions);
    ~TestBasicInfoDatabase() override;

    QString path() const;

    // Takes the host's main connection and the pool away: every statement of
    // the table classes fails. The test's own connection stays.
    void closeDatabase();
};
