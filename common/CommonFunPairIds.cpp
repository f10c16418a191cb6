// CommonFun: conversation pair ids, process-local ids, the SHA-1 text and
// two text transforms.
#include "common/CommonFun.h"

#include <QCryptographicHash>

namespace {
QString userPartOf(const QString &jid)
{
    const int at = jid.indexOf(QLatin1Char('@'));
    return at < 0 ? jid : jid.left(at);
}

bool isRoomUserPart(const QString &id)
{
    return id.startsWith(QLatin1String("of")) || id.startsWith(QLatin1String("room"));
}

// One run of the substituted range and how it maps onto itself.
ushort substituteUnit(ushort u)
{
    if (u >= '0' && u <= '9')
        return ushort('0' + (u - '0' + 5) % 10);
    if (u >= 'A' && u <= 'Z')
        return ushort('A' + (u - 'A' + 13) % 26);
    if (u >= 'a' && u <= 'z')
        return ushort('a' + (u - 'a' + 13) % 26);
    if (u >= ':' && u <= '@')
        return ushort(':' + '@' - u);
    if (u >= '[' && u <= '`')
        return ushort('[' + '`' - u);
    if (u >= '{' && u <= 127)
        return ushort('{' + 127 - u);
    return u;
}
}

QString CommonFun::makePairId(const QString &first, const QString &second)
{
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
    const QString user = userPartOf(jid);
    if (isRoomUserPart(user))
        return user;
    return makePairId(getMyUserId(), user);
}

QString CommonFun::sha1String(QString text)
{
    const QByteArray digest = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1);
    return QString::fromLatin1(digest.toHex().toUpper());
}

QString CommonFun::nextImpcId()
{
    return QStringLiteral("impc") + nextSequenceText();
}

QString CommonFun::wrapTextByWidth(const QString &text, int maxWidth)
{
    if (maxWidth <= 0)
        return text;
    const int width = getDisplayWidth(text);
    if (width / maxWidth == 0 || (width / maxWidth == 1 && width % maxWidth == 0))
        return text;

    QString result;
    QString rest = text;
    for (;;) {
        int sum = 0;
        for (int i = 0; i < rest.size(); ++i) {
            sum += getDisplayWidth(rest.mid(i, 1));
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
