#pragma once
// Five texts, a flag and one more text, kept by the host context in its
// extraData list. The host gives the fields their meaning.

#include <QString>

struct HostFlagTextsData
{
    HostFlagTextsData();
    ~HostFlagTextsData();

    QString text1;
    QString text2;
    QString text3;
    QString text4;
    QString text5;
    bool flag = false;
    QString text6;
};
