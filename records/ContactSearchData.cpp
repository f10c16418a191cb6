#include "records/ContactSearchData.h"

#include "common/CommonFun.h"
#include "records/RecordImagePaths.h"

ContactSearchData::ContactSearchData() = default;
ContactSearchData::~ContactSearchData() = default;

void ContactSearchData::setPhotoName(const QString &name)
{
    const QString defaultHead = QString::fromLatin1(RecordImagePaths::kDefaultHead);
    photoName = name;
    if (!name.isEmpty() && name != defaultHead) {
        headImagePath = CommonFun::getHeadImagePath(name);
    } else {
        photoName = defaultHead;
        headImagePath = defaultHead;
    }
}
