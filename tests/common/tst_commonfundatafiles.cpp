/*
 * Checks the CommonFun members that work on files: ini settings, the version file, XML and GBK
 * text, file names and picture suffixes. One host context and one configuration writer are set up
 * before the first test and shared by the rest, and scratch files live in one temporary folder, so
 * tests keep to file names of their own. Changes made through the writer may land after the call
 * returns, so they are polled for with the QTRY macros. Where no write is expected, a marker write
 * is queued behind the call and awaited first. Failure tests also capture the log and compare it
 * with an empty list of loud lines.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include "common/CommonFun.h"
#include "env/AllUrlSettings.h"
#include "env/CModifyConfigFile.h"
#include "env/EnvironmentPaths.h"
#include "env/LogLine.h"
#include "platform/NativeSettings.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestHostContext.h"

namespace {

// The tests append plain text to these headers, so Qt cannot load the result as a picture and only
// the leading bytes are left to tell the type.
const QByteArray kPngHeader = QByteArray::fromHex("89504E470D0A1A0A");
const QByteArray kJpegHeader = QByteArray::fromHex("FFD8FFE000104A46");

// WriteOnly truncates, so a file left by an earlier data row is replaced. The folder must already
// exist, and a short write counts as failure.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// An unreadable file gives the same empty array as an empty one, so comparing with non-empty bytes
// also proves that the file exists.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The lines at WARN level or above, for a failure message.
QStringList warningsAndErrors(LogCapture &capture)
{
    QStringList found;
    for (const LogCapture::Line &line : capture.lines()) {
        // Relies on the level values growing with severity.
        if (line.level >= LogLine::Warn)
            found << line.tag + QLatin1Char(' ') + line.text;
    }
    return found;
}

// Puts a folder where a file is to be written, so that even root cannot write it.
bool blockWithFolder(const QString &file)
{
    // mkpath cannot make a folder where a file stands, so the file goes first. The result is
    // ignored because there may be no file to remove.
    QFile::remove(file);
    return QDir().mkpath(file);
}

// Builds a new QSettings on each call, so a polling macro sees what was written in the meantime. A
// missing file or key gives an invalid QVariant, which reads as an empty string or 0.
QVariant iniValue(const QString &path, const QString &key)
{
    QSettings settings(path, QSettings::IniFormat);
    // Has to precede the first read, or non-ASCII text would be decoded with the default codec.
    settings.setIniCodec("UTF-8");
    return settings.value(key);
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with initTestCase first and
// cleanupTestCase last. A slot ending in _data supplies the rows for the slot of the same name.
class TestCommonFunDataFiles : public QObject
{
    Q_OBJECT

private:
    // Deletes the folder with its contents when the test object is destroyed.
    QTemporaryDir m_dir;
    std::unique_ptr<TestHostContext> m_host;
    // The "noWriter" case deletes this object and then stores a new one both here and in the
    // context; the two must stay the same for the tests that follow.
    CModifyConfigFile *m_writer = nullptr;  // cached by CModifyConfigFile::instance for the whole run

    // Only joins the names. Nothing is created, so a nested path needs mkpath before a file can be
    // written there.
    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        m_host = std::make_unique<TestHostContext>();
        m_writer = new CModifyConfigFile;
        m_host->context().setConfigFileWriter(m_writer);
        // The tests queue marker writes through m_writer and expect them to land behind those of
        // CommonFun, which holds only if both use this one object.
        QCOMPARE(CModifyConfigFile::instance(), m_writer);
    }
    void cleanupTestCase() { m_host.reset(); }

    void saveThisVersion_writesTheVersionFileAndTheNativeStore()
    {
        CommonFun::saveThisVersion(QStringLiteral("3.2.1"));
        // Compared without polling: the version has to be on disk when the call returns.
        QCOMPARE(iniValue(getVersionIniPath(), QStringLiteral("ThisVersion/thisversion")).toString(),
                 QStringLiteral("3.2.1"));
        const std::unique_ptr<QSettings> native = NativeSettings::open(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Zelmar\\IM"));
        QVERIFY(native);
        QCOMPARE(native->value(QStringLiteral("ThisVersion")).toString(), QStringLiteral("3.2.1"));
        // Opened as an ordinary ini path, the key would leave a file of that name in the current
        // folder.
        QVERIFY(!QFileInfo::exists(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Zelmar\\IM")));
    }

    void iniContains()
    {
        const QString ini = path(QStringLiteral("contains.ini"));
        {
            // QSettings writes its file at the latest when it is destroyed, so the block has to
            // close before iniContains reads.
            QSettings settings(ini, QSettings::IniFormat);
            settings.setValue(QStringLiteral("/msgSetting/SaveToRoot"), 1);
        }
        QVERIFY(CommonFun::iniContains(ini, QStringLiteral("/msgSetting/SaveToRoot")));
        QVERIFY(!CommonFun::iniContains(ini, QStringLiteral("/msgSetting/Other")));
        QVERIFY(!CommonFun::iniContains(path(QStringLiteral("none.ini")), QStringLiteral("a")));
    }

    void removeConfigKey_goesThroughTheWriter_andRefusesAnEmptyKey()
    {
        const QString ini = path(QStringLiteral("remove.ini"));
        {
            QSettings settings(ini, QSettings::IniFormat);
            settings.setValue(QStringLiteral("g/a"), 1);
            settings.setValue(QStringLiteral("g/b"), 2);
        }
        // An empty key given to QSettings::remove clears every key of the current group, here the
        // whole file. If this call got through, g/b would vanish too.
        CommonFun::removeConfigKey(ini, QString(), 1);
        CommonFun::removeConfigKey(ini, QStringLiteral("g/a"), 1);
        QTRY_VERIFY(!CommonFun::iniContains(ini, QStringLiteral("g/a")));
        // Checked after g/a is gone, by which time a removal queued earlier for the empty key
        // would have shown.
        QVERIFY(CommonFun::iniContains(ini, QStringLiteral("g/b")));
    }

    void deleteModifyConfigFile_leavesTheHostsWriterUsable()
    {
        CommonFun::deleteModifyConfigFile();
        // An equal pointer does not prove that the object is still alive, so a real write through
        // it follows.
        QCOMPARE(CModifyConfigFile::instance(), m_writer);
        const QString ini = path(QStringLiteral("after-delete.ini"));
        m_writer->changeConfigValue(ini, QStringLiteral("k/v"), 5, 1);
        QTRY_COMPARE(iniValue(ini, QStringLiteral("k/v")).toInt(), 5);
    }

    void migrateUserSettings_carriesTheNewServerNaming()
    {
        QSettings *address = AllUrlSettings::instance()->settings();
        // Has to be read before setValue, which can create the file. These address settings are
        // not in the temporary folder, so the test must put them back as they were.
        const bool hadAddressFile = QFileInfo::exists(address->fileName());
        address->setValue(QStringLiteral("migration/legacyServerHost"), QStringLiteral("oldim.example.org"));
        const QString source = path(QStringLiteral("old.ini"));
        const QString target = path(QStringLiteral("new.ini"));
        {
            QSettings settings(source, QSettings::IniFormat);
            settings.setIniCodec("UTF-8");
            settings.setValue(QStringLiteral("DialogOpen/list"),
                              QStringList{QStringLiteral("r1@conference.oldim.example.org"), QStringLiteral("u2@oldim.example.org")});
            settings.setValue(QStringLiteral("RoomMsgSet/r1@conference.oldim.example.org"), 3);
            // The same host text under an unrelated key has to arrive unchanged.
            settings.setValue(QStringLiteral("Other/key"), QStringLiteral("conference.oldim.example.org"));
        }
        CommonFun::migrateUserSettings(source, target);
        QTRY_VERIFY(QFileInfo::exists(target));
        // The file's existence does not show that its values are in it, so this value is polled
        // for as well.
        QTRY_COMPARE(iniValue(target, QStringLiteral("Other/key")).toString(), QStringLiteral("conference.oldim.example.org"));
        QCOMPARE(iniValue(target, QStringLiteral("DialogOpen/list")).toStringList(),
                 QStringList({QStringLiteral("r1@c.im"), QStringLiteral("u2@im")}));
        QCOMPARE(iniValue(target, QStringLiteral("RoomMsgSet/r1@c.im")).toInt(), 3);
        // Migration copies: the source keeps its key under the old name.
        QVERIFY(iniValue(source, QStringLiteral("RoomMsgSet/r1@conference.oldim.example.org")).isValid());
        address->remove(QStringLiteral("migration"));
        // Flushes the removal before the file is deleted; a change still pending in QSettings
        // would be written later and bring the file back.
        address->sync();
        if (!hadAddressFile)
            QFile::remove(address->fileName());
    }

    void migrateUserSettings_emptySourceWritesNothing()
    {
        const QString target = path(QStringLiteral("untouched.ini"));
        // The source, empty.ini, is not created by any test, so there are no settings to carry
        // over.
        CommonFun::migrateUserSettings(path(QStringLiteral("empty.ini")), target);
        // A write queued after it lands; the target has not been written before.
        m_writer->changeConfigValue(path(QStringLiteral("marker.ini")), QStringLiteral("m/m"), 1, 1);
        QTRY_VERIFY(QFileInfo::exists(path(QStringLiteral("marker.ini"))));
        QVERIFY(!QFileInfo::exists(target));
    }

    void getProvinceNames_readsTheSecondLevel()
    {
        const QString previous = QDir::currentPath();
        // The XML file is looked up relative to the current folder, so the test moves into the
        // temporary one. Without the file the list is empty.
        QVERIFY(QDir::setCurrent(m_dir.path()));
        QCOMPARE(CommonFun::getProvinceNames(), QStringList());
        QVERIFY(QDir().mkpath(QStringLiteral("Resources/BaseConfig")));
        // Only City elements directly under a Province count. The comment, the loose text, the
        // Province names and the deeper Town are passed over, while a City without a Name still
        // adds an empty entry, which makes four.
        QVERIFY(writeBytes(QStringLiteral("Resources/BaseConfig/ProvinceWeath.xml"),
                           "<?xml version=\"1.0\" encoding=\"UTF-8\"?><China><!-- c -->text"
                           "<Province Name=\"P1\"><City Name=\"浙江\"/><City Name=\"B\"><Town Name=\"deep\"/></City></Province>"
                           "<Province Name=\"P2\"><City/><City Name=\"C\"/></Province></China>"));
        const QStringList names = CommonFun::getProvinceNames();
        // Restored before the comparison, because a failing QCOMPARE leaves the slot at once and
        // later tests would run in the wrong folder.
        QVERIFY(QDir::setCurrent(previous));
        QCOMPARE(names, QStringList({QStringLiteral("浙江"), QStringLiteral("B"), QString(), QStringLiteral("C")}));
    }

    void readXmlRecordList_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<int>("records");
        // The first four children of the list element form one record keyed by element name, and
        // each child after them is a record of its own. Four nodes give 1, three give 0, and six
        // give 1 + 2 = 3.
        QTest::newRow("four nodes") << QByteArray("<r><list><a>1</a><b>2</b><c>3</c><d>4</d></list></r>") << 1;
        QTest::newRow("three nodes") << QByteArray("<r><list><a>1</a><b>2</b><c>3</c></list></r>") << 0;
        QTest::newRow("six nodes") << QByteArray("<r><list><a>1</a><b>2</b><c>3</c><d>4</d>"
                                                 "<item><x>7</x><y>8</y></item><item><x>9</x></item></list></r>")
                                   << 3;
        // A document cut off before its closing tags gives no records, not a partial one.
        QTest::newRow("not xml") << QByteArray("<r><list>") << 0;
    }
    void readXmlRecordList()
    {
        QFETCH(QByteArray, xml);
        QFETCH(int, records);
        const QString file = path(QStringLiteral("records.xml"));
        QVERIFY(writeBytes(file, xml));
        const QList<QMap<QString, QString>> list = CommonFun::readXmlRecordList(file);
        QCOMPARE(list.size(), records);
        if (records >= 1) {
            QCOMPARE(list.at(0).value(QStringLiteral("a")), QStringLiteral("1"));
            QCOMPARE(list.at(0).value(QStringLiteral("d")), QStringLiteral("4"));
        }
        if (records == 3) {
            // For the later records the keys come from the children of each item, here y = 8 in
            // the first item and x = 9 in the second.
            QCOMPARE(list.at(1).value(QStringLiteral("y")), QStringLiteral("8"));
            QCOMPARE(list.at(2).value(QStringLiteral("x")), QStringLiteral("9"));
        }
        QVERIFY(CommonFun::readXmlRecordList(path(QStringLiteral("missing.xml"))).isEmpty());
    }

    void readGbkTextFiles()
    {
        QTextCodec *gbk = QTextCodec::codecForName("GBK");
        // Whether the codec is available depends on how Qt was built. The pointer belongs to Qt
        // and must not be deleted.
        QVERIFY(gbk);
        const QString first = path(QStringLiteral("a.txt"));
        const QString second = path(QStringLiteral("b.txt"));
        QVERIFY(writeBytes(first, gbk->fromUnicode(QStringLiteral("中文一"))));
        QVERIFY(writeBytes(second, gbk->fromUnicode(QStringLiteral("第二"))));
        QCOMPARE(CommonFun::readGbkTextFiles({first, second}),
                 QStringList({QStringLiteral("中文一"), QStringLiteral("第二")}));
        // One missing file discards the texts already read and leaves a single empty string, so
        // failure can be told from the empty list given for no files.
        QCOMPARE(CommonFun::readGbkTextFiles({first, path(QStringLiteral("gone.txt")), second}), QStringList{QString()});
        QCOMPARE(CommonFun::readGbkTextFiles({}), QStringList());
    }

    void isValidFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        // The colon and the slashes are in the list of forbidden characters, yet a full path
        // holding them passes.
        QTest::newRow("plain") << "C:/a/report.final.docx" << true;
        QTest::newRow("question mark") << "what?.txt" << false;
        // The part after the first dot has to be checked as well.
        QTest::newRow("after the first dot") << "a.b?c.txt" << false;
        QTest::newRow("angle in suffix") << "x.<y>" << false;
        QTest::newRow("pipe") << "a|b" << false;
        QTest::newRow("chinese") << "/tmp/中文.png" << true;
    }
    void isValidFileName()
    {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        QString list;
        QCOMPARE(CommonFun::isValidFileName(name, list), valid);
        // The list is filled in for valid and invalid names alike: 9 characters and 8 commas make
        // 17.
        QCOMPARE(list, QStringLiteral("\\,/,:,*,?,\",<,>,|"));
        QCOMPARE(list.size(), 17);
    }

    void correctImageSuffix_pngContentUnderJpg()
    {
        const QString original = path(QStringLiteral("pic.jpg"));
        QVERIFY(writeBytes(original, kPngHeader + "broken"));
        // The last argument decides what happens to pic.jpg: false leaves it beside the new
        // pic.png, true removes it.
        QCOMPARE(CommonFun::correctImageSuffix(original, QStringLiteral("fb"), false), path(QStringLiteral("pic.png")));
        QCOMPARE(readBytes(path(QStringLiteral("pic.png"))), kPngHeader + "broken");
        QVERIFY(QFileInfo::exists(original));
        // Cleared so that the second call has to make the file again instead of finding an equal
        // one already there.
        QVERIFY(QFile::remove(path(QStringLiteral("pic.png"))));
        QCOMPARE(CommonFun::correctImageSuffix(original, QStringLiteral("fb"), true), path(QStringLiteral("pic.png")));
        QVERIFY(!QFileInfo::exists(original));
    }

    void correctImageSuffix_cases()
    {
        const QString jpeg = path(QStringLiteral("photo.JPEG"));
        QVERIFY(writeBytes(jpeg, kJpegHeader + "x"));
        // An upper-case JPEG suffix already fits the content, so the path comes back as it is and
        // the file stays, even with removal requested.
        QCOMPARE(CommonFun::correctImageSuffix(jpeg, QStringLiteral("fb"), true), jpeg);

        const QString empty = path(QStringLiteral("empty.png"));
        QVERIFY(writeBytes(empty, QByteArray()));
        // The fallback text is returned for an empty or absent file. Content of an unknown type is
        // different: there the file's own path comes back.
        QCOMPARE(CommonFun::correctImageSuffix(empty, QStringLiteral("fb"), true), QStringLiteral("fb"));
        QCOMPARE(CommonFun::correctImageSuffix(path(QStringLiteral("absent.png")), QStringLiteral("fb"), true),
                 QStringLiteral("fb"));

        const QString unknown = path(QStringLiteral("data.xyz"));
        QVERIFY(writeBytes(unknown, "plain text"));
        QCOMPARE(CommonFun::correctImageSuffix(unknown, QStringLiteral("fb"), true), unknown);

        const QString real = path(QStringLiteral("real.jpg"));
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        // The explicit format puts PNG data under a .jpg name. Unlike the broken files above, this
        // one loads in Qt, and so it keeps its suffix.
        QVERIFY(image.save(real, "PNG"));
        QCOMPARE(CommonFun::correctImageSuffix(real, QStringLiteral("fb"), true), real);  // Qt reads it
    }

    void correctImageSuffix_nameWithoutDot_staysInItsFolder()
    {
        QVERIFY(QDir().mkpath(path(QStringLiteral("dot.folder"))));
        // Cutting this path at its last dot would cut inside the folder name and give dot.png one
        // level up. The suffix must be added to the file name instead, giving noext.png.
        const QString original = path(QStringLiteral("dot.folder/noext"));
        QVERIFY(writeBytes(original, kPngHeader + "x"));
        QCOMPARE(CommonFun::correctImageSuffix(original, QStringLiteral("fb"), true), original + QStringLiteral(".png"));
        QVERIFY(QFileInfo::exists(original + QStringLiteral(".png")));
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("dot.png"))));
    }

    void correctImageSuffix_existingTarget()
    {
        const QString original = path(QStringLiteral("same.jpg"));
        QVERIFY(writeBytes(original, kPngHeader + "one"));
        QVERIFY(writeBytes(path(QStringLiteral("same.png")), kPngHeader + "one"));
        // A target with the same bytes is reused as it is, so no numbered copy appears.
        QCOMPARE(CommonFun::correctImageSuffix(original, QStringLiteral("fb"), false), path(QStringLiteral("same.png")));

        const QString other = path(QStringLiteral("clash.jpg"));
        QVERIFY(writeBytes(other, kPngHeader + "mine"));
        QVERIFY(writeBytes(path(QStringLiteral("clash.png")), kPngHeader + "someone else"));
        const QString result = CommonFun::correctImageSuffix(other, QStringLiteral("fb"), true);
        // A target with other bytes is neither overwritten nor returned; the picture goes to the
        // first free number, here 1.
        QCOMPARE(result, path(QStringLiteral("clash(1).png")));
        QCOMPARE(readBytes(result), kPngHeader + "mine");
        QCOMPARE(readBytes(path(QStringLiteral("clash.png"))), kPngHeader + "someone else");
        QVERIFY(!QFileInfo::exists(other));
    }

    void correctImageSuffix_placeholdersInNames_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        // QString::arg fills the lowest-numbered marker it finds, even one that came in with a
        // folder or file name. A path built by chained arg calls would therefore change p%1, so
        // these rows put markers in each part.
        QTest::newRow("%1 in the folder") << "p%1" << "clash";
        QTest::newRow("%2%3 in the folder") << "q%2%3" << "clash";
        QTest::newRow("%1 in the name") << "plain1" << "a%1";
        QTest::newRow("%2%3 in the name") << "plain2" << "b%2%3";
        QTest::newRow("%3 in both") << "r%3" << "%3%1";
    }
    // The "(n)" name beside a taken one keeps the folder and the name as they are.
    void correctImageSuffix_placeholdersInNames()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        // Each row has its own folder, so the listing at the end holds only that row's files.
        QVERIFY(QDir().mkpath(path(folder)));
        // Joined with + and not with arg, which would alter the very markers under test.
        const QString stem = path(folder + QLatin1Char('/') + name);
        QVERIFY(writeBytes(stem + QStringLiteral(".jpg"), kPngHeader + "mine"));
        QVERIFY(writeBytes(stem + QStringLiteral(".png"), kPngHeader + "someone else"));
        const QString result = CommonFun::correctImageSuffix(stem + QStringLiteral(".jpg"), QStringLiteral("fb"), true);
        QCOMPARE(result, stem + QStringLiteral("(1).png"));
        QCOMPARE(readBytes(result), kPngHeader + "mine");
        QCOMPARE(readBytes(stem + QStringLiteral(".png")), kPngHeader + "someone else");
        // An opening bracket sorts before a dot, so the numbered file comes first. The list also
        // proves that the .jpg is gone. The outer parentheses keep the commas in the braces from
        // splitting the macro's arguments.
        QCOMPARE(QDir(path(folder)).entryList(QDir::Files, QDir::Name),
                 (QStringList{name + QStringLiteral("(1).png"), name + QStringLiteral(".png")}));
    }

    void failures_writeNoWarningOrError_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("version file and native store refused") << "version";
        QTest::newRow("native store refused") << "native";
        QTest::newRow("empty key to remove") << "emptyKey";
        QTest::newRow("no configuration writer") << "noWriter";
        QTest::newRow("GBK file missing") << "gbk";
        QTest::newRow("picture without a free name") << "noFreeName";
    }
    // The failures these members meet are silent: the result says what happened,
    // the log holds no WARN or ERROR line.
    void failures_writeNoWarningOrError()
    {
        QFETCH(QString, failure);
        const QString nativeKey = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Zelmar\\IM");
        // Created before the branches, so it records whatever each failure logs.
        LogCapture capture(&m_host->context());
        if (failure == QLatin1String("version") || failure == QLatin1String("native")) {
            const bool both = failure == QLatin1String("version");
            QVERIFY(blockWithFolder(NativeSettings::storeFile(nativeKey)));
            // For "version" both targets are blocked. For "native" the version file left by
            // earlier tests is deleted instead, so finding it afterwards proves a new write.
            if (both)
                QVERIFY(blockWithFolder(getVersionIniPath()));
            else
                QFile::remove(getVersionIniPath());
            CommonFun::saveThisVersion(QStringLiteral("9.8.7"));
            // The version file is written even when the native store refuses.
            QCOMPARE(QFileInfo(getVersionIniPath()).isFile(), !both);
            if (!both)
                QCOMPARE(iniValue(getVersionIniPath(), QStringLiteral("ThisVersion/thisversion")).toString(),
                         QStringLiteral("9.8.7"));
            // The blocking folders are removed so that later rows can write these files again.
            QVERIFY(QDir(NativeSettings::storeFile(nativeKey)).removeRecursively());
            if (both)
                QVERIFY(QDir(getVersionIniPath()).removeRecursively());
        } else if (failure == QLatin1String("emptyKey")) {
            const QString ini = path(QStringLiteral("silent-remove.ini"));
            {
                QSettings settings(ini, QSettings::IniFormat);
                settings.setValue(QStringLiteral("g/a"), 1);
            }
            CommonFun::removeConfigKey(ini, QString(), 1);
            // A write queued after it lands; the key is still there.
            m_writer->changeConfigValue(path(QStringLiteral("silent-marker.ini")), QStringLiteral("m/m"), 1, 1);
            QTRY_VERIFY(QFileInfo::exists(path(QStringLiteral("silent-marker.ini"))));
            QVERIFY(CommonFun::iniContains(ini, QStringLiteral("g/a")));
        } else if (failure == QLatin1String("noWriter")) {
            delete m_writer;
            m_writer = nullptr;
            m_host->context().setConfigFileWriter(nullptr);
            // Proves that instance() gives null once the context has no writer, which is the state
            // the next two calls have to cope with.
            QVERIFY(!CModifyConfigFile::instance());
            const QString source = path(QStringLiteral("silent-old.ini"));
            const QString target = path(QStringLiteral("silent-new.ini"));
            {
                QSettings settings(source, QSettings::IniFormat);
                settings.setValue(QStringLiteral("Other/key"), QStringLiteral("v"));
            }
            CommonFun::migrateUserSettings(source, target);
            CommonFun::removeConfigKey(source, QStringLiteral("Other/key"), 1);
            // A new writer is installed before the checks, since a failing check ends the slot and
            // the tests after it need one.
            m_writer = new CModifyConfigFile;
            m_host->context().setConfigFileWriter(m_writer);
            QVERIFY(!QFileInfo::exists(target));
            QVERIFY(CommonFun::iniContains(source, QStringLiteral("Other/key")));
        } else if (failure == QLatin1String("gbk")) {
            const QString present = path(QStringLiteral("silent.txt"));
            QVERIFY(writeBytes(present, "x"));
            QCOMPARE(CommonFun::readGbkTextFiles({present, path(QStringLiteral("silent-gone.txt"))}),
                     QStringList{QString()});
        } else if (failure == QLatin1String("noFreeName")) {
            QVERIFY(QDir().mkpath(path(QStringLiteral("crowd"))));
            const QString original = path(QStringLiteral("crowd/pic.jpg"));
            QVERIFY(writeBytes(original, kPngHeader + "mine"));
            QVERIFY(writeBytes(path(QStringLiteral("crowd/pic.png")), kPngHeader + "other"));
            // Takes pic(1).png to pic(999).png, and pic.png is taken already. With no free name
            // the original path comes back and the picture stays, although removal was requested.
            for (int n = 1; n < 1000; ++n)
                QVERIFY(writeBytes(path(QStringLiteral("crowd/pic(%1).png").arg(n)), "taken"));
            QCOMPARE(CommonFun::correctImageSuffix(original, QStringLiteral("fb"), true), original);
            QCOMPARE(readBytes(original), kPngHeader + "mine");
        }
        // Read after the branch has finished, so one check serves every row.
        const QStringList loud = warningsAndErrors(capture);
        QVERIFY2(loud.isEmpty(), qPrintable(loud.join(QLatin1Char('\n'))));
    }

    void correctImageSuffix_failedCopy_keepsTheOriginal()
    {
        QVERIFY(QDir().mkpath(path(QStringLiteral("ro"))));
        const QString original = path(QStringLiteral("ro/pic.jpg"));
        QVERIFY(writeBytes(original, kPngHeader + "x"));
        // Without write permission no file can be created in the folder, while read and execute
        // still let the picture be opened.
        QFile::setPermissions(path(QStringLiteral("ro")), QFile::ReadOwner | QFile::ExeOwner);
        // Some users, root among them, are not held back by permission bits, so a trial write
        // finds out whether the test means anything.
        const bool writable = writeBytes(path(QStringLiteral("ro/probe")), "p");
        LogCapture capture(&m_host->context());
        const QString result = CommonFun::correctImageSuffix(original, QStringLiteral("fb"), true);
        // Restored before any check or skip can leave the slot; otherwise the temporary folder
        // could not be emptied.
        QFile::setPermissions(path(QStringLiteral("ro")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (writable)
            QSKIP("permissions do not hold back this user");
        // The copy failed, so the original must survive even though its removal was requested.
        QCOMPARE(result, original);
        QVERIFY(QFileInfo::exists(original));
        // Silent, like every failure of these members.
        const QStringList loud = warningsAndErrors(capture);
        QVERIFY2(loud.isEmpty(), qPrintable(loud.join(QLatin1Char('\n'))));
    }
};

// A Q_OBJECT class declared in a .cpp file needs its moc output included after the class, as
// below.
FRIENDMGR_TEST_MAIN(TestCommonFunDataFiles)
#include "tst_commonfundatafiles.moc"
