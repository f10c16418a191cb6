// The video, voice, shared-video and file contents: written forms, the
// numbers as they are read, the size the voice reader leaves alone, round
// trips, and texts that are not JSON or hold members of the wrong type.
#include "msgcodec/MessageAttachmentData.h"
#include "msgcodec/MessageDataPartB.h"
#include "msgcodec/MessageVideoData.h"
#include "msgcodec/MessageVoiceData.h"
#include "tests/support/TestEnvironment.h"

namespace {

// Checks how video, voice, shared-video and file contents are written to JSON and read back, with
// stress on numbers, flags and wrongly typed members. The comparison operators and the
// roundTrips() template let a test judge a whole record at once, and filledVideo() gives a record
// with known values that later reads must replace or leave alone. Three things stand apart: the
// video's extraText never enters the JSON, the voice reader ignores sz, and text that is not JSON
// leaves a record unchanged while wrongly typed members reset their fields.
bool operator==(const MessageVideoData &a, const MessageVideoData &b)
{
    return a.id == b.id && a.n == b.n && a.sz == b.sz && a.du == b.du && a.ro == b.ro && a.fo == b.fo
           && a.pid == b.pid && a.pn == b.pn && a.psz == b.psz && a.extraText == b.extraText;
}

// sz takes part although the voice reader does not set it, so a voice record only survives
// roundTrips() when its sz is the default 0.
bool operator==(const MessageVoiceData &a, const MessageVoiceData &b)
{
    return a.id == b.id && a.n == b.n && a.sz == b.sz && a.du == b.du;
}

bool operator==(const MessageDataPartB &a, const MessageDataPartB &b)
{
    return a.uid == b.uid && a.n == b.n && a.t == b.t && a.vid == b.vid && a.sm == b.sm;
}

bool operator==(const MessageFileData &a, const MessageFileData &b)
{
    return a.id == b.id && a.n == b.n && a.sz == b.sz;
}

// The operators have to stand above this template: inside it, ordinary lookup sees only what was
// declared earlier, and argument-dependent lookup does not reach into the unnamed namespace. An
// operator for a further record belongs above it as well.
template <typename Record>
bool roundTrips(const Record &record)
{
    Record back;
    // A failed read ends the test at once. A record holding extraText would also give false, since
    // back starts fresh and the text does not carry it.
    return back.fromJson(record.toJson()) && back == record;
}

MessageVideoData filledVideo()
{
    MessageVideoData video;
    video.id = QStringLiteral("v1");
    video.n = QStringLiteral("视频.mp4");
    // 3000000000 is above 2147483647, so it shows whether the size passes through a 32-bit integer
    // anywhere.
    video.sz = Q_INT64_C(3000000000);
    video.du = 95;
    video.ro = 90;
    video.fo = -1;
    video.pid = QStringLiteral("p1");
    // The quotes inside the name need escaping in the JSON text. extraText stays empty so that
    // this record can pass roundTrips().
    video.pn = QStringLiteral("p\"1\".jpg");
    video.psz = 4096;
    return video;
}

} // namespace

class TestMessageMediaContents : public QObject
{
    Q_OBJECT

private slots:
    void defaultsWritten();
    void filledRecordsWritten();
    void roundTrips();
    void video_numbersAsRead_data();
    void video_numbersAsRead();
    void video_lastTextNotCarried();
    void voice_sizeNotRead();
    void sharedVideo_flag_data();
    void sharedVideo_flag();
    void notJson_leavesTheRecord();
    void wrongTypes_andOtherRoots();
};

void TestMessageMediaContents::defaultsWritten()
{
    // Members come in alphabetical order and whole numbers have no decimal point; extraText has no
    // member here.
    QCOMPARE(MessageVideoData().toJson(), QStringLiteral("{\"du\":0,\"fo\":0,\"id\":\"\",\"n\":\"\",\"pid\":\"\",\"pn\":\"\","
                                                         "\"psz\":0,\"ro\":0,\"sz\":0}"));
    QCOMPARE(MessageVoiceData().toJson(), QStringLiteral("{\"du\":0,\"id\":\"\",\"n\":\"\",\"sz\":0}"));
    QCOMPARE(MessageDataPartB().toJson(), QStringLiteral("{\"n\":\"\",\"sm\":false,\"t\":\"\",\"uid\":\"\",\"vid\":\"\"}"));
    QCOMPARE(MessageAttachmentData().toJson(), QStringLiteral("{\"id\":\"\",\"n\":\"\",\"sz\":0}"));
}

void TestMessageMediaContents::filledRecordsWritten()
{
    QCOMPARE(filledVideo().toJson(), QStringLiteral("{\"du\":95,\"fo\":-1,\"id\":\"v1\",\"n\":\"视频.mp4\",\"pid\":\"p1\","
                                                    "\"pn\":\"p\\\"1\\\".jpg\",\"psz\":4096,\"ro\":90,\"sz\":3000000000}"));

    MessageVoiceData voice;
    voice.id = QStringLiteral("a1");
    voice.n = QStringLiteral("语音.amr");
    voice.sz = 5000;
    voice.du = 12;
    QCOMPARE(voice.toJson(), QStringLiteral("{\"du\":12,\"id\":\"a1\",\"n\":\"语音.amr\",\"sz\":5000}"));

    MessageDataPartB shared;
    shared.uid = QStringLiteral("u1");
    shared.n = QStringLiteral("名");
    shared.t = QStringLiteral("t\\1");
    shared.vid = QStringLiteral("v9");
    shared.sm = true;
    QCOMPARE(shared.toJson(), QStringLiteral("{\"n\":\"名\",\"sm\":true,\"t\":\"t\\\\1\",\"uid\":\"u1\",\"vid\":\"v9\"}"));

    MessageAttachmentData file;
    file.id = QStringLiteral("f1");
    // The line break must appear as the two characters \n in the text, because JSON allows no raw
    // control characters inside a string.
    file.n = QStringLiteral("报告\n.pdf");
    file.sz = Q_INT64_C(9000000000);
    QCOMPARE(file.toJson(), QStringLiteral("{\"id\":\"f1\",\"n\":\"报告\\n.pdf\",\"sz\":9000000000}"));
}

void TestMessageMediaContents::roundTrips()
{
    // The leading :: is needed: inside this class the plain name means the test slot, which takes
    // no argument and hides the template.
    QVERIFY(::roundTrips(filledVideo()));
    QVERIFY(::roundTrips(MessageVideoData()));

    MessageVoiceData voice;
    voice.id = QStringLiteral("a");
    voice.n = QStringLiteral("n");
    // A negative duration must survive too. sz is left at 0 because any other value would not be
    // read back.
    voice.du = -4;
    QVERIFY(::roundTrips(voice));

    MessageDataPartB shared;
    shared.uid = QStringLiteral("u");
    shared.n = QStringLiteral("n");
    shared.t = QStringLiteral("标题");
    shared.vid = QStringLiteral("v");
    shared.sm = true;
    QVERIFY(::roundTrips(shared));
    shared.sm = false;
    QVERIFY(::roundTrips(shared));

    MessageAttachmentData file;
    file.id = QStringLiteral("i");
    file.n = QStringLiteral("文件");
    // This is the largest qint64. A double cannot hold it and would round it to
    // 9223372036854775808, so the size has to stay an integer in both directions.
    file.sz = Q_INT64_C(9223372036854775807);
    QVERIFY(::roundTrips(file));
}

void TestMessageMediaContents::video_numbersAsRead_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<qint64>("sz");
    QTest::addColumn<int>("du");
    // 4294967301 is 2^32 + 5, and only the low 32 bits reach the int field, which leaves 5.
    QTest::newRow("duration low 32 bits") << QStringLiteral("{\"du\":4294967301}") << qint64(0) << 5;
    QTest::newRow("large size kept whole") << QStringLiteral("{\"sz\":3000000000}") << Q_INT64_C(3000000000) << 0;
    // Fractions are cut off, not rounded: 12.9 gives 12 and 7.5 gives 7.
    QTest::newRow("real truncated") << QStringLiteral("{\"du\":12.9,\"sz\":7.5}") << qint64(7) << 12;
    QTest::newRow("true is 1") << QStringLiteral("{\"du\":true,\"sz\":true}") << qint64(1) << 1;
    QTest::newRow("missing is 0") << QStringLiteral("{}") << qint64(0) << 0;
    QTest::newRow("text is 0") << QStringLiteral("{\"du\":\"5\",\"sz\":\"6\"}") << qint64(0) << 0;
}

void TestMessageMediaContents::video_numbersAsRead()
{
    QFETCH(QString, json);
    // Starting from filled values (sz 3000000000, du 95) makes the rows that expect 0 prove that
    // the reader cleared them.
    MessageVideoData video = filledVideo();
    QVERIFY(video.fromJson(json));
    // QTEST looks up the column by name for the current row; the column type must match the field
    // type, hence the qint64 column for sz.
    QTEST(video.sz, "sz");
    QTEST(video.du, "du");
}

void TestMessageMediaContents::video_lastTextNotCarried()
{
    MessageVideoData video = filledVideo();
    video.extraText = QStringLiteral("local");
    QVERIFY(!video.toJson().contains(QStringLiteral("local")));
    MessageVideoData back;
    back.extraText = QStringLiteral("own");
    QVERIFY(back.fromJson(video.toJson()));
    QCOMPARE(back.extraText, QStringLiteral("own"));
    // Once extraText is copied by hand the records are equal, so it was the only difference left
    // by the round trip.
    back.extraText = video.extraText;
    QVERIFY(back == video);
}

void TestMessageMediaContents::voice_sizeNotRead()
{
    MessageVoiceData voice;
    voice.sz = 5000;
    // The text offers 7 for sz, yet 5000 stays, while du and id from the same text are taken.
    QVERIFY(voice.fromJson(QStringLiteral("{\"sz\":7,\"du\":12,\"id\":\"a\"}")));
    QCOMPARE(voice.sz, 5000);
    QCOMPARE(voice.du, 12);
    QCOMPARE(voice.id, QStringLiteral("a"));
    // An empty object still clears du and id, so being left alone is special to sz.
    QVERIFY(voice.fromJson(QStringLiteral("{}")));
    QCOMPARE(voice.sz, 5000);
    QCOMPARE(voice.du, 0);
    QVERIFY(voice.id.isEmpty());
}

void TestMessageMediaContents::sharedVideo_flag_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<bool>("sm");
    QTest::newRow("missing clears") << QStringLiteral("{\"vid\":\"v\"}") << false;
    QTest::newRow("1 sets") << QStringLiteral("{\"sm\":1}") << true;
    // Any number other than zero sets the flag; cutting 0.5 down to an integer first would wrongly
    // clear it.
    QTest::newRow("0.5 sets") << QStringLiteral("{\"sm\":0.5}") << true;
    QTest::newRow("0 clears") << QStringLiteral("{\"sm\":0}") << false;
    QTest::newRow("true") << QStringLiteral("{\"sm\":true}") << true;
    QTest::newRow("null clears") << QStringLiteral("{\"sm\":null}") << false;
    QTest::newRow("text clears") << QStringLiteral("{\"sm\":\"true\"}") << false;
}

void TestMessageMediaContents::sharedVideo_flag()
{
    QFETCH(QString, json);
    MessageDataPartB shared;
    // The flag starts as set, so the rows that expect false show real clearing and not just an
    // untouched default.
    shared.sm = true;
    QVERIFY(shared.fromJson(json));
    QTEST(shared.sm, "sm");
}

void TestMessageMediaContents::notJson_leavesTheRecord()
{
    // An empty text, a text cut off after a member name and 5000 unclosed brackets all have to be
    // refused without a partial read.
    for (const QString &text : {QString(), QStringLiteral("{\"id\":"), QStringLiteral("[").repeated(5000)}) {
        MessageVideoData video = filledVideo();
        QVERIFY(!video.fromJson(text));
        QVERIFY(video == filledVideo());
        MessageDataPartB shared;
        shared.sm = true;
        QVERIFY(!shared.fromJson(text));
        QVERIFY(shared.sm);
        MessageAttachmentData file;
        file.id = QStringLiteral("kept");
        QVERIFY(!file.fromJson(text));
        QCOMPARE(file.id, QStringLiteral("kept"));
    }
}

void TestMessageMediaContents::wrongTypes_andOtherRoots()
{
    // 1e300 fits no integer type, and the test expects 0 for it, as for text, lists and objects in
    // number members.
    const QString wrong = QStringLiteral("{\"id\":{\"a\":1},\"n\":[1],\"sz\":\"12\",\"du\":{},\"ro\":[],\"fo\":1e300,"
                                         "\"pid\":[],\"pn\":{},\"psz\":1e300,\"uid\":[],\"t\":{},\"vid\":[],\"sm\":{}}");
    MessageVideoData video = filledVideo();
    QVERIFY(video.fromJson(wrong));
    QVERIFY(video == MessageVideoData());
    MessageVoiceData voice;
    voice.sz = 3;
    QVERIFY(voice.fromJson(wrong));
    QVERIFY(voice.id.isEmpty() && voice.n.isEmpty());
    // Even a wrongly typed sz leaves the voice size at its preset 3, while id and n are cleared by
    // the same text.
    QCOMPARE(voice.sz, 3);
    MessageDataPartB shared;
    shared.sm = true;
    QVERIFY(shared.fromJson(wrong));
    QVERIFY(shared == MessageDataPartB());
    MessageAttachmentData file;
    QVERIFY(file.fromJson(wrong));
    QVERIFY(file == MessageAttachmentData());

    // Valid JSON whose root is no object is accepted and resets the file record, in contrast to
    // text that cannot be parsed.
    for (const char *root : {"[1,2]", "\"text\"", "5", "null", "false"}) {
        MessageAttachmentData other;
        other.id = QStringLiteral("x");
        other.sz = 2;
        QVERIFY2(other.fromJson(QString::fromLatin1(root)), root);
        QVERIFY2(other == MessageAttachmentData(), root);
    }
}

FRIENDMGR_TEST_MAIN(TestMessageMediaContents)
#include "tst_messagemediacontents.moc"
