#include "msgcodec/EscapedText.h"

namespace {

struct Entity
{
    QLatin1String name; // without the leading '&'
    QChar character;
};

const Entity kEntities[] = {
    {QLatin1String("amp;"), QLatin1Char('&')},
    {QLatin1String("lt;"), QLatin1Char('<')},
    {QLatin1String("gt;"), QLatin1Char('>')},
    {QLatin1String("quot;"), QLatin1Char('"')},
};

} // namespace

QString EscapedText::unescape(const QString &escaped)
{
    if (!escaped.contains(QLatin1Char('&')))
        return escaped;
    QString out;
    out.reserve(escaped.size());
    const int size = escaped.size();
    for (int i = 0; i < size; ++i) {
        const QChar c = escaped.at(i);
        if (c == QLatin1Char('&')) {
            const QStringRef rest = escaped.midRef(i + 1);
            bool replaced = false;
            for (const Entity &entity : kEntities) {
                if (rest.startsWith(entity.name)) {
                    out += entity.character;
                    i += entity.name.size();
                    replaced = true;
                    break;
                }
            }
            if (replaced)
                continue;
        }
        out += c;
    }
    return out;
}
