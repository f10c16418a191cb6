#pragma once
// The thread life that the database workers share. Each worker lives on a
// QThread of its own; a closing database waits until what was queued to the
// worker has run (a drain hook of the connection pool), and the worker's
// connections close on its own thread when that thread stops.

#include <QObject>

class QThread;

class DBWorkerThread
{
public:
    DBWorkerThread() = delete;

    // Moves the worker onto the thread, starts the thread with the creating
    // thread's priority and adds the worker's drain hook to the pool. Returns
    // the hook's id, for finish().
    static int start(QObject *worker, QThread &thread);
    // Returns once every call queued to the worker before this one has run.
    // Returns at once on the worker's own thread and while the thread is not
    // running (nothing could run there).
    static void drain(QObject *worker, QThread &thread);
    // Drains the worker, then ends its thread's event loop and waits for the
    // thread; the thread's pooled connections close on it as it ends.
    static void stop(QObject *worker, QThread &thread);
    // Starts a stopped thread again; calls queued meanwhile run then.
    static void restart(QThread &thread);
    // For the worker's destructor: removes the hook, ends the thread and waits.
    static void finish(int hookId, QThread &thread);

    // Every worker started and not yet finished: stopAll drains and stops
    // each (in the order they were started), startAll runs them again.
    static void stopAll();
    static void startAll();

    // Connects a request signal to its slot on the same object; a connection
    // that fails is logged with the stem, so no request is dropped unseen.
    template <typename Worker, typename Signal, typename Slot>
    static bool connectRequest(Worker *worker, Signal signal, Slot slot, const char *stem)
    {
        const bool connected = bool(QObject::connect(worker, signal, worker, slot));
        if (!connected)
            logFailedConnect(worker, stem);
        return connected;
    }

private:
    static void logFailedConnect(const QObject *worker, const char *stem);
};
