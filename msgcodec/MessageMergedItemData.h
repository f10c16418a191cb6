#pragma once
// One earlier message carried inside a merged message: sender, type, time,
// its own content text and a one-line preview.

#include <QString>
#include <QtGlobal>

struct MessageMergedItemData
{
    MessageMergedItemData();
    MessageMergedItemData(const MessageMergedItemData &other);
    MessageMergedItemData &operator=(const MessageMergedItemData &other);
    ~MessageMergedItemData();

    QString ctr;
    QString ctrNn;
    int subtp = 0;
    qint64 ct = 0;
    QString bd;
    QString preview;
    QString extraText;
};
