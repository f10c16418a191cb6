#pragma once
// A file reference of a rich card: ids, name and size, all as text.

#include <QString>

struct MessageRichCardFileData
{
    QString id;
    QString name;
    QString size;
    QString docId;
};
