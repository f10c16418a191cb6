#pragma once
// The signed form bodies of the five monitoring upload kinds (and the plain text
// form of business errors), built by the monitor logger from its batches. The
// signing key comes from the monitoring settings file; it is never logged.

#include <QList>
#include <QString>

class MonitorCrashData;
class MonitorCustomData;
class MonitorDeviceData;
class MonitorErrorData;
class MonitorHttpData;
class MonitorPerfData;
class MonitorRunData;

struct MonitorUploadForm
{
    QString body;
    // The signature: the text after the last "sign=" of the body.
    QString sign;
};

class MonitorUploadBodies
{
public:
    // The settings file that holds the signing key: group "monitor", key
    // "signingKey", in <generic configuration folder>/FriendMgr/monitor.ini.
    static QString settingsFile();
    // The signing key, read on every call; empty (with a warning) when not configured.
    static QString signingKey();

    static MonitorUploadForm perf(const MonitorDeviceData &device, const QList<MonitorRunData> &runs,
                                  const QList<MonitorHttpData> &https, const QList<MonitorPerfData> &perfs,
                                  const QString &key);
    static MonitorUploadForm custom(const MonitorDeviceData &device, const QList<MonitorCustomData> &customs,
                                    const QString &key);
    static MonitorUploadForm crash(const MonitorDeviceData &device, const MonitorCrashData &crash,
                                   const QString &key);
    static MonitorUploadForm sampling(const MonitorDeviceData &device, const QString &key);
    static MonitorUploadForm businessErrors(const MonitorDeviceData &device, const QList<MonitorErrorData> &errors,
                                            const QString &key);
    // The text form of business errors, which no upload uses.
    static MonitorUploadForm businessErrorsText(const QList<MonitorErrorData> &errors, const QString &key);

    // The crash text: head, the Base64 of the body's UTF-8 bytes, fifteen "|".
    static QString crashText(const MonitorCrashData &crash);
    // The JSON text of business errors, the error list as URL-safe Base64 of its styled form.
    static QString businessErrorJson(const MonitorDeviceData &device, const QList<MonitorErrorData> &errors);

    // The records' texts joined with "#@#".
    template<typename Record>
    static QString batchText(const QList<Record> &records);
    // The signature of a source text: MD5 of source + key, 32 lower-case hex digits.
    static QString signature(const QString &source, const QString &key);

private:
    MonitorUploadBodies() = delete;
};

template<typename Record>
QString MonitorUploadBodies::batchText(const QList<Record> &records)
{
    QString text;
    for (int i = 0; i < records.size(); ++i) {
        if (i > 0)
            text += QStringLiteral("#@#");
        text += records.at(i).toString();
    }
    return text;
}
