#pragma once
// What the database workers share: their thread life and the wiring of their
// requests. A worker derives from its QObject base first and from this class
// second; it lives on a QThread of its own, and a closing database waits until
// what was queued to it has run (a drain hook of the connection pool).
//
// A request of a worker is one DB_REQUEST line in its class body (below);
// startWorker() connects every request signal to its slot by name.

#include <QByteArray>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>

class DBWorkerThread
{
public:
    DBWorkerThread(const DBWorkerThread &) = delete;
    DBWorkerThread &operator=(const DBWorkerThread &) = delete;

    // Returns once every request made before has run. Returns at once on the
    // worker's own thread and while its thread is stopped.
    void drainQueue();
    // Drains, then ends the thread's event loop and waits for the thread; the
    // thread's pooled connections close on it as it ends. startThread runs a
    // stopped thread again; requests made meanwhile run then.
    void stopThread();
    void startThread();

    // Every worker started and not yet finished: stopAll drains and stops
    // each (in the order they were started), startAll runs them again.
    static void stopAll();
    static void startAll();

    // Slot stems that differ from their signal's stem, keyed by the signal's.
    using SlotRenames = QMap<QByteArray, QByteArray>;

    // Connects each request signal of the worker's class, signal_<stem>, to
    // slot_<stem> with the same parameters, by their names. Signals whose name
    // ends in "Result" carry answers out and stay unconnected. Logs every
    // request without its slot, every connect that fails and every parameter
    // type a queued call cannot carry; true when all requests are connected.
    static bool connectRequests(QObject *worker, const SlotRenames &renames = SlotRenames());

protected:
    // The worker's QObject base must be constructed (it is the first base).
    explicit DBWorkerThread(QObject *worker);
    ~DBWorkerThread();

    // For the worker's constructor: registers the record types, connects the
    // requests, moves the worker onto its thread, starts the thread with the
    // creating thread's priority and adds the drain hook to the pool.
    void startWorker(const SlotRenames &renames = SlotRenames());
    // For the worker's destructor, while the worker is whole: removes the hook,
    // ends the thread and waits for it.
    void finishWorker();

    // Held by every slot while it runs.
    QMutex m_mutex;

private:
    QObject *const m_worker;
    QThread m_thread;
    int m_drainHook = 0;
    bool m_started = false;
};

// One request of a worker, in its class body: the public method callers use
// (it only emits and returns at once), signal_<stem>, and slot_<stem>, which
// runs on the worker's thread and makes the one table call under the worker's
// mutex. params is the parenthesised parameter list (defaults allowed), args
// the same names in parentheses; moc expands the macro, so the signal and
// the slot are in the worker's meta-object.
//     DB_REQUEST(deleteSession, DBSession::deleteSession, (const QString &strSessionId), (strSessionId))
#define DB_REQUEST(stem, call, params, args) DB_REQUEST_TO(stem, stem, call, params, args)

// The same for a slot whose stem differs from its signal's; the worker names
// the pair in the SlotRenames it starts with.
#define DB_REQUEST_TO(stem, slotStem, call, params, args)                                                             \
    void stem params { emit signal_##stem args; }                                                                     \
    Q_SIGNAL void signal_##stem params;                                                                               \
    Q_SLOT void slot_##slotStem params                                                                                \
    {                                                                                                                 \
        QMutexLocker locker(&m_mutex);                                                                                \
        call args;                                                                                                    \
    }

// A request whose slot does more than one call (it reads and signals a
// result, or picks the table call): the worker's source defines slot_<stem>,
// which takes the mutex itself.
#define DB_REQUEST_OWN_SLOT(stem, params, args)                                                                       \
    void stem params { emit signal_##stem args; }                                                                     \
    Q_SIGNAL void signal_##stem params;                                                                               \
    Q_SLOT void slot_##stem params;
