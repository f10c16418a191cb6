#pragma once
// Collects a reply body as it arrives, decoding a gzip or deflate transfer
// itself, and stops once the decoded bytes pass a cap: what CHttpSession keeps
// for an owner that set a reply limit. Memory stays within the cap plus two
// chunks (one of output, one of the first compressed bytes), whatever the
// compressed bytes inflate to.

#include <QByteArray>
#include <QtGlobal>

#include <memory>

class ReplyBodyDecoder
{
public:
    static constexpr int kChunkBytes = 64 * 1024;

    explicit ReplyBodyDecoder(qint64 limit = 0);
    ~ReplyBodyDecoder();
    ReplyBodyDecoder(const ReplyBodyDecoder &) = delete;
    ReplyBodyDecoder &operator=(const ReplyBodyDecoder &) = delete;

    // Forgets the body and takes a new cap (0: none).
    void reset(qint64 limit);
    // Starts a new body with the reply's Content-Encoding ("gzip", "deflate";
    // anything else is taken as it stands).
    void start(const QByteArray &contentEncoding);
    // Adds bytes as received; false once the body is past the cap or its
    // compressed form is broken, after which further bytes are ignored.
    bool append(const QByteArray &bytes);

    bool overLimit() const { return m_overLimit; }
    bool broken() const { return m_broken; }
    // True once a compressed body's stream has ended (always for a plain one):
    // a body that stops before is cut short, whatever its length said.
    bool complete() const;
    qint64 limit() const { return m_limit; }
    qint64 decodedSize() const { return m_body.size(); }
    QByteArray takeBody();

private:
    struct Inflater;
    bool inflateBytes(const QByteArray &bytes);
    bool keep(const char *data, qint64 size);

    qint64 m_limit;
    QByteArray m_body;
    std::unique_ptr<Inflater> m_inflater;
    bool m_overLimit = false;
    bool m_broken = false;
};
