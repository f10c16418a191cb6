/*
 * Checks a log writer by the bytes it leaves on disk: line format, level filter, encoding,
 * appending, clearing and size-based rotation, plus a few static text helpers. A fresh temporary
 * folder is set up before each test, and the log in it is client.log with backups client.log.1,
 * client.log.2 and so on. The rotation tests write lines of a known byte length and then compare
 * file sizes and contents. Text may sit in the writer's buffer, so a test that reads new lines
 * from the log first flushes or destroys the writer.
 */
#include "env/LogFileWriter.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {
// A file that cannot be opened gives an empty array, the same answer as an empty file. Tests that
// care about the difference ask QFile::exists() as well.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Replaces whatever the file held, so that it contains exactly `content` once the helper returns
// and the local QFile closes. QVERIFY2 returns from the function it stands in, so a failed open is
// recorded as a test failure but leaves just this helper.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    file.write(content);
}

// A line of exactly `bytes` bytes at level ERROR with the tag "t:1": the
// fixed part "[" time "][ERROR][t:1]: " and the line end take 40 bytes.
QString textForLineOf(int bytes)
{
    // The bracket and the 23-character time take 24 bytes, "][ERROR][t:1]: " takes 15 and the
    // newline 1, so 512 asks for 472 letters. An "x" is one byte in UTF-8, which keeps characters
    // and bytes equal. The sum holds for this level and tag alone, and `bytes` must not be below
    // 40.
    return QString(bytes - 40, QLatin1Char('x'));
}
}

class TestLogFileWriter : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds this slot by its name and runs it before each test function and before each
    // data row.
    void init();

    void write_lineFormat_data();
    void write_lineFormat();
    void write_negativeLevelIsNotWritten();
    void write_keepsPercentMarkersOfTagAndText();
    void write_textIsUtf8();
    void open_existingFileKeepsContentAndAppends();
    void open_twiceDoesNotDuplicateLines();
    void write_unopenableFileDropsLines();
    void clear_emptiesTheLog();
    void levelName_data();
    void levelName();
    void fileName_isTheLastPart();

    void rotate_atExactlyTheLimit();
    void rotate_oneByteBelowTheLimitWaits();
    void rotate_defaultLimitIsTenMiB();
    void rotate_shiftsBackupsAndDropsTheOldest();
    void rotate_skipsMissingBackupSlots();
    void rotate_withoutBackupsEmptiesTheLog();
    void rotate_countsBufferedText();
    void rotate_failedRenameKeepsTheLog();

    void formatCustomLogLine_escapesTheEighthField();
    void parseLeadingFieldNumber_data();
    void parseLeadingFieldNumber();

private:
    QString logPath() const { return m_dir->filePath(QStringLiteral("client.log")); }

    // Owns the current test's folder; destroying a QTemporaryDir deletes the folder with its
    // files. It is null until init() has run, so logPath() must not be used earlier.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestLogFileWriter::init()
{
    // The new folder is created before reset() destroys the previous one, so no log or backup of
    // an earlier test can influence the next.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void TestLogFileWriter::write_lineFormat_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("name");
    QTest::newRow("trace") << 1 << "TRACE";
    QTest::newRow("debug") << 2 << "DEBUG";
    QTest::newRow("info") << 3 << "INFO";
    QTest::newRow("warn") << 4 << "WARN";
    QTest::newRow("error") << 5 << "ERROR";
    QTest::newRow("fatal") << 6 << "FATAL";
    // Levels 0 and 7 have no name but are still written; the line then carries an empty pair of
    // brackets, as in "[time][][FriendMgr.cpp:692]: ...".
    QTest::newRow("zero has no name") << 0 << "";
    QTest::newRow("seven has no name") << 7 << "";
}

void TestLogFileWriter::write_lineFormat()
{
    QFETCH(int, level);
    QFETCH(QString, name);
    {
        // The inner block destroys the writer before the file is read. There is no flush() here,
        // so the test also depends on destruction bringing the buffered line to disk.
        LogFileWriter writer(logPath());
        writer.write(level, QStringLiteral("FriendMgr.cpp:692"), QStringLiteral("entry fun FriendMgr::addGroup(const QString &groupName)"));
    }
    const QString content = QString::fromUtf8(readAll(logPath()));
    // Anchored at both ends, so the file must hold this one line and nothing before or after it.
    // The name is escaped because it is inserted into a pattern.
    const QRegularExpression pattern(QStringLiteral("^\\[\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}\\]\\[")
                                     + QRegularExpression::escape(name)
                                     + QStringLiteral("\\]\\[FriendMgr\\.cpp:692\\]: entry fun FriendMgr::addGroup\\(const QString &groupName\\)\\n$"));
    QVERIFY2(pattern.match(content).hasMatch(), qPrintable(content));
}

// Zero is the lowest enabled level and -1 the first disabled one. The final comparison holds
// whether the log is empty or was not created, as readAll() answers the same for both.
void TestLogFileWriter::write_negativeLevelIsNotWritten()
{
    {
        LogFileWriter writer(logPath());
        QVERIFY(!writer.isLevelEnabled(-1));
        QVERIFY(writer.isLevelEnabled(0));
        writer.write(-1, QStringLiteral("t:1"), QStringLiteral("hidden"));
    }
    QCOMPARE(readAll(logPath()), QByteArray());
}

void TestLogFileWriter::write_keepsPercentMarkersOfTagAndText()
{
    {
        LogFileWriter writer(logPath());
        // Filling a pattern with chained QString::arg() calls would take the "%1" inside the tag
        // or the "%2" inside the text for a place to fill. Both have to arrive unchanged, and "%%"
        // must not shrink to "%".
        writer.write(5, QStringLiteral("a%1b:3"), QStringLiteral("rate 100%2 %4 %%"));
    }
    const QByteArray content = readAll(logPath());
    QVERIFY2(content.endsWith("[ERROR][a%1b:3]: rate 100%2 %4 %%\n"), content.constData());
}

// Compares raw bytes instead of decoded text, so a wrong encoding cannot be hidden by decoding it
// the same way. The emoji lies outside the 16-bit range: two QChars in the string, four bytes in
// the file.
void TestLogFileWriter::write_textIsUtf8()
{
    const QString text = QStringLiteral("DBChannel::deleteChannel() ERROR:删除失败 😀");
    {
        LogFileWriter writer(logPath());
        writer.write(5, QStringLiteral("t:1"), text);
    }
    QVERIFY(readAll(logPath()).endsWith("]: " + text.toUtf8() + "\n"));
}

void TestLogFileWriter::open_existingFileKeepsContentAndAppends()
{
    writeFile(logPath(), "old line without end");
    {
        LogFileWriter writer(logPath());
        writer.write(3, QStringLiteral("t:1"), QStringLiteral("new"));
    }
    const QByteArray content = readAll(logPath());
    // The bracket directly after the old text shows that opening neither truncates the file nor
    // adds a line end to an unfinished last line.
    QVERIFY2(content.startsWith("old line without end["), content.constData());
    QVERIFY(content.endsWith("[INFO][t:1]: new\n"));
}

// Calling open() on a writer that is already open must not lose the first line or make later lines
// appear twice. Two writes must give exactly two line ends.
void TestLogFileWriter::open_twiceDoesNotDuplicateLines()
{
    {
        LogFileWriter writer(logPath());
        writer.write(3, QStringLiteral("t:1"), QStringLiteral("first"));
        writer.open();
        writer.open();
        writer.write(3, QStringLiteral("t:1"), QStringLiteral("second"));
    }
    const QByteArray content = readAll(logPath());
    QCOMPARE(content.count("first"), 1);
    QCOMPARE(content.count("second"), 1);
    QCOMPARE(content.count('\n'), 2);
}

void TestLogFileWriter::write_unopenableFileDropsLines()
{
    // The parent folders do not exist and the writer is not expected to create them. Each call
    // below must then cope with a log that has no open file.
    const QString path = m_dir->filePath(QStringLiteral("missing/folder/client.log"));
    LogFileWriter writer(path);
    writer.write(5, QStringLiteral("t:1"), QStringLiteral("lost"));
    writer.flush();
    writer.rotate();
    writer.clear();
    QVERIFY(!QFile::exists(path));
}

// The writer stays usable after clear(): the next line goes to the same path, with the earlier
// text gone even though it was never flushed by the test.
void TestLogFileWriter::clear_emptiesTheLog()
{
    LogFileWriter writer(logPath());
    writer.write(3, QStringLiteral("t:1"), QStringLiteral("before"));
    writer.clear();
    writer.write(3, QStringLiteral("t:1"), QStringLiteral("after"));
    writer.flush();
    const QByteArray content = readAll(logPath());
    QVERIFY(!content.contains("before"));
    QVERIFY(content.endsWith("[INFO][t:1]: after\n"));
}

void TestLogFileWriter::levelName_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("name");
    QTest::newRow("1") << 1 << "TRACE";
    QTest::newRow("2") << 2 << "DEBUG";
    QTest::newRow("3") << 3 << "INFO";
    QTest::newRow("4") << 4 << "WARN";
    QTest::newRow("5") << 5 << "ERROR";
    QTest::newRow("6") << 6 << "FATAL";
    QTest::newRow("0") << 0 << "";
    QTest::newRow("7") << 7 << "";
    QTest::newRow("-1") << -1 << "";
}

void TestLogFileWriter::levelName()
{
    QFETCH(int, level);
    QFETCH(QString, name);
    QCOMPARE(LogFileWriter::levelName(level), name);
}

void TestLogFileWriter::fileName_isTheLastPart()
{
    LogFileWriter writer(logPath());
    QCOMPARE(writer.fileName(), QStringLiteral("client.log"));
}

// Two lines of 512 bytes make 1024, exactly the 1 KB limit, so reaching the limit is enough to
// rotate. The rotation happens inside the second write(), which is why the sizes are read without
// a flush().
void TestLogFileWriter::rotate_atExactlyTheLimit()
{
    LogFileWriter writer(logPath());
    writer.setMaxFileSizeKB(1);
    writer.write(5, QStringLiteral("t:1"), textForLineOf(512));
    writer.flush();
    QVERIFY(!QFile::exists(logPath() + ".1"));
    writer.write(5, QStringLiteral("t:1"), textForLineOf(512));
    QCOMPARE(QFileInfo(logPath() + ".1").size(), qint64(1024));
    QCOMPARE(QFileInfo(logPath()).size(), qint64(0));

    // After the rotation the same writer goes on in a new, short log; one more small line must not
    // cause a second rotation.
    writer.write(5, QStringLiteral("t:1"), QStringLiteral("next"));
    writer.flush();
    QVERIFY(readAll(logPath()).endsWith("]: next\n"));
    QVERIFY(!QFile::exists(logPath() + ".2"));
}

void TestLogFileWriter::rotate_oneByteBelowTheLimitWaits()
{
    LogFileWriter writer(logPath());
    writer.setMaxFileSizeKB(1);
    writer.write(5, QStringLiteral("t:1"), textForLineOf(1023));
    writer.flush();
    QVERIFY(!QFile::exists(logPath() + ".1"));
    QCOMPARE(QFileInfo(logPath()).size(), qint64(1023));
    // At 1023 bytes the log stays. The limit is judged after a line is added, so the next 41 bytes
    // go into the old log and it moves aside whole, with 1023 + 41 = 1064 bytes.
    writer.write(5, QStringLiteral("t:1"), textForLineOf(41));
    QCOMPARE(QFileInfo(logPath() + ".1").size(), qint64(1064));
}

void TestLogFileWriter::rotate_defaultLimitIsTenMiB()
{
    LogFileWriter writer(logPath());
    // Ten lines of 1048576 bytes make 10485760. Nine stay below the default limit, so the backup
    // may appear with the tenth only.
    const QString text = textForLineOf(1024 * 1024);
    for (int i = 0; i < 9; ++i)
        writer.write(5, QStringLiteral("t:1"), text);
    writer.flush();
    QVERIFY(!QFile::exists(logPath() + ".1"));
    writer.write(5, QStringLiteral("t:1"), text);
    QCOMPARE(QFileInfo(logPath() + ".1").size(), qint64(10485760));
}

// With three slots taken, one rotation moves .2 to .3 and .1 to .2 and the log to .1, while the
// old "backup 3" disappears. The numbered contents show which file ended up where.
void TestLogFileWriter::rotate_shiftsBackupsAndDropsTheOldest()
{
    for (int i = 1; i <= 3; ++i)
        writeFile(logPath() + "." + QString::number(i), "backup " + QByteArray::number(i));
    LogFileWriter writer(logPath());
    writer.setMaxBackupCount(3);
    writer.setMaxFileSizeKB(1);
    writer.write(5, QStringLiteral("t:1"), textForLineOf(1024));

    QVERIFY(readAll(logPath() + ".1").endsWith(textForLineOf(1024).toUtf8() + "\n"));
    QCOMPARE(readAll(logPath() + ".2"), QByteArray("backup 1"));
    QCOMPARE(readAll(logPath() + ".3"), QByteArray("backup 2"));
    QVERIFY(!QFile::exists(logPath() + ".4"));
    QCOMPARE(QFileInfo(logPath()).size(), qint64(0));
}

// Slot .1 is empty at the start. The existing .2 still moves on to .3, and .2 stays free because
// there was nothing to move into it.
void TestLogFileWriter::rotate_skipsMissingBackupSlots()
{
    writeFile(logPath() + ".2", "backup 2");
    LogFileWriter writer(logPath());
    writer.setMaxBackupCount(3);
    writer.setMaxFileSizeKB(1);
    writer.write(5, QStringLiteral("t:1"), textForLineOf(1024));

    QCOMPARE(QFileInfo(logPath() + ".1").size(), qint64(1024));
    QVERIFY(!QFile::exists(logPath() + ".2"));
    QCOMPARE(readAll(logPath() + ".3"), QByteArray("backup 2"));
}

void TestLogFileWriter::rotate_withoutBackupsEmptiesTheLog()
{
    LogFileWriter writer(logPath());
    // With no backups allowed, reaching the limit discards the full log instead of renaming it.
    writer.setMaxBackupCount(0);
    writer.setMaxFileSizeKB(1);
    writer.write(5, QStringLiteral("t:1"), textForLineOf(1024));
    QCOMPARE(QFileInfo(logPath()).size(), qint64(0));
    QVERIFY(!QFile::exists(logPath() + ".1"));
}

void TestLogFileWriter::rotate_countsBufferedText()
{
    // Small lines stay in the stream's buffer; the limit still holds.
    LogFileWriter writer(logPath());
    writer.setMaxFileSizeKB(1);
    // 16 lines of 64 bytes make 1024. Judging by the size on disk alone would miss lines that are
    // still buffered, and the test deliberately calls no flush().
    for (int i = 0; i < 16; ++i)
        writer.write(5, QStringLiteral("t:1"), textForLineOf(64));
    QCOMPARE(QFileInfo(logPath() + ".1").size(), qint64(1024));
}

void TestLogFileWriter::rotate_failedRenameKeepsTheLog()
{
    // A folder in the place of the one backup can be neither removed nor
    // replaced, so the log cannot be moved aside.
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("client.log.1/blocker")));
    LogFileWriter writer(logPath());
    writer.setMaxBackupCount(1);
    writer.setMaxFileSizeKB(1);
    // The word "first " takes 6 bytes of the text, so the helper is asked for 1018 and the line is
    // 1024 bytes long, enough to start a rotation that has to fail.
    writer.write(5, QStringLiteral("t:1"), QStringLiteral("first ") + textForLineOf(1024 - 6));
    writer.write(5, QStringLiteral("t:1"), QStringLiteral("second"));
    writer.flush();
    QByteArray content = readAll(logPath());
    QVERIFY(content.contains("]: first xxx"));
    QVERIFY(content.endsWith("]: second\n"));

    // Once the way is free, a later rotation moves the whole log aside.
    QVERIFY(QDir(logPath() + ".1").removeRecursively());
    // The log has kept growing past its limit: 1024 bytes, then 46 for "second", then 1024 more.
    // All 2094 move to the backup together.
    writer.write(5, QStringLiteral("t:1"), textForLineOf(1024));
    content = readAll(logPath() + ".1");
    QVERIFY(content.contains("]: first xxx"));
    QVERIFY(content.contains("]: second\n"));
    QCOMPARE(QFileInfo(logPath()).size(), qint64(0));
}

void TestLogFileWriter::formatCustomLogLine_escapesTheEighthField()
{
    // The template and header are found through paths relative to the current folder, which
    // belongs to the whole process; the old one is kept so that it can be put back at the end.
    const QString old = QDir::currentPath();
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("Resources/CustomLog")));
    writeFile(m_dir->filePath(QStringLiteral("Resources/CustomLog/LogTemplate.txt")), "%1,%2,%3,%4,%5,%6,%7,\"%8\",%9");
    writeFile(m_dir->filePath(QStringLiteral("Resources/CustomLog/LogHeader.txt")), "时间,级别");
    QVERIFY(QDir::setCurrent(m_dir->path()));

    QCOMPARE(LogFileWriter::readCustomLogHeader(), QStringLiteral("时间,级别"));
    QCOMPARE(LogFileWriter::readCustomLogTemplate(), QStringLiteral("%1,%2,%3,%4,%5,%6,%7,\"%8\",%9"));
    // This call makes the writer remember the template, so the file must exist before it. Quotes
    // in the eighth value are doubled and its line break becomes a backslash and "n"; the outer
    // quotes come from the template. The "%1" given as ninth value must not be filled again.
    QCOMPARE(LogFileWriter::formatCustomLogLine("a", "b", "c", "d", "e", "f", "g", "say \"hi\"\nbye", "%1"),
             QStringLiteral("a,b,c,d,e,f,g,\"say \"\"hi\"\"\\nbye\",%1"));

    // The template is read once and kept.
    QFile::remove(m_dir->filePath(QStringLiteral("Resources/CustomLog/LogTemplate.txt")));
    // Reading the template directly goes to the file each time and now finds nothing, while
    // formatting continues with the remembered copy.
    QCOMPARE(LogFileWriter::readCustomLogTemplate(), QString());
    QCOMPARE(LogFileWriter::formatCustomLogLine("1", "2", "3", "4", "5", "6", "7", "8", "9"),
             QStringLiteral("1,2,3,4,5,6,7,\"8\",9"));
    QVERIFY(QDir::setCurrent(old));
}

void TestLogFileWriter::parseLeadingFieldNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint64>("number");
    // Text without a dash is read as a whole. Otherwise the part after the first dash counts, up
    // to the end of the first quoted field, and 1 is the answer when that part is no number. Thus
    // "a-5-6" leaves "5-6", which gives 1 and not 5. The last row is the largest 64-bit value.
    QTest::newRow("plain number") << "12345" << quint64(12345);
    QTest::newRow("after the dash") << "log-42" << quint64(42);
    QTest::newRow("quoted field") << "\"seq-77\",\"x-9\"" << quint64(77);
    QTest::newRow("only the first dash") << "a-5-6" << quint64(1);
    QTest::newRow("no number after the dash") << "abc-xyz" << quint64(1);
    QTest::newRow("no number") << "abc" << quint64(1);
    QTest::newRow("empty") << "" << quint64(1);
    QTest::newRow("64 bits") << "id-18446744073709551615" << quint64(18446744073709551615ULL);
}

void TestLogFileWriter::parseLeadingFieldNumber()
{
    QFETCH(QString, text);
    QFETCH(quint64, number);
    QCOMPARE(LogFileWriter::parseLeadingFieldNumber(text), number);
}

FRIENDMGR_TEST_MAIN(TestLogFileWriter)
#include "tst_logfilewriter.moc"
