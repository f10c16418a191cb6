#pragma once
// The parameters of one feed request: the new post, the post, comment or
// timeline it is about, paging and the caller's own id. Callers fill one and
// pass it by value to the feed request methods; favourites keep one for a
// post saved by this client.

#include <QList>
#include <QMetaType>
#include <QSize>
#include <QString>
#include <QStringList>

#include "records/DynamicLinkInfo.h"
#include "records/DynamicServiceInfo.h"
#include "records/DynamicTopicInfo.h"
#include "records/DynamicVideoInfo.h"
#include "records/DynamicVideoShareInfo.h"

struct DynamicRequestData
{
    // The timeline a timeline request fetches.
    enum DynamicReqType {
        UserTimeline = 0,
        TopicTimeline = 2,
    };

    DynamicRequestData();
    DynamicRequestData(const DynamicRequestData &other);
    DynamicRequestData &operator=(const DynamicRequestData &other);
    ~DynamicRequestData();

    DynamicReqType reqType() const { return static_cast<DynamicReqType>(nFlag); }

    QString strParam1;         // the signed-in user's uid (the post's creator)
    QString strNick;
    QString strContent;
    QStringList listPicUrls;
    QStringList listPicSizes;
    QList<QSize> listPicRects;
    QString strTopicId;
    DynamicTopicInfo topicInfo;
    DynamicServiceInfo serviceInfo;
    DynamicVideoInfo videoInfo;
    DynamicVideoShareInfo videoShareInfo;
    DynamicLinkInfo linkInfo;
    QString strStatusId;
    QString strCommentId = QStringLiteral("0");
    QString strStatusIds;
    int nFlag = 0;             // DynamicReqType of a timeline request
    QString strStatusUid;
    QString strParam18;        // nick of the praised post's author
    QString strParam19;        // uid of the user a comment answers
    QString strParam20;        // that user's nick
    QString strCount;
    QString strPage;
    QString strParam23;        // the caller's id, echoed by the result
    QString strParam24;
    QString strLastId;
    QString strParam26;        // address text "province;city;district"
    int nType = 0;             // attachment kind, 0 none, 1..5
    QString strOffset;
    double dLatitude = 0.0;
    double dLongitude = 0.0;
    QString strParam31;
    QString strTitle;
    bool bParam33 = false;
};

Q_DECLARE_METATYPE(DynamicRequestData)
Q_DECLARE_METATYPE(DynamicRequestData::DynamicReqType)
