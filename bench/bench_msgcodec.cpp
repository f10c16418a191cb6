// Decoding 100,000 server message bodies of mixed kinds with the body
// reader, beside a bare jsoncpp parse of the same texts; then the content
// dispatcher on 100,000 contents of mixed kinds beside the same bare parse.
#include "common/SafeJson.h"
#include "msgcodec/MessageContentData.h"
#include "records/ServerMessageData.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {
constexpr int kCount = 100000;
constexpr int kRounds = 5;

// A linear congruential generator with a fixed seed, so every run measures the same texts. The
// unsigned arithmetic wraps modulo 2^32 by definition.
struct Sequence
{
    quint32 seed = 20240601;
    quint32 next(quint32 bound)
    {
        seed = seed * 1103515245u + 12345u;
        // The lowest bits of such a generator repeat after very short periods, so the lowest 8 are
        // dropped. The result lies in 0 to bound - 1, and bound must not be 0.
        return (seed >> 8) % bound;
    }
};

// Returns members without the enclosing braces, so body can add its own. One draw feeds all
// varying fields: n = 1234 gives room234, user1234, ct 1600000001234 and seq 3702.
std::string common(Sequence &s, int tp)
{
    const int n = int(s.next(100000));
    return "\"tp\":" + std::to_string(tp) + ",\"sid\":\"room" + std::to_string(n % 500) +
           "@muc.im.example.test\",\"ctr\":\"user" + std::to_string(n) + "\",\"ctrRsc\":\"pc\",\"ct\":" +
           std::to_string(1600000000000LL + n) + ",\"ctrNn\":\"张三" + std::to_string(n % 10) + "\",\"seq\":" +
           std::to_string(n * 3) + ",\"mid\":\"m-" + std::to_string(n) + "-a1b2c3\",\"fm\":0,\"rtp\":0";
}

// The limits are cumulative percentages: below 50 is half of the bodies, 50 to 64 is 15 in 100,
// and the final return takes the last 2. Moving one limit changes the share of two neighbouring
// kinds.
std::string body(Sequence &s)
{
    const quint32 kind = s.next(100);
    // bd holds JSON as an escaped string, so parsing the body yields a string here and leaves the
    // inner object unparsed.
    if (kind < 50)
        return "{" + common(s, 1) + ",\"bar\":false,\"subtp\":1,\"bd\":\"{\\\"tp\\\":1,\\\"c\\\":\\\"今天下午三点开会，"
                                    "请准时参加 meeting at 3pm\\\"}\",\"sc\":\"\"}";
    if (kind < 65)
        return "{" + common(s, 2) + ",\"subtp\":1,\"bd\":\"大家好，这是群消息\",\"ats\":\"user1,user2\",\"arc\":0,"
                                    "\"tid\":\"t1\",\"tn\":\"话题\"}";
    if (kind < 72)
        return "{" + common(s, 3) + ",\"subtp\":2,\"bd\":\"<service><type>2</type></service>\",\"sc\":\"svc\","
                                    "\"fd\":false,\"se\":true,\"tt\":\"服务号标题\",\"srv\":1,\"bc\":\"BC01\",\"st\":2}";
    if (kind < 80)
        return "{" + common(s, 101) + ",\"sys\":false,\"his\":true,\"in\":false,\"invitee\":[{\"id\":\"u1\",\"n\":\"李四\","
                                      "\"p\":\"p1\",\"s\":1},{\"id\":\"u2\",\"n\":\"王五\",\"p\":\"p2\",\"s\":0}]}";
    if (kind < 84)
        return "{" + common(s, 102) + ",\"quitId\":\"u3\",\"quitNick\":\"赵六\"}";
    if (kind < 87)
        return "{" + common(s, 111) + ",\"op\":1,\"so\":[{\"id\":\"u4\",\"n\":\"孙七\"}]}";
    if (kind < 90)
        return "{" + common(s, 112) + ",\"op\":2,\"cht\":1,\"chs\":[{\"id\":\"c1\",\"n\":\"频道\"}]}";
    if (kind < 94)
        return "{" + common(s, 201) + ",\"agtId\":\"ag1\",\"uv\":{\"id\":\"v1\",\"n\":\"访客\"},\"av\":{\"id\":\"a1\","
                                      "\"n\":\"坐席\"}}";
    if (kind < 96)
        return "{" + common(s, 204) + ",\"agtId\":\"ag1\",\"cdown\":30,\"idle\":600}";
    if (kind < 98)
        return "{" + common(s, 303) + ",\"subtp\":5,\"bd\":\"撤回了一条消息\"}";
    return "{" + common(s, 1) + ",\"fw\":true,\"subtp\":1,\"bd\":\"转发的消息\",\"sc\":\"fsc\"}";
}

// Uses cumulative limits as body does. The last two kinds, 12 in 100, are XML and plain text,
// which are not JSON: the bare parser rejects them and they add nothing to its checksum.
std::string content(Sequence &s)
{
    const quint32 kind = s.next(100);
    if (kind < 50)
        return "{\"tp\":1,\"t\":\"\",\"c\":\"今天下午三点开会，请准时参加 meeting at 3pm " + std::to_string(s.next(1000)) + "\"}";
    if (kind < 65)
        return "{\"tp\":2,\"t\":\"链接卡片\",\"c\":\"说明文字\",\"img\":\"i1\",\"hlk\":\"https://a.example/x\",\"plk\":\"p\","
               "\"mlk\":\"m\",\"w\":100,\"h\":50,\"lb\":\"标签\",\"items\":[{\"t\":\"一\",\"c\":\"c1\"},{\"t\":\"二\",\"c\":\"c2\"}]}";
    if (kind < 72)
        return "{\"tp\":7,\"t\":\"\",\"c\":\"看图{@img}\",\"imgs\":[{\"id\":\"p1\",\"fid\":\"f1\",\"sz\":12345,\"w\":640,\"h\":480,"
               "\"type\":1}]}";
    if (kind < 78)
        return "{\"tp\":3,\"fn\":\"季度报告.pdf\",\"obj\":\"obj123\",\"du\":0}";
    if (kind < 84)
        return "{\"tp\":24,\"uid\":\"u9\",\"nn\":\"老张\",\"cc\":\"C2\",\"cn\":\"乙公司\",\"cec\":\"E7\",\"vti\":\"v1\","
               "\"vtn\":\"研发队\",\"au\":\"3\"}";
    if (kind < 88)
        return "{\"tp\":35,\"vti\":\"v1\",\"vtn\":\"研发队\",\"cc\":\"C2\",\"nn\":\"小明\",\"mb\":\"138\",\"cn\":\"乙公司\","
               "\"scc\":\"C4\",\"snn\":\"分享人\",\"smb\":\"139\",\"scn\":\"丁公司\"}";
    if (kind < 94)
        return "<service><type>2</type><title>服务号</title><content>请查看 https://b.example/p?q=1</content>"
               "<hlink>h</hlink><sub><item><title>一</title></item><item><title>二</title></item></sub></service>";
    return "普通文本消息  两个空格 " + std::to_string(s.next(1000));
}

struct Figures
{
    double bareNs = 0;
    double codecNs = 0;
};

// Runs both functions in turn within each round and keeps the fastest round of each, since outside
// load can only add time. The result is nanoseconds per text, so texts must not be empty.
template <typename Bare, typename Codec>
Figures measure(const std::vector<std::string> &texts, Bare bare, Codec codec)
{
    // Starts far above any real time, so the first round always replaces it.
    Figures best{1e300, 1e300};
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        for (const std::string &text : texts)
            bare(text);
        best.bareNs = std::min(best.bareNs, double(timer.nsecsElapsed()) / texts.size());
        timer.restart();
        for (const std::string &text : texts)
            codec(text);
        best.codecNs = std::min(best.codecNs, double(timer.nsecsElapsed()) / texts.size());
    }
    return best;
}

// Rates follow from the time per text: 2000 ns is 500000 texts/s. With 1000 ns bare and 2000 ns
// codec the throughput ratio is 0.50, so below 1 the codec is the slower one.
void report(const char *what, const Figures &f, qint64 checksum)
{
    std::printf("%-34s bare jsoncpp %7.0f ns/text (%8.0f texts/s), codec %7.0f ns/text (%8.0f texts/s), "
                "codec/bare throughput %.2f  [check %lld]\n",
                what, f.bareNs, 1e9 / f.bareNs, f.codecNs, 1e9 / f.codecNs, f.bareNs / f.codecNs,
                static_cast<long long>(checksum));
}
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    Sequence sequence;
    std::vector<std::string> bodies;
    std::vector<std::string> contents;
    bodies.reserve(kCount);
    contents.reserve(kCount);
    // Both generators draw from the same Sequence in turn, so an extra draw in one changes all
    // later texts of the other as well.
    for (int i = 0; i < kCount; ++i) {
        bodies.push_back(body(sequence));
        contents.push_back(content(sequence));
    }

    Json::CharReaderBuilder builder;
    // One reader serves all bare parses, so its construction is not part of the time per text.
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    // The functions below add to it by reference and it is printed at the end of a line, so the
    // compiler cannot drop the decoding as unused work.
    qint64 checksum = 0;
    auto bare = [&](const std::string &text) {
        Json::Value root;
        std::string errors;
        if (reader->parse(text.data(), text.data() + text.size(), &root, &errors))
            checksum += root.size();
    };

    // Goes from text to filled message, with a new ServerMessageData per body so that nothing
    // carries over. A body that fails to parse is skipped and adds nothing.
    auto decodeBody = [&](const std::string &text) {
        Json::Value root;
        if (!SafeJson::parse(text, root))
            return;
        ServerMessageData message;
        message.parseMessageBody(root);
        checksum += message.sid.size();
    };
    // Stops after the parse, so the gap between its figure and that of decodeBody shows what
    // reading the fields costs.
    auto safeParse = [&](const std::string &text) {
        Json::Value root;
        if (SafeJson::parse(text, root))
            checksum += root.size();
    };
    Figures figures = measure(bodies, bare, safeParse);
    report("message bodies (safe parse only)", figures, checksum);
    // Makes the next printed check value cover only the measurement that follows, with the bare
    // and the codec share of all five rounds added together.
    checksum = 0;
    figures = measure(bodies, bare, decodeBody);
    report("message bodies (parse + read)", figures, checksum);

    {
        // All documents are parsed before the timer starts, so the loop below times
        // parseMessageBody alone. This keeps 100000 parsed trees in memory until the block ends.
        std::vector<Json::Value> roots(bodies.size());
        for (size_t i = 0; i < bodies.size(); ++i)
            SafeJson::parse(bodies[i], roots[i]);
        double best = 1e300;
        for (int round = 0; round < kRounds; ++round) {
            QElapsedTimer timer;
            timer.start();
            for (const Json::Value &root : roots) {
                ServerMessageData message;
                message.parseMessageBody(root);
                checksum += message.sid.size();
            }
            best = std::min(best, double(timer.nsecsElapsed()) / roots.size());
        }
        std::printf("%-34s %7.0f ns/body\n", "message bodies (read only)", best);
    }

    checksum = 0;
    // Takes the raw text without parsing it first, as the kinds include texts that are not JSON.
    // The conversion from UTF-8 to QString is part of the codec time and has no counterpart on the
    // bare side.
    auto decodeContent = [&](const std::string &text) {
        MessageContentData data;
        data.parseMessageContent(QString::fromStdString(text));
        checksum += data.c.size();
    };
    figures = measure(contents, bare, decodeContent);
    report("contents (dispatcher, all kinds)", figures, checksum);
    return 0;
}
