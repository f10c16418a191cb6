#include "records/DynamicResponseData.h"

DynamicResponseData::DynamicResponseData() = default;
DynamicResponseData::DynamicResponseData(const DynamicResponseData &other) = default;
DynamicResponseData &DynamicResponseData::operator=(const DynamicResponseData &other) = default;
DynamicResponseData::~DynamicResponseData() = default;

void DynamicResponseData::setPhotoName(const QString &name) { strPhotoName = name; }
void DynamicResponseData::setPhotoIds(QStringList ids) { listPhotoIds = std::move(ids); }
void DynamicResponseData::setType(QString type) { strType = std::move(type); }
void DynamicResponseData::setTitle(QString title) { strTitle = std::move(title); }
void DynamicResponseData::setTopicName(QString name) { strTopicName = std::move(name); }
void DynamicResponseData::setTopicId(QString id) { strTopicId = std::move(id); }
void DynamicResponseData::setPhotoRects(QList<QSize> rects) { listPhotoRects = std::move(rects); }
void DynamicResponseData::setPraises(QList<DynamicPraiseData> praises) { listPraises = std::move(praises); }
void DynamicResponseData::setTopicInfo(const DynamicTopicInfo &info) { topicInfo = info; }
void DynamicResponseData::setServiceInfo(const DynamicServiceInfo &info) { serviceInfo = info; }
void DynamicResponseData::setVideoInfo(const DynamicVideoInfo &info) { videoInfo = info; }
void DynamicResponseData::setVideoShareInfo(const DynamicVideoShareInfo &info) { videoShareInfo = info; }
void DynamicResponseData::setLinkInfo(const DynamicLinkInfo &info) { linkInfo = info; }
