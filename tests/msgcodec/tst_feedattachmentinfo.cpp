// The five feed attachments: their styled written forms, the members that
// clear or keep a field on reading, round trips, and texts that are not
// JSON or hold members of the wrong type.
#include "records/DynamicLinkInfo.h"
#include "records/DynamicServiceInfo.h"
#include "records/DynamicTopicInfo.h"
#include "records/DynamicVideoInfo.h"
#include "records/DynamicVideoShareInfo.h"
#include "tests/support/TestEnvironment.h"

namespace {

bool operator==(const DynamicLinkInfo &a, const DynamicLinkInfo &b)
{
    return a.t == b.t && a.img == b.img && a.hlk == b.hlk;
}

bool operator==(const DynamicServiceInfo &a, const DynamicServiceInfo &b)
{
    return a.iServiceCode == b.iServiceCode && a.title == b.title && a.content == b.content && a.img == b.img
           && a.hlink == b.hlink && a.plink == b.plink && a.mlink == b.mlink;
}

bool operator==(const DynamicTopicInfo &a, const DynamicTopicInfo &b)
{
    return a.topicId == b.topicId && a.name == b.name && a.desc == b.desc && a.photoId == b.photoId
           && a.partakeNum == b.partakeNum;
}

bool operator==(const DynamicVideoInfo &a, const DynamicVideoInfo &b)
{
    return a.id == b.id && a.n == b.n && a.sz == b.sz && a.du == b.du && a.ro == b.ro && a.pid == b.pid
           && a.pn == b.pn && a.psz == b.psz;
}

bool operator==(const DynamicVideoShareInfo &a, const DynamicVideoShareInfo &b)
{
    return a.vid == b.vid && a.t == b.t && a.n == b.n && a.uid == b.uid && a.sm == b.sm;
}

template <typename Record>
Record readBack(const Record &record)
{
    Record back;
    back.fromJson(record.toJson());
    return back;
}

DynamicVideoInfo filledVideo()
{
    DynamicVideoInfo video;
    video.id = QStringLiteral("v1");
    video.n = QStringLiteral("年会.mp4");
    video.sz = 1048576;
    video.du = 61;
    video.ro = -90;
    video.pid = QStringLiteral("p1");
    video.pn = QStringLiteral("封面.jpg");
    video.psz = 2048;
    return video;
}

} // namespace

class TestFeedAttachmentInfo : public QObject
{
    Q_OBJECT

private slots:
    void defaultsWritten_data();
    void defaultsWritten();
    void filledRecordsWritten();
    void roundTrips();
    void absentMembersClearFields();
    void numbersAndFlagsAsRead_data();
    void numbersAndFlagsAsRead();
    void shareFlagOnlyFromABoolean_data();
    void shareFlagOnlyFromABoolean();
    void notJson_leavesTheRecord();
    void wrongTypes_andOtherRoots();
};

void TestFeedAttachmentInfo::defaultsWritten_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("expected");
    QTest::newRow("link") << DynamicLinkInfo().toJson()
                          << QStringLiteral("{\n   \"hlk\" : \"\",\n   \"img\" : \"\",\n   \"t\" : \"\"\n}\n");
    QTest::newRow("service") << DynamicServiceInfo().toJson()
                             << QStringLiteral("{\n   \"content\" : \"\",\n   \"hlink\" : \"\",\n   \"iServiceCode\" : \"\",\n"
                                               "   \"img\" : \"\",\n   \"mlink\" : \"\",\n   \"plink\" : \"\",\n"
                                               "   \"title\" : \"\"\n}\n");
    QTest::newRow("topic") << DynamicTopicInfo().toJson()
                           << QStringLiteral("{\n   \"desc\" : \"\",\n   \"name\" : \"\",\n   \"partakeNum\" : \"0\",\n"
                                             "   \"photoId\" : \"\",\n   \"topicId\" : \"\"\n}\n");
    QTest::newRow("video") << DynamicVideoInfo().toJson()
                           << QStringLiteral("{\n   \"du\" : 0,\n   \"id\" : \"\",\n   \"n\" : \"\",\n   \"pid\" : \"\",\n"
                                             "   \"pn\" : \"\",\n   \"psz\" : 0,\n   \"ro\" : 0,\n   \"sz\" : 0\n}\n");
    QTest::newRow("video share") << DynamicVideoShareInfo().toJson()
                                 << QStringLiteral("{\n   \"n\" : \"\",\n   \"sm\" : false,\n   \"t\" : \"\",\n"
                                                   "   \"uid\" : \"\",\n   \"vid\" : \"\"\n}\n");
}

void TestFeedAttachmentInfo::defaultsWritten()
{
    QFETCH(QString, written);
    QFETCH(QString, expected);
    QCOMPARE(written, expected);
}

void TestFeedAttachmentInfo::filledRecordsWritten()
{
    DynamicLinkInfo link;
    link.t = QStringLiteral("标题 \"一\"");
    link.img = QStringLiteral("a\\b");
    link.hlk = QStringLiteral("line\nfeed\x01");
    QCOMPARE(link.toJson(), QStringLiteral("{\n   \"hlk\" : \"line\\nfeed\\u0001\",\n   \"img\" : \"a\\\\b\",\n"
                                           "   \"t\" : \"标题 \\\"一\\\"\"\n}\n"));

    DynamicTopicInfo topic;
    topic.topicId = QStringLiteral("42");
    topic.name = QStringLiteral("话题");
    topic.partakeNum = QStringLiteral("12");
    QCOMPARE(topic.toJson(), QStringLiteral("{\n   \"desc\" : \"\",\n   \"name\" : \"话题\",\n   \"partakeNum\" : \"12\",\n"
                                            "   \"photoId\" : \"\",\n   \"topicId\" : \"42\"\n}\n"));

    QCOMPARE(filledVideo().toJson(),
             QStringLiteral("{\n   \"du\" : 61,\n   \"id\" : \"v1\",\n   \"n\" : \"年会.mp4\",\n   \"pid\" : \"p1\",\n"
                            "   \"pn\" : \"封面.jpg\",\n   \"psz\" : 2048,\n   \"ro\" : -90,\n   \"sz\" : 1048576\n}\n"));

    DynamicVideoShareInfo share;
    share.vid = QStringLiteral("v");
    share.sm = true;
    QCOMPARE(share.toJson(), QStringLiteral("{\n   \"n\" : \"\",\n   \"sm\" : true,\n   \"t\" : \"\",\n"
                                            "   \"uid\" : \"\",\n   \"vid\" : \"v\"\n}\n"));
}

void TestFeedAttachmentInfo::roundTrips()
{
    DynamicLinkInfo link;
    link.t = QStringLiteral("链接");
    link.img = QStringLiteral("img");
    link.hlk = QStringLiteral("https://example.invalid/?a=1&b=\"2\"");
    QVERIFY(readBack(link) == link);

    DynamicServiceInfo service;
    service.iServiceCode = QStringLiteral("svc");
    service.title = QStringLiteral("服务号");
    service.content = QStringLiteral("内容\t\r\n");
    service.img = QStringLiteral("i");
    service.hlink = QStringLiteral("h");
    service.plink = QStringLiteral("p");
    service.mlink = QStringLiteral("m");
    QVERIFY(readBack(service) == service);

    DynamicTopicInfo topic;
    topic.topicId = QStringLiteral("t1");
    topic.name = QStringLiteral("n");
    topic.desc = QStringLiteral("d");
    topic.photoId = QStringLiteral("p");
    topic.partakeNum = QStringLiteral("7");
    QVERIFY(readBack(topic) == topic);
    topic.partakeNum.clear();
    QCOMPARE(readBack(topic).partakeNum, QStringLiteral("0"));
    QVERIFY(topic.partakeNum.isEmpty());

    QVERIFY(readBack(filledVideo()) == filledVideo());

    DynamicVideoShareInfo share;
    share.vid = QStringLiteral("v");
    share.t = QStringLiteral("t");
    share.n = QStringLiteral("n");
    share.uid = QStringLiteral("u");
    share.sm = true;
    QVERIFY(readBack(share) == share);
}

void TestFeedAttachmentInfo::absentMembersClearFields()
{
    DynamicServiceInfo service;
    service.title = QStringLiteral("old");
    service.mlink = QStringLiteral("old");
    service.fromJson(QStringLiteral("{\"content\":\"c\"}"));
    QCOMPARE(service.content, QStringLiteral("c"));
    QVERIFY(service.title.isEmpty() && service.mlink.isEmpty());

    // "null" parses and reads like an object without members.
    DynamicVideoInfo video = filledVideo();
    video.fromJson(QStringLiteral("null"));
    QVERIFY(video == DynamicVideoInfo());

    DynamicVideoShareInfo share;
    share.vid = QStringLiteral("old");
    share.sm = true;
    share.fromJson(QStringLiteral("{}"));
    QVERIFY(share.vid.isEmpty());
    QVERIFY(share.sm);

    // Comments are accepted as the reader allows them.
    DynamicTopicInfo topic;
    topic.fromJson(QStringLiteral("/* topic */ {\"name\":\"n\", // trailing\n \"partakeNum\":5}"));
    QCOMPARE(topic.name, QStringLiteral("n"));
    QCOMPARE(topic.partakeNum, QStringLiteral("5"));
}

void TestFeedAttachmentInfo::numbersAndFlagsAsRead_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<int>("sz");
    QTest::addColumn<int>("du");
    QTest::addColumn<QString>("n");
    QTest::newRow("real truncated") << QStringLiteral("{\"sz\":1048576.9}") << 1048576 << 0 << QString();
    QTest::newRow("true is 1") << QStringLiteral("{\"du\":true}") << 0 << 1 << QString();
    QTest::newRow("negative") << QStringLiteral("{\"sz\":-3.7,\"du\":false}") << -3 << 0 << QString();
    QTest::newRow("number as name") << QStringLiteral("{\"n\":12}") << 0 << 0 << QStringLiteral("12");
    QTest::newRow("flag as name") << QStringLiteral("{\"n\":false}") << 0 << 0 << QStringLiteral("false");
    QTest::newRow("text size") << QStringLiteral("{\"sz\":\"12\"}") << 0 << 0 << QString();
    QTest::newRow("beyond 32 bits") << QStringLiteral("{\"sz\":4294967296}") << 0 << 0 << QString();
}

void TestFeedAttachmentInfo::numbersAndFlagsAsRead()
{
    QFETCH(QString, json);
    QFETCH(int, sz);
    QFETCH(int, du);
    QFETCH(QString, n);
    DynamicVideoInfo video = filledVideo();
    video.fromJson(json);
    QCOMPARE(video.sz, sz);
    QCOMPARE(video.du, du);
    QCOMPARE(video.n, n);

    DynamicLinkInfo link;
    link.fromJson(QStringLiteral("{\"t\":12}"));
    QCOMPARE(link.t, QStringLiteral("12"));
}

void TestFeedAttachmentInfo::shareFlagOnlyFromABoolean_data()
{
    QTest::addColumn<bool>("before");
    QTest::addColumn<QString>("json");
    QTest::addColumn<bool>("after");
    QTest::newRow("text false keeps true") << true << QStringLiteral("{\"sm\":\"false\"}") << true;
    QTest::newRow("false clears") << true << QStringLiteral("{\"sm\":false}") << false;
    QTest::newRow("true sets") << false << QStringLiteral("{\"sm\":true}") << true;
    QTest::newRow("1 keeps false") << false << QStringLiteral("{\"sm\":1}") << false;
    QTest::newRow("0 keeps true") << true << QStringLiteral("{\"sm\":0}") << true;
    QTest::newRow("null keeps true") << true << QStringLiteral("{\"sm\":null}") << true;
}

void TestFeedAttachmentInfo::shareFlagOnlyFromABoolean()
{
    QFETCH(bool, before);
    QFETCH(QString, json);
    QFETCH(bool, after);
    DynamicVideoShareInfo share;
    share.sm = before;
    share.fromJson(json);
    QCOMPARE(share.sm, after);
}

void TestFeedAttachmentInfo::notJson_leavesTheRecord()
{
    for (const QString &text : {QString(), QStringLiteral("{\"t\":"), QStringLiteral("not json"),
                                QStringLiteral("[").repeated(5000)}) {
        DynamicLinkInfo link;
        link.t = QStringLiteral("kept");
        link.fromJson(text);
        QCOMPARE(link.t, QStringLiteral("kept"));
        DynamicVideoInfo video = filledVideo();
        video.fromJson(text);
        QVERIFY(video == filledVideo());
    }
}

void TestFeedAttachmentInfo::wrongTypes_andOtherRoots()
{
    const QString wrong = QStringLiteral("{\"t\":[1],\"img\":{},\"hlk\":{\"a\":1},\"title\":[],\"topicId\":{},"
                                         "\"partakeNum\":[5],\"id\":[],\"sz\":{},\"du\":[1],\"ro\":\"x\",\"psz\":1e300,"
                                         "\"vid\":{},\"sm\":[true]}");
    DynamicLinkInfo link;
    link.fromJson(wrong);
    QVERIFY(link == DynamicLinkInfo());
    DynamicServiceInfo service;
    service.fromJson(wrong);
    QVERIFY(service == DynamicServiceInfo());
    DynamicTopicInfo topic;
    topic.fromJson(wrong);
    QVERIFY(topic == DynamicTopicInfo());
    DynamicVideoInfo video = filledVideo();
    video.fromJson(wrong);
    QVERIFY(video == DynamicVideoInfo());
    DynamicVideoShareInfo share;
    share.sm = true;
    share.fromJson(wrong);
    QVERIFY(share.vid.isEmpty());
    QVERIFY(share.sm);

    for (const char *root : {"[1,2]", "\"text\"", "5", "true"}) {
        DynamicLinkInfo other;
        other.t = QStringLiteral("x");
        other.fromJson(QString::fromLatin1(root));
        QVERIFY2(other.t.isEmpty(), root);
    }
}

FRIENDMGR_TEST_MAIN(TestFeedAttachmentInfo)
#include "tst_feedattachmentinfo.moc"
