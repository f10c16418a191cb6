#pragma once
// Reads the organisation service's tree replies (a tree node, one level, a
// located organisation with the tree under it) straight from their text into
// OrgElements, in pre-order, without building a JSON tree first: a tree of
// tens of thousands of nodes is read faster than it would be parsed.
// HttpOrgReplyParser offers it to HttpOrgFun; the tree rows judge the reply's
// envelope with readEnvelope. It accepts the texts SafeJson::parse accepts
// (nesting at most SafeJson::kMaxDepth values deep, comments, trailing commas,
// text after the document; of comments only well-formed ones), converts values
// as SafeJson's getters do, lets a repeated member replace the earlier one, and
// never throws.

#include <QByteArray>
#include <QString>

#include <string>
#include <string_view>

#include <json/json.h>

#include "records/OrgElement.h"

class OrgTreeTextReader
{
public:
    enum class Shape {
        Node,   // {"org":[...], "emp":[...]}: organisations each followed by its subtree, then employees
        Level,  // the same without subtrees
        Locate, // {"location":{..., "children":<node>}}: the located organisation, then its tree
    };

    // Appends the reply's elements. False, with the list as it was, when the
    // text is not JSON; located (for Locate) tells whether "location" was an object.
    static bool read(const QByteArray &text, Shape shape, OrgElementList &list, bool *located = nullptr);
    // The reply's top-level members, nested objects and arrays left empty: what
    // the request frame judges ("code", "msg"). False when the text is not JSON.
    static bool readEnvelope(const QByteArray &text, Json::Value &root);

private:
    OrgTreeTextReader(const char *begin, const char *end);

    // Text scanning; every reader of a value takes its nesting level (the root is 1).
    bool startRoot();
    void skipSpaces();
    bool skipBlanks();
    bool readString(std::string_view &bytes, std::string &buffer);
    bool readNumber(Json::Value *value);
    bool readLiteral(Json::Value *value);
    bool skipValue(int level);
    bool readScalar(int level, Json::Value &value);
    template <typename Take>
    bool eachMember(int level, Take take);
    template <typename Take>
    bool eachElement(int level, Take take);
    char peekValue();

    // Value conversions of SafeJson's getters.
    bool readText(int level, QString &text);
    bool readWord(int level, std::string &word);
    bool readBool(int level, bool &flag);
    bool readInt(int level, int &number);

    // The reply shapes.
    bool readNode(int level, OrgElementList &list, bool withSubtrees);
    bool readOrganisation(int level, OrgElementList &list, bool withSubtree, bool located);
    bool readEmployee(int level, OrgElement &element);
    bool readPresence(int level, OrgElement &element);
    bool readLocation(int level, OrgElementList &list, bool &located);
    bool readEnvelopeValue(int level, Json::Value &value);

    const char *m_pos;
    const char *m_end;
    std::string m_keyBuffer;
    std::string m_textBuffer;
};
