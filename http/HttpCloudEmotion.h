#pragma once
// The HTTP client of the cloud emoticons: the user's own list (fetch by version,
// add, delete, reorder) and the promotion emoticons (list by version, switch and
// icon). HttpMgr makes one object per call; it emits that call's result signal
// once and releases itself. Reply records carry the local path of their image
// under the user's emoticon folders (this class writes no file there).

#include <QList>
#include <QString>
#include <QStringList>

#include "http/core/HttpRequestFrame.h"
#include "records/CloudEmotionData.h"

namespace Json {
class Value;
}

class HttpCloudEmotion : public HttpRequestFrame
{
    Q_OBJECT

public:
    enum Kind {
        GetList = 0,
        Add = 1,
        Delete = 2,
        Reorder = 3,
        GetPromotionList = 4,
        GetPromotionEnable = 5,
    };

    // What a reply gives, as the result signal of its kind carries it.
    struct Reply
    {
        bool bSucced = false;
        int nCode = 0;
        QList<CloudEmotionData> dataList;
        QString strVersion;
        bool bIsEnable = false;
        QString strIconId;
        QString strFileName;
        QString strErrorCode; // the business error to record, empty when none
    };

    explicit HttpCloudEmotion(QObject *parent = nullptr);

    void getCloudEmotionList(const QString &version);
    // Describes the records' images to the server; the caller's files stay as they are.
    void addCloudEmotion(QList<CloudEmotionData> list);
    void deleteCloudEmotion(const QStringList &requestIds);
    // The ids in the order the server is to keep.
    void removeCloudEmotion(const QStringList &requestIds);
    void getCloudPromotionEmotionList(const QString &version);
    void getCloudPromotionEnable();

    // Reads a parsed reply of a kind, a missing "code" as 0; a reply of the
    // wrong shape is a failure with the kind's error code. Records whose image
    // name is not a plain file name are left out.
    static Reply readReply(int nType, const Json::Value &root, const QString &strCloudPath,
                           const QString &strPromotionPath);
    // The emojiJsons array of addCloudEmotion, one object per record.
    static QString addEmojiJson(const QList<CloudEmotionData> &list);
    static QString requestIdsJson(const QStringList &requestIds);

    QString cloudPath() const { return m_strCloudPath; }
    QString promotionPath() const { return m_strPromotionPath; }

signals:
    void signal_getCloudEmotionListFinished(bool bSucced, int nCode, QList<CloudEmotionData> dataList, QString strVersion);
    void signal_addCloudEmotionFinished(bool bSucced, int nCode, QList<CloudEmotionData> dataList, QString strVersion);
    void signal_deleteCloudEmotionFinished(bool bSucced, int nCode, QString strVersion);
    void signal_moveCloudEmotionFinished(bool bSucced, int nCode, QList<CloudEmotionData> dataList, QString strVersion);
    void signal_getCloudPromotionEmotionListFinished(bool bSucced, int nCode, QList<CloudEmotionData> dataList,
                                                     QString strVersion);
    void signal_getCloudPromotionEnableFinished(bool bSucced, int nCode, bool bIsEnable, QString strIconId,
                                                QString strFileName);

private:
    void post(int nType, const HttpForm &form);
    void finish(const HttpResult &result);
    void emitResult(const Reply &reply);

    int m_nType = 0;
    QString m_strCloudPath;
    QString m_strPromotionPath;
};
