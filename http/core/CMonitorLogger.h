#pragma once
// The process-wide collector of monitoring data: keeps the device record, batches
// business errors, HTTP records, custom events, crash, run and performance
// records, turns each batch into one signed upload, sends queued uploads one at a
// time and keeps failed ones in "failMonitorLog.xml" for a re-send after a later
// success. Request classes reach it through MonitorLogClient; GUI thread only.

#include <QList>
#include <QObject>
#include <QString>

#include "http/core/MonitorCrashData.h"
#include "http/core/MonitorCustomData.h"
#include "http/core/MonitorDeviceData.h"
#include "http/core/MonitorErrorData.h"
#include "http/core/MonitorHttpData.h"
#include "http/core/MonitorPerfData.h"
#include "http/core/MonitorRunData.h"
#include "http/core/MonitorUploadForm.h"
#include "http/core/MonitorUploadItem.h"

class QTimer;

class CMonitorLogger : public QObject
{
    Q_OBJECT

public:
    // Batch limits: 30 records, or an encoded perf batch of 20000 characters.
    static constexpr int kBatchRecords = 30;
    static constexpr int kPerfEncodedLimit = 20000;
    // Entries the failed-upload file holds at most.
    static constexpr int kFailFileEntries = 1000;
    // Failed re-sends after which a failed upload is dropped.
    static constexpr int kStrikesToDrop = 3;

    CMonitorLogger();

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    void setUserId(const QString &userId);
    QString userId() const { return m_userId; }
    void setAppVersion(const QString &appVersion) { m_device.appVersion = appVersion; }
    void setRunField1(const QString &text) { m_runField1 = text; }
    void setRunField2(const QString &text) { m_runField2 = text; }
    void setFailLogFolder(const QString &folder) { m_failFolder = folder; }
    void refreshDeviceData();
    const MonitorDeviceData &deviceData() const { return m_device; }

    // Collection; each does nothing while collection is switched off. Records
    // are scrubbed of personal data and secrets as they are taken.
    void addBusinessError(MonitorErrorData error);
    void addCrash(MonitorCrashData crash);
    void addCustom(MonitorCustomData custom);
    void addHttpData(MonitorHttpData http);
    void addPerf(MonitorPerfData perf);
    void addRun(MonitorRunData run);

    // Uploads every batch synchronously (a run sample first while enabled).
    void flushAll();
    // Uploads the device record alone, through the queue.
    void uploadHttpSampling();

    // The failed-upload file: <data location>/FailMonitorLog/<folder>/failMonitorLog.xml.
    QString failLogFolderPath() const;
    QString failLogFilePath() const;

    // Uploads waiting or in flight, and failed uploads kept for a re-send.
    int pendingCount() const { return m_pending.size(); }
    int failedCount() const { return m_failed.size(); }
    // Whether a queued upload or a re-send is in flight.
    bool isUploading() const { return !m_inFlight.isEmpty(); }

    // Dotted IPv4 address of the interface named "Local Area Connection" or "本地连接"; empty when none.
    static QString getLocalIpAddress();
    // Hardware address of the first valid, named interface that has one; empty when none.
    static QString getMacAddress();
    // The device token sent for a hardware address: its SHA-256, so the address itself never leaves.
    static QString deviceTokenOf(const QString &macAddress);

public slots:
    void slot_runTimeout();
    void slot_uploadLogFinished(bool bSuccess, const QString &strDataSign);

private:
    void uploadBusinessErrors(bool async);
    void uploadCrash(bool async);
    void uploadCustom(bool async);
    void uploadPerf(bool async);
    MonitorUploadItem perfItem(bool async);
    MonitorUploadItem customItem(bool async);
    MonitorUploadItem businessErrorItem(bool async);
    void emptyPerfBatch();
    void addToPerfBatchLength(const QString &recordText);

    void sendUpload(const MonitorUploadItem &item);
    void startUpload(const MonitorUploadItem &item);
    void startNextUpload(bool afterSuccess);

    void appendFailLog(const MonitorUploadItem &item);
    void removeFailLog(const MonitorUploadItem &item);
    void loadFailLog();
    int indexOf(const QList<MonitorUploadItem> &items, const QString &id) const;

    // Perf batch.
    QList<MonitorRunData> m_runs;
    QList<MonitorHttpData> m_httpRecords;
    QList<MonitorPerfData> m_perfRecords;
    int m_encodedLength = 0;

    MonitorCrashData m_crash;
    QList<MonitorCustomData> m_customs;
    MonitorDeviceData m_device;
    QList<MonitorErrorData> m_errors;
    int m_perfCount = 0;
    int m_customCount = 0;
    QString m_runField1;
    QString m_runField2;
    QString m_userId;
    QString m_failFolder;
    QTimer *m_runTimer;
    bool m_enabled = true;

    // Waiting and in-flight uploads, oldest first; failed uploads, oldest first.
    QList<MonitorUploadItem> m_pending;
    QList<MonitorUploadItem> m_failed;
    // The id of the one queued upload (or re-send) in flight; empty when none.
    QString m_inFlight;
    bool m_failLoaded = false;
};
