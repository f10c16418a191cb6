// The download road of CHttpFunNew: the stored object is written chunk by chunk
// into the target's ".tmp" file, which is renamed into place once complete;
// types 4 and 14 keep a resume file beside it and continue a partial file with
// a byte range, but only where the storage answers with that very range.

#include "http/core/CHttpFunNew.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>

#include "common/CommonFun.h"
#include "common/LogRedaction.h"
#include "env/CModifyConfigFile.h"
#include "env/LogLine.h"
#include "http/core/MonitorLogClient.h"
#include "http/core/MonitorText.h"

namespace {

const QString kDefaultHeadImage = QStringLiteral("Resources/images/FriendDetail/defaultHead.png");
const QString kTmpSuffix = QStringLiteral(".tmp");

// The first byte of a "Content-Range: bytes first-last/total" value; -1 when unreadable.
qint64 contentRangeStart(const QByteArray &value)
{
    QByteArray text = value.trimmed();
    if (!text.startsWith("bytes"))
        return -1;
    text = text.mid(5).trimmed();
    const int dash = text.indexOf('-');
    if (dash <= 0)
        return -1;
    bool ok = false;
    const qint64 first = text.left(dash).trimmed().toLongLong(&ok);
    return ok ? first : -1;
}

// A target named from outside may hold no ".." step and must end in a plain file name.
bool isSafeTarget(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QStringList steps = QDir::fromNativeSeparators(path).split(QLatin1Char('/'));
    if (steps.contains(QStringLiteral("..")))
        return false;
    const QString leaf = steps.last();
    return !leaf.isEmpty() && CommonFun::safeLeafName(leaf) == leaf;
}

} // namespace

bool CHttpFunNew::isResumableType() const
{
    return m_data.nKind == 4 || m_data.nKind == 14;
}

void CHttpFunNew::httpDownload(const QString &url)
{
    HttpResponseData result = startResult(true);
    if (!isAcceptedDownloadUrl(url)) {
        const QUrl parsed(url, QUrl::TolerantMode);
        LOG_ERROR << "HttpFunNew::httpDownload() refused url, scheme=" << parsed.scheme()
                  << " url=" << LogRedaction::shortUrl(parsed);
        result.strErrorText = QStringLiteral("Refused Url");
        result.strResultText12 = m_targetFilePath;
        finish(result);
        return;
    }
    if (!prepareDownloadFile()) {
        LOG_ERROR << "文件写入失败！";
        result.strErrorText = QStringLiteral("下载路径读取失败!");
        result.strResultText12 = m_targetFilePath;
        LOG_INFO << "HttpFunNew::httpDownload(),error:" << result.strErrorText;
        finish(result);
        return;
    }
    if (m_cancelled) {
        m_file->close();
        delete m_file;
        m_file = nullptr;
        release();
        return;
    }

    beginCustomRecord(QStringLiteral("QelFileDown"), QUrl(url, QUrl::TolerantMode));
    m_custom.addItem(QStringLiteral("BeginTime"), MonitorText::nowText(), QStringLiteral("T"));

    sendDownloadRequest(m_resumeOffset > 0);
}

bool CHttpFunNew::prepareDownloadFile()
{
    const QString target = m_data.strFilePath;
    if (!isSafeTarget(target)) {
        LOG_ERROR << "HttpFunNew::prepareDownloadFile() refused target, file=" << QFileInfo(target).fileName();
        return false;
    }
    if (m_data.nKind == 5 && target == kDefaultHeadImage)
        return false;

    m_targetFilePath = target + kTmpSuffix;
    m_resumeOffset = 0;
    m_file = new QFile(m_targetFilePath);
    bool opened = false;
    if (isResumableType()) {
        qint64 offset = m_data.nParam16 ? qMax<qint64>(0, m_data.nParam17) : 0;
        if (!m_data.nParam16)
            QFile::remove(m_targetFilePath + QStringLiteral(".cfg"));
        if (offset > 0 && m_file->exists()) {
            opened = m_file->open(QIODevice::ReadWrite);
            if (opened && m_file->size() < offset) {
                LOG_WARN << "HttpFunNew::prepareDownloadFile() the partial file holds " << m_file->size()
                         << " bytes, not " << offset << ": the download starts over";
                offset = 0;
            }
            // Only bytes up to the offset are known to be good.
            if (opened && !m_file->resize(offset))
                opened = false;
        } else {
            offset = 0;
            opened = m_file->open(QIODevice::WriteOnly | QIODevice::Truncate);
        }
        if (opened) {
            writeResumeFile(false);
            m_file->seek(offset);
            m_resumeOffset = offset;
        }
    } else {
        QFile::remove(m_targetFilePath);
        opened = m_file->open(QIODevice::WriteOnly | QIODevice::Truncate);
    }
    if (!opened) {
        LOG_ERROR << "HttpFunNew::prepareDownloadFile() cannot open " << QFileInfo(m_targetFilePath).fileName() << ": "
                  << m_file->errorString();
        delete m_file;
        m_file = nullptr;
        return false;
    }
    return true;
}

void CHttpFunNew::sendDownloadRequest(bool withRange)
{
    QNetworkRequest request(QUrl(m_redirectLocation, QUrl::TolerantMode));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    m_rangeRequested = withRange;
    if (withRange)
        request.setRawHeader(QByteArrayLiteral("Range"), "bytes=" + QByteArray::number(m_resumeOffset) + '-');
    m_answerChecked = false;
    m_answerUsable = false;

    m_transferReply = storageManager()->get(request);
    startTransferTimer();
    const bool connected =
        connect(m_transferReply, SIGNAL(downloadProgress(qint64, qint64)), this,
                SLOT(slot_httpProgress(qlonglong, qlonglong))) &&
        connect(m_transferReply, SIGNAL(finished()), this, SLOT(slot_downloadFinished())) &&
        connect(m_transferReply, SIGNAL(readyRead()), this, SLOT(slot_readyRead()));
    if (!connected)
        LOG_ERROR << "HttpFunNew::sendDownloadRequest() ERROR: the reply's signals are not connected";
}

void CHttpFunNew::checkDownloadAnswer()
{
    if (m_answerChecked || !m_transferReply || !m_file)
        return;
    const QVariant statusValue = m_transferReply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!statusValue.isValid())
        return;
    m_answerChecked = true;
    const int status = statusValue.toInt();
    if (status == 200) {
        m_answerUsable = true;
        if (m_resumeOffset > 0) {
            // The storage ignored the range and sends the whole object.
            LOG_WARN << "HttpFunNew::checkDownloadAnswer() the range was not honoured: the download starts over";
            m_file->resize(0);
            m_file->seek(0);
            m_resumeOffset = 0;
        }
        return;
    }
    if (status == 206 && m_rangeRequested) {
        const qint64 first = contentRangeStart(m_transferReply->rawHeader(QByteArrayLiteral("Content-Range")));
        if (first == m_resumeOffset) {
            m_answerUsable = true;
            return;
        }
        LOG_WARN << "HttpFunNew::checkDownloadAnswer() the range starts at " << QString::number(first) << ", not at "
                 << QString::number(m_resumeOffset) << ": the download starts over";
        m_restartWhole = true;
        QMetaObject::invokeMethod(m_transferReply, "abort", Qt::QueuedConnection);
    }
}

void CHttpFunNew::slot_readyRead()
{
    if (!m_transferReply || m_transferReply->error() != QNetworkReply::NoError)
        return;
    checkDownloadAnswer();
    const QByteArray bytes = m_transferReply->readAll();
    // A redirect, an error page or a refused range is never written.
    if (m_answerUsable)
        writeDownloadChunk(bytes);
}

void CHttpFunNew::writeDownloadChunk(const QByteArray &bytes)
{
    if (!m_file || m_writeFailed)
        return;
    if (m_file->write(bytes) != bytes.size()) {
        m_writeFailed = true;
        LOG_ERROR << "文件写入失败！" << " " << m_file->errorString();
        QMetaObject::invokeMethod(m_transferReply, "abort", Qt::QueuedConnection);
        return;
    }
    if (isResumableType() && MonitorText::nowMs() - m_lastResumeWriteMs >= kResumeWriteIntervalMs)
        writeResumeFile(true);
}

void CHttpFunNew::writeResumeFile(bool withTransferred)
{
    QVariantMap values;
    values.insert(QStringLiteral("/FileInfo/file"), m_data.strFilePath);
    values.insert(QStringLiteral("/FileInfo/fileName"), m_data.strLocalPath);
    values.insert(QStringLiteral("/FileInfo/size"), m_data.strParam6);
    if (withTransferred && m_file) {
        // What is on disk, not what the network reported.
        m_file->flush();
        values.insert(QStringLiteral("/FileInfo/TransferedSize"), QString::number(m_file->pos()));
    }
    CommonFun::changeConfigValues(m_targetFilePath + QStringLiteral(".cfg"), values, CModifyConfigFile::IniFile);
    m_lastResumeWriteMs = MonitorText::nowMs();
}

void CHttpFunNew::slot_downloadFinished()
{
    QNetworkReply *reply = m_transferReply;
    m_transferReply = nullptr;
    if (reply)
        reply->deleteLater();
    if (m_transferTimer)
        m_transferTimer->stop();

    if (reply && m_restartWhole && !m_cancelled && m_file) {
        m_restartWhole = false;
        m_file->resize(0);
        m_file->seek(0);
        m_resumeOffset = 0;
        sendDownloadRequest(false);
        return;
    }

    HttpResponseData result = startResult(true);
    if (m_file) {
        if (isResumableType() && m_answerUsable)
            writeResumeFile(true);
        m_file->flush();
        m_file->close();
        delete m_file;
        m_file = nullptr;
    }
    if (!reply || m_cancelled) {
        release();
        return;
    }

    const QNetworkReply::NetworkError error = reply->error();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    m_custom.addItem(QStringLiteral("FileSize"), QString::number(QFileInfo(m_targetFilePath).size()), QStringLiteral("D"));
    m_custom.addItem(QStringLiteral("EndTime"), MonitorText::nowText(), QStringLiteral("T"));
    m_custom.addItem(QStringLiteral("Length"), QString::number(MonitorText::nowMs() - m_startMs), QStringLiteral("D"));
    m_custom.addItem(QStringLiteral("StatusCode"), QString::number(status), QStringLiteral("D"));
    MonitorLogClient::instance()->addCustom(m_custom);
    m_custom.clearItems();

    const bool complete = error == QNetworkReply::NoError && m_answerUsable && !m_writeFailed &&
                          (status == 200 || status == 206);
    if (complete) {
        const QString newPath = m_targetFilePath.left(m_targetFilePath.size() - kTmpSuffix.size());
        // The new object replaces an older file of that name.
        if (QFile::exists(newPath))
            QFile::remove(newPath);
        if (QFile::rename(m_targetFilePath, newPath)) {
            result.strResultText12 = newPath;
        } else {
            LOG_ERROR << "HttpFunNew::slot_downloadFinished success and rename file failed!"
                      << ",newFilePath=" << QFileInfo(newPath).fileName();
            result.strErrorText = QStringLiteral("rename file failed");
            result.strResultText12 = m_targetFilePath;
        }
    } else {
        if (m_writeFailed)
            result.strErrorText = QStringLiteral("文件写入失败！");
        else if (error != QNetworkReply::NoError)
            result.strErrorText = LogRedaction::withShortUrls(reply->errorString());
        else
            result.strErrorText = QStringLiteral("http error,code=") + QString::number(status);
        result.strResultText12 = m_targetFilePath;
        LOG_ERROR << "HttpFunNew::slot_downloadFinished error:" << result.strErrorText << ",code=" << status
                  << ",url=" << LogRedaction::shortUrl(reply->url()) << ",m_filePath"
                  << QFileInfo(m_targetFilePath).fileName();
    }

    if (status == 404) {
        LOG_ERROR << "HttpFunNew::slot_downloadFinished()，http code = 404,图片不存在，objectId=" << m_data.strFolder;
    } else if (!result.strErrorText.isEmpty() && (m_data.nKind == 5 || m_data.nKind == 6 || m_data.nKind == 14)) {
        result.strFileUrl = m_data.strFolder;
    }
    finish(result);
}
