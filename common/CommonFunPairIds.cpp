// CommonFun: conversation pair ids and reading them back, process-local ids,
// the SHA-1 text and two text transforms.
#include "common/CommonFun.h"

#include <QCryptographicHash>

namespace {
// The two ids of a pair key, or false when the key is not exactly two parts.
bool splitPairKey(const QString &key, QString *first, QString *second)
{
    // Empty parts are kept, so "a_" still counts as two ids with an empty second one, while
    // "a_b_c" is rejected. An id that itself contains an underscore therefore cannot be read back
    // from a key.
    const QStringList parts = key.split(QLatin1Char('_'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (parts.size() != 2)
        return false;
    *first = parts.at(0);
    *second = parts.at(1);
    return true;
}

// One run of the substituted range and how it maps onto itself.
ushort substituteUnit(ushort u)
{
    // Digits move by half of 10 and letters by half of 26, so a second pass restores the text: '3'
    // becomes '8' and then '3' again.
    if (u >= '0' && u <= '9')
        return ushort('0' + (u - '0' + 5) % 10);
    if (u >= 'A' && u <= 'Z')
        return ushort('A' + (u - 'A' + 13) % 26);
    if (u >= 'a' && u <= 'z')
        return ushort('a' + (u - 'a' + 13) % 26);
    // The punctuation runs are mirrored about their middle, which also undoes itself: ';' and '?'
    // swap, and '=' stays where it is.
    if (u >= ':' && u <= '@')
        return ushort(':' + '@' - u);
    if (u >= '[' && u <= '`')
        return ushort('[' + '`' - u);
    if (u >= '{' && u <= 127)
        return ushort('{' + 127 - u);
    // Characters below '0', such as the space, and those above 127 pass through unchanged.
    return u;
}
}

QString CommonFun::makePairId(const QString &first, const QString &second)
{
    // Sorting the ids makes the key independent of argument order: ("b", "a") and ("a", "b") both
    // give "a_b". The comparison is case-sensitive, so "B" sorts before "a"; changing it would
    // change the keys of existing pairs.
    const bool firstIsSmaller = QString::compare(first, second, Qt::CaseSensitive) <= 0;
    const QString &smaller = firstIsSmaller ? first : second;
    const QString &larger = firstIsSmaller ? second : first;
    return smaller + QLatin1Char('_') + larger;
}

QString CommonFun::makePairIdWithMe(const QString &id)
{
    return makePairId(getMyUserId(), id);
}

QString CommonFun::makeChatPairId(const QString &jid)
{
    const QString user = getJidUser(jid);
    // A room is keyed by its own id alone; only a one-to-one chat is paired with the current user.
    if (isRoomJid(user))
        return user;
    return makePairId(getMyUserId(), user);
}

QString CommonFun::sha1String(QString text)
{
    // Hashing the UTF-8 bytes keeps the result independent of the locale. The text form is 40
    // upper-case hex digits, for empty text too.
    const QByteArray digest = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1);
    return QString::fromLatin1(digest.toHex().toUpper());
}

QString CommonFun::nextImpcId()
{
    return QStringLiteral("impc") + nextSequenceText();
}

QString CommonFun::wrapTextByWidth(const QString &text, int maxWidth)
{
    // This also guards the divisions by maxWidth below.
    if (maxWidth <= 0)
        return text;
    const int width = getDisplayWidth(text);
    // True when the width is at most maxWidth: for a limit of 10, width 10 is returned unchanged
    // and 11 is wrapped.
    if (width / maxWidth == 0 || (width / maxWidth == 1 && width % maxWidth == 0))
        return text;

    QString result;
    QString rest = text;
    for (;;) {
        int sum = 0;
        for (int i = 0; i < rest.size(); ++i) {
            sum += getDisplayWidth(rest.mid(i, 1));
            // The character that reaches the limit stays on the current line, so a line can
            // overshoot: with a limit of 5 and characters of width 2, the cut comes after the
            // third, at 6.
            if (sum >= maxWidth) {
                result += rest.left(i + 1);
                rest = rest.mid(i + 1);
                if (!rest.isEmpty())
                    result += QLatin1Char('\n');
                break;
            }
        }
        if (rest.isEmpty())
            break;
        // A remainder narrower than the limit is appended as the last line. One of exactly
        // maxWidth takes another round, which adds no trailing line feed because nothing is left
        // after it.
        if (getDisplayWidth(rest) / maxWidth == 0) {
            result += rest;
            break;
        }
    }
    return result;
}

QString CommonFun::substituteAscii(QString text)
{
    for (QChar &c : text)
        c = QChar(substituteUnit(c.unicode()));
    return text;
}

QString CommonFun::getPeerIdFromPairKey(const QString &key)
{
    // Rooms are tested before splitting, so a room id comes back whole even if it contains an
    // underscore.
    if (isRoomJid(key))
        return key;
    QString first, second;
    if (!splitPairKey(key, &first, &second))
        return QString();
    // If neither id is the current user's, the first one is returned.
    return first == getMyUserId() ? second : first;
}

QString CommonFun::getCustomerIdFromPairKey(const QString &key)
{
    QString first, second;
    if (!splitPairKey(key, &first, &second))
        return QString();
    // The id opposite the one with the service prefix is the customer. If both carry it, the
    // second is returned; getServiceIdFromPairKey then returns the first, so the two results still
    // complement each other.
    if (startsWithCustomerServicePrefix(first))
        return second;
    if (startsWithCustomerServicePrefix(second))
        return first;
    return QString();
}

QString CommonFun::getServiceIdFromPairKey(const QString &key)
{
    QString first, second;
    if (!splitPairKey(key, &first, &second))
        return QString();
    if (startsWithCustomerServicePrefix(first))
        return first;
    if (startsWithCustomerServicePrefix(second))
        return second;
    return QString();
}
