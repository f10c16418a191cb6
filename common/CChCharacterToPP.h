#pragma once
// The pinyin converter: full pinyin and initials of Chinese texts, used to
// search and sort names of contacts, organisations, channels and service
// numbers. Works on GB2312 through code page 936; keeps no state.

#include <QByteArray>
#include <QString>

class CChCharacterToPP
{
public:
    virtual ~CChCharacterToPP();

    // The one converter of the process, created on first use, never deleted.
    static CChCharacterToPP *instance();

    // Syllable (capitals, no tones) of a GB2312 zone-position code
    // (zone * 100 + position), or "?" when the table holds none.
    static QByteArray syllableOfCode(int code);

    // The first letter of each character's syllable, ASCII kept, lower case;
    // only the first character when firstCharOnly is set.
    static QString getPinyinInitials(const QString &text, bool firstCharOnly = false);

    // Whole syllables run together, ASCII kept, lower case; only the first
    // character when firstCharOnly is set.
    static QString getPinyin(const QString &text, bool firstCharOnly = false);

private:
    CChCharacterToPP() = default;
    CChCharacterToPP(const CChCharacterToPP &) = delete;
    CChCharacterToPP &operator=(const CChCharacterToPP &) = delete;
};
