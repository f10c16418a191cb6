// The capped body reader of the session: plain, gzip, zlib and raw deflate bodies
// arriving in pieces, the cap counted on the decoded bytes, broken streams.

#include <QtTest>

#include "http/core/ReplyBodyDecoder.h"
#include "tests/support/TestCompression.h"
#include "tests/support/TestEnvironment.h"

namespace {

// Feeds the bytes in pieces of `piece`, after a first piece of `first` bytes
// when that is above 0; the decoder's last answer.
bool feed(ReplyBodyDecoder &decoder, const QByteArray &bytes, int piece, int first = 0)
{
    bool ok = true;
    int at = 0;
    if (first > 0) {
        ok = decoder.append(bytes.left(first));
        at = first;
    }
    for (; at < bytes.size() && ok; at += piece)
        ok = decoder.append(bytes.mid(at, piece));
    return ok;
}

QByteArray sample()
{
    QByteArray text;
    for (int i = 0; i < 5000; ++i)
        text += "{\"jid\":\"user" + QByteArray::number(i) + "@im\",\"name\":\"\xe5\xbc\xa0\"},";
    return text;
}

} // namespace

class TestReplyBodyDecoder : public QObject
{
    Q_OBJECT

private slots:
    void decodes_data();
    void decodes();
    void cap_data();
    void cap();
    void brokenStream_isReported();
    void start_forgetsTheEarlierBody();
};

void TestReplyBodyDecoder::decodes_data()
{
    QTest::addColumn<QByteArray>("encoding");
    QTest::addColumn<QByteArray>("wire");
    QTest::addColumn<int>("piece");
    QTest::addColumn<int>("first"); // bytes of the first piece; 0: a piece like the others
    const QByteArray plain = sample();
    const QByteArray gzip = TestCompression::compressed(plain, 31);
    const QByteArray zlib = TestCompression::compressed(plain, 15);
    const QByteArray raw = TestCompression::compressed(plain, -15);
    QTest::newRow("identity") << QByteArray() << plain << 1000 << 0;
    QTest::newRow("unknown encoding taken as it stands") << QByteArray("br") << plain << 4096 << 0;
    QTest::newRow("gzip whole") << QByteArray("gzip") << gzip << (1 << 20) << 0;
    QTest::newRow("gzip byte by byte") << QByteArray("gzip") << gzip << 1 << 0;
    QTest::newRow("gzip, first byte alone") << QByteArray("gzip") << gzip << 4096 << 1;
    QTest::newRow("x-gzip") << QByteArray("x-gzip") << gzip << 700 << 0;
    QTest::newRow("deflate, zlib header") << QByteArray("Deflate") << zlib << 333 << 0;
    QTest::newRow("deflate, zlib header, first byte alone") << QByteArray("deflate") << zlib << 333 << 1;
    QTest::newRow("deflate, raw") << QByteArray("deflate") << raw << 333 << 0;
    // The raw read starts again from the body's first byte, not from the piece
    // in which the missing zlib header shows.
    QTest::newRow("deflate, raw, first byte alone") << QByteArray("deflate") << raw << 333 << 1;
    QTest::newRow("deflate, raw, first byte alone, rest whole") << QByteArray("deflate") << raw << (1 << 20) << 1;
    QTest::newRow("deflate, raw, byte by byte") << QByteArray("deflate") << raw << 1 << 0;
}

void TestReplyBodyDecoder::decodes()
{
    QFETCH(QByteArray, encoding);
    QFETCH(QByteArray, wire);
    QFETCH(int, piece);
    QFETCH(int, first);
    ReplyBodyDecoder decoder(4 * 1024 * 1024);
    decoder.start(encoding);
    QVERIFY(feed(decoder, wire, piece, first));
    QVERIFY(!decoder.overLimit());
    QVERIFY(!decoder.broken());
    QCOMPARE(decoder.decodedSize(), qint64(sample().size()));
    QCOMPARE(decoder.takeBody(), sample());
}

void TestReplyBodyDecoder::cap_data()
{
    QTest::addColumn<QByteArray>("encoding");
    QTest::addColumn<int>("plainBytes");
    QTest::addColumn<bool>("fits");
    // 8 MB of zeros inflate from a few kilobytes: the cap holds on the decoded bytes.
    QTest::newRow("plain at the cap") << QByteArray() << 1024 * 1024 << true;
    QTest::newRow("plain one past the cap") << QByteArray() << 1024 * 1024 + 1 << false;
    QTest::newRow("gzip at the cap") << QByteArray("gzip") << 1024 * 1024 << true;
    QTest::newRow("gzip bomb") << QByteArray("gzip") << 8 * 1024 * 1024 << false;
    QTest::newRow("deflate bomb") << QByteArray("deflate") << 8 * 1024 * 1024 << false;
}

void TestReplyBodyDecoder::cap()
{
    QFETCH(QByteArray, encoding);
    QFETCH(int, plainBytes);
    QFETCH(bool, fits);
    const qint64 limit = 1024 * 1024;
    const QByteArray plain(plainBytes, '\0');
    const QByteArray wire = encoding.isEmpty() ? plain : TestCompression::compressed(plain, encoding == "gzip" ? 31 : 15);
    ReplyBodyDecoder decoder(limit);
    decoder.start(encoding);
    QCOMPARE(feed(decoder, wire, 64 * 1024), fits);
    QCOMPARE(decoder.overLimit(), !fits);
    QVERIFY(decoder.decodedSize() <= limit);
    if (fits)
        QCOMPARE(decoder.decodedSize(), qint64(plainBytes));
    // Past the cap every further byte is refused.
    if (!fits)
        QVERIFY(!decoder.append("x"));
}

void TestReplyBodyDecoder::brokenStream_isReported()
{
    QByteArray wire = TestCompression::gzip(sample());
    wire[wire.size() / 2] = char(wire.at(wire.size() / 2) ^ 0x5a);
    wire[wire.size() / 2 + 1] = char(wire.at(wire.size() / 2 + 1) ^ 0xa5);
    ReplyBodyDecoder decoder(4 * 1024 * 1024);
    decoder.start("gzip");
    feed(decoder, wire, 512);
    // A damaged stream ends in an error or at least never gives the whole body.
    QVERIFY(decoder.broken() || decoder.takeBody() != sample());

    ReplyBodyDecoder garbage(4 * 1024 * 1024);
    garbage.start("gzip");
    QVERIFY(!garbage.append("<html>not compressed at all</html>"));
    QVERIFY(garbage.broken());
}

void TestReplyBodyDecoder::start_forgetsTheEarlierBody()
{
    ReplyBodyDecoder decoder(16);
    decoder.start(QByteArray());
    QVERIFY(!decoder.append(QByteArray(17, 'a')));
    QVERIFY(decoder.overLimit());
    decoder.start(QByteArray());
    QVERIFY(!decoder.overLimit());
    QVERIFY(decoder.append("{}"));
    QCOMPARE(decoder.takeBody(), QByteArray("{}"));
}

FRIENDMGR_TEST_MAIN(TestReplyBodyDecoder)
#include "tst_replybodydecoder.moc"
