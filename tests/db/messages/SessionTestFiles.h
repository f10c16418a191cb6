#pragma once
// The three database files of the session, Duu and Ding tables for tests (a
// TestDatabaseFile), in the user folder: "sessionManager.db" and "duuInfo.db"
// made by their openers, "basicInfo.db" made by the schema routine, the host's
// main connections on the test thread, and a side connection to each file.
//
//     SessionTestFiles files;
//     DBUnreadSession::saveUnreadSession("s1");
//     QCOMPARE(files.rows(SessionTestFiles::Session, "SELECT * FROM message_unread_session"), QStringList{"s1"});

#include <QString>

#include "env/LogLine.h"
#include "tests/support/TestDatabaseFile.h"

class SessionTestFiles : public TestDatabaseFile
{
public:
    // The files, numbered as their side connections.
    enum File { Session, Duu, BasicInfo };

    SessionTestFiles();
    ~SessionTestFiles() override;

    QString path(File file) const;

    // Closes every connection of the module to the file and takes it from
    // the host, so that reads and writes meet no database.
    void closeAll();
};
