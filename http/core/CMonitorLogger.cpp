#include "http/core/CMonitorLogger.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QNetworkInterface>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>
#include <QUuid>

#include "common/CommonFun.h"
#include "env/LogLine.h"
#include "env/ServerUrls.h"
#include "http/core/HttpMonitorLog.h"
#include "http/core/MonitorText.h"

namespace {

// The perf batch's encoded length right after it is emptied.
constexpr int kEmptyPerfEncodedLength = 69;

const QString kRootElement = QStringLiteral("MonitorLogs");
const QString kEntryElement = QStringLiteral("MonitorLog");

QString newUploadId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

void scrubHttp(MonitorHttpData &http)
{
    http.url = MonitorText::urlPathOnly(http.url);
    http.errorInfo = MonitorText::scrub(http.errorInfo);
    http.requestBody = MonitorText::maskFormValues(http.requestBody);
}

void scrubError(MonitorErrorData &error)
{
    error.errorInterface = MonitorText::urlPathOnly(error.errorInterface);
    error.errorDetail = MonitorText::scrub(error.errorDetail);
    error.tavo_trace_id = MonitorText::scrub(error.tavo_trace_id);
}

bool readFailDocument(const QString &path, QDomDocument &document)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    return document.setContent(&file) && document.documentElement().tagName() == kRootElement;
}

bool writeFailDocument(const QString &path, const QDomDocument &document)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        LOG_WARN << "CMonitorLogger: the failed-upload file cannot be written";
        return false;
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(document.toString(4).toUtf8());
    if (!file.commit()) {
        LOG_WARN << "CMonitorLogger: the failed-upload file cannot be written";
        return false;
    }
    return true;
}

} // namespace

CMonitorLogger::CMonitorLogger()
    : QObject(nullptr)
    , m_runTimer(new QTimer(this))
{
    refreshDeviceData();
    connect(m_runTimer, &QTimer::timeout, this, &CMonitorLogger::slot_runTimeout);
}

void CMonitorLogger::setUserId(const QString &userId)
{
    m_userId = userId;
    m_device.userId = userId;
}

void CMonitorLogger::refreshDeviceData()
{
    m_device.appId = QStringLiteral("ZelmarIM_PC");
    m_device.clientType = QStringLiteral("PC");
    m_device.producerName = QStringLiteral("Unknown");
    m_device.deviceType = QStringLiteral("Unknown");
    m_device.sdkVersion = QStringLiteral("2016.07");
    m_device.clientOSVersion = CommonFun::getOSVersionName();
    m_device.deviceToken = deviceTokenOf(getMacAddress());
    m_device.ip = getLocalIpAddress();
}

// --- Collection -------------------------------------------------------------

void CMonitorLogger::addBusinessError(MonitorErrorData error)
{
    if (!m_enabled)
        return;
    scrubError(error);
    m_errors.append(error);
    uploadBusinessErrors(true);
}

void CMonitorLogger::addCrash(MonitorCrashData crash)
{
    if (!m_enabled)
        return;
    crash.head = MonitorText::scrub(crash.head);
    crash.body = MonitorText::scrub(crash.body);
    m_crash = crash;
    uploadCrash(true);
}

void CMonitorLogger::addCustom(MonitorCustomData custom)
{
    if (!m_enabled)
        return;
    custom.time = MonitorText::scrub(custom.time);
    custom.category = MonitorText::scrub(custom.category);
    custom.name = MonitorText::scrub(custom.name);
    m_customs.append(custom);
    ++m_customCount;
    if (m_customCount >= kBatchRecords)
        uploadCustom(true);
}

void CMonitorLogger::addHttpData(MonitorHttpData http)
{
    if (!m_enabled)
        return;
    scrubHttp(http);
    m_httpRecords.append(http);
    addToPerfBatchLength(http.toString());
    ++m_perfCount;
    if (m_perfCount >= kBatchRecords || m_encodedLength >= kPerfEncodedLimit) {
        uploadPerf(true);
        return;
    }
    const bool failed = (!http.statusCode.isEmpty() && http.statusCode.toInt() >= 400) || !http.errorCode.isEmpty() ||
        !http.resCode.isEmpty();
    if (!failed)
        return;
    addCustom(MonitorCustomData::fromHttpData(http, m_userId));
    uploadCustom(true);
    uploadPerf(true);
}

void CMonitorLogger::addPerf(MonitorPerfData perf)
{
    if (!m_enabled)
        return;
    for (QString *field : {&perf.field1, &perf.field2, &perf.field3, &perf.field4, &perf.field5, &perf.field6})
        *field = MonitorText::scrub(*field);
    m_perfRecords.append(perf);
    addToPerfBatchLength(perf.toString());
    ++m_perfCount;
    if (m_perfCount >= kBatchRecords)
        uploadPerf(true);
}

void CMonitorLogger::addRun(MonitorRunData run)
{
    if (!m_enabled)
        return;
    m_runs.append(run);
    addToPerfBatchLength(run.toString());
    ++m_perfCount;
    if (m_perfCount >= kBatchRecords)
        uploadPerf(true);
}

void CMonitorLogger::slot_runTimeout()
{
    addRun(MonitorRunData::collect(m_runField1, m_runField2));
}

void CMonitorLogger::addToPerfBatchLength(const QString &recordText)
{
    m_encodedLength += MonitorText::percentEncode(recordText + QStringLiteral("#@#")).size();
}

void CMonitorLogger::emptyPerfBatch()
{
    m_runs.clear();
    m_httpRecords.clear();
    m_perfRecords.clear();
    m_perfCount = 0;
    m_encodedLength = kEmptyPerfEncodedLength;
}

// --- Uploads ------------------------------------------------------------------

void CMonitorLogger::flushAll()
{
    if (m_enabled)
        addRun(MonitorRunData::collect(m_runField1, m_runField2));

    // Every batch is taken before the first synchronous send: records that arrive
    // during a send's nested event loop go into fresh batches and are not lost.
    QList<MonitorUploadItem> uploads{perfItem(false)};
    emptyPerfBatch();
    if (!m_customs.isEmpty()) {
        uploads.append(customItem(false));
        m_customs.clear();
        m_customCount = 0;
    }
    if (!m_errors.isEmpty()) {
        uploads.append(businessErrorItem(false));
        m_errors.clear();
    }
    for (const MonitorUploadItem &item : uploads)
        sendUpload(item);
}

void CMonitorLogger::uploadHttpSampling()
{
    const MonitorUploadForm form = MonitorUploadBodies::sampling(m_device, MonitorUploadBodies::signingKey());
    sendUpload({ServerUrls::getUrlHttpSampling(), form.body, true, form.sign, newUploadId(), 0});
}

MonitorUploadItem CMonitorLogger::perfItem(bool async)
{
    const MonitorUploadForm form =
        MonitorUploadBodies::perf(m_device, m_runs, m_httpRecords, m_perfRecords, MonitorUploadBodies::signingKey());
    return {ServerUrls::getUrlPerfSDK(), form.body, async, form.sign, newUploadId(), 0};
}

MonitorUploadItem CMonitorLogger::customItem(bool async)
{
    const MonitorUploadForm form = MonitorUploadBodies::custom(m_device, m_customs, MonitorUploadBodies::signingKey());
    return {ServerUrls::getUrlCustomSDK(), form.body, async, form.sign, newUploadId(), 0};
}

MonitorUploadItem CMonitorLogger::businessErrorItem(bool async)
{
    const MonitorUploadForm form =
        MonitorUploadBodies::businessErrors(m_device, m_errors, MonitorUploadBodies::signingKey());
    return {ServerUrls::getUrlBusinessErrorSDK4Json(), form.body, async, form.sign, newUploadId(), 0};
}

void CMonitorLogger::uploadPerf(bool async)
{
    const MonitorUploadItem item = perfItem(async);
    emptyPerfBatch();
    sendUpload(item);
}

void CMonitorLogger::uploadCustom(bool async)
{
    const MonitorUploadItem item = customItem(async);
    m_customs.clear();
    m_customCount = 0;
    sendUpload(item);
}

void CMonitorLogger::uploadBusinessErrors(bool async)
{
    const MonitorUploadItem item = businessErrorItem(async);
    m_errors.clear();
    sendUpload(item);
}

void CMonitorLogger::uploadCrash(bool async)
{
    const MonitorUploadForm form = MonitorUploadBodies::crash(m_device, m_crash, MonitorUploadBodies::signingKey());
    const MonitorUploadItem item{ServerUrls::getUrlCrashSDK(), form.body, async, form.sign, newUploadId(), 0};
    m_crash = MonitorCrashData();
    sendUpload(item);
}

void CMonitorLogger::sendUpload(const MonitorUploadItem &item)
{
    if (!item.async) {
        // The outcome of a synchronous upload is not followed up.
        auto *upload = new HttpMonitorLog(this);
        upload->uploadLog(item.url, item.logData, item.id, false);
        return;
    }
    m_pending.append(item);
    if (m_inFlight.isEmpty())
        startUpload(item);
}

void CMonitorLogger::startUpload(const MonitorUploadItem &item)
{
    m_inFlight = item.id;
    auto *upload = new HttpMonitorLog(this);
    connect(upload, &HttpMonitorLog::signal_uploadFinished, this, &CMonitorLogger::slot_uploadLogFinished);
    upload->uploadLog(item.url, item.logData, item.id, true);
}

void CMonitorLogger::startNextUpload(bool afterSuccess)
{
    if (!m_inFlight.isEmpty())
        return;
    if (!m_pending.isEmpty())
        startUpload(m_pending.first());
    else if (afterSuccess && !m_failed.isEmpty())
        startUpload(m_failed.first());
}

int CMonitorLogger::indexOf(const QList<MonitorUploadItem> &items, const QString &id) const
{
    for (int i = 0; i < items.size(); ++i) {
        if (items.at(i).id == id)
            return i;
    }
    return -1;
}

void CMonitorLogger::slot_uploadLogFinished(bool bSuccess, const QString &strDataSign)
{
    if (strDataSign == m_inFlight)
        m_inFlight.clear();
    const int pendingIndex = indexOf(m_pending, strDataSign);
    const bool wasPending = pendingIndex >= 0;
    MonitorUploadItem item;
    if (wasPending)
        item = m_pending.takeAt(pendingIndex);

    if (bSuccess) {
        if (!m_failLoaded)
            loadFailLog();
        const int failedIndex = indexOf(m_failed, strDataSign);
        if (failedIndex >= 0) {
            removeFailLog(m_failed.at(failedIndex));
            m_failed.removeAt(failedIndex);
        }
    } else {
        const int failedIndex = indexOf(m_failed, strDataSign);
        if (wasPending && failedIndex < 0) {
            m_failed.append(item);
            appendFailLog(item);
        } else if (failedIndex >= 0) {
            MonitorUploadItem &failed = m_failed[failedIndex];
            if (++failed.strikes >= kStrikesToDrop) {
                LOG_WARN << "CMonitorLogger: a failed upload is dropped after " << kStrikesToDrop << " re-sends";
                removeFailLog(failed);
                m_failed.removeAt(failedIndex);
            }
        }
    }
    startNextUpload(bSuccess);
}

// --- Failed-upload file -------------------------------------------------------

QString CMonitorLogger::failLogFolderPath() const
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
        QStringLiteral("/FailMonitorLog");
    const QString leaf = CommonFun::safeLeafName(m_failFolder);
    if (!leaf.isEmpty())
        folder += QLatin1Char('/') + leaf;
    return QDir(folder).absolutePath();
}

QString CMonitorLogger::failLogFilePath() const
{
    return failLogFolderPath() + QStringLiteral("/failMonitorLog.xml");
}

void CMonitorLogger::appendFailLog(const MonitorUploadItem &item)
{
    const QString folder = failLogFolderPath();
    if (!QDir().mkpath(folder)) {
        LOG_WARN << "CMonitorLogger: the failed-upload folder cannot be made";
        return;
    }
    const QString path = failLogFilePath();
    QDomDocument document;
    if (QFileInfo::exists(path)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            LOG_WARN << "CMonitorLogger: the failed-upload file cannot be read";
            return;
        }
        const bool parsed = document.setContent(&file) && document.documentElement().tagName() == kRootElement;
        file.close();
        if (!parsed) {
            // Kept aside for inspection rather than overwritten.
            const QString aside = path + QStringLiteral(".damaged-") +
                CommonFun::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz"));
            LOG_WARN << "CMonitorLogger: the failed-upload file is damaged and is moved aside";
            if (!QFile::rename(path, aside))
                return;
            document = QDomDocument();
        }
    }
    QDomElement root = document.documentElement();
    if (root.isNull()) {
        root = document.createElement(kRootElement);
        document.appendChild(root);
    }
    if (root.elementsByTagName(kEntryElement).size() >= kFailFileEntries)
        return;
    QDomElement entry = document.createElement(kEntryElement);
    entry.setAttribute(QStringLiteral("id"), item.id);
    entry.setAttribute(QStringLiteral("sign"), item.sign);
    entry.setAttribute(QStringLiteral("logData"), item.logData);
    entry.setAttribute(QStringLiteral("url"), item.url);
    entry.setAttribute(QStringLiteral("Async"), item.async ? QStringLiteral("1") : QStringLiteral("0"));
    root.appendChild(entry);
    writeFailDocument(path, document);
}

void CMonitorLogger::removeFailLog(const MonitorUploadItem &item)
{
    const QString path = failLogFilePath();
    QDomDocument document;
    if (!QFileInfo::exists(failLogFolderPath()) || !readFailDocument(path, document))
        return;
    QDomElement root = document.documentElement();
    bool removed = false;
    QDomElement entry = root.firstChildElement(kEntryElement);
    while (!entry.isNull()) {
        const QDomElement next = entry.nextSiblingElement(kEntryElement);
        if (entry.attribute(QStringLiteral("id")) == item.id) {
            root.removeChild(entry);
            removed = true;
        }
        entry = next;
    }
    if (removed)
        writeFailDocument(path, document);
}

void CMonitorLogger::loadFailLog()
{
    m_failLoaded = true;
    QDomDocument document;
    if (!QFileInfo::exists(failLogFolderPath()) || !readFailDocument(failLogFilePath(), document))
        return;
    bool assignedIds = false;
    for (QDomElement entry = document.documentElement().firstChildElement(kEntryElement); !entry.isNull();
         entry = entry.nextSiblingElement(kEntryElement)) {
        MonitorUploadItem item;
        item.url = entry.attribute(QStringLiteral("url"));
        item.logData = entry.attribute(QStringLiteral("logData"));
        item.async = entry.attribute(QStringLiteral("Async")).toInt() != 0;
        item.sign = entry.attribute(QStringLiteral("sign"));
        item.id = entry.attribute(QStringLiteral("id"));
        if (item.id.isEmpty()) {
            item.id = newUploadId();
            entry.setAttribute(QStringLiteral("id"), item.id);
            assignedIds = true;
        }
        if (indexOf(m_failed, item.id) < 0)
            m_failed.append(item);
    }
    if (assignedIds)
        writeFailDocument(failLogFilePath(), document);
}

// --- Device ---------------------------------------------------------------------

QString CMonitorLogger::getLocalIpAddress()
{
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &networkInterface : interfaces) {
        const QString name = networkInterface.humanReadableName();
        if (name != QLatin1String("Local Area Connection") && name != QStringLiteral("本地连接"))
            continue;
        const QList<QNetworkAddressEntry> entries = networkInterface.addressEntries();
        for (const QNetworkAddressEntry &entry : entries) {
            const QHostAddress address = entry.ip();
            if (!address.isNull() && address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
                return address.toString();
        }
    }
    return QString();
}

QString CMonitorLogger::getMacAddress()
{
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &networkInterface : interfaces) {
        if (networkInterface.isValid() && !networkInterface.name().isEmpty() &&
            !networkInterface.hardwareAddress().isEmpty())
            return networkInterface.hardwareAddress();
    }
    return QString();
}

QString CMonitorLogger::deviceTokenOf(const QString &macAddress)
{
    if (macAddress.isEmpty())
        return QString();
    return QString::fromLatin1(QCryptographicHash::hash(macAddress.toUtf8(), QCryptographicHash::Sha256).toHex());
}
