#pragma once
// Posts one monitoring upload to the collector on its own network access manager
// (no sign-on cookies), waits at most ten seconds and reports once, through
// signal_uploadFinished, whichever of reply and time-out comes first; then it
// deletes itself. Made by CMonitorLogger for every upload, on the GUI thread.

#include <QObject>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

class HttpMonitorLog : public QObject
{
    Q_OBJECT

public:
    explicit HttpMonitorLog(QObject *parent = nullptr);

    // Posts data to url. strSign is the text the report carries. With async false
    // the call returns after the report (a nested event loop of up to the time-out).
    void uploadLog(const QString &url, const QString &data, const QString &strSign, bool async);

    // MD5 of the text's UTF-8 bytes as 32 lower-case hexadecimal digits.
    static QString md5Hex(const QString &text);

    // The time-out of every upload in milliseconds; 10000 unless a test shortens it
    // (a value of 0 or below restores 10000).
    static int timeoutMs();
    static void setTimeoutMsForTest(int milliseconds);

signals:
    // Emitted exactly once per upload: true only for an HTTP 200 reply.
    void signal_uploadFinished(bool bSuccess, const QString &strSign);

private slots:
    void slot_uploadFinished();
    void slot_uploadTimeout();

private:
    void report(bool success, int status);

    QNetworkAccessManager *m_manager;
    QNetworkReply *m_reply = nullptr;
    QTimer *m_timer;
    QString m_sign;
    QString m_endpoint;
    bool m_reported = false;
    bool m_sync = false;
};
