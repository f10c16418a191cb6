/*
 * Converts text to pinyin by way of its code page 936 bytes. Each byte pair in the GB2312 range
 * becomes a zone-position code, and syllableText() looks that code up in two sorted constant
 * tables. getPinyin() encodes the whole text at once and walks the bytes, while
 * getPinyinInitials() encodes one UTF-16 unit at a time. The lookup writes no shared state.
 */
#include "common/CChCharacterToPP.h"

#include "common/CommonFun.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {
struct PinyinCodeEntry
{
    quint16 code;
    quint16 syllable; // index into kPinyinSyllables
};

#include "common/PinyinSyllableTables.inc"

const char kNoEntry[] = "?";

constexpr int kFirstLevel1Code = 1601;
constexpr int kLastLevel1Code = 5589;
constexpr int kFirstIndividualCode = 2294;
constexpr int kLastIndividualCode = 8794;

// Orders entries against a bare code for std::lower_bound, which requires both tables to be sorted
// by ascending code.
bool codeLess(const PinyinCodeEntry &entry, int code)
{
    return entry.code < code;
}

// Exact entries are tried first and override the runs, since the two code ranges overlap from 2294
// to 5589. The result is never null: codes found in neither table yield "?".
const char *syllableText(int code)
{
    if (code >= kFirstIndividualCode && code <= kLastIndividualCode) {
        const PinyinCodeEntry *end = std::end(kPinyinIndividualEntries);
        const PinyinCodeEntry *it = std::lower_bound(std::begin(kPinyinIndividualEntries), end, code, codeLess);
        if (it != end && it->code == code)
            return kPinyinSyllables[it->syllable];
    }
    if (code >= kFirstLevel1Code && code <= kLastLevel1Code) {
        // The last run whose first code is at most the code.
        const PinyinCodeEntry *it = std::lower_bound(std::begin(kPinyinLevel1Runs), std::end(kPinyinLevel1Runs),
                                                     code + 1, codeLess);
        // Searching for code + 1 lands on the first run that starts after the code, so the one
        // before it covers the code. With runs starting at 1601 and 1637, code 1636 gives the
        // first and 1637 the second. The first run must start no later than 1601, or there would
        // be nothing to step back to.
        return kPinyinSyllables[std::prev(it)->syllable];
    }
    return kNoEntry;
}

// Both bytes must be 0xA1 or higher, which the callers check. B0 A1 gives (176 - 160) * 100 + (161
// - 160) = 1601.
int zonePositionCode(uchar lead, uchar trail)
{
    return (lead - 160) * 100 + (trail - 160);
}

std::string encode936(const QString &text)
{
    return CommonFun::toMultiByteString(text.toStdWString());
}
}

CChCharacterToPP::~CChCharacterToPP() = default;

CChCharacterToPP *CChCharacterToPP::instance()
{
    static CChCharacterToPP *const converter = new CChCharacterToPP;
    return converter;
}

QByteArray CChCharacterToPP::syllableOfCode(int code)
{
    return QByteArray(syllableText(code));
}

QString CChCharacterToPP::getPinyinInitials(const QString &text, bool firstCharOnly)
{
    if (text.isEmpty())
        return QString();

    const int count = firstCharOnly ? 1 : text.size();
    QString initials;
    initials.reserve(count);
    for (int i = 0; i < count; ++i) {
        const std::string bytes = encode936(QString(text.at(i)));
        if (bytes.empty())
            continue; // nothing code page 936 can write (a lone surrogate half)
        const uchar lead = uchar(bytes[0]);
        if (lead < 0x80) {
            initials.append(QChar(lead).toLower());
            continue;
        }
        // A single byte that is not ASCII has no trail byte to look up.
        if (bytes.size() < 2)
            continue;
        const uchar trail = uchar(bytes[1]);
        if (lead < 0xA1 || trail < 0xA1)
            continue; // GBK outside GB2312
        // A GB2312 code without a syllable shows up as "?" here, unlike the skipped characters
        // above.
        initials.append(QChar(uchar(syllableText(zonePositionCode(lead, trail))[0])).toLower());
    }
    return initials;
}

QString CChCharacterToPP::getPinyin(const QString &text, bool firstCharOnly)
{
    if (text.isEmpty())
        return QString();

    const std::string bytes = encode936(firstCharOnly ? text.left(1) : text);
    const size_t size = bytes.size();
    QByteArray collected;
    // Three bytes per input byte allow six letters for a two-byte character, the length of the
    // longest syllables such as "zhuang".
    collected.reserve(int(size) * 3);
    size_t i = 0;
    while (i < size) {
        const uchar lead = uchar(bytes[i]);
        if (lead < 0x80) {
            collected.append(char(lead));
            ++i;
            continue;
        }
        if (lead == 0x80 || lead == 0xFF) {
            // A one-byte character of the code page (the euro sign): no
            // syllable, and the next character is left alone.
            ++i;
            continue;
        }
        // A lead byte at the very end has no partner, so the walk stops there.
        if (i + 1 == size)
            break;
        const uchar trail = uchar(bytes[i + 1]);
        // Pairs outside GB2312 add nothing, yet both bytes are still stepped over below, which
        // keeps the walk on character boundaries.
        if (lead >= 0xA1 && trail >= 0xA1)
            collected.append(syllableText(zonePositionCode(lead, trail)));
        i += 2;
    }
    return QString::fromLatin1(collected).toLower();
}
