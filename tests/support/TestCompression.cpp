/*
 * Compresses a whole buffer in one zlib deflate pass, with windowBits choosing the wrapper.
 */
#include "tests/support/TestCompression.h"

#include <zlib.h>

QByteArray TestCompression::compressed(const QByteArray &plain, int windowBits)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return QByteArray();
    // deflateBound gives the worst-case size, so a single Z_FINISH call can reach Z_STREAM_END;
    // any other status gives an empty array.
    QByteArray out(int(deflateBound(&stream, uLong(plain.size()))) + 64, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(plain.constData()));
    stream.avail_in = uInt(plain.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    const int status = deflate(&stream, Z_FINISH);
    out.resize(status == Z_STREAM_END ? int(stream.total_out) : 0);
    deflateEnd(&stream);
    return out;
}
