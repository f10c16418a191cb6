// The download road of CHttpFunNew: the stored object is written chunk by chunk
// into the target's ".tmp" file (Qt holds at most one read buffer of it), which
// is renamed into place once it holds the size the answer and the record
// announce (a compressed answer is decoded here, so that a cut one fails like
// any other); types 4 and 14 keep a resume file beside it and continue a
// partial file with a byte range, but only where the storage answers with that
// very range.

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
#include "http/core/ReplyBodyDecoder.h"

namespace {

const QString kDefaultHeadImage = QStringLiteral("Resources/images/FriendDetail/defaultHead.png");
const QString kTmpSuffix = QStringLiteral(".tmp");

// A "Content-Range: bytes first-last/total" value; total is -1 for "*" (unknown).
struct ContentRange {
    qint64 first = -1;
    qint64 last = -1;
    qint64 total = -1;
};

// False when the value is no single satisfied byte range.
bool readContentRange(const QByteArray &value, ContentRange *range)
{
    QByteArray text = value.trimmed();
    if (!text.startsWith("bytes "))
        return false;
    text = text.mid(6).trimmed();
    const int dash = text.indexOf('-');
    const int slash = text.indexOf('/');
    if (dash <= 0 || slash <= dash + 1)
        return false;
    bool okFirst = false;
    bool okLast = false;
    range->first = text.left(dash).trimmed().toLongLong(&okFirst);
    range->last = text.mid(dash + 1, slash - dash - 1).trimmed().toLongLong(&okLast);
    if (!okFirst || !okLast || range->first < 0 || range->last < range->first)
        return false;
    const QByteArray total = text.mid(slash + 1).trimmed();
    if (total == "*") {
        range->total = -1;
        return true;
    }
    bool okTotal = false;
    range->total = total.toLongLong(&okTotal);
    return okTotal && range->total > range->last;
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

qint64 CHttpFunNew::recordObjectSize() const
{
    // A thumbnail is not the file the record's size describes.
    if (m_data.nParam14)
        return -1;
    bool ok = false;
    const qint64 size = m_data.strParam6.trimmed().toLongLong(&ok);
    return ok && size > 0 ? size : -1;
}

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
    // The value Qt would send itself; asked for here, a compressed answer comes
    // as it was sent, with its length, and a cut is reported as for any other.
    request.setRawHeader(QByteArrayLiteral("Accept-Encoding"), QByteArrayLiteral("gzip, deflate"));
    m_answerChecked = false;
    m_answerUsable = false;
    m_announcedSize = -1;
    m_downloadDecoder.reset();
    m_undecodable = false;

    m_transferReply = storageManager()->get(request);
    // Qt stops reading the socket while this much waits unread, however long the thread is busy.
    m_transferReply->setReadBufferSize(kDownloadReadBufferBytes);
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
    const QByteArray encoding = m_transferReply->rawHeader(QByteArrayLiteral("Content-Encoding")).trimmed().toLower();
    const bool encoded = !encoding.isEmpty() && encoding != "identity";
    if (status == 200) {
        const QVariant length = m_transferReply->header(QNetworkRequest::ContentLengthHeader);
        if (encoded) {
            // The length is that of the compressed bytes; the object's own is not announced.
            if (encoding != "gzip" && encoding != "x-gzip" && encoding != "deflate") {
                LOG_ERROR << "HttpFunNew::checkDownloadAnswer() cannot decode \"" << QString::fromLatin1(encoding.left(40))
                          << "\"";
                m_undecodable = true;
                QMetaObject::invokeMethod(m_transferReply, "abort", Qt::QueuedConnection);
                return;
            }
            m_downloadDecoder = std::make_unique<ReplyBodyDecoder>(0);
            m_downloadDecoder->start(encoding);
        } else if (length.isValid()) {
            m_announcedSize = length.toLongLong();
        }
        if (!announcedSizeAgrees())
            return;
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
        const QByteArray value = m_transferReply->rawHeader(QByteArrayLiteral("Content-Range"));
        ContentRange range;
        // A range of a compressed form is no range of the object.
        if (!encoded && readContentRange(value, &range) && range.first == m_resumeOffset) {
            m_announcedSize = range.total;
            if (!announcedSizeAgrees())
                return;
            m_answerUsable = true;
            return;
        }
        LOG_WARN << "HttpFunNew::checkDownloadAnswer() the range is \"" << QString::fromLatin1(value.left(80))
                 << "\", not from " << QString::number(m_resumeOffset) << ": the download starts over";
        m_restartWhole = true;
        QMetaObject::invokeMethod(m_transferReply, "abort", Qt::QueuedConnection);
    }
}

bool CHttpFunNew::announcedSizeAgrees()
{
    const qint64 recordSize = recordObjectSize();
    if (m_announcedSize < 0 || recordSize < 0 || m_announcedSize == recordSize)
        return true;
    // Another object than the one the transfer names: nothing of it is written.
    LOG_ERROR << "HttpFunNew::checkDownloadAnswer() the storage announces " << QString::number(m_announcedSize)
              << " bytes, the transfer " << QString::number(recordSize);
    m_sizeMismatch = true;
    QMetaObject::invokeMethod(m_transferReply, "abort", Qt::QueuedConnection);
    return false;
}

void CHttpFunNew::slot_readyRead()
{
    if (!m_transferReply || m_transferReply->error() != QNetworkReply::NoError)
        return;
    checkDownloadAnswer();
    readDownloadBytes();
}

void CHttpFunNew::readDownloadBytes()
{
    // A redirect, an error page or a refused range is never written.
    if (!m_answerUsable || m_writeFailed || m_undecodable) {
        m_transferReply->skip(m_transferReply->bytesAvailable());
        return;
    }
    if (!m_downloadDecoder) {
        writeDownloadChunk(m_transferReply->readAll());
        return;
    }
    while (m_transferReply->bytesAvailable() > 0 && !m_writeFailed) {
        const QByteArray bytes = m_transferReply->read(kDecodePieceBytes);
        if (bytes.isEmpty())
            break;
        if (!m_downloadDecoder->append(bytes)) {
            LOG_ERROR << "HttpFunNew::slot_readyRead() the compressed body cannot be decoded";
            m_undecodable = true;
            m_transferReply->skip(m_transferReply->bytesAvailable());
            QMetaObject::invokeMethod(m_transferReply, "abort", Qt::QueuedConnection);
            return;
        }
        writeDownloadChunk(m_downloadDecoder->takeBody());
    }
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
    // What the last readyRead left behind: at most one read buffer.
    if (m_transferReply && !m_cancelled)
        slot_readyRead();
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
    qint64 fileSize = -1;
    if (m_file) {
        if (isResumableType() && m_answerUsable)
            writeResumeFile(true);
        m_file->flush();
        fileSize = m_file->size();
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

    // Whole only when the file holds what the storage and the record announce.
    const qint64 expected = m_announcedSize >= 0 ? m_announcedSize : recordObjectSize();
    const bool received = error == QNetworkReply::NoError && m_answerUsable && !m_writeFailed && !m_undecodable &&
                          (status == 200 || status == 206);
    // A compressed body is whole only where its stream ends, whatever the lengths said.
    const bool streamEnded = !m_downloadDecoder || m_downloadDecoder->complete();
    const bool whole = (expected < 0 || fileSize == expected) && streamEnded;
    if (received && whole) {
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
        else if (m_undecodable)
            result.strErrorText = QStringLiteral("reply body cannot be decoded");
        else if (m_sizeMismatch)
            result.strErrorText = QStringLiteral("size mismatch,announced=%1,expected=%2")
                                      .arg(m_announcedSize)
                                      .arg(recordObjectSize());
        else if (received)
            result.strErrorText = QStringLiteral("incomplete download,size=%1,expected=%2").arg(fileSize).arg(expected);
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
