#pragma once
// The session of the file-transfer worker's downloads: a CHttpSession that does
// not follow a redirect into object storage (a URL carrying a storage access key),
// so that the worker receives the signed storage URL with its 301 or 302 status.
// Built without a parent; its owner deletes it.

#include "http/core/CHttpSession.h"

class HttpFileDownload : public CHttpSession
{
    Q_OBJECT

public:
    HttpFileDownload();

    bool isOwnServiceUrl(QString strUrl) override;
};
