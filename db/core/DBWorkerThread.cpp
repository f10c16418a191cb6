/*
 * Runs a worker object on a thread of its own and turns its signals into queued calls.
 * startWorker() wires each request signal to its slot while the worker still belongs to the
 * creating thread, then moves it over and starts the event loop. A shared, locked list lets
 * stopAll() and startAll() reach the started workers, while a hook in the connection pool leads to
 * drainQueue(). finishWorker() undoes the registrations before it ends the thread.
 */
#include "db/core/DBWorkerThread.h"

#include <QList>
#include <QMetaMethod>
#include <QMetaObject>
#include <QMetaType>
#include <QObject>

#include "db/core/DBConnectPool.h"
#include "env/LogLine.h"
#include "records/RecordMetaTypes.h"

namespace {

// Class-wide, never destroyed: workers may outlive static destruction.
struct Registry
{
    QMutex lock;
    QList<DBWorkerThread *> workers;
};

Registry &registry()
{
    static Registry *const r = new Registry;
    return *r;
}

// Returns a copy, so the lock is released before a caller stops or starts workers; holding it
// through those waits would block a worker being registered or removed.
QList<DBWorkerThread *> registeredWorkers()
{
    QMutexLocker locker(&registry().lock);
    return registry().workers;
}

const QByteArray kSignalPrefix = QByteArrayLiteral("signal_");
const QByteArray kSlotPrefix = QByteArrayLiteral("slot_");
const QByteArray kResultSuffix = QByteArrayLiteral("Result");

// The parameter types of the signal that a queued call could not copy.
QByteArray unqueuedTypes(const QMetaMethod &signal)
{
    QByteArray missing;
    for (int i = 0; i < signal.parameterCount(); ++i) {
        // parameterType() is UnknownType until the type is registered, which is why startWorker()
        // runs registerAll() before connectRequests().
        if (signal.parameterType(i) == QMetaType::UnknownType)
            missing += (missing.isEmpty() ? "" : ",") + signal.parameterTypes().at(i);
    }
    return missing;
}

} // namespace

DBWorkerThread::DBWorkerThread(QObject *worker)
    : m_worker(worker)
{
}

DBWorkerThread::~DBWorkerThread()
{
    finishWorker();
}

void DBWorkerThread::startWorker(const SlotRenames &renames)
{
    RecordMetaTypes::registerAll();
    // The connections are automatic ones, so Qt chooses direct or queued at each emit. Connecting
    // before the move is therefore fine: a later emit from another thread is queued to m_thread.
    connectRequests(m_worker, renames);
    if (m_thread.objectName().isEmpty())
        m_thread.setObjectName(QString::fromLatin1(m_worker->metaObject()->className()));
    m_worker->moveToThread(&m_thread);
    m_thread.start(QThread::InheritPriority);
    {
        QMutexLocker locker(&registry().lock);
        registry().workers.append(this);
    }
    m_started = true;
    m_drainHook = DBConnectPool::addDrainHook([this] { drainQueue(); });
}

void DBWorkerThread::finishWorker()
{
    // Makes a second call harmless: the worker's destructor calls this first, then the base
    // destructor calls it again.
    if (!m_started)
        return;
    m_started = false;
    // The hook captures this, so it has to go before the object does.
    DBConnectPool::removeDrainHook(m_drainHook);
    {
        QMutexLocker locker(&registry().lock);
        registry().workers.removeOne(this);
    }
    m_thread.quit();
    m_thread.wait();
}

void DBWorkerThread::drainQueue()
{
    // A blocking queued call would deadlock on the worker's own thread, and would wait without end
    // on a thread whose event loop is not running.
    if (QThread::currentThread() == &m_thread || !m_thread.isRunning())
        return;
    // Queued calls run in the order they were posted, so this empty call
    // returns once everything posted before it has run.
    QMetaObject::invokeMethod(m_worker, [] {}, Qt::BlockingQueuedConnection);
}

void DBWorkerThread::stopThread()
{
    if (QThread::currentThread() == &m_thread) {
        LOG_ERROR << "DBWorkerThread::stopThread() ERROR: a worker cannot stop its own thread: "
                  << m_worker->metaObject()->className();
        return;
    }
    // Must come before quit(), which can end the event loop with calls still queued.
    drainQueue();
    m_thread.quit();
    m_thread.wait();
}

void DBWorkerThread::startThread()
{
    if (!m_thread.isRunning())
        m_thread.start(QThread::InheritPriority);
}

void DBWorkerThread::stopAll()
{
    for (DBWorkerThread *worker : registeredWorkers())
        worker->stopThread();
}

void DBWorkerThread::startAll()
{
    for (DBWorkerThread *worker : registeredWorkers())
        worker->startThread();
}

bool DBWorkerThread::connectRequests(QObject *worker, const SlotRenames &renames)
{
    const QMetaObject *meta = worker->metaObject();
    const char *className = meta->className();
    bool allConnected = true;
    QList<QByteArray> usedRenames;
    // Starting at methodOffset() leaves out inherited signals, such as those of QThread.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod signal = meta->method(i);
        // moc lists a signal with default arguments again in shorter forms marked Cloned. Skipping
        // those leaves one connection per request, so one emit does not run the slot twice.
        const QByteArray name = signal.name();
        if (signal.methodType() != QMetaMethod::Signal || (signal.attributes() & QMetaMethod::Cloned)
            || !name.startsWith(kSignalPrefix) || name.endsWith(kResultSuffix))
            continue;
        const QByteArray stem = name.mid(kSignalPrefix.size());
        if (renames.contains(stem))
            usedRenames.append(stem);
        // Cuts the name off the normalized signature: signal_deleteSession(QString) has the stem
        // deleteSession and the parameters (QString), giving slot_deleteSession(QString) unless
        // the stem is renamed.
        const QByteArray parameters = signal.methodSignature().mid(name.size());
        const QByteArray slotSignature = kSlotPrefix + renames.value(stem, stem) + parameters;
        const QByteArray unqueued = unqueuedTypes(signal);
        if (!unqueued.isEmpty()) {
            LOG_ERROR << className << "::connectRequests() ERROR: signal_" << stem
                      << " carries types a queued call cannot copy: " << unqueued;
            // Only reported: the connection is still attempted below, but the result is already
            // false.
            allConnected = false;
        }
        if (meta->indexOfSlot(slotSignature.constData()) < 0) {
            LOG_ERROR << className << "::connectRequests() ERROR: signal_" << stem << " has no slot "
                      << slotSignature;
            allConnected = false;
            continue;
        }
        // The string forms of SIGNAL() and SLOT().
        const QByteArray signalText = QByteArray::number(QSIGNAL_CODE) + signal.methodSignature();
        const QByteArray slotText = QByteArray::number(QSLOT_CODE) + slotSignature;
        if (!QObject::connect(worker, signalText.constData(), worker, slotText.constData())) {
            LOG_ERROR << className << "::connectRequests() ERROR: signal_" << stem << " is not connected to "
                      << slotSignature;
            allConnected = false;
        }
    }
    // A rename whose key matched no request signal, for example a misspelled stem, would otherwise
    // have no effect and go unnoticed.
    for (auto it = renames.cbegin(); it != renames.cend(); ++it) {
        if (!usedRenames.contains(it.key())) {
            LOG_ERROR << className << "::connectRequests() ERROR: no signal_" << it.key() << " for slot_"
                      << it.value();
            allConnected = false;
        }
    }
    return allConnected;
}
