#pragma once
// One queued log line: the level, the "<file>:<line>" tag and the text
// without a line end. Carried from any logging thread to the log thread.

#include <QString>

struct LogItem
{
    int level = 2;
    QString tag;
    QString text;

    LogItem() = default;
    LogItem(int itemLevel, const QString &itemTag, const QString &itemText)
        : level(itemLevel)
        , tag(itemTag)
        , text(itemText)
    {
    }
};
