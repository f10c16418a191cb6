/*
 * Builds the picture record either empty or from its five texts, which are stored unchanged and
 * not checked.
 */
#include "records/MsgPictureInfo.h"

MsgPictureInfo::MsgPictureInfo() = default;

MsgPictureInfo::MsgPictureInfo(const QString &fileid, const QString &sequence, const QString &trueheight,
                               const QString &truewidth, const QString &subdir)
    : fileid(fileid)
    , sequence(sequence)
    , trueheight(trueheight)
    , truewidth(truewidth)
    , subdir(subdir)
{
}
