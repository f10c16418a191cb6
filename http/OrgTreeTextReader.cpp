/*
 * Reads organisation JSON straight from the reply's bytes into a flat list of elements, without
 * building a JSON tree first. The static entry points put a reader on the text and descend
 * recursively with one cursor, m_pos; a successful read leaves it just behind the value.
 * eachMember and eachElement walk the containers and hand each value to a callback, which must
 * consume exactly that value, with skipValue for unwanted ones. Malformed or too deeply nested
 * text returns false up to the entry point, which discards the partial result. Decoded strings
 * share two scratch buffers, so a view lasts only until its buffer is used again.
 */
#include "http/OrgTreeTextReader.h"

#include "common/CChCharacterToPP.h"
#include "common/SafeJson.h"
#include "http/HttpOrgReplyParser.h"

namespace {

// Cuts the list back to an earlier size; a list that is already that short stays as it is. It
// serves both to undo a failed read and to drop what a repeated member had added.
void truncate(OrgElementList &list, int size)
{
    while (list.size() > size)
        list.removeLast();
}

// Call it only after all members are read: the name may follow the spelling in the text. A
// spelling sent by the server wins over the derived one.
void fillSpelling(OrgElement &element)
{
    if (element.spelling.isEmpty() && !element.name.isEmpty())
        element.spelling = CChCharacterToPP::getPinyinInitials(element.name);
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Moves at past the digits it reads, even when it fails, so a caller must give up on false. end is
// the end of the string's content, which keeps a short escape from reading past the closing quote.
bool readHex4(const char *&at, const char *end, unsigned &value)
{
    if (end - at < 4)
        return false;
    value = 0;
    for (int i = 0; i < 4; ++i) {
        const int digit = hexDigit(*at++);
        if (digit < 0)
            return false;
        // Each digit shifts the earlier ones up by four bits: "4e2d" grows from 0x4 through 0x4e
        // and 0x4e2 to 0x4e2d.
        value = (value << 4) | unsigned(digit);
    }
    return true;
}

// Splits a code point into six-bit groups behind a lead byte: 0x4e2d becomes e4 b8 ad. Four bytes
// are enough because the largest value readString can form is 0x10ffff.
void appendUtf8(std::string &out, unsigned cp)
{
    if (cp <= 0x7f) {
        out += char(cp);
    } else if (cp <= 0x7ff) {
        out += char(0xc0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3f));
    } else if (cp <= 0xffff) {
        out += char(0xe0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3f));
        out += char(0x80 | (cp & 0x3f));
    } else {
        out += char(0xf0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3f));
        out += char(0x80 | ((cp >> 6) & 0x3f));
        out += char(0x80 | (cp & 0x3f));
    }
}

QString toText(std::string_view bytes)
{
    // The length is passed along because a view into the reply has no terminating zero.
    return QString::fromUtf8(bytes.data(), int(bytes.size()));
}

} // namespace

OrgTreeTextReader::OrgTreeTextReader(const char *begin, const char *end)
    : m_pos(begin)
    , m_end(end)
{
}

bool OrgTreeTextReader::read(const QByteArray &text, Shape shape, OrgElementList &list, bool *located)
{
    // Set before anything can fail, so a false return also reports nothing located.
    if (located)
        *located = false;
    OrgTreeTextReader reader(text.constData(), text.constData() + text.size());
    if (!reader.startRoot())
        return false;
    // The list may already hold elements of the caller; on failure only those added by this call
    // are removed.
    const int before = list.size();
    bool found = false;
    bool ok = false;
    switch (shape) {
    case Shape::Node:
        // The root value counts as level 1. Node and Level differ only in the last argument, which
        // decides whether "children" is followed or skipped.
        ok = reader.readNode(1, list, true);
        break;
    case Shape::Level:
        ok = reader.readNode(1, list, false);
        break;
    case Shape::Locate:
        ok = reader.readLocation(1, list, found);
        break;
    }
    if (!ok) {
        truncate(list, before);
        return false;
    }
    // Only the Locate shape can set found, so the other two report false.
    if (located)
        *located = found;
    return true;
}

bool OrgTreeTextReader::readEnvelope(const QByteArray &text, Json::Value &root)
{
    root = Json::Value();
    OrgTreeTextReader reader(text.constData(), text.constData() + text.size());
    if (!reader.startRoot() || !reader.readEnvelopeValue(1, root)) {
        // Members read before the error are dropped, so a failed read leaves null and not half an
        // envelope.
        root = Json::Value();
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Scanning. Text after the root value is not read, as SafeJson::parse does not.

bool OrgTreeTextReader::startRoot()
{
    // Steps over a UTF-8 byte order mark, which would otherwise be taken for the start of a value.
    if (m_end - m_pos >= 3 && m_pos[0] == '\xef' && m_pos[1] == '\xbb' && m_pos[2] == '\xbf')
        m_pos += 3;
    // Catches only a text without any bytes left. One made of blanks passes here and fails later,
    // when peekValue finds no value.
    return m_pos != m_end;
}

void OrgTreeTextReader::skipSpaces()
{
    while (m_pos != m_end && (*m_pos == ' ' || *m_pos == '\t' || *m_pos == '\n' || *m_pos == '\r'))
        ++m_pos;
}

// Blanks and comments ("// ..." to the line's end, "/* ... */").
bool OrgTreeTextReader::skipBlanks()
{
    // Loops because blanks and comments may alternate. False means a broken comment: a lone "/" or
    // a block without its end. Reaching the end of the text is no error here.
    for (;;) {
        skipSpaces();
        if (m_pos == m_end || *m_pos != '/')
            return true;
        if (m_end - m_pos < 2)
            return false;
        if (m_pos[1] == '/') {
            m_pos += 2;
            while (m_pos != m_end && *m_pos != '\n' && *m_pos != '\r')
                ++m_pos;
        } else if (m_pos[1] == '*') {
            m_pos += 2;
            while (m_pos != m_end && !(*m_pos == '*' && m_pos + 1 != m_end && m_pos[1] == '/'))
                ++m_pos;
            if (m_pos == m_end)
                return false;
            m_pos += 2;
        } else {
            return false;
        }
    }
}

// Moves only over blanks and comments, so it can be called again on the same value, and callers
// may read *m_pos afterwards. '\0' means there is no value: the text ended or a comment is broken.
char OrgTreeTextReader::peekValue()
{
    if (!skipBlanks() || m_pos == m_end)
        return '\0';
    return *m_pos;
}

// At the opening quote. bytes views the text itself when it holds no escape,
// else buffer, which then holds the decoded bytes.
bool OrgTreeTextReader::readString(std::string_view &bytes, std::string &buffer)
{
    const char *begin = ++m_pos;
    const char *at = begin;
    bool escaped = false;
    // The first pass only looks for the closing quote. The character after a backslash is stepped
    // over, so an escaped quote does not end the string.
    while (at != m_end && *at != '"') {
        if (*at == '\\') {
            escaped = true;
            if (++at == m_end)
                return false;
        }
        ++at;
    }
    if (at == m_end)
        return false;
    const char *end = at;
    // The cursor goes behind the closing quote before decoding starts; from here on only the span
    // from begin to end is read.
    m_pos = at + 1;
    if (!escaped) {
        bytes = std::string_view(begin, size_t(end - begin));
        return true;
    }
    buffer.clear();
    for (const char *c = begin; c != end;) {
        if (*c != '\\') {
            // Copies a whole run of ordinary bytes at once, which carries multi-byte UTF-8 through
            // unchanged.
            const char *plain = c;
            while (c != end && *c != '\\')
                ++c;
            buffer.append(plain, size_t(c - plain));
            continue;
        }
        ++c;
        // Reading this character needs no bounds test: the first pass made sure that one follows
        // each backslash inside the string.
        const char kind = *c++;
        switch (kind) {
        case '"': buffer += '"'; break;
        case '/': buffer += '/'; break;
        case '\\': buffer += '\\'; break;
        case 'b': buffer += '\b'; break;
        case 'f': buffer += '\f'; break;
        case 'n': buffer += '\n'; break;
        case 'r': buffer += '\r'; break;
        case 't': buffer += '\t'; break;
        case 'u': {
            unsigned cp = 0;
            if (!readHex4(c, end, cp))
                return false;
            if (cp >= 0xd800 && cp <= 0xdbff) {
                // The second half is taken as given, as the JSON parser takes it.
                unsigned low = 0;
                // The second half needs six characters, a backslash, "u" and four digits; a first
                // half without them fails the string.
                if (end - c < 6 || c[0] != '\\' || c[1] != 'u')
                    return false;
                c += 2;
                if (!readHex4(c, end, low))
                    return false;
                // Joins the ten low bits of each half: d83d gives 0x3d and de00 gives 0x200, so
                // the result is 0x10000 + 0xf400 + 0x200 = 0x1f600.
                cp = 0x10000 + ((cp & 0x3ff) << 10) + (low & 0x3ff);
            }
            appendUtf8(buffer, cp);
            break;
        }
        default:
            return false;
        }
    }
    // This view points into buffer and not into the text, so it is valid only until the buffer is
    // used for another string.
    bytes = std::string_view(buffer);
    return true;
}

// A number as the JSON parser delimits it; its value (when asked for) is the
// parser's own reading of it.
bool OrgTreeTextReader::readNumber(Json::Value *value)
{
    // The first character, a digit or a sign, was checked by the caller and is taken without a
    // test.
    const char *begin = m_pos++;
    // A sign before "I" starts an infinity, which the JSON parser refuses.
    if ((*begin == '-' || *begin == '+') && m_pos != m_end && *m_pos == 'I')
        return false;
    // A leading plus is never accepted by the short way below; the JSON parser decides on it.
    bool plain = *begin != '+';
    int digits = (*begin >= '0' && *begin <= '9') ? 1 : 0;
    while (m_pos != m_end && *m_pos >= '0' && *m_pos <= '9') {
        ++m_pos;
        ++digits;
    }
    if (m_pos != m_end && *m_pos == '.') {
        plain = false;
        ++m_pos;
        while (m_pos != m_end && *m_pos >= '0' && *m_pos <= '9')
            ++m_pos;
    }
    if (m_pos != m_end && (*m_pos == 'e' || *m_pos == 'E')) {
        plain = false;
        ++m_pos;
        if (m_pos != m_end && (*m_pos == '+' || *m_pos == '-'))
            ++m_pos;
        while (m_pos != m_end && *m_pos >= '0' && *m_pos <= '9')
            ++m_pos;
    }
    // A short integer is always readable; anything else goes to the parser.
    if (plain && digits > 0 && digits <= 18 && !value)
        return true;
    // Only the extent was found above, not whether it is a number: a lone "-" or "1e" gets its
    // verdict from the parser.
    Json::Value parsed;
    if (!SafeJson::parse(std::string(begin, size_t(m_pos - begin)), parsed))
        return false;
    if (value)
        *value = parsed;
    return true;
}

bool OrgTreeTextReader::readLiteral(Json::Value *value)
{
    static const struct {
        std::string_view word;
        int kind;
    } literals[] = {{"true", 1}, {"false", 0}, {"null", -1}};
    for (const auto &literal : literals) {
        // The length is compared first so that the view cannot reach past the end of the text.
        if (size_t(m_end - m_pos) >= literal.word.size()
            && std::string_view(m_pos, literal.word.size()) == literal.word) {
            // Only the word itself is matched. In "trueish" the rest stays unread, and the
            // enclosing container fails on it because it expects a comma or its closing bracket.
            m_pos += literal.word.size();
            if (value)
                *value = literal.kind < 0 ? Json::Value() : Json::Value(literal.kind == 1);
            return true;
        }
    }
    return false;
}

bool OrgTreeTextReader::skipValue(int level)
{
    // Bounds the recursion, so text nested too deeply fails here instead of using up the stack.
    if (level > SafeJson::kMaxDepth)
        return false;
    switch (peekValue()) {
    case '{':
        return eachMember(level, [this](std::string_view, int inner) { return skipValue(inner); });
    case '[':
        return eachElement(level, [this](int inner) { return skipValue(inner); });
    case '"': {
        std::string_view bytes;
        // Decoded although nobody wants it, so a bad escape in an ignored member fails the text
        // just as in a wanted one. This overwrites m_textBuffer.
        return readString(bytes, m_textBuffer);
    }
    case 't':
    case 'f':
    case 'n':
        return readLiteral(nullptr);
    case '\0':
        return false;
    default:
        if ((*m_pos >= '0' && *m_pos <= '9') || *m_pos == '-' || *m_pos == '+')
            return readNumber(nullptr);
        return false;
    }
}

// A value that is no object or array into value; an object or an array is
// skipped and value becomes an empty one of its kind.
bool OrgTreeTextReader::readScalar(int level, Json::Value &value)
{
    if (level > SafeJson::kMaxDepth)
        return false;
    switch (peekValue()) {
    case '{':
        value = Json::Value(Json::objectValue);
        // peekValue has left the cursor on the brace, so skipValue starts on this same value and
        // gets the same level, not one more.
        return skipValue(level);
    case '[':
        value = Json::Value(Json::arrayValue);
        return skipValue(level);
    case '"': {
        std::string_view bytes;
        if (!readString(bytes, m_textBuffer))
            return false;
        // Built from a start and an end so that a zero byte from an escape does not cut the text;
        // the value gets its own copy, independent of m_textBuffer.
        value = Json::Value(bytes.data(), bytes.data() + bytes.size());
        return true;
    }
    case 't':
    case 'f':
    case 'n':
        return readLiteral(&value);
    case '\0':
        return false;
    default:
        if ((*m_pos >= '0' && *m_pos <= '9') || *m_pos == '-' || *m_pos == '+')
            return readNumber(&value);
        return false;
    }
}

// Calls take(key, level of the value) for each member of the object at the
// current position; take reads the value. Trailing commas are accepted.
template <typename Take>
bool OrgTreeTextReader::eachMember(int level, Take take)
{
    ++m_pos; // '{'
    for (;;) {
        if (!skipBlanks() || m_pos == m_end)
            return false;
        // Tested at the top of the loop, where it ends both an empty object and one with a
        // trailing comma.
        if (*m_pos == '}') {
            ++m_pos;
            return true;
        }
        if (*m_pos != '"')
            return false;
        std::string_view key;
        // Keys have a buffer apart from the values' text, but an escaped key in a nested object
        // overwrites it. A callback must therefore compare or copy the key before it reads the
        // value.
        if (!readString(key, m_keyBuffer))
            return false;
        // Only blanks may stand between key and colon; comments are accepted before a key and on
        // either side of a value.
        skipSpaces();
        if (m_pos == m_end || *m_pos != ':')
            return false;
        ++m_pos;
        if (!take(key, level + 1))
            return false;
        if (!skipBlanks() || m_pos == m_end)
            return false;
        if (*m_pos == '}') {
            ++m_pos;
            return true;
        }
        if (*m_pos != ',')
            return false;
        ++m_pos;
    }
}

// The counterpart of eachMember for arrays: take gets only the element's level and must consume
// one element. An array ends after "[", after an element or after a trailing comma, while "[1,,2]"
// fails because take finds no value at the second comma.
template <typename Take>
bool OrgTreeTextReader::eachElement(int level, Take take)
{
    ++m_pos; // '['
    skipSpaces();
    if (m_pos != m_end && *m_pos == ']') {
        ++m_pos;
        return true;
    }
    for (;;) {
        if (!take(level + 1))
            return false;
        if (!skipBlanks() || m_pos == m_end)
            return false;
        if (*m_pos == ']') {
            ++m_pos;
            return true;
        }
        if (*m_pos != ',')
            return false;
        ++m_pos;
        skipSpaces();
        if (m_pos != m_end && *m_pos == ']') {
            ++m_pos;
            return true;
        }
    }
}

// ---------------------------------------------------------------------------
// Conversions: a text is read as SafeJson::asText reads it, a flag as asBool,
// a number as asInt; a word is a text's bytes, empty for any other value.

bool OrgTreeTextReader::readText(int level, QString &text)
{
    // Texts, the common case, are converted directly without a Json::Value in between. A level
    // that is too deep falls through to readScalar, which refuses it.
    if (level <= SafeJson::kMaxDepth && peekValue() == '"') {
        std::string_view bytes;
        if (!readString(bytes, m_textBuffer))
            return false;
        text = toText(bytes);
        return true;
    }
    Json::Value value;
    if (!readScalar(level, value))
        return false;
    text = SafeJson::asText(value);
    return true;
}

bool OrgTreeTextReader::readWord(int level, std::string &word)
{
    // Cleared first, so a value that is no text leaves an empty word and still counts as read.
    word.clear();
    if (level <= SafeJson::kMaxDepth && peekValue() == '"') {
        std::string_view bytes;
        if (!readString(bytes, m_textBuffer))
            return false;
        // A copy is needed: the view may lie in m_textBuffer, which the next string overwrites.
        word.assign(bytes.data(), bytes.size());
        return true;
    }
    return skipValue(level);
}

bool OrgTreeTextReader::readBool(int level, bool &flag)
{
    Json::Value value;
    if (!readScalar(level, value))
        return false;
    flag = SafeJson::asBool(value);
    return true;
}

bool OrgTreeTextReader::readInt(int level, int &number)
{
    Json::Value value;
    if (!readScalar(level, value))
        return false;
    number = SafeJson::asInt(value);
    return true;
}

// ---------------------------------------------------------------------------
// The reply shapes. A value of the wrong kind is skipped and read as empty.

bool OrgTreeTextReader::readNode(int level, OrgElementList &list, bool withSubtrees)
{
    if (level > SafeJson::kMaxDepth)
        return false;
    // A value that is no object, such as null for "children", adds nothing and is no error as long
    // as it is well formed.
    if (peekValue() != '{')
        return skipValue(level);
    // Organisations (each with its subtree) come first, employees after them,
    // whatever the members' order.
    const int orgStart = list.size();
    // Collected apart because "emp" may come before "org" in the text. With organisation A holding
    // B, then organisation C and employee E, the list becomes A, B, C, E in either case.
    OrgElementList employees;
    const bool ok = eachMember(level, [&](std::string_view key, int inner) {
        if (key == "org") {
            // A repeated "org" replaces the earlier one: everything added since orgStart goes,
            // subtrees included.
            truncate(list, orgStart);
            if (inner > SafeJson::kMaxDepth || peekValue() != '[')
                return skipValue(inner);
            return eachElement(inner, [&](int item) { return readOrganisation(item, list, withSubtrees, false); });
        }
        if (key == "emp") {
            employees.clear();
            if (inner > SafeJson::kMaxDepth || peekValue() != '[')
                return skipValue(inner);
            return eachElement(inner, [&](int item) {
                // The record is appended first and filled in place; the reference stays valid
                // because readEmployee does not touch this list.
                employees.append(OrgElement());
                return readEmployee(item, employees.last());
            });
        }
        return skipValue(inner);
    });
    // Runs after a failure as well; read then cuts the whole list back.
    list.append(employees);
    return ok;
}

bool OrgTreeTextReader::readOrganisation(int level, OrgElementList &list, bool withSubtree, bool located)
{
    if (level > SafeJson::kMaxDepth)
        return false;
    // The organisation goes before its subtree, which may come before its fields.
    const int index = list.size();
    list.append(OrgElement());
    OrgElement element;
    element.isEmployee = false;
    // The located organisation reads a missing "authType" as 0.
    if (located)
        element.authType = 0;
    bool ok = true;
    if (peekValue() != '{') {
        // An array entry that is no object still leaves a record without id and name in the list.
        ok = skipValue(level);
    } else {
        ok = eachMember(level, [&](std::string_view key, int inner) {
            if (key == "orgId")
                return readText(inner, element.id);
            if (key == "orgName")
                return readText(inner, element.name);
            if (key == "parentId")
                return readText(inner, element.parentId);
            if (key == "spelling")
                return readText(inner, element.spelling);
            if (key == "authType" && located)
                return readInt(inner, element.authType);
            if (key == "children" && withSubtree) {
                // A repeated "children" drops the earlier subtree but keeps the record reserved at
                // index.
                truncate(list, index + 1);
                return readNode(inner, list, true);
            }
            return skipValue(inner);
        });
    }
    fillSpelling(element);
    // Written only now, because fields may follow the subtree in the text.
    list[index] = element;
    return ok;
}

bool OrgTreeTextReader::readEmployee(int level, OrgElement &element)
{
    if (level > SafeJson::kMaxDepth)
        return false;
    // Set before the kind is checked, so an entry that is no object still counts as an employee.
    element.isEmployee = true;
    bool ok = true;
    if (peekValue() != '{') {
        ok = skipValue(level);
    } else {
        ok = eachMember(level, [&](std::string_view key, int inner) {
            if (key == "userId")
                return readText(inner, element.id);
            if (key == "nickName")
                return readText(inner, element.name);
            if (key == "empChSpell")
                return readText(inner, element.spelling);
            if (key == "orgId")
                return readText(inner, element.parentId);
            if (key == "email")
                return readText(inner, element.email);
            if (key == "photoName")
                return readText(inner, element.photoName);
            if (key == "employeeCode")
                return readText(inner, element.employeeCode);
            if (key == "duty")
                return readText(inner, element.duty);
            if (key == "presence")
                return readPresence(inner, element);
            return skipValue(inner);
        });
    }
    fillSpelling(element);
    return ok;
}

// An employee's "presence" entries ("av", "show", "pt", "rsc"), case folded:
// an unavailable entry clears the show state; a phone or pad entry names the device.
bool OrgTreeTextReader::readPresence(int level, OrgElement &element)
{
    int show = 0;
    int mobile = 0;
    int pad = 0;
    bool ok = true;
    if (level > SafeJson::kMaxDepth)
        return false;
    if (peekValue() != '[') {
        ok = skipValue(level);
    } else {
        std::string pt;
        std::string rsc;
        std::string showText;
        ok = eachElement(level, [&](int item) {
            bool available = false;
            // The three words are shared by all entries to reuse their memory; without clearing,
            // an entry that lacks "pt" would inherit that of the entry before.
            pt.clear();
            rsc.clear();
            showText.clear();
            bool entryOk = true;
            if (item <= SafeJson::kMaxDepth && peekValue() == '{') {
                entryOk = eachMember(item, [&](std::string_view key, int inner) {
                    if (key == "av")
                        return readBool(inner, available);
                    if (key == "pt")
                        return readWord(inner, pt);
                    if (key == "rsc")
                        return readWord(inner, rsc);
                    if (key == "show")
                        return readWord(inner, showText);
                    return skipValue(inner);
                });
            } else {
                // An entry that is no object leaves available false and so clears the show state
                // like an unavailable one.
                entryOk = skipValue(item);
            }
            // Decided only after the whole entry is read, since "av" may come last. Later entries
            // override earlier ones, but each branch sets one value: an unavailable entry resets
            // show and leaves the devices, and a phone entry leaves show alone.
            if (!available) {
                show = 0;
            } else if (HttpOrgReplyParser::isPhone(pt, true)) {
                mobile = HttpOrgReplyParser::deviceKind(rsc, true);
            } else if (HttpOrgReplyParser::isPad(pt, true)) {
                pad = HttpOrgReplyParser::deviceKind(rsc, true);
            } else {
                show = HttpOrgReplyParser::showCode(showText, true);
            }
            return entryOk;
        });
    }
    element.presenceShow = show;
    // Only kinds 1 and 2 count, and the phone goes before the pad: phone 1 with pad 2 gives 1,
    // phone 0 with pad 2 gives 2, and neither gives 0.
    element.mobileDevice = mobile == 1 || mobile == 2 ? mobile : (pad == 1 || pad == 2 ? pad : 0);
    return ok;
}

bool OrgTreeTextReader::readLocation(int level, OrgElementList &list, bool &located)
{
    // A root that is no object is skipped and succeeds with nothing located, so callers must look
    // at located as well as at the return value.
    if (peekValue() != '{')
        return skipValue(level);
    const int start = list.size();
    return eachMember(level, [&](std::string_view key, int inner) {
        if (key != "location")
            return skipValue(inner);
        // A repeated "location" replaces the earlier one, and located is set anew too: an object
        // followed by null ends with nothing located and nothing added.
        truncate(list, start);
        located = inner <= SafeJson::kMaxDepth && peekValue() == '{';
        if (!located)
            return skipValue(inner);
        return readOrganisation(inner, list, true, true);
    });
}

bool OrgTreeTextReader::readEnvelopeValue(int level, Json::Value &value)
{
    if (level > SafeJson::kMaxDepth)
        return false;
    // A root that is no object is accepted as well: a plain value is kept, an array becomes an
    // empty one.
    if (peekValue() != '{')
        return readScalar(level, value);
    value = Json::Value(Json::objectValue);
    return eachMember(level, [&](std::string_view key, int inner) {
        Json::Value member;
        // Copied before the value is read, because skipping a nested object can overwrite the
        // key's buffer.
        const std::string name(key);
        // Nested objects and arrays come back empty, so the envelope keeps the plain members
        // without the cost of building the payload.
        if (!readScalar(inner, member))
            return false;
        // A repeated key keeps its last value.
        value[name] = member;
        return true;
    });
}
