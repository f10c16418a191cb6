#pragma once
// Typed event items as the host stand-in writes them in session files and
// prints them: s:text, i:int, l:int64, b:0|1, sl:a|b|c. A text may be given
// in double quotes to hold blanks.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class EventItems
{
public:
    // Splits a session line into words, keeping "quoted words" whole.
    static QStringList splitWords(const QString &line, QString *error);
    // Encodes items such as s:abc i:5 into event bytes; false on a bad item.
    static bool encode(const QStringList &items, QByteArray *bytes, QString *error);
    // Reads the payload object of kind at address, printing it as a p: item.
    using PayloadReader = std::function<QString(const QString &kind, qint64 address)>;

    // Decodes bytes by the types of the given items (their values are ignored)
    // and prints them in the same item form; false when the bytes do not fit.
    // A type p:<kind> is a payload address, printed by the reader.
    static bool decode(const QByteArray &bytes, const QStringList &types, QStringList *items,
                       const PayloadReader &payload = nullptr);
    static QString quoted(const QString &text);
};
