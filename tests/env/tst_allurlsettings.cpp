#include "env/AllUrlSettings.h"
#include "tests/support/TestEnvironment.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>

class TestAllUrlSettings : public QObject
{
    Q_OBJECT

private:
    static QString addressFile() { return QCoreApplication::applicationDirPath() + QStringLiteral("/allurl.ini"); }

    static void writeAddressFile(const QByteArray &content)
    {
        QFile file(addressFile());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        AllUrlSettings::instance()->settings()->sync();
    }

    static const QString &macDefault()
    {
        static const QString list = QStringLiteral(
            "libChatMgrPlugin.1.0.0.dylib,libBufferMgrPlugin.1.0.0.dylib,libLoginMgrPlugin.1.0.0.dylib,"
            "libLoginUIPlugin.1.0.0.dylib,libFriendMgrPlugin.1.0.0.dylib,libFriendUIPlugin.1.0.0.dylib");
        return list;
    }

private slots:
    void initTestCase() { QFile::remove(addressFile()); }
    void cleanupTestCase() { QFile::remove(addressFile()); }

    void holderIsOnePerProcess()
    {
        QVERIFY(AllUrlSettings::instance());
        QCOMPARE(AllUrlSettings::instance(), AllUrlSettings::instance());
        QCOMPARE(AllUrlSettings::instance()->settings()->fileName(), addressFile());
    }

    void withoutFile_macListIsTheDefault()
    {
        const QString list = getMacPluginLibraries();
        QCOMPARE(list, macDefault());
        const QStringList entries = list.split(QLatin1Char(','));
        QCOMPARE(entries.size(), 6);
        for (const QString &entry : entries)
            QVERIFY(entry.startsWith(QLatin1String("lib")) && entry.endsWith(QLatin1String(".1.0.0.dylib")));
    }

    void configuredList_isReturnedUnchanged()
    {
        writeAddressFile("[plugins]\nmacdylib=\" libOnly.dylib\"\n");
        QCOMPARE(getMacPluginLibraries(), QStringLiteral(" libOnly.dylib"));
    }

    void configuredList_forms_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("unquoted list") << QByteArray("a,b") << QStringLiteral("a,b");
        QTest::newRow("unquoted three") << QByteArray("libA.dylib,libB.dylib,libC.dylib")
                                        << QStringLiteral("libA.dylib,libB.dylib,libC.dylib");
        QTest::newRow("quoted list") << QByteArray("\"a,b\"") << QStringLiteral("a,b");
        QTest::newRow("one entry") << QByteArray("a") << QStringLiteral("a");
    }
    void configuredList_forms()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, expected);
        writeAddressFile("[plugins]\nmacdylib=" + value + "\n");
        QCOMPARE(getMacPluginLibraries(), expected);
    }

    void emptyValue_givesTheDefault()
    {
        writeAddressFile("[plugins]\nmacdylib=\n");
        QCOMPARE(getMacPluginLibraries(), macDefault());
    }

    void windowsList_ignoresTheFile()
    {
        writeAddressFile("[plugins]\nmacdylib=libOnly.dylib\n");
        QCOMPARE(getPluginLibraries(),
                 QStringLiteral("ChatMgrPlugin.dll,BufferMgrPlugin.dll,LoginMgrPlugin.dll,LoginUIPlugin.dll,"
                                "FriendMgrPlugin.dll,FriendUIPlugin.dll"));
    }
};

FRIENDMGR_TEST_MAIN(TestAllUrlSettings)
#include "tst_allurlsettings.moc"
