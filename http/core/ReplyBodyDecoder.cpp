#include "http/core/ReplyBodyDecoder.h"

#include <zlib.h>

#include <cstring>

struct ReplyBodyDecoder::Inflater
{
    z_stream stream;
    bool ended = false;
    bool triedRaw = false;
    bool gotOutput = false;
    // The bytes taken in while the stream may still turn out to be raw
    // deflate, so that the raw read can start from the body's first byte.
    QByteArray head;
    char chunk[ReplyBodyDecoder::kChunkBytes];

    bool init(int windowBits)
    {
        std::memset(&stream, 0, sizeof(stream));
        return inflateInit2(&stream, windowBits) == Z_OK;
    }
    ~Inflater() { inflateEnd(&stream); }
};

ReplyBodyDecoder::ReplyBodyDecoder(qint64 limit)
    : m_limit(limit)
{
}

ReplyBodyDecoder::~ReplyBodyDecoder() = default;

void ReplyBodyDecoder::reset(qint64 limit)
{
    m_limit = limit;
    start(QByteArray());
}

void ReplyBodyDecoder::start(const QByteArray &contentEncoding)
{
    m_body.clear();
    m_overLimit = false;
    m_broken = false;
    m_inflater.reset();
    const QByteArray encoding = contentEncoding.trimmed().toLower();
    if (encoding == "gzip" || encoding == "x-gzip" || encoding == "deflate") {
        m_inflater = std::make_unique<Inflater>();
        // 15 + 32: a gzip or a zlib header, whichever the data has.
        if (!m_inflater->init(15 + 32))
            m_broken = true;
    }
}

bool ReplyBodyDecoder::append(const QByteArray &bytes)
{
    if (m_overLimit || m_broken)
        return false;
    if (bytes.isEmpty())
        return true;
    if (!m_inflater)
        return keep(bytes.constData(), bytes.size());
    return inflateBytes(bytes);
}

bool ReplyBodyDecoder::inflateBytes(const QByteArray &bytes)
{
    Inflater &inflater = *m_inflater;
    if (inflater.ended)
        return true; // bytes after the end of the compressed stream are ignored
    if (!inflater.triedRaw && !inflater.gotOutput) {
        if (inflater.head.size() + bytes.size() <= kChunkBytes)
            inflater.head += bytes;
        else
            inflater.triedRaw = true; // a header never runs this long: no raw read any more
    }
    z_stream &stream = inflater.stream;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    do {
        stream.next_out = reinterpret_cast<Bytef *>(inflater.chunk);
        stream.avail_out = uInt(sizeof(inflater.chunk));
        const int status = inflate(&stream, Z_NO_FLUSH);
        if (status == Z_DATA_ERROR && !inflater.gotOutput && !inflater.triedRaw) {
            // "deflate" sent without its zlib header: read it as a raw stream,
            // from the first byte on (earlier pieces included).
            inflater.triedRaw = true;
            inflateEnd(&stream);
            if (!inflater.init(-15)) {
                m_broken = true;
                return false;
            }
            stream.next_in = reinterpret_cast<Bytef *>(inflater.head.data());
            stream.avail_in = uInt(inflater.head.size());
            continue;
        }
        if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) {
            m_broken = true;
            return false;
        }
        const qint64 produced = qint64(sizeof(inflater.chunk)) - qint64(stream.avail_out);
        if (produced > 0) {
            inflater.gotOutput = true;
            if (!keep(inflater.chunk, produced))
                return false;
        }
        if (status == Z_STREAM_END) {
            inflater.ended = true;
            break;
        }
        if (status == Z_BUF_ERROR)
            break; // no progress possible until more bytes come
    } while (stream.avail_in > 0 || stream.avail_out == 0);
    // zlib holds no pointer into the bytes once the call returns.
    if (inflater.triedRaw || inflater.gotOutput)
        inflater.head = QByteArray();
    return true;
}

bool ReplyBodyDecoder::keep(const char *data, qint64 size)
{
    if (m_limit > 0 && m_body.size() + size > m_limit) {
        m_overLimit = true;
        return false;
    }
    m_body.append(data, int(size));
    return true;
}

bool ReplyBodyDecoder::complete() const
{
    return !m_inflater || m_inflater->ended;
}

QByteArray ReplyBodyDecoder::takeBody()
{
    QByteArray body;
    body.swap(m_body);
    return body;
}
