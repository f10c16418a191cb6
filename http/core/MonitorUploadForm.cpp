#include "http/core/MonitorUploadForm.h"

#include <QByteArray>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "common/SafeJson.h"
#include "env/LogLine.h"
#include "http/core/HttpMonitorLog.h"
#include "http/core/MonitorCrashData.h"
#include "http/core/MonitorCustomData.h"
#include "http/core/MonitorDeviceData.h"
#include "http/core/MonitorErrorData.h"
#include "http/core/MonitorHttpData.h"
#include "http/core/MonitorPerfData.h"
#include "http/core/MonitorRunData.h"
#include "http/core/MonitorText.h"

namespace {

QString sysData(const MonitorDeviceData &device)
{
    return QStringLiteral("sys_data=") + MonitorText::percentEncode(device.toString());
}

QString signPart(const QString &sign)
{
    return QStringLiteral("&sign=") + sign;
}

// The JSON text travels as the raw form value; only the bytes that would end
// or change the value for a form reader are encoded.
QString formSafe(QString text)
{
    return text.replace(QLatin1Char('%'), QLatin1String("%25"))
        .replace(QLatin1Char('&'), QLatin1String("%26"))
        .replace(QLatin1Char('+'), QLatin1String("%2B"));
}

} // namespace

QString MonitorUploadBodies::settingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/FriendMgr/monitor.ini");
}

QString MonitorUploadBodies::signingKey()
{
    const QString file = settingsFile();
    QString key;
    if (QFileInfo::exists(file)) {
        QSettings settings(file, QSettings::IniFormat);
        settings.setIniCodec("UTF-8");
        key = settings.value(QStringLiteral("monitor/signingKey")).toString();
    }
    if (key.isEmpty()) {
        static bool warned = false;
        if (!warned)
            LOG_WARN << "MonitorUploadBodies: no monitoring signing key is configured in " << file;
        warned = true;
    }
    return key;
}

QString MonitorUploadBodies::signature(const QString &source, const QString &key)
{
    return HttpMonitorLog::md5Hex(source + key);
}

MonitorUploadForm MonitorUploadBodies::perf(const MonitorDeviceData &device, const QList<MonitorRunData> &runs,
                                            const QList<MonitorHttpData> &https,
                                            const QList<MonitorPerfData> &perfs, const QString &key)
{
    const QString runText = batchText(runs);
    MonitorUploadForm form;
    form.sign = signature(runText, key);
    form.body = sysData(device) + QStringLiteral("&run_data=") + MonitorText::percentEncode(runText) +
        QStringLiteral("&http_data=") + MonitorText::percentEncode(batchText(https)) +
        QStringLiteral("&perf_data=") + MonitorText::percentEncode(batchText(perfs)) + signPart(form.sign);
    return form;
}

MonitorUploadForm MonitorUploadBodies::custom(const MonitorDeviceData &device, const QList<MonitorCustomData> &customs,
                                              const QString &key)
{
    const QString customText = batchText(customs);
    MonitorUploadForm form;
    form.sign = signature(customText, key);
    form.body = sysData(device) + QStringLiteral("&custom_data=") + MonitorText::percentEncode(customText) +
        signPart(form.sign);
    return form;
}

QString MonitorUploadBodies::crashText(const MonitorCrashData &crash)
{
    return MonitorText::joinFields({crash.head, QString::fromLatin1(crash.body.toUtf8().toBase64())}) +
        QString(16, QLatin1Char('|'));
}

MonitorUploadForm MonitorUploadBodies::crash(const MonitorDeviceData &device, const MonitorCrashData &crash,
                                             const QString &key)
{
    const QString text = crashText(crash);
    MonitorUploadForm form;
    form.sign = signature(text, key);
    form.body = sysData(device) + QStringLiteral("&crash_data=") + MonitorText::percentEncode(text) +
        signPart(form.sign);
    return form;
}

MonitorUploadForm MonitorUploadBodies::sampling(const MonitorDeviceData &device, const QString &key)
{
    MonitorUploadForm form;
    form.sign = signature(device.toString(), key);
    form.body = sysData(device) + signPart(form.sign);
    return form;
}

QString MonitorUploadBodies::businessErrorJson(const MonitorDeviceData &device, const QList<MonitorErrorData> &errors)
{
    Json::Value list(Json::arrayValue);
    for (const MonitorErrorData &error : errors)
        list.append(error.toJson());
    const QByteArray styledList = QByteArray::fromStdString(SafeJson::writeStyledUtf8(list));

    // Writing the list's Base64 as the member's value gives the styled text of the
    // whole object with the array's text replaced by that string.
    Json::Value root(Json::objectValue);
    root["businessDataList"] = Json::Value(styledList.toBase64(QByteArray::Base64UrlEncoding).toStdString());
    root["sysData"] = device.toJson();
    return SafeJson::writeStyled(root);
}

MonitorUploadForm MonitorUploadBodies::businessErrors(const MonitorDeviceData &device,
                                                      const QList<MonitorErrorData> &errors, const QString &key)
{
    const QString json = businessErrorJson(device, errors);
    MonitorUploadForm form;
    form.sign = signature(json, key);
    form.body = QStringLiteral("businessError_json_data=") + formSafe(json) + signPart(form.sign);
    return form;
}

MonitorUploadForm MonitorUploadBodies::businessErrorsText(const QList<MonitorErrorData> &errors, const QString &key)
{
    const QString text = batchText(errors);
    MonitorUploadForm form;
    form.sign = signature(text, key);
    form.body = QStringLiteral("businessError_data=") + MonitorText::percentEncode(text) + signPart(form.sign);
    return form;
}
