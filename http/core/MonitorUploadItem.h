#pragma once
// One upload of the monitor logger: endpoint, complete form body, whether it
// goes through the queue, its signature, and the unique id under which the
// logger keeps it waiting, in flight or failed (two uploads may share a signature).

#include <QString>

struct MonitorUploadItem
{
    QString url;
    QString logData;
    bool async = false;
    QString sign;
    QString id;
    // Failed re-sends of this upload.
    int strikes = 0;
};
