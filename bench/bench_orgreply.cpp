// A 20 MB organisation reply of 50,000 nodes (a located organisation with a
// three-level tree of 5,000 organisations and 45,000 employees, each employee
// with two presence entries) read the way HttpOrgFun reads it: the request
// frame judges the envelope with the row's envelope parser, then the locate
// reader reads the tree from the text. Beside it, a bare jsoncpp parse of the
// same text. Both are timed without freeing what they built; the median of
// seven alternating runs of each is reported with their ratio (goal: 0.8 or more).
#include "common/SafeJson.h"
#include "http/HttpOrgReplyParser.h"
#include "http/core/HttpRequestFrame.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// Ten top organisations with ten middle ones each and fifty leaves below each of those make 10 +
// 100 + 5,000 = 5,110 organisations. Nine employees per leaf add 45,000, and the root brings the
// count to 50,111 nodes.
constexpr int kTop = 10;
constexpr int kMiddle = 10;
constexpr int kLeaves = 50;
constexpr int kEmployeesPerLeaf = 9;
// Keep this odd, so that median() picks a true middle value: index 3 of seven sorted runs.
constexpr int kRuns = 7;

// Appends one employee object to out. The number is added to 100,000, so n from 0 to 44,999 gives
// ids of six digits throughout and the records differ in size only through org.
void employee(std::string &out, int n, const std::string &org)
{
    const std::string id = std::to_string(100000 + n);
    out += "{\"userId\":\"u" + id + "\",\"nickName\":\"\xe5\xbc\xa0\xe4\xbc\x9f" + id + "\",\"empChSpell\":\"zw" + id
        + "\",\"orgId\":\"" + org + "\",\"email\":\"user" + id + "@example.com\",\"photoName\":\"photo_" + id
        + ".jpg\",\"employeeCode\":\"E" + id + "\",\"duty\":\"Senior engineer of the platform services group, "
        "responsible for the release pipeline, its build tools and the test farm\",\"presence\":[{\"av\":true,\"show\":\"away\",\"pt\":\"pc\","
        "\"rsc\":\"windows\"},{\"av\":true,\"show\":\"\",\"pt\":\"mobile\",\"rsc\":\"android\"}]}";
}

// Appends one organisation object to out. The children text is pasted in unquoted, so it must
// already be a complete JSON value; when it is empty the key is left out altogether.
void organisation(std::string &out, const std::string &id, const std::string &parent, const std::string &children)
{
    out += "{\"orgId\":\"" + id + "\",\"orgName\":\"\xe7\xa0\x94\xe5\x8f\x91\xe4\xb8\xad\xe5\xbf\x83 " + id
        + "\",\"parentId\":\"" + parent + "\",\"spelling\":\"yfzx" + id + "\"";
    if (!children.empty())
        out += ",\"children\":" + children;
    out += "}";
}

// Builds the reply from the leaves upwards, because organisation() needs the finished children
// text of a node before it can write the node. Ids extend the parent's id: leaf "o3-7-12" sits
// under "o3-7", which sits under "o3".
std::string makeReply(int *nodes)
{
    int employees = 0;
    // Starts at one for the located root, which the return statement writes itself instead of
    // going through organisation().
    int orgs = 1;
    std::string top;
    for (int t = 0; t < kTop; ++t) {
        const std::string topId = "o" + std::to_string(t);
        std::string middle;
        for (int m = 0; m < kMiddle; ++m) {
            const std::string middleId = topId + "-" + std::to_string(m);
            std::string leaves;
            for (int l = 0; l < kLeaves; ++l) {
                const std::string leafId = middleId + "-" + std::to_string(l);
                std::string emps = "{\"org\":[],\"emp\":[";
                for (int e = 0; e < kEmployeesPerLeaf; ++e) {
                    if (e)
                        emps += ",";
                    // The running count doubles as the employee's number, so ids stay unique
                    // across all leaves.
                    employee(emps, employees++, leafId);
                }
                emps += "]}";
                if (l)
                    leaves += ",";
                organisation(leaves, leafId, middleId, emps);
                ++orgs;
            }
            if (m)
                middle += ",";
            organisation(middle, middleId, topId, "{\"org\":[" + leaves + "],\"emp\":[]}");
            ++orgs;
        }
        if (t)
            top += ",";
        organisation(top, topId, "root", "{\"org\":[" + middle + "],\"emp\":[]}");
        ++orgs;
    }
    *nodes = orgs + employees;
    return "{\"code\":0,\"location\":{\"orgId\":\"root\",\"orgName\":\"Root\",\"parentId\":\"\",\"spelling\":\"r\","
           "\"authType\":1,\"children\":{\"org\":["
        + top + "],\"emp\":[]}}}";
}

// Takes its argument by value because it sorts it; the caller's list keeps its run order. The list
// must not be empty, and for an even count this would return the upper of the two middle values.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    int nodes = 0;
    const std::string text = makeReply(&nodes);
    // Converted once, ahead of the runs, so the copy is in neither timing.
    const QByteArray body = QByteArray::fromStdString(text);
    std::printf("organisation reply: %.1f MB, %d nodes\n", text.size() / 1e6, nodes);

    std::vector<double> bare;
    std::vector<double> ours;
    std::vector<double> walks;
    int read = 0;
    // Both readers run once per round, so a slow spell of the machine tends to touch both sides
    // and not just one.
    for (int run = 0; run < kRuns; ++run) {
        {
            Json::CharReaderBuilder builder;
            const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
            Json::Value root;
            std::string errors;
            // Started after the builder and reader exist, so only the parse counts. The time is
            // taken while root is still alive; its release at the end of the block falls outside
            // the measurement.
            QElapsedTimer timer;
            timer.start();
            const bool ok = reader->parse(text.data(), text.data() + text.size(), &root, &errors);
            bare.push_back(timer.nsecsElapsed() / 1e6);
            if (!ok) {
                std::printf("bare parse failed: %s\n", errors.c_str());
                return 1;
            }
        }
        {
            const HttpRequestRow row = HttpRequestRow("HttpOrgFun::locateOrg", nullptr)
                                           .withEnvelopeParser(&HttpOrgReplyParser::readTreeEnvelope);
            // Result and list live until the end of the block, past the last timer reading, so
            // freeing them is not timed either.
            HttpResult result;
            OrgElementList list;
            QElapsedTimer timer;
            timer.start();
            HttpRequestFrame::readEnvelope(row, body, result);
            // Splits the time: everything up to here is the envelope, and the rest up to the end
            // of parseLocateOrg() is reported as the tree reader.
            const qint64 parsed = timer.nsecsElapsed();
            // The tree reader runs only when the envelope was accepted, and it starts again from
            // the body's bytes.
            const bool ok = result.succeeded() && HttpOrgReplyParser::parseLocateOrg(body, list);
            ours.push_back(timer.nsecsElapsed() / 1e6);
            walks.push_back((timer.nsecsElapsed() - parsed) / 1e6);
            if (!ok) {
                std::printf("reader failed\n");
                return 1;
            }
            read = list.size();
        }
    }
    const double bareMs = median(bare);
    const double oursMs = median(ours);
    // Bytes / 1,000 / milliseconds equals MB per second: 20,000,000 bytes in 100 ms give 20,000 /
    // 100 = 200.
    std::printf("bare jsoncpp parse:          %8.1f ms  (%.0f MB/s)\n", bareMs, text.size() / 1e3 / bareMs);
    std::printf("envelope + tree reader:      %8.1f ms  (%.0f MB/s), %d elements\n", oursMs,
                text.size() / 1e3 / oursMs, read);
    std::printf("  of which the tree reader:  %8.1f ms\n", median(walks));
    // Above 1 means faster than the bare parse; 80 ms bare against 100 ms here gives 0.80. The
    // goal is only printed and does not affect the exit code.
    std::printf("speed relative to bare jsoncpp: %.2f (goal 0.80)\n", bareMs / oursMs);
    // The element count of the last run must match what makeReply() counted, root included, so a
    // reader that drops or repeats nodes makes the program fail.
    return read == nodes ? 0 : 1;
}
