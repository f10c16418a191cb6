/*
 * A request is emitted as a signal that comes back, queued, to a slot of the same object, which
 * lives on its own thread and does the file work there. A write opens its own settings object,
 * applies the change and syncs before that object goes away. The type number is reduced to 0 or 1
 * on the way in. The destructor drains the queue before it stops the thread.
 */
#include "env/CModifyConfigFile.h"

#include "common/CommonFun.h"
#include "env/LogLine.h"
#include "platform/NativeSettings.h"

#include <QSettings>

#include <atomic>
#include <memory>

namespace {

std::atomic<CModifyConfigFile *> g_writer{nullptr};

int normalisedType(int type)
{
    return type == CModifyConfigFile::IniFile ? 1 : 0;
}

std::unique_ptr<QSettings> openSettings(const QString &path, int type)
{
    if (type == CModifyConfigFile::IniFile) {
        auto settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
        // The codec has to be set before the first access; without it Qt 5 writes non-ASCII text
        // as escape sequences.
        settings->setIniCodec("UTF-8");
        return settings;
    }
    return NativeSettings::open(path);
}

// sync() and report what could not be written; values are not logged.
void syncAndCheck(QSettings &settings, const char *operation, const QString &path, const QString &key)
{
    // Left to the QSettings destructor, the write would come too late for its status to be read.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        LOG_ERROR << "CModifyConfigFile::" << operation << "() ERROR: cannot write path=" << path << " key=" << key;
}

} // namespace

CModifyConfigFile::CModifyConfigFile()
    : QObject(nullptr)
{
    // An object with a parent cannot change threads, hence the null parent above. From here on,
    // queued slots run in m_thread's event loop.
    moveToThread(&m_thread);
    m_thread.start(QThread::InheritPriority);

    // Queued is forced, so that even a request made on the writer's own thread waits its turn
    // behind earlier ones.
    const bool connected =
        connect(this, SIGNAL(signal_changeConfigValue(QString, QString, QVariant, int)), this,
                SLOT(slot_changeConfigValue(QString, QString, QVariant, int)), Qt::QueuedConnection)
        && connect(this, SIGNAL(signal_changeConfigValues(QString, QVariantMap, int)), this,
                   SLOT(slot_changeConfigValues(QString, QVariantMap, int)), Qt::QueuedConnection)
        && connect(this, SIGNAL(signal_removeConfigKey(QString, QString, int)), this,
                   SLOT(slot_removeConfigKey(QString, QString, int)), Qt::QueuedConnection);
    if (!connected)
        LOG_FATAL << "CModifyConfigFile::CModifyConfigFile() ERROR: cannot connect the write signals";
}

// The empty blocking call is a barrier: events for one receiver run in posting order, so it
// returns once the earlier writes are done. On the writer's own thread it would wait for itself,
// hence the thread check.
CModifyConfigFile::~CModifyConfigFile()
{
    // Writes still queued run first; the member thread must have stopped
    // before it is destroyed.
    if (QThread::currentThread() != &m_thread && m_thread.isRunning())
        QMetaObject::invokeMethod(this, [] {}, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
    // Clears the cached pointer just when it names this object; another writer's entry stays.
    CModifyConfigFile *self = this;
    g_writer.compare_exchange_strong(self, nullptr);
}

CModifyConfigFile *CModifyConfigFile::instance()
{
    if (CModifyConfigFile *writer = g_writer.load(std::memory_order_acquire))
        return writer;
    // Threads that find the cache empty together each ask the host and store the answer.
    CModifyConfigFile *writer = CommonFun::getModifyConfigFile();
    if (writer)
        g_writer.store(writer, std::memory_order_release);
    return writer;
}

void CModifyConfigFile::changeConfigValue(const QString &strConfigFilePath, const QString &strKey,
                                          const QVariant &newValue, int nType)
{
    // The queued event holds copies of the arguments, so the caller's references may end right
    // after the call.
    emit signal_changeConfigValue(strConfigFilePath, strKey, newValue, normalisedType(nType));
}

void CModifyConfigFile::changeConfigValues(const QString &strConfigFilePath, const QVariantMap &keyValueMap, int nType)
{
    emit signal_changeConfigValues(strConfigFilePath, keyValueMap, normalisedType(nType));
}

void CModifyConfigFile::removeConfigKey(const QString &strConfigFilePath, const QString &strKey, int nType)
{
    emit signal_removeConfigKey(strConfigFilePath, strKey, normalisedType(nType));
}

void CModifyConfigFile::changeConfigValuesNow(const QString &strConfigFilePath, const QVariantMap &keyValueMap,
                                              int nType)
{
    // Bypasses the queue: a write to the same key that was queued earlier may still run afterwards
    // and replace this value.
    slot_changeConfigValues(strConfigFilePath, keyValueMap, normalisedType(nType));
}

void CModifyConfigFile::slot_changeConfigValue(QString strConfigFilePath, QString strKey, QVariant newValue, int nType)
{
    std::unique_ptr<QSettings> settings = openSettings(strConfigFilePath, nType);
    settings->setValue(strKey, newValue);
    syncAndCheck(*settings, "slot_changeConfigValue", strConfigFilePath, strKey);
}

void CModifyConfigFile::slot_changeConfigValues(QString strConfigFilePath, QVariantMap keyValueMap, int nType)
{
    std::unique_ptr<QSettings> settings = openSettings(strConfigFilePath, nType);
    // The whole map shares one settings object and one sync; entries with an empty key are
    // skipped.
    for (auto it = keyValueMap.cbegin(); it != keyValueMap.cend(); ++it) {
        if (!it.key().isEmpty())
            settings->setValue(it.key(), it.value());
    }
    syncAndCheck(*settings, "slot_changeConfigValues", strConfigFilePath, keyValueMap.keys().join(QLatin1Char(',')));
}

void CModifyConfigFile::slot_removeConfigKey(QString strConfigFilePath, QString strKey, int nType)
{
    // An empty key would remove every key of the file.
    if (strKey.isEmpty()) {
        LOG_ERROR << "CModifyConfigFile::slot_removeConfigKey() ERROR: empty key ignored, path=" << strConfigFilePath;
        return;
    }
    std::unique_ptr<QSettings> settings = openSettings(strConfigFilePath, nType);
    // QSettings also removes the subkeys: removing "a" takes "a/b" with it.
    settings->remove(strKey);
    syncAndCheck(*settings, "slot_removeConfigKey", strConfigFilePath, strKey);
}
