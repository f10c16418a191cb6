// The capped reply body reader on any bytes: the first byte picks the
// announced encoding and the piece size, the rest arrives in pieces. The body
// kept never passes the cap, past the cap or a broken stream nothing more is
// taken, and a plain body comes back as it was sent.

#include "http/core/ReplyBodyDecoder.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::prepare();
    if (size < 1)
        return 0;
    static const char *const encodings[] = {"", "gzip", "deflate", "br"};
    const QByteArray encoding(encodings[data[0] & 3]);
    const int piece = 1 + ((data[0] >> 2) & 63) * 37;
    // A small cap, so that bombs in the corpus reach it quickly.
    const qint64 limit = 256 * 1024;
    const QByteArray wire = FuzzSupport::bytes(data + 1, size - 1);

    ReplyBodyDecoder decoder(limit);
    decoder.start(encoding);
    bool taking = true;
    for (int at = 0; at < wire.size(); at += piece) {
        const bool took = decoder.append(wire.mid(at, piece));
        FuzzSupport::check(taking || !took, "nothing is taken after a refusal");
        taking = taking && took;
        FuzzSupport::check(decoder.decodedSize() <= limit, "the body stays within the cap");
    }
    FuzzSupport::check(taking == !(decoder.overLimit() || decoder.broken()), "a refusal has its reason");
    const QByteArray body = decoder.takeBody();
    if ((encoding.isEmpty() || encoding == "br") && taking)
        FuzzSupport::check(body == wire, "a plain body comes back whole");
    return 0;
}
