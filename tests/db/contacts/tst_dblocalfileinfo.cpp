// The local file records: the transferred-file list and resumable downloads,
// local paths of cloud and shared files, display, receive and the three file
// states, video data; a second save of an id replaces what was stored.

#include <QtTest>

#include "db/contacts/DBLocalFileInfo.h"
#include "env/LogLine.h"
#include "tests/support/TestBasicInfoDatabase.h"
#include "tests/support/TestEnvironment.h"

namespace {

// Builds a record whose size, type and sender are fixed, so a read can be compared field by field.
// The file id is derived from the path: "/home/u/a.txt" gives "fid-/home/u/a.txt". The key member
// is left unset here, which lets a case prove that reading the list fills it.
LocalFileData entry(const QString &path, const QString &time, bool sendType)
{
    LocalFileData data;
    data.filePath = path;
    data.fileTime = time;
    data.fromJid = QStringLiteral("peer@im.example.test");
    data.fileId = QStringLiteral("fid-") + path;
    data.fileSize = QStringLiteral("1024");
    data.type = 3;
    data.sendType = sendType;
    return data;
}

// Which of the two path tables a case runs on.
struct PathTable
{
    // Plain function pointers suffice because the DBLocalFileInfo functions are called without an
    // object. The three signatures all differ, so filling the members in the wrong order does not
    // compile; mixing a cloud function with a shared one would.
    bool (*save)(QString, QString);
    QString (*get)(QString);
    bool (*remove)(QString);
};

// True selects the cloud functions, false the shared-file ones. Calling it with the negated flag
// therefore yields the table that a case must leave untouched.
PathTable pathTable(bool cloud)
{
    if (cloud)
        return {&DBLocalFileInfo::saveCloudFileLocalPath, &DBLocalFileInfo::GetCloudFileLocalPath,
                &DBLocalFileInfo::DeleteCloudFileLocalPath};
    return {&DBLocalFileInfo::saveShareFileLocalPath, &DBLocalFileInfo::GetShareFileLocalPath,
            &DBLocalFileInfo::DeleteShareFileLocalPath};
}

} // namespace

// Each case builds its own TestBasicInfoDatabase as a local and expects to start without stored
// records, so cases share no members and do not rely on running order. QtTest runs a slot named
// with the suffix _data before the case of the same name and repeats that case for every row it
// adds.
class TestDBLocalFileInfo : public QObject
{
    Q_OBJECT

private slots:
    void localFileList_savesEveryTime_readsOneHalf_deletesByPathAndTime();
    void resumePath_replacesOnlyThatFile();
    void localPath_secondSaveReplaces_data();
    void localPath_secondSaveReplaces();
    void displayStatus_saveTwiceKeepsOneRow();
    void updateDisplayStatus_withoutRow_changesNothing();
    void fileStatus_statesStayApart();
    void fileStatus_unknownIndex_data();
    void fileStatus_unknownIndex();
    void fileStatus_textThatIsNotANumber_readsZero();
    void receiveStatus_secondSaveReplaces_andMatchesExactly();
    void videoInfo_secondSaveReplaces();
    void videoInfo_missingRow_leavesOutArgumentsAlone();
    void quotedIds_areStoredFoundAndDeleted();
    void missingTables_failLogged();
};

// Saves two equal received entries and one sent entry, then reads each half by its sendType flag
// and deletes by the pair of path and time. Unlike the other records, this list does not replace
// on a second save.
void TestDBLocalFileInfo::localFileList_savesEveryTime_readsOneHalf_deletesByPathAndTime()
{
    // The calls below are given no database handle, so this object has to exist before them and
    // stay in scope until the case ends. A failed QVERIFY leaves the function at once, so nothing
    // runs on a database that is not ready.
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    QVERIFY(DBLocalFileInfo::getLocalFileInfoList(false).isEmpty());
    const LocalFileData received = entry(QStringLiteral("/home/u/a.txt"), QStringLiteral("2026-01-01 10:00:00"), false);
    QVERIFY(DBLocalFileInfo::saveLocalFileInfo(received));
    // Saving the same record again is deliberate: it must add a row, not replace one. With the
    // sent entry that follows, the table holds 1 + 1 + 1 = 3 rows.
    QVERIFY(DBLocalFileInfo::saveLocalFileInfo(received));
    QVERIFY(DBLocalFileInfo::saveLocalFileInfo(entry(QStringLiteral("/home/u/b.txt"), QStringLiteral("t2"), true)));
    QCOMPARE(db.value(QStringLiteral("SELECT COUNT(*) FROM localfileinfonew")), QStringLiteral("3"));

    const QList<LocalFileData> list = DBLocalFileInfo::getLocalFileInfoList(false);
    QCOMPARE(list.size(), 2);
    // Both rows came from the same record, so every check holds for either of them and the order
    // of the list does not matter.
    for (const LocalFileData &data : list) {
        QCOMPARE(data.filePath, received.filePath);
        QCOMPARE(data.fileTime, received.fileTime);
        QCOMPARE(data.fromJid, received.fromJid);
        QCOMPARE(data.fileId, received.fileId);
        QCOMPARE(data.fileSize, received.fileSize);
        QCOMPARE(data.type, 3);
        QCOMPARE(data.sendType, false);
        // The key is the path followed directly by the time, with no separator:
        // "/home/u/a.txt2026-01-01 10:00:00". It has to come from the read, since the saved record
        // never set it.
        QCOMPARE(data.key, received.filePath + received.fileTime);
    }
    const QList<LocalFileData> sent = DBLocalFileInfo::getLocalFileInfoList(true);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().sendType, true);
    QCOMPARE(sent.first().key, QStringLiteral("/home/u/b.txtt2"));

    // One delete removes both equal entries and nothing else.
    QVERIFY(DBLocalFileInfo::deleteLocalFileInfo(received.filePath, received.fileTime));
    QVERIFY(DBLocalFileInfo::getLocalFileInfoList(false).isEmpty());
    QCOMPARE(DBLocalFileInfo::getLocalFileInfoList(true).size(), 1);
    // The path is known but the time is not, and both must match. The call still returns true, so
    // its result says that the statement ran, not that a row was removed.
    QVERIFY(DBLocalFileInfo::deleteLocalFileInfo(received.filePath, QStringLiteral("other time")));
    // The query has no filter and relies on a single row being left: the sent entry, whose true
    // flag is stored as 1.
    QCOMPARE(db.value(QStringLiteral("SELECT sendType FROM localfileinfonew")), QStringLiteral("1"));
}

// The save and delete calls give no result to check here, so every effect is proved by reading
// back. Two file ids are used to show that replacing or deleting one leaves the other as it was.
void TestDBLocalFileInfo::resumePath_replacesOnlyThatFile()
{
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    QVERIFY(DBLocalFileInfo::getResumeFilePath(QStringLiteral("f1")).isEmpty());
    DBLocalFileInfo::saveResumeFileInfo(QStringLiteral("f1"), QStringLiteral("/tmp/part-1"));
    DBLocalFileInfo::saveResumeFileInfo(QStringLiteral("f2"), QStringLiteral("/tmp/part-2"));
    // The third save reuses f1, so it replaces the path and the table ends with two rows, not
    // three.
    DBLocalFileInfo::saveResumeFileInfo(QStringLiteral("f1"), QStringLiteral("/tmp/part-1b"));
    QCOMPARE(DBLocalFileInfo::getResumeFilePath(QStringLiteral("f1")), QStringLiteral("/tmp/part-1b"));
    QCOMPARE(DBLocalFileInfo::getResumeFilePath(QStringLiteral("f2")), QStringLiteral("/tmp/part-2"));
    QCOMPARE(db.value(QStringLiteral("SELECT COUNT(*) FROM resumefile")), QStringLiteral("2"));
    DBLocalFileInfo::deleteResumeFileInfo(QStringLiteral("f1"));
    // Deleting an id that was never stored must be harmless; the f2 check below would show a
    // delete that reached too far.
    DBLocalFileInfo::deleteResumeFileInfo(QStringLiteral("never"));
    QVERIFY(DBLocalFileInfo::getResumeFilePath(QStringLiteral("f1")).isEmpty());
    QCOMPARE(DBLocalFileInfo::getResumeFilePath(QStringLiteral("f2")), QStringLiteral("/tmp/part-2"));
}

// The column names and types must match the QFETCH lines of the case. The table name is carried
// along because the row count is read with direct SQL, past the functions under test.
void TestDBLocalFileInfo::localPath_secondSaveReplaces_data()
{
    QTest::addColumn<bool>("cloud");
    QTest::addColumn<QString>("table");
    QTest::newRow("cloud file") << true << QStringLiteral("cloudfilelocalinfo");
    QTest::newRow("shared file") << false << QStringLiteral("sharefilelocalinfo");
}

// Runs the same steps on either path table through the function pointers, so both must keep the
// same rules: one row per id, the last save wins, and a delete may be repeated.
void TestDBLocalFileInfo::localPath_secondSaveReplaces()
{
    QFETCH(bool, cloud);
    QFETCH(QString, table);
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    const PathTable paths = pathTable(cloud);
    const PathTable other = pathTable(!cloud);
    // An unknown id reads as empty text. The comparison treats a null and an empty QString as
    // equal, so it does not pin down which of the two is returned.
    QCOMPARE(paths.get(QStringLiteral("c1")), QString(""));
    QVERIFY(paths.save(QStringLiteral("c1"), QStringLiteral("/data/one")));
    QVERIFY(paths.save(QStringLiteral("c2"), QStringLiteral("/data/two")));
    QVERIFY(paths.save(QStringLiteral("c1"), QStringLiteral("/data/one-moved")));
    QCOMPARE(paths.get(QStringLiteral("c1")), QStringLiteral("/data/one-moved"));
    QCOMPARE(paths.get(QStringLiteral("c2")), QStringLiteral("/data/two"));
    QCOMPARE(db.value(QStringLiteral("SELECT COUNT(*) FROM ") + table), QStringLiteral("2"));
    // The same id was saved three lines of work earlier in one table only; finding it here would
    // mean that the two sets of functions share storage.
    QCOMPARE(other.get(QStringLiteral("c1")), QString(""));

    QVERIFY(paths.remove(QStringLiteral("c1")));
    // The row is already gone, and the repeat must still report success: deleting nothing does not
    // count as a failure.
    QVERIFY(paths.remove(QStringLiteral("c1")));
    QCOMPARE(paths.get(QStringLiteral("c1")), QString(""));
    // A deleted id can be used again, and the read must give the new path, not one left from
    // before the delete.
    QVERIFY(paths.save(QStringLiteral("c1"), QStringLiteral("/data/again")));
    QCOMPARE(paths.get(QStringLiteral("c1")), QStringLiteral("/data/again"));
}

// Goes through the whole life of one display record: absent, saved, saved again over the first,
// then changed by an update. The row count shows that the second save replaced "shown" instead of
// adding a second row beside it.
void TestDBLocalFileInfo::displayStatus_saveTwiceKeepsOneRow()
{
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    QVERIFY(!DBLocalFileInfo::IsExistFileDisplayStatusInfo(QStringLiteral("m1")));
    QVERIFY(DBLocalFileInfo::GetFileDisplayStatusInfo(QStringLiteral("m1")).isEmpty());
    QVERIFY(DBLocalFileInfo::SaveFileDisplayStatusInfo(QStringLiteral("m1"), QStringLiteral("shown")));
    QVERIFY(DBLocalFileInfo::SaveFileDisplayStatusInfo(QStringLiteral("m1"), QStringLiteral("hidden")));
    QVERIFY(DBLocalFileInfo::IsExistFileDisplayStatusInfo(QStringLiteral("m1")));
    QCOMPARE(DBLocalFileInfo::GetFileDisplayStatusInfo(QStringLiteral("m1")), QStringLiteral("hidden"));
    QCOMPARE(db.value(QStringLiteral("SELECT COUNT(*) FROM filedisplayinfo")), QStringLiteral("1"));
    QVERIFY(DBLocalFileInfo::UpdateFileDisplayStatusInfo(QStringLiteral("m1"), QStringLiteral("again")));
    QCOMPARE(DBLocalFileInfo::GetFileDisplayStatusInfo(QStringLiteral("m1")), QStringLiteral("again"));
}

// An update must not create a row. Both calls return true although no row matches, so a caller who
// needs the row to exist has to save or ask the IsExist functions, as the last two checks do.
void TestDBLocalFileInfo::updateDisplayStatus_withoutRow_changesNothing()
{
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    QVERIFY(DBLocalFileInfo::UpdateFileDisplayStatusInfo(QStringLiteral("m1"), QStringLiteral("shown")));
    QVERIFY(DBLocalFileInfo::UpdateFileStatus(QStringLiteral("f1"), 0, 4));
    QVERIFY(!DBLocalFileInfo::IsExistFileDisplayStatusInfo(QStringLiteral("m1")));
    QVERIFY(!DBLocalFileInfo::IsExistFileStatus(QStringLiteral("f1")));
}

// One row per file holds three independent numbers, picked by index: 0 is downloadstatus, 1 is
// savetocloud and 2 is transmit. Writing one must leave the other two as they were.
void TestDBLocalFileInfo::fileStatus_statesStayApart()
{
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    QVERIFY(!DBLocalFileInfo::IsExistFileStatus(QStringLiteral("f1")));
    // A file without a row reads as 0, the same as a stored zero. Only IsExistFileStatus tells the
    // two apart.
    QCOMPARE(DBLocalFileInfo::GetFileStatus(QStringLiteral("f1"), 0), 0);

    // The first save creates the row, with the number in the chosen column and zeros in the
    // others. The helper joins the columns with a bar, hence "0|5|0".
    QVERIFY(DBLocalFileInfo::SaveFileStatus(QStringLiteral("f1"), 1, 5));
    QCOMPARE(db.value(QStringLiteral("SELECT downloadstatus, savetocloud, transmit FROM filestatuslocalinfo")),
             QStringLiteral("0|5|0"));
    // The row exists now, so this save changes downloadstatus alone and the 5 survives: "2|5|0".
    // The update that follows sets transmit, which makes the row 2, 5, 7.
    QVERIFY(DBLocalFileInfo::SaveFileStatus(QStringLiteral("f1"), 0, 2));
    QCOMPARE(db.value(QStringLiteral("SELECT downloadstatus, savetocloud, transmit FROM filestatuslocalinfo")),
             QStringLiteral("2|5|0"));
    QVERIFY(DBLocalFileInfo::UpdateFileStatus(QStringLiteral("f1"), 2, 7));
    QCOMPARE(DBLocalFileInfo::GetFileStatus(QStringLiteral("f1"), 0), 2);
    QCOMPARE(DBLocalFileInfo::GetFileStatus(QStringLiteral("f1"), 1), 5);
    QCOMPARE(DBLocalFileInfo::GetFileStatus(QStringLiteral("f1"), 2), 7);
    QVERIFY(DBLocalFileInfo::IsExistFileStatus(QStringLiteral("f1")));

    // Negative numbers must come back unchanged, and the second file must not disturb the 7 stored
    // for f1.
    QVERIFY(DBLocalFileInfo::SaveFileStatus(QStringLiteral("f2"), 2, -3));
    QCOMPARE(DBLocalFileInfo::GetFileStatus(QStringLiteral("f2"), 2), -3);
    QCOMPARE(DBLocalFileInfo::GetFileStatus(QStringLiteral("f1"), 2), 7);
    QCOMPARE(db.value(QStringLiteral("SELECT COUNT(*) FROM filestatuslocalinfo")), QStringLiteral("2"));
}

// Valid indexes run from 0 to 2. The rows cover the first value past the end, one further out and
// one below zero.
void TestDBLocalFileInfo::fileStatus_unknownIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("3") << 3;
    QTest::newRow("7") << 7;
    QTest::newRow("-1") << -1;
}

// An index without a column behaves differently for a new file and a stored one, so both are
// tried. In neither case may the 9 end up in a column.
void TestDBLocalFileInfo::fileStatus_unknownIndex()
{
    QFETCH(int, index);
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    // A new file gets a row of three zeros.
    QVERIFY(DBLocalFileInfo::SaveFileStatus(QStringLiteral("new"), index, 9));
    QCOMPARE(db.value(QStringLiteral("SELECT downloadstatus, savetocloud, transmit FROM filestatuslocalinfo "
                                     "WHERE fileid = 'new'")),
             QStringLiteral("0|0|0"));
    // A stored file is left alone.
    QVERIFY(DBLocalFileInfo::SaveFileStatus(QStringLiteral("f1"), 0, 4));
    // With the row present there is no column to change, so save and update both return false and
    // the 4 stays in place.
    QVERIFY(!DBLocalFileInfo::SaveFileStatus(QStringLiteral("f1"), index, 9));
    QVERIFY(!DBLocalFileInfo::UpdateFileStatus(QStringLiteral("f1"), index, 9));
    QCOMPARE(db.value(QStringLiteral("SELECT downloadstatus, savetocloud, transmit FROM filestatuslocalinfo "
                                     "WHERE fileid = 'f1'")),
             QStringLiteral("4|0|0"));
    // Reading with an unknown index gives 0, not the 4 that the row holds under index 0.
    QCOMPARE(DBLocalFileInfo::GetFileStatus(QStringLiteral("f1"), index), 0);
}

// The status functions take numbers only, so text and NULL have to be put in with direct SQL. The
// text 'done' and the NULL read as 0, while ' 3' reads as 3 because the leading space is skipped.
void TestDBLocalFileInfo::fileStatus_textThatIsNotANumber_readsZero()
{
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    // The insert names no columns, so it depends on the table having exactly four, in the order
    // file id, downloadstatus, savetocloud, transmit. A change to the table layout means changing
    // this line too.
    QVERIFY(db.exec({QStringLiteral("INSERT INTO filestatuslocalinfo VALUES ('f1', 'done', NULL, ' 3')")}));
    QCOMPARE(DBLocalFileInfo::GetFileStatus(QStringLiteral("f1"), 0), 0);
    QCOMPARE(DBLocalFileInfo::GetFileStatus(QStringLiteral("f1"), 1), 0);
    QCOMPARE(DBLocalFileInfo::GetFileStatus(QStringLiteral("f1"), 2), 3);
}

// The existence check takes the id and the status together: it is true only when the stored text
// equals the one asked for. After "6" is replaced by "4" for f1, asking for "6" must fail, while
// f2 keeps its own "6".
void TestDBLocalFileInfo::receiveStatus_secondSaveReplaces_andMatchesExactly()
{
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    QVERIFY(!DBLocalFileInfo::IsExistFileRecevieStatus(QStringLiteral("f1"), QStringLiteral("4")));
    QVERIFY(DBLocalFileInfo::saveFileRecevieStatus(QStringLiteral("f1"), QStringLiteral("6")));
    QVERIFY(DBLocalFileInfo::saveFileRecevieStatus(QStringLiteral("f2"), QStringLiteral("6")));
    QVERIFY(DBLocalFileInfo::IsExistFileRecevieStatus(QStringLiteral("f1"), QStringLiteral("6")));
    QVERIFY(DBLocalFileInfo::saveFileRecevieStatus(QStringLiteral("f1"), QStringLiteral("4")));
    QVERIFY(DBLocalFileInfo::IsExistFileRecevieStatus(QStringLiteral("f1"), QStringLiteral("4")));
    QVERIFY(!DBLocalFileInfo::IsExistFileRecevieStatus(QStringLiteral("f1"), QStringLiteral("6")));
    // The trailing space makes this a different text, so it must not match the stored "4".
    QVERIFY(!DBLocalFileInfo::IsExistFileRecevieStatus(QStringLiteral("f1"), QStringLiteral("4 ")));
    QVERIFY(DBLocalFileInfo::IsExistFileRecevieStatus(QStringLiteral("f2"), QStringLiteral("6")));
    QCOMPARE(db.value(QStringLiteral("SELECT COUNT(*) FROM filereceviestatus")), QStringLiteral("2"));
}

// The arguments after the id are two addresses, two names and the duration, all strings, so a
// swapped pair would still compile. Distinct values for each let the reads catch such a mix-up.
void TestDBLocalFileInfo::videoInfo_secondSaveReplaces()
{
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    QVERIFY(DBLocalFileInfo::SaveVideoMessageInfo(QStringLiteral("v1"), QStringLiteral("http://v/1.mp4"),
                                                  QStringLiteral("http://v/1.jpg"), QStringLiteral("1.mp4"),
                                                  QStringLiteral("1.jpg"), QStringLiteral("12")));
    QVERIFY(DBLocalFileInfo::SaveVideoMessageInfo(QStringLiteral("v2"), QStringLiteral("u2"), QStringLiteral("p2"),
                                                  QStringLiteral("n2"), QStringLiteral("pn2"), QStringLiteral("2")));
    // Every field differs from the first save of v1, so a value left over from the old row would
    // show in the reads below. The v2 row in between must survive, which keeps the count at 2.
    QVERIFY(DBLocalFileInfo::SaveVideoMessageInfo(QStringLiteral("v1"), QStringLiteral("/local/1.mp4"),
                                                  QStringLiteral("/local/1.jpg"), QStringLiteral("one.mp4"),
                                                  QStringLiteral("one.jpg"), QStringLiteral("13")));
    QCOMPARE(db.value(QStringLiteral("SELECT COUNT(*) FROM videoinfo")), QStringLiteral("2"));

    QString duration;
    QString first;
    QString second;
    QVERIFY(DBLocalFileInfo::GetVideoDuration(QStringLiteral("v1"), duration));
    QCOMPARE(duration, QStringLiteral("13"));
    QVERIFY(DBLocalFileInfo::GetVideoUrlInfo(QStringLiteral("v1"), first, second));
    QCOMPARE(first, QStringLiteral("/local/1.mp4"));
    QCOMPARE(second, QStringLiteral("/local/1.jpg"));
    QVERIFY(DBLocalFileInfo::GetVideoNameInfo(QStringLiteral("v1"), first, second));
    QCOMPARE(first, QStringLiteral("one.mp4"));
    QCOMPARE(second, QStringLiteral("one.jpg"));
    // The same two variables are reused and still hold the names of v1, so this also proves that a
    // successful read overwrites them.
    QVERIFY(DBLocalFileInfo::GetVideoNameInfo(QStringLiteral("v2"), first, second));
    QCOMPARE(first, QStringLiteral("n2"));
}

// The out arguments start with marker texts. A lookup that finds no row must return false and
// leave them alone, so a caller can preset a default and keep it.
void TestDBLocalFileInfo::videoInfo_missingRow_leavesOutArgumentsAlone()
{
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    QString duration = QStringLiteral("keep");
    QString first = QStringLiteral("keep1");
    QString second = QStringLiteral("keep2");
    QVERIFY(!DBLocalFileInfo::GetVideoDuration(QStringLiteral("none"), duration));
    QVERIFY(!DBLocalFileInfo::GetVideoUrlInfo(QStringLiteral("none"), first, second));
    QVERIFY(!DBLocalFileInfo::GetVideoNameInfo(QStringLiteral("none"), first, second));
    QCOMPARE(duration, QStringLiteral("keep"));
    QCOMPARE(first, QStringLiteral("keep1"));
    QCOMPARE(second, QStringLiteral("keep2"));
}

// Ids, paths and statuses must be handled as plain values, whatever quotes they contain. The same
// awkward id goes through the cloud path, display, status, receive and resume functions; the file
// list gets quotes in its path and time instead.
void TestDBLocalFileInfo::quotedIds_areStoredFoundAndDeleted()
{
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    // Mixes both kinds of quote with a condition that is always true. Read as SQL instead of as a
    // value, it could break the statement or match rows of other ids.
    const QString id = QStringLiteral("it's \"x\" ' OR '1'='1");
    QVERIFY(DBLocalFileInfo::saveCloudFileLocalPath(id, QStringLiteral("/o'path")));
    QVERIFY(DBLocalFileInfo::saveCloudFileLocalPath(QStringLiteral("plain"), QStringLiteral("/plain")));
    QCOMPARE(DBLocalFileInfo::GetCloudFileLocalPath(id), QStringLiteral("/o'path"));
    QVERIFY(DBLocalFileInfo::DeleteCloudFileLocalPath(id));
    // The plain row is the witness: it must outlive the delete above, which may match only the
    // quoted id.
    QCOMPARE(DBLocalFileInfo::GetCloudFileLocalPath(QStringLiteral("plain")), QStringLiteral("/plain"));

    QVERIFY(DBLocalFileInfo::SaveFileDisplayStatusInfo(id, QStringLiteral("st'1")));
    QCOMPARE(DBLocalFileInfo::GetFileDisplayStatusInfo(id), QStringLiteral("st'1"));
    QVERIFY(DBLocalFileInfo::SaveFileStatus(id, 1, 3));
    QCOMPARE(DBLocalFileInfo::GetFileStatus(id, 1), 3);
    QVERIFY(DBLocalFileInfo::saveFileRecevieStatus(id, QStringLiteral("a'b")));
    QVERIFY(DBLocalFileInfo::IsExistFileRecevieStatus(id, QStringLiteral("a'b")));
    DBLocalFileInfo::saveResumeFileInfo(id, QStringLiteral("/r'p"));
    QCOMPARE(DBLocalFileInfo::getResumeFilePath(id), QStringLiteral("/r'p"));
    DBLocalFileInfo::deleteResumeFileInfo(id);
    QVERIFY(DBLocalFileInfo::getResumeFilePath(id).isEmpty());
    // The apostrophe in the path also reaches the file id, since entry() builds one from the
    // other. The delete then has to match both quoted values.
    LocalFileData data = entry(QStringLiteral("/home/o'neil/f.txt"), QStringLiteral("t'1"), false);
    QVERIFY(DBLocalFileInfo::saveLocalFileInfo(data));
    QVERIFY(DBLocalFileInfo::deleteLocalFileInfo(data.filePath, data.fileTime));
    QVERIFY(DBLocalFileInfo::getLocalFileInfoList(false).isEmpty());
}

// Checks how failing SQL reaches the caller: writes and existence checks return false, while reads
// fall back to the value they give for a missing record. The reason is found only in the log.
void TestDBLocalFileInfo::missingTables_failLogged()
{
    TestBasicInfoDatabase db(TestBasicInfoDatabase::WithUserFolder);
    QVERIFY(db.ready());
    // The tables are dropped only after the database is ready, so the calls below fail on their
    // own statements and not on opening the database.
    QVERIFY(db.exec({QStringLiteral("DROP TABLE cloudfilelocalinfo"), QStringLiteral("DROP TABLE filestatuslocalinfo"),
                     QStringLiteral("DROP TABLE videoinfo"), QStringLiteral("DROP TABLE localfileinfonew"),
                     QStringLiteral("DROP TABLE filereceviestatus")}));
    QVERIFY(!DBLocalFileInfo::saveCloudFileLocalPath(QStringLiteral("c1"), QStringLiteral("/p")));
    QVERIFY(!DBLocalFileInfo::DeleteCloudFileLocalPath(QStringLiteral("c1")));
    // The result equals that for an unknown id, so a caller cannot tell a failed read from a
    // missing path.
    QCOMPARE(DBLocalFileInfo::GetCloudFileLocalPath(QStringLiteral("c1")), QString(""));
    QVERIFY(!DBLocalFileInfo::SaveFileStatus(QStringLiteral("f1"), 0, 1));
    QVERIFY(!DBLocalFileInfo::UpdateFileStatus(QStringLiteral("f1"), 0, 1));
    QVERIFY(!DBLocalFileInfo::IsExistFileStatus(QStringLiteral("f1")));
    QCOMPARE(DBLocalFileInfo::GetFileStatus(QStringLiteral("f1"), 0), 0);
    QVERIFY(!DBLocalFileInfo::SaveVideoMessageInfo(QStringLiteral("v1"), QString(), QString(), QString(), QString(),
                                                   QString()));
    // As with a missing row, a failed query must not touch the out argument.
    QString duration = QStringLiteral("keep");
    QVERIFY(!DBLocalFileInfo::GetVideoDuration(QStringLiteral("v1"), duration));
    QCOMPARE(duration, QStringLiteral("keep"));
    QVERIFY(!DBLocalFileInfo::saveLocalFileInfo(entry(QStringLiteral("/a"), QStringLiteral("t"), true)));
    // The failed read yields an empty list, the same answer as for a list without entries.
    QVERIFY(DBLocalFileInfo::getLocalFileInfoList(true).isEmpty());
    QVERIFY(!DBLocalFileInfo::saveFileRecevieStatus(QStringLiteral("f1"), QStringLiteral("4")));
    QVERIFY(!DBLocalFileInfo::IsExistFileRecevieStatus(QStringLiteral("f1"), QStringLiteral("4")));

    // These checks depend on the failed calls above. Each looks for an error entry that names the
    // function, and the one for the cloud path must also carry the id it was called with, c1.
    QVERIFY(db.log().contains(LogLine::Error, QStringLiteral("DBLocalFileInfo::saveCloudFileLocalPath() ERROR:")));
    QVERIFY(db.log().contains(LogLine::Error, QStringLiteral("cloudfileid=c1")));
    QVERIFY(db.log().contains(LogLine::Error, QStringLiteral("DBLocalFileInfo::SaveFileStatus() ERROR:")));
    QVERIFY(db.log().contains(LogLine::Error, QStringLiteral("DBLocalFileInfo::SaveVideoMessageInfo() ERROR:")));
    QVERIFY(db.log().contains(LogLine::Error, QStringLiteral("DBLocalFileInfo::saveLocalFileInfo() ERROR:")));
}

// The .moc include below is needed because the class with Q_OBJECT is defined in this .cpp and not
// in a header; without it the class would not link.
FRIENDMGR_TEST_MAIN(TestDBLocalFileInfo)
#include "tst_dblocalfileinfo.moc"
