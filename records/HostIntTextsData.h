#pragma once
// A number with six texts, kept by the host context in its record maps
// (recordListMap, itemMapA, itemMapB). The host gives the fields their meaning.

#include <QString>

struct HostIntTextsData
{
    HostIntTextsData();
    ~HostIntTextsData();

    int number = 0;
    QString text1;
    QString text2;
    QString text3;
    QString text4;
    QString text5;
    QString text6;
};
