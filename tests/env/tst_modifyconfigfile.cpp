/*
 * Checks a settings writer that lives on a thread of its own: requests are queued, run in order
 * and end up in an ini file or, for types other than 1, in the native store. A test makes a
 * writer, takes an unused path, sends its requests, waits with flush() and then reads the file
 * through a separate QSettings. Requests whose name ends in "Now" need no such wait. The last two
 * tests reach the writer through the host context, which is shared by the process.
 */
#include "common/CommonFun.h"
#include "env/CModifyConfigFile.h"
#include "platform/NativeSettings.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestHostContext.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// Reads with a QSettings of its own instead of asking the writer. The codec has to be set before
// the first value is read, or UTF-8 text would be decoded wrongly. A missing key gives an invalid
// QVariant, which the removal tests check for.
QVariant iniValue(const QString &path, const QString &key)
{
    QSettings settings(path, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    return settings.value(key);
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Waits until every write queued before this call has run.
void flush(CModifyConfigFile &writer)
{
    // The empty function joins the end of the writer thread's event queue and the caller blocks
    // until it has run, so requests queued earlier are done by then. It must be called from
    // another thread than the writer's, since a blocking call to one's own thread deadlocks.
    QMetaObject::invokeMethod(&writer, [] {}, Qt::BlockingQueuedConnection);
}

} // namespace

class TestModifyConfigFile : public QObject
{
    Q_OBJECT

private:
    // One folder serves all tests of this class, so separation comes from the file names and not
    // from the folder.
    QTemporaryDir m_dir;
    int m_fileNumber = 0;

    // Counts up before building the name: settings1.ini, settings2.ini and so on. It returns a
    // path only; the file does not exist until something is written.
    QString freshIni() { return m_dir.filePath(QStringLiteral("settings%1.ini").arg(++m_fileNumber)); }

private slots:
    void writesRunOnTheWriterThread()
    {
        CModifyConfigFile writer;
        QVERIFY(writer.thread() != QThread::currentThread());
        QVERIFY(writer.thread()->isRunning());
    }

    void queuedWrites_keepRequestOrder()
    {
        CModifyConfigFile writer;
        const QString path = freshIni();
        // The counter passes through 0 to 199 and then gets 500 from the map, a value the loop
        // cannot produce. A reordered queue would leave a smaller counter, or "gone" would come
        // back after its removal.
        for (int i = 0; i < 200; ++i)
            writer.changeConfigValue(path, QStringLiteral("/group/counter"), i, 1);
        writer.changeConfigValue(path, QStringLiteral("/group/gone"), QStringLiteral("x"), 1);
        writer.removeConfigKey(path, QStringLiteral("/group/gone"), 1);
        QVariantMap map;
        map.insert(QStringLiteral("/group/counter"), 500);
        map.insert(QStringLiteral("/other/name"), QStringLiteral("last"));
        writer.changeConfigValues(path, map, 1);
        flush(writer);

        QCOMPARE(iniValue(path, QStringLiteral("/group/counter")).toInt(), 500);
        QCOMPARE(iniValue(path, QStringLiteral("/other/name")).toString(), QStringLiteral("last"));
        QVERIFY(!iniValue(path, QStringLiteral("/group/gone")).isValid());
    }

    void sameKeyTwice_leavesTheSecondValue()
    {
        CModifyConfigFile writer;
        const QString path = freshIni();
        writer.changeConfigValue(path, QStringLiteral("/msgSetting/SaveToRoot"), QStringLiteral("first"), 1);
        writer.changeConfigValue(path, QStringLiteral("/msgSetting/SaveToRoot"), QStringLiteral("second"), 1);
        flush(writer);
        QCOMPARE(iniValue(path, QStringLiteral("/msgSetting/SaveToRoot")).toString(), QStringLiteral("second"));
    }

    void iniFile_isWrittenAsUtf8()
    {
        CModifyConfigFile writer;
        const QString path = freshIni();
        const QString text = QStringLiteral("中文自动回复");
        writer.changeConfigValue(path, QStringLiteral("/statusSetting/text"), text, 1);
        flush(writer);
        const QByteArray bytes = fileBytes(path);
        // The characters must stand in the file as plain UTF-8 bytes. Without the codec QSettings
        // would write them as \x escapes, which it could still read back, so the value check below
        // is not enough.
        QVERIFY2(bytes.contains(text.toUtf8()), bytes.constData());
        QVERIFY(bytes.contains("[statusSetting]"));
        QCOMPARE(iniValue(path, QStringLiteral("/statusSetting/text")).toString(), text);
    }

    void otherTypes_writeTheNativeStore_data()
    {
        QTest::addColumn<int>("type");
        // Type 1 selects the ini file. The rows cover a value above it, zero and a negative one,
        // and all of them must lead to the native store.
        QTest::newRow("2") << 2;
        QTest::newRow("0") << 0;
        QTest::newRow("-1") << -1;
    }

    void otherTypes_writeTheNativeStore()
    {
        QFETCH(int, type);
        CModifyConfigFile writer;
        const QString path = freshIni();
        writer.changeConfigValue(path, QStringLiteral("/native/key"), type, type);
        flush(writer);
        QVERIFY2(!QFile::exists(path), "the ini file must stay untouched");
        // The path serves here as the name of the native store; the store's own file lies below
        // the user's configuration folder, not at that path.
        const auto native = NativeSettings::open(path);
        QCOMPARE(native->value(QStringLiteral("/native/key")).toInt(), type);
        QVERIFY(NativeSettings::storeFile(path).startsWith(QStandardPaths::writableLocation(QStandardPaths::ConfigLocation)));
    }

    // The file is given some content first so that there are bytes to compare. A map whose only
    // key is empty must leave them unchanged.
    void onlyEmptyKey_writesNothing()
    {
        CModifyConfigFile writer;
        const QString path = freshIni();
        writer.changeConfigValuesNow(path, {{QStringLiteral("/a/b"), 1}}, 1);
        const QByteArray before = fileBytes(path);
        QVariantMap map;
        map.insert(QString(), QStringLiteral("ignored"));
        writer.changeConfigValues(path, map, 1);
        flush(writer);
        QCOMPARE(fileBytes(path), before);
    }

    void valuesNow_isWrittenBeforeReturning()
    {
        CModifyConfigFile writer;
        const QString path = freshIni();
        QVariantMap map;
        map.insert(QStringLiteral("/now/a"), QStringLiteral("1"));
        map.insert(QStringLiteral("/now/b"), 2);
        writer.changeConfigValuesNow(path, map, 1);
        // There is deliberately no flush() before this read: the call itself has to wait until the
        // values are in the file.
        QCOMPARE(iniValue(path, QStringLiteral("/now/a")).toString(), QStringLiteral("1"));
        QCOMPARE(iniValue(path, QStringLiteral("/now/b")).toInt(), 2);
    }

    void removeGroupKey_removesTheGroup()
    {
        CModifyConfigFile writer;
        const QString path = freshIni();
        writer.changeConfigValuesNow(path, {{QStringLiteral("/g/a"), 1}, {QStringLiteral("/g/b"), 2}, {QStringLiteral("/h/c"), 3}}, 1);
        // QSettings treats the removal of a group name as the removal of all keys below it, so
        // "/g" takes "/g/a" and "/g/b" along and leaves "/h/c".
        writer.removeConfigKey(path, QStringLiteral("/g"), 1);
        flush(writer);
        QVERIFY(!iniValue(path, QStringLiteral("/g/a")).isValid());
        QVERIFY(!iniValue(path, QStringLiteral("/g/b")).isValid());
        QCOMPARE(iniValue(path, QStringLiteral("/h/c")).toInt(), 3);
    }

    void removeEmptyKey_keepsTheFile()
    {
        CModifyConfigFile writer;
        const QString path = freshIni();
        writer.changeConfigValuesNow(path, {{QStringLiteral("top"), 1}, {QStringLiteral("/h/c"), 3}}, 1);
        // QSettings::remove() with an empty key deletes everything in the current group, here the
        // whole file. The writer therefore has to ignore such a request; one key with a group and
        // one without are checked.
        writer.removeConfigKey(path, QString(), 1);
        flush(writer);
        QCOMPARE(iniValue(path, QStringLiteral("top")).toInt(), 1);
        QCOMPARE(iniValue(path, QStringLiteral("/h/c")).toInt(), 3);
    }

    void unwritableFile_isSurvived()
    {
        CModifyConfigFile writer;
        // No ordinary file can be created under /proc, so the write fails. That flush() returns
        // afterwards shows the writer thread is still handling its queue.
        const QString path = QStringLiteral("/proc/friendmgr-cannot-write.ini");
        writer.changeConfigValue(path, QStringLiteral("/a/b"), 1, 1);
        flush(writer);
        QVERIFY(!QFile::exists(path));
    }

    void destruction_runsQueuedWritesFirst()
    {
        const QString path = freshIni();
        auto *writer = new CModifyConfigFile;
        for (int i = 0; i < 50; ++i)
            writer->changeConfigValue(path, QStringLiteral("/late/value"), i, 1);
        // The writer is on the heap so that its end can be placed here, right after 50 requests
        // and without a flush(). The last of them, 49, must be in the file once delete returns.
        delete writer;
        QCOMPARE(iniValue(path, QStringLiteral("/late/value")).toInt(), 49);
    }

    void instance_isTheHostsWriter()
    {
        // Needs a process in which no writer has been found yet. Qt Test runs the slots in the
        // order of their declaration, so tests that give the host a writer belong after this one.
        QVERIFY(!CModifyConfigFile::instance());  // no host context yet
        CModifyConfigFile writer;
        {
            TestHostContext host;
            QVERIFY(!CModifyConfigFile::instance());  // the host keeps none
            host.context().setConfigFileWriter(&writer);
            QCOMPARE(CModifyConfigFile::instance(), &writer);
        }
        QCOMPARE(CModifyConfigFile::instance(), &writer);  // cached once found
    }

    void commonFunWrites_goThroughTheHostsWriter()
    {
        CModifyConfigFile writer;
        TestHostContext host;
        host.context().setConfigFileWriter(&writer);
        const QString path = freshIni();

        // An empty map must not even create the file. The flush() comes first, so its absence
        // means that nothing was written and not that the write is still waiting.
        CommonFun::changeConfigValues(path, QVariantMap(), 1);
        flush(writer);
        QVERIFY(!QFile::exists(path));

        CommonFun::changeConfigValue(path, QStringLiteral("/one/key"), QStringLiteral("v"), 1);
        CommonFun::changeConfigValues(path, {{QStringLiteral("/two/key"), 2}}, 1);
        flush(writer);
        QCOMPARE(iniValue(path, QStringLiteral("/one/key")).toString(), QStringLiteral("v"));
        QCOMPARE(iniValue(path, QStringLiteral("/two/key")).toInt(), 2);

        CommonFun::changeConfigValuesNow(path, {{QStringLiteral("/three/key"), 3}}, 1);
        QCOMPARE(iniValue(path, QStringLiteral("/three/key")).toInt(), 3);
    }
};

FRIENDMGR_TEST_MAIN(TestModifyConfigFile)
#include "tst_modifyconfigfile.moc"
