#include "http/core/HttpFileDownload.h"

HttpFileDownload::HttpFileDownload()
    : CHttpSession(nullptr)
{
}

bool HttpFileDownload::isOwnServiceUrl(QString strUrl)
{
    if (strUrl.contains(QLatin1String("qelAccessKeyId")) || strUrl.contains(QLatin1String("XOSSAccessKeyId")))
        return false;
    return CHttpSession::isOwnServiceUrl(strUrl);
}
