// The organisation reply readers on any text. Byte 0 picks the reader (tree
// node, tree level, locate, search, batch presence); the rest is the reply,
// parsed through SafeJson as the request frame parses it. Besides not
// crashing: a search's user count is its list's size, and a room image is
// either the default or a file right inside the user's "designHeadImage" folder.

#include <QFileInfo>

#include "common/CommonFun.h"
#include "common/SafeJson.h"
#include "http/HttpOrgReplyParser.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::prepare();
    if (size < 1)
        return 0;
    const QString folder = QStringLiteral("/fuzz/user");
    Json::Value root;
    SafeJson::parse(FuzzSupport::bytes(data + 1, size - 1), root);

    switch (data[0] % 5) {
    case 0: {
        OrgElementList list;
        HttpOrgReplyParser::parseOrgTree(root, list);
        break;
    }
    case 1:
        HttpOrgReplyParser::parseSearchOrg(root);
        break;
    case 2: {
        OrgElementList list;
        const bool located = HttpOrgReplyParser::parseLocateOrg(root, list);
        FuzzSupport::check(located || list.isEmpty(), "nothing is located without a location");
        break;
    }
    case 3: {
        const HttpOrgReplyParser::SearchResult found =
            HttpOrgReplyParser::parseFuzzySearch(root, QStringLiteral("COMP01"), folder);
        FuzzSupport::check(found.users.userCount == found.users.userList.size(), "user count is the list's size");
        const QString image = found.room.headImage;
        if (image != MucData().headImage) {
            const QString imageFolder = folder + QStringLiteral("/designHeadImage");
            FuzzSupport::check(CommonFun::isPathUnder(imageFolder, image)
                                   && QFileInfo(image).absolutePath() == imageFolder,
                               "room image inside the image folder", image);
        }
        break;
    }
    default:
        HttpOrgReplyParser::parseBatchPresence(root);
        break;
    }
    return 0;
}
