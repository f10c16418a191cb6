#include "platform/CodePage936.h"

#include "env/LogLine.h"

#include <QTextCodec>

#include <memory>

namespace {
QTextCodec *gbkCodec()
{
    // Codecs live until the process ends; the lookup is done once.
    static QTextCodec *const codec = [] {
        QTextCodec *found = QTextCodec::codecForName("GBK");
        if (!found)
            LOG_ERROR << "CodePage936: no GBK codec available, non-ASCII text is converted to ?";
        return found;
    }();
    return codec;
}
}

bool CodePage936::isAvailable()
{
    return gbkCodec() != nullptr;
}

QByteArray CodePage936::encode(const QString &text)
{
    QTextCodec *codec = gbkCodec();
    if (!codec) {
        QByteArray bytes;
        bytes.reserve(text.size());
        for (const QChar c : text)
            bytes.append(c.unicode() < 0x80 ? char(c.unicode()) : '?');
        return bytes;
    }
    std::unique_ptr<QTextEncoder> encoder(codec->makeEncoder());
    return encoder->fromUnicode(text);
}

QString CodePage936::decode(const QByteArray &bytes)
{
    QTextCodec *codec = gbkCodec();
    if (!codec) {
        QString text;
        text.reserve(bytes.size());
        for (const char b : bytes)
            text.append(uchar(b) < 0x80 ? QChar(uchar(b)) : QChar(QChar::ReplacementCharacter));
        return text;
    }
    std::unique_ptr<QTextDecoder> decoder(codec->makeDecoder());
    return decoder->toUnicode(bytes);
}
