/*
 * Drives the built plug-in library from outside, through QPluginLoader and the PluginInterface it
 * exports. The tests share one loader, one plug-in pointer, one context and one receiver, and they
 * depend on their order. The library is loaded first and asked for its fixed answers while no host
 * is attached; then the context and receiver are handed over and the event endpoint is fetched.
 * Commands are sent to that endpoint, and what the plug-in passes on is collected in the receiver.
 * The last test unloads the library, after which the plug-in pointer is null.
 */
#include "plugin/BaseEvent.h"
#include "plugin/HostContext.h"
#include "plugin/ModuleIds.h"
#include "plugin/PluginInterface.h"
#include "tests/support/RecordingReceiver.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QPluginLoader>

namespace {

// The names of this process's threads, as the system lists them.
QStringList threadNames()
{
    // Linux keeps one directory per thread under /proc/self/task, named by thread id, with the
    // thread's name in its comm file.
    QStringList names;
    const QStringList tasks = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &task : tasks) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        // A thread can end between the listing and this open, so a file that cannot be opened is
        // passed over. The name is trimmed because comm ends in a newline.
        if (comm.open(QIODevice::ReadOnly))
            names << QString::fromUtf8(comm.readAll()).trimmed();
    }
    return names;
}

} // namespace

// Loads the built plug-in the way the host does.
class TestPluginEntry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void metadata_namesTheInterfaceAndClass();
    void nameAndId_beforeAnythingElse();
    void interface_answersFixedValues_data();
    void interface_answersFixedValues();
    void metaCast_answersClassAndInterfaceNames();
    void hostReceiverBeforeEventReceiver_isTheOneEndpoint();
    void instance_isTheSameObjectOnEveryCall();
    void relay_reachesTheHostReceiver();
    void unload_stopsTheRosterWorkerThread();

private:
    QPluginLoader m_loader{QStringLiteral(FRIENDMGR_PLUGIN_PATH)};
    // Points into the loader's root object, so it is not deleted here. It is valid from
    // initTestCase until the library is unloaded.
    PluginInterface *m_plugin = nullptr;
    HostContext m_context;
    // Lent to the plug-in by address, so the plug-in must let go of it before this object is
    // destroyed.
    RecordingReceiver m_receiver;
};

void TestPluginEntry::initTestCase()
{
    // This call loads the library and creates its root object. It returns null on failure, and
    // errorString then holds the reason.
    QObject *instance = m_loader.instance();
    QVERIFY2(instance, qPrintable(m_loader.errorString()));
    // PluginInterface is found by its interface id string, so plug-in and test must be built with
    // the same id.
    m_plugin = qobject_cast<PluginInterface *>(instance);
    QVERIFY(m_plugin);
}

void TestPluginEntry::metadata_namesTheInterfaceAndClass()
{
    const QJsonObject metaData = m_loader.metaData();
    QCOMPARE(metaData.value(QStringLiteral("IID")).toString(), QStringLiteral(PluginInterface_iid));
    QCOMPARE(metaData.value(QStringLiteral("className")).toString(), QStringLiteral("FriendMgrPlugin"));
    QVERIFY(metaData.value(QStringLiteral("MetaData")).toObject().isEmpty());
}

// A host may ask for these before it sets a context or receiver, so neither answer may depend on
// them.
void TestPluginEntry::nameAndId_beforeAnythingElse()
{
    QCOMPARE(m_plugin->pluginName(), QStringLiteral("FriendMgrPlugin"));
    QCOMPARE(m_plugin->pluginId(), QStringLiteral("{7123C2B9-E89C-0CC5-5B1E-9496BB7427C8}"));
}

void TestPluginEntry::interface_answersFixedValues_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    QTest::newRow("zeros") << 0 << 0 << 0;
    // Negative, large and highest int values: the answers must not vary with the arguments.
    QTest::newRow("mixed") << -7 << 123456 << 2147483647;
}

void TestPluginEntry::interface_answersFixedValues()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    QCOMPARE(m_plugin->request(a), 0);
    QVERIFY(m_plugin->check(a, b, c));
    QVERIFY(m_plugin->confirm(a, b, c));
    QVERIFY(m_plugin->queryList(a, b).isEmpty());
}

void TestPluginEntry::metaCast_answersClassAndInterfaceNames()
{
    QObject *instance = m_loader.instance();
    // With several base classes the interface part can lie at another address than the QObject
    // part. The interface name and id must therefore give m_plugin, the class names the object
    // itself, and an unknown name null.
    QCOMPARE(instance->qt_metacast("FriendMgrPlugin"), static_cast<void *>(instance));
    QCOMPARE(instance->qt_metacast("PluginInterface"), static_cast<void *>(m_plugin));
    QCOMPARE(instance->qt_metacast(PluginInterface_iid), static_cast<void *>(m_plugin));
    QCOMPARE(instance->qt_metacast("QObject"), static_cast<void *>(instance));
    QVERIFY(!instance->qt_metacast("SomethingElse"));
}

void TestPluginEntry::hostReceiverBeforeEventReceiver_isTheOneEndpoint()
{
    // Context and receiver are set before the first eventReceiver call, so the endpoint is created
    // with the host already known.
    m_plugin->setHostContext(&m_context);
    m_plugin->setHostReceiver(&m_receiver);
    QObject *endpoint = m_plugin->eventReceiver();
    QVERIFY(endpoint);
    QCOMPARE(m_plugin->eventReceiver(), endpoint);
    QCOMPARE(endpoint->metaObject()->className(), "FriendMgrMessageProcess");
}

void TestPluginEntry::instance_isTheSameObjectOnEveryCall()
{
    QPluginLoader second(QStringLiteral(FRIENDMGR_PLUGIN_PATH));
    // A second loader on the same path shares the library already loaded and gets its existing
    // root object, not a new one.
    QCOMPARE(second.instance(), m_loader.instance());
}

void TestPluginEntry::relay_reachesTheHostReceiver()
{
    QByteArray data;
    {
        QDataStream stream(&data, QIODevice::WriteOnly);
        stream << QStringLiteral("a") << QStringLiteral("b") << QStringLiteral("c");
    }
    // Set again so that this test also works when it is run by itself.
    m_plugin->setHostReceiver(&m_receiver);
    BaseEvent event(0x100E, data, QString(), QString(), {}, true, true);
    QCoreApplication::sendEvent(m_plugin->eventReceiver(), &event);
    // The relay is posted, not sent, so nothing has arrived until the queue is emptied. 0x100E
    // then comes out as 0x100F with the three strings byte for byte the same.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(m_receiver.events.size(), 1);
    QCOMPARE(m_receiver.events.first().command, 0x100F);
    QCOMPARE(m_receiver.events.first().data, data);
}

// Runs last: the roster's first command starts its worker thread, and the
// host's unload must end it before the code goes away.
void TestPluginEntry::unload_stopsTheRosterWorkerThread()
{
    m_plugin->setHostReceiver(&m_receiver);
    // The list is handed over with the event and not deleted here. Its address goes into the data
    // and also into the event's address list.
    auto *list = new QList<FriendData>{FriendData(QStringLiteral("a"))};
    const qint64 address = static_cast<qint64>(reinterpret_cast<quintptr>(list));
    QByteArray data;
    {
        QDataStream stream(&data, QIODevice::WriteOnly);
        stream << address;
    }
    BaseEvent event(0x1337, data, QString(), QString(), {address}, true, true);
    // The event is handled before this returns, but the new thread starts in its own time, so the
    // check below polls. It looks for "FriendDataThrea", the first 15 characters of the name.
    QCoreApplication::sendEvent(m_plugin->eventReceiver(), &event);
    // The worker's thread name is shortened by the system to 15 characters.
    const QString workerName = QStringLiteral("FriendDataThreadOperate").left(15);
    // The thread names itself once it runs.
    QTRY_VERIFY2(threadNames().contains(workerName), qPrintable(threadNames().join(QLatin1Char(','))));
    // Taken back before the unload, so the plug-in holds no pointer to the test's receiver while
    // it shuts down.
    m_plugin->setHostReceiver(nullptr);
    QVERIFY2(m_loader.unload(), qPrintable(m_loader.errorString()));
    // The object it pointed to went away with the library.
    m_plugin = nullptr;
    // A finished thread leaves the system's list a moment after it is joined.
    QTRY_VERIFY2(!threadNames().contains(workerName), qPrintable(threadNames().join(QLatin1Char(','))));
}

FRIENDMGR_TEST_MAIN(TestPluginEntry)
#include "tst_pluginentry.moc"
