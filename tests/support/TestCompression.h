#pragma once
// Compressed bodies for the tests of the reply readers: what a server sends
// under "Content-Encoding: gzip" or "deflate".

#include <QByteArray>

class TestCompression
{
public:
    // windowBits as zlib's deflateInit2 takes them: 31 gzip, 15 zlib, -15 raw deflate.
    static QByteArray compressed(const QByteArray &plain, int windowBits);
    static QByteArray gzip(const QByteArray &plain) { return compressed(plain, 31); }

private:
    TestCompression() = delete;
};
