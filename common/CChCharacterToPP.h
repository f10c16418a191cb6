#pragma once
// The pinyin converter: full pinyin and initials of Chinese texts, for
// searching and sorting names. Scaffolding until the converter is built.

#include <QString>

class CChCharacterToPP
{
public:
    virtual ~CChCharacterToPP();
    static CChCharacterToPP *instance();

    static QString getPinyin(const QString &text, bool firstCharOnly = false);
    static QString getPinyinInitials(const QString &text, bool firstCharOnly = false);
};
