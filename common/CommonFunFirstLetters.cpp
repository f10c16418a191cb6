// CommonFun: pinyin first letters from one table over U+4E00..U+9FA5.
#include "common/CommonFun.h"

namespace {
#include "common/PinyinFirstLetterTable.inc"

constexpr ushort kFirstTableUnit = 0x4E00;

const QString &firstLetterTable()
{
    static const QString table = QString::fromLatin1(kFirstLetterTableText, int(sizeof(kFirstLetterTableText)) - 1);
    return table;
}
}

QString CommonFun::getFirstLetters(QString text)
{
    if (text.isEmpty())
        return text;

    const QString &table = firstLetterTable();
    const ushort lastTableUnit = ushort(kFirstTableUnit + table.size() - 1);
    QString letters;
    letters.reserve(text.size());
    for (const QChar c : qAsConst(text)) {
        const ushort u = c.unicode();
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z'))
            letters.append(QChar(u).toUpper());
        else if (u >= '0' && u <= '9')
            letters.append(c);
        else if (u >= kFirstTableUnit && u <= lastTableUnit)
            letters.append(table.at(u - kFirstTableUnit));
    }
    return letters;
}
