#pragma once
// Seven texts, kept by the host context in its list of account text records.
// The host gives the fields their meaning.

#include <QString>

struct HostTextsData
{
    HostTextsData();
    ~HostTextsData();

    QString text1;
    QString text2;
    QString text3;
    QString text4;
    QString text5;
    QString text6;
    QString text7;
};
