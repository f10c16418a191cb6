#pragma once
// Chinese code page 936 (GBK) conversions without touching the C library's
// locale: each call makes its own encoder or decoder on Qt's GBK codec, so any
// thread may convert at any time. Used by CommonFun's wide/multi-byte texts.

#include <QByteArray>
#include <QString>

class CodePage936
{
public:
    // False when Qt offers no GBK codec; the conversions then keep ASCII
    // and turn everything else into "?".
    static bool isAvailable();

    // ASCII as one byte, each GBK character as two; a character the code page
    // lacks gives "?", a lone surrogate nothing.
    static QByteArray encode(const QString &text);

    // Bytes that form no GBK character give U+FFFD; an unfinished double-byte
    // character at the end gives nothing.
    static QString decode(const QByteArray &bytes);

private:
    CodePage936() = delete;
};
