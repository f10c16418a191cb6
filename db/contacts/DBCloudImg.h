#pragma once
// The version texts of the cloud emoticon images ("cloudimgversion") and of
// the promotion emoticon images ("promotionimgversion") in "basicInfo.db",
// one row per user, keyed by the signed-on user's id. The basic-info worker
// updates them; the emoticon code reads them.

#include <QString>

class DBCloudImg
{
public:
    DBCloudImg() = delete;

    // "-1" when no version is stored for the user.
    static QString getCloudImgVersion();
    static QString getPromotionImgVersion();

    // Each stores the user's version, inserting the user's row when it is
    // missing and rewriting it otherwise; nothing is written without a user.
    static void saveCloudImgVersion(const QString &strVersion);
    static void savePromotionImgVersion(const QString &strVersion);
    static void updateCloudImgVersion(const QString &strVersion);
    static void updatePromotionImgVersion(const QString &strVersion);
};
