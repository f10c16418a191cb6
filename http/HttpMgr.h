#pragma once
// The one entry object through which the module starts a server request
// without knowing the request classes: each request method makes a fresh
// one-shot worker (a child of the façade), calls one operation on it and
// re-emits the worker's result signals as its own. GUI thread only; the
// plug-in releases the singleton when it unloads.

#include <QObject>
#include <QString>
#include <QStringList>

class QNetworkAccessManager;

class HttpMgr : public QObject
{
    Q_OBJECT

public:
    // Created on the first call and kept on the GUI thread; the same object
    // until releaseInstance().
    static HttpMgr *instance();
    // Deletes the singleton and the workers still under way (their replies are
    // dropped); a later instance() makes a new one.
    static void releaseInstance();

    // Server message history; the outcome is not reported.
    void deleteMessageByTime(const QString &sessionId, const QString &startTime, QString endTime);

private:
    explicit HttpMgr(QObject *parent = nullptr);
    ~HttpMgr() override;

    // False, with a log line, when called off the façade's thread.
    bool onOwnThread(const char *function) const;

    QNetworkAccessManager *m_pNetworkManager = nullptr;
    QStringList m_listMedalId;
};
