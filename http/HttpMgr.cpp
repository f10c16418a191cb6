#include "http/HttpMgr.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QThread>

#include "common/CommonFun.h"
#include "env/LogLine.h"
#include "http/core/BasicAuthorization.h"
#include "http/core/CHttpFunNew.h"
#include "records/FileTransferData.h"

namespace {

QMutex g_instanceMutex;
HttpMgr *g_instance = nullptr;

constexpr int kMedalImageType = 6;
constexpr int kDownloadKind = 5;
const QLatin1String kThumbnailSuffix(".120x120");
const QLatin1String kImageSuffix(".jpg");

} // namespace

HttpMgr *HttpMgr::instance()
{
    QMutexLocker locker(&g_instanceMutex);
    if (!g_instance) {
        g_instance = new HttpMgr;
        // Workers and their replies live on the GUI thread, whichever thread asked first.
        if (QCoreApplication *app = QCoreApplication::instance()) {
            if (g_instance->thread() != app->thread())
                g_instance->moveToThread(app->thread());
        }
    }
    return g_instance;
}

void HttpMgr::releaseInstance()
{
    HttpMgr *object = nullptr;
    {
        QMutexLocker locker(&g_instanceMutex);
        object = g_instance;
        g_instance = nullptr;
    }
    if (!object)
        return;
    if (QThread::currentThread() == object->thread())
        delete object;
    else
        object->deleteLater();
}

HttpMgr::HttpMgr(QObject *parent)
    : QObject(parent)
    , m_pNetworkManager(new QNetworkAccessManager(this))
{
}

HttpMgr::~HttpMgr() = default;

bool HttpMgr::onOwnThread(const char *function) const
{
    if (QThread::currentThread() == thread())
        return true;
    LOG_ERROR << "HttpMgr::" << function << "() ERROR: called outside the GUI thread; the request is refused";
    return false;
}

QString HttpMgr::basicAuthValue(const QString &strUserName, const QString &strPassword)
{
    return BasicAuthorization::basicAuthValue(strUserName, strPassword);
}

QString HttpMgr::avatarRequestName(const QString &strFileName, bool bThumbnail)
{
    const int dot = strFileName.lastIndexOf(QLatin1Char('.'));
    if (!bThumbnail)
        return dot < 0 ? strFileName + kImageSuffix : strFileName;
    const QString suffix = dot < 0 ? QString(kImageSuffix) : strFileName.mid(dot);
    return strFileName + kThumbnailSuffix + suffix;
}

QString HttpMgr::avatarSavePath(const QString &strLocalPath)
{
    // Any "." in the path counts, also one in a folder name.
    return strLocalPath.contains(QLatin1Char('.')) ? strLocalPath : strLocalPath + kImageSuffix;
}

void HttpMgr::downloadAvatar(const QString &strKey, const QString &strFileName, const QString &strLocalPath,
                             int nType, const QString &strContext, bool bThumbnail, const QString &strMedalId)
{
    if (!onOwnThread("downloadAvatar"))
        return;
    const int dot = strFileName.lastIndexOf(QLatin1Char('.'));
    const QString objectId = dot < 0 ? strFileName : strFileName.left(dot);
    if (nType == kMedalImageType) {
        if (m_listMedalId.contains(objectId))
            return;
        m_listMedalId.append(objectId);
    }

    FileTransferData data;
    data.strFolder = objectId;
    data.strLocalPath = avatarRequestName(strFileName, bThumbnail);
    data.setKind(kDownloadKind);
    data.strFilePath = avatarSavePath(strLocalPath);
    data.strTransferId = strKey;
    data.strParam26 = CommonFun::getMyUserId();
    data.nParam10 = nType;
    data.strParam29 = strContext;
    data.nParam14 = bThumbnail ? 1 : 0;
    data.strParam31 = strMedalId;

    auto *worker = new CHttpFunNew;
    connect(worker, &CHttpFunNew::signal_httpRequestFinished, this, &HttpMgr::slot_downloadAvatarFinished);
    if (nType == kMedalImageType) {
        // A medal download that ends without a failure naming its object id (or
        // without any result) must not block that medal for good.
        m_pendingMedals.insert(worker, objectId);
        connect(worker, &QObject::destroyed, this, [this](QObject *gone) {
            const QString pending = m_pendingMedals.take(gone);
            if (!pending.isNull())
                m_listMedalId.removeAll(pending);
        });
    }
    worker->sendFileDownloadFirstRequest(data);
}

void HttpMgr::slot_downloadAvatarFinished(const HttpResponseData &data)
{
    const QString pending = m_pendingMedals.take(sender());
    if (data.nTransferValue == kMedalImageType && !data.strErrorText.isEmpty()) {
        LOG_DEBUG << "HttpMgr::slot_downloadAvatarFinished fail strMedalId:" << data.strResultText34;
        m_listMedalId.removeAll(data.strFileUrl);
        if (!pending.isNull())
            m_listMedalId.removeAll(pending);
    }
    emit signal_downloadAvatarFinished(data);
}
