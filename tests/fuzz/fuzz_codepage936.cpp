// The code page 936 decoder on any bytes, and the encoder on what it gives:
// text without replaced characters encodes and decodes back to itself.

#include "platform/CodePage936.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::prepare();
    const QByteArray bytes = FuzzSupport::bytes(data, size);
    const QString text = CodePage936::decode(bytes);
    FuzzSupport::check(text.size() <= bytes.size(), "no byte gives two characters");
    const QByteArray encoded = CodePage936::encode(text);
    if (!text.contains(QChar(0xfffd)) && !text.contains(QLatin1Char('?')))
        FuzzSupport::check(CodePage936::decode(encoded) == text, "decoded text encodes back", text);
    return 0;
}
