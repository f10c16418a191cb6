#pragma once
// One item of the colleague feed: a post, or a comment or notice shaped as a
// post, with its position, praises, comments and at most one attachment.
// The feed requests fill it from their replies and pass it on by value;
// favourites hold one for a saved post.

#include <QList>
#include <QMetaType>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "records/DynamicLinkInfo.h"
#include "records/DynamicServiceInfo.h"
#include "records/DynamicTopicInfo.h"
#include "records/DynamicVideoInfo.h"
#include "records/DynamicVideoShareInfo.h"

struct DynamicLocation
{
    double lat = 0.0;
    double lng = 0.0;
    QString address; // province, city and district without separators
};

struct DynamicPraiseData
{
    QString uid;
    QString nick;
};

struct DynamicCommentData
{
    QString cmtId;
    QString uid;
    QString nick;
    QString replyCMTId;
    QString replyUid;
    QString replyNick;
    QString photoName;
    QString comment;
    QString create;
};

struct DynamicResponseData
{
    DynamicResponseData();
    DynamicResponseData(const DynamicResponseData &other);
    DynamicResponseData &operator=(const DynamicResponseData &other);
    ~DynamicResponseData();

    // Each setter replaces its field whole.
    void setPhotoName(const QString &name);
    void setPhotoIds(QStringList ids);
    void setType(QString type);
    void setTitle(QString title);
    void setTopicName(QString name);
    void setTopicId(QString id);
    void setPhotoRects(QList<QSize> rects);
    void setPraises(QList<DynamicPraiseData> praises);
    void setTopicInfo(const DynamicTopicInfo &info);
    void setServiceInfo(const DynamicServiceInfo &info);
    void setVideoInfo(const DynamicVideoInfo &info);
    void setVideoShareInfo(const DynamicVideoShareInfo &info);
    void setLinkInfo(const DynamicLinkInfo &info);

    QString strId;             // post id
    QString strStatusUid;      // notice: author of the post it is about
    QString strNoticeId;
    QString strCommentId;
    QString strUid;            // the acting user
    QString strNick;
    QString strPhotoName;
    QString strContent;
    QString strCreateTime;     // milliseconds since the epoch, decimal
    qint64 nLatestStatusId = 0;
    int nCommentCount = 0;
    qint64 nReadCount = 0;
    QString strComment;
    QStringList listPhotoIds;
    DynamicLocation location;
    QString strArea;           // province;city;district
    QList<DynamicPraiseData> listPraises;
    QList<DynamicCommentData> listComments;
    QString strNoticeType;
    bool bPraised = false;
    int nPraiseCount = 0;
    QStringList listPhotoSizes;
    QList<QSize> listPhotoRects;
    DynamicTopicInfo topicInfo;
    DynamicServiceInfo serviceInfo;
    DynamicVideoInfo videoInfo;
    DynamicVideoShareInfo videoShareInfo;
    DynamicLinkInfo linkInfo;
    QString strReplyCommentId;
    QString strReplyUid;       // the user addressed
    QString strReplyNick;
    QString strText32;
    QString strType;           // "1".."5" name the attachment
    QString strText34;         // creator's photo name of a favourite post
    QString strText35;         // creator's employee code of a favourite post
    QList<DynamicResponseData> listCommentItems;
    bool bSticky = false;
    bool bDeleted = false;
    QString strTitle;
    bool bForum = false;
    bool bEssence = false;
    QString strTopicId;
    bool bSticky2 = false;
    int nAudited = 0;
    QString strTopicName;
};

Q_DECLARE_METATYPE(DynamicPraiseData)
Q_DECLARE_METATYPE(DynamicCommentData)
Q_DECLARE_METATYPE(DynamicResponseData)
