/*
 * Converts between the typed text items of a session and the binary payload of an event.
 * splitWords cuts a line into words, encode writes words such as i:5 into a data stream, and
 * decode walks a payload by a list of types and prints it back in item form. What quoted writes,
 * splitWords reads back. The functions share no state and report failure by their results.
 */
#include "host/EventItems.h"

#include "plugin/EventArgs.h"

#include <QDataStream>

QStringList EventItems::splitWords(const QString &line, QString *error)
{
    QStringList words;
    QString word;
    bool inQuotes = false;
    bool hasWord = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (inQuotes) {
            // Only inside quotes does a backslash take the next character literally. As the last
            // character of the line it is kept as text, and the line then fails as unterminated.
            if (c == QLatin1Char('\\') && i + 1 < line.size()) {
                word += line.at(++i);
            } else if (c == QLatin1Char('"')) {
                inQuotes = false;
            } else {
                word += c;
            }
        } else if (c == QLatin1Char('"')) {
            // A quote may open in the middle of a word, so s:"a b" gives the one word s:a b.
            inQuotes = true;
            // Set here so that "" still counts as a word, an empty one.
            hasWord = true;
        } else if (c.isSpace()) {
            if (hasWord)
                words << word;
            word.clear();
            hasWord = false;
        } else {
            word += c;
            hasWord = true;
        }
    }
    if (inQuotes) {
        *error = QStringLiteral("unterminated quote");
        return {};
    }
    if (hasWord)
        words << word;
    return words;
}

bool EventItems::encode(const QStringList &items, QByteArray *bytes, QString *error)
{
    QDataStream stream(bytes, QIODevice::WriteOnly);
    for (const QString &item : items) {
        // Only the first colon separates, so s:a:b is the text a:b.
        const int colon = item.indexOf(QLatin1Char(':'));
        const QString type = item.left(colon);
        const QString value = item.mid(colon + 1);
        bool ok = true;
        if (colon < 0) {
            ok = false;
        } else if (type == QLatin1String("s")) {
            stream << value;
        } else if (type == QLatin1String("i")) {
            // The value goes into the stream before ok is tested, so after a false return the
            // bytes are not to be used. i:5 becomes the four bytes 00 00 00 05.
            stream << qint32(value.toInt(&ok));
        } else if (type == QLatin1String("l")) {
            stream << qint64(value.toLongLong(&ok));
        } else if (type == QLatin1String("b")) {
            ok = value == QLatin1String("0") || value == QLatin1String("1");
            stream << (value == QLatin1String("1"));
        } else if (type == QLatin1String("sl")) {
            // Splitting an empty text would give a list of one empty string, so sl: is made an
            // empty list here.
            stream << (value.isEmpty() ? QStringList() : value.split(QLatin1Char('|')));
        } else {
            ok = false;
        }
        if (!ok) {
            *error = QStringLiteral("bad item ") + item;
            return false;
        }
    }
    return true;
}

bool EventItems::decode(const QByteArray &bytes, const QStringList &types, QStringList *items,
                        const PayloadReader &payload)
{
    // The module's bytes are read as the module reads a host's: no size in
    // them is trusted.
    EventArgs args(bytes);
    for (const QString &typed : types) {
        const QString type = typed.section(QLatin1Char(':'), 0, 0);
        if (type == QLatin1String("s")) {
            *items << QStringLiteral("s:") + quoted(args.readText());
        } else if (type == QLatin1String("i")) {
            *items << QStringLiteral("i:") + QString::number(args.readInt());
        } else if (type == QLatin1String("l")) {
            *items << QStringLiteral("l:") + QString::number(args.readInt64());
        } else if (type == QLatin1String("b")) {
            *items << QStringLiteral("b:") + (args.readBool() ? QLatin1Char('1') : QLatin1Char('0'));
        } else if (type == QLatin1String("sl")) {
            *items << QStringLiteral("sl:") + quoted(args.readTextList().join(QLatin1Char('|')));
        } else if (type == QLatin1String("p") && payload) {
            const qint64 address = args.readInt64();
            // The reader gets the address as a pointer to an object, so a failed read or a zero
            // must stop here.
            if (!args.ok() || address == 0)
                return false;
            *items << QStringLiteral("p:") + payload(typed.section(QLatin1Char(':'), 1), address);
        } else {
            return false;
        }
    }
    // Bytes left over after the last type are a mismatch too. Items printed before a failure stay
    // in the list.
    return args.ok() && args.atEnd();
}

QString EventItems::quoted(const QString &text)
{
    QString escaped = text;
    // Backslashes are doubled first; the other way round, the ones added before quotes would be
    // doubled as well. The text a"b becomes "a\"b".
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}
