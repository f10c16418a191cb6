// The organisation reply readers on any text. Byte 0 picks the reader (tree
// node, tree level, locate, search, batch presence); the rest is the reply,
// read from its text by the tree readers and parsed through SafeJson for the
// others, as the request frame hands them over. Besides not crashing: the tree
// text and its envelope are accepted exactly when the JSON parser accepts the
// text (comments aside), the envelope's "code" is the parser's, a refused text leaves the list
// as it was, a search's user count is its list's size, and a room image is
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
    const QByteArray text = FuzzSupport::bytes(data + 1, size - 1);
    Json::Value root;
    const bool parsed = SafeJson::parse(text, root);
    Json::Value envelope;
    const bool enveloped = HttpOrgReplyParser::readTreeEnvelope(text, envelope);
    // Comments aside (the parser reads a few broken ones its own way), the tree
    // text is accepted exactly when the parser accepts it.
    const bool comparable = !text.contains("/*") && !text.contains("//");
    FuzzSupport::check(!comparable || enveloped == parsed, "the envelope is read exactly when the text parses");
    if (parsed && enveloped) {
        // The envelope keeps values, and of objects and arrays only their kind.
        const Json::Value &code = SafeJson::member(root, "code");
        const Json::Value &envelopeCode = SafeJson::member(envelope, "code");
        FuzzSupport::check(code.isArray() || code.isObject()
                               ? code.type() == envelopeCode.type()
                               : SafeJson::writeCompact(code) == SafeJson::writeCompact(envelopeCode),
                           "the envelope's code is the parser's");
    }

    switch (data[0] % 5) {
    case 0: {
        OrgElementList list{OrgElement()};
        const bool read = HttpOrgReplyParser::parseOrgTree(text, list);
        FuzzSupport::check(read == enveloped, "the tree is read exactly when the envelope is");
        FuzzSupport::check(read || list.size() == 1, "a refused text leaves the list as it was");
        break;
    }
    case 1: {
        const OrgElementList level = HttpOrgReplyParser::parseSearchOrg(text);
        FuzzSupport::check(parsed || level.isEmpty(), "nothing is read from a refused text");
        break;
    }
    case 2: {
        OrgElementList list;
        const bool located = HttpOrgReplyParser::parseLocateOrg(text, list);
        FuzzSupport::check(located || list.isEmpty(), "nothing is located without a location");
        FuzzSupport::check(!located || SafeJson::member(root, "location").isObject(), "located only in a location object");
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
