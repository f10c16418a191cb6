/*
 * Parses JSON text into jsoncpp values, reads them with a fallback for a missing key or wrong
 * type, and writes them back as compact or indented text. The parse overloads end in parseRange,
 * which borrows a reader kept for the calling thread and leaves root null on failure. The get
 * functions first find the member, where a miss gives a shared null value, and then convert it,
 * where null turns into the empty text, zero, false or an empty container. Lookups return
 * references into the caller's value, so that value must stay alive and unchanged while they are
 * used.
 */
#include "common/SafeJson.h"

#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace {

const Json::Value &nullValue()
{
    return Json::Value::nullSingleton();
}

const Json::Value &emptyObject()
{
    // Static because asObject hands out a reference to it, which must outlive the call.
    static const Json::Value value(Json::objectValue);
    return value;
}

const Json::Value &emptyArray()
{
    static const Json::Value value(Json::arrayValue);
    return value;
}

// A string as jsoncpp quotes it with "emitUTF8": quotation marks, backslashes
// and control characters escaped, every other byte written as it is.
void appendQuoted(std::string &out, const char *begin, const char *end)
{
    static const char hex[] = "0123456789abcdef";
    out += '"';
    for (const char *c = begin; c != end; ++c) {
        // Where plain char is signed, a UTF-8 byte from 0x80 up would be negative, pass the test
        // for control characters below and be escaped.
        const unsigned char ch = static_cast<unsigned char>(*c);
        switch (ch) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (ch < 0x20) {
                out += "\\u00";
                out += hex[ch >> 4];
                out += hex[ch & 0x0f];
            } else {
                out += static_cast<char>(ch);
            }
            break;
        }
    }
    out += '"';
}

void appendQuoted(std::string &out, const std::string &text)
{
    appendQuoted(out, text.data(), text.data() + text.size());
}

// The text of a value that is neither a non-empty array nor a non-empty object.
std::string scalarText(const Json::Value &value)
{
    switch (value.type()) {
    case Json::nullValue:
        return "null";
    // The largest integer types keep 64-bit numbers whole.
    case Json::intValue:
        return Json::valueToString(value.asLargestInt());
    case Json::uintValue:
        return Json::valueToString(value.asLargestUInt());
    case Json::realValue:
        return Json::valueToString(value.asDouble());
    case Json::booleanValue:
        return value.asBool() ? "true" : "false";
    case Json::stringValue: {
        const char *begin = nullptr;
        const char *end = nullptr;
        std::string out;
        if (value.getString(&begin, &end))
            appendQuoted(out, begin, end);
        return out;
    }
    case Json::arrayValue:
        return "[]";
    case Json::objectValue:
        return "{}";
    }
    return std::string();
}

// Calls itself for each nested value, so the stack grows with the depth of the document. Object
// members come out in jsoncpp's own key order, not in the order in which they were read or added.
void writeCompactValue(std::string &out, const Json::Value &value)
{
    switch (value.type()) {
    case Json::arrayValue: {
        out += '[';
        const Json::ArrayIndex size = value.size();
        for (Json::ArrayIndex i = 0; i < size; ++i) {
            if (i > 0)
                out += ',';
            writeCompactValue(out, value[i]);
        }
        out += ']';
        break;
    }
    case Json::objectValue: {
        out += '{';
        bool first = true;
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (!first)
                out += ',';
            first = false;
            appendQuoted(out, it.name());
            out += ':';
            writeCompactValue(out, *it);
        }
        out += '}';
        break;
    }
    default:
        out += scalarText(value);
        break;
    }
}

// jsoncpp's StyledWriter, without comments (the parser here does not keep them).
class StyledWriter
{
public:
    // Clears both buffers first, so one writer can serve several documents. The text ends with a
    // line feed even when the root is a single number.
    std::string write(const Json::Value &root)
    {
        m_document.clear();
        m_indent.clear();
        writeValue(root);
        m_document += '\n';
        return m_document;
    }

private:
    static constexpr Json::ArrayIndex kRightMargin = 74;
    static constexpr size_t kIndentSize = 3;

    // Appends one value at the current end of the document. The object {"a":1} becomes an opening
    // brace, a line with three spaces and "a" : 1, and a closing brace on its own line.
    void writeValue(const Json::Value &value)
    {
        switch (value.type()) {
        case Json::arrayValue:
            writeArray(value);
            break;
        case Json::objectValue:
            if (value.empty()) {
                m_document += "{}";
                break;
            }
            writeWithIndent("{");
            indent();
            for (auto it = value.begin(); it != value.end();) {
                std::string key;
                appendQuoted(key, it.name());
                writeWithIndent(key);
                m_document += " : ";
                writeValue(*it);
                // The iterator advances here and not in the loop header, so that the comma is
                // written only when another member follows.
                if (++it != value.end())
                    m_document += ',';
            }
            unindent();
            writeWithIndent("}");
            break;
        default:
            m_document += scalarText(value);
            break;
        }
    }

    // Puts an array on one line when it has no filled container inside and its text stays under
    // the right margin; otherwise each element gets its own line.
    void writeArray(const Json::Value &value)
    {
        const Json::ArrayIndex size = value.size();
        if (size == 0) {
            m_document += "[]";
            return;
        }
        std::vector<std::string> children;
        // An element takes at least one character and two for its separator. With 25 elements that
        // is 75, past the margin of 74, so their texts need not be measured; 24 give 72 and are
        // measured below.
        bool multiLine = size * 3 >= kRightMargin;
        for (Json::ArrayIndex i = 0; i < size && !multiLine; ++i) {
            const Json::Value &child = value[i];
            multiLine = (child.isArray() || child.isObject()) && !child.empty();
        }
        if (!multiLine) {
            children.reserve(size);
            // Four characters for the brackets with their inner spaces and two for each separator.
            // For [1,2,3] that is 4 + 4, plus 3 digits, 11 in all, the length of "[ 1, 2, 3 ]".
            // The indent and a key before the array are not counted.
            Json::ArrayIndex lineLength = 4 + (size - 1) * 2;
            for (Json::ArrayIndex i = 0; i < size; ++i) {
                // scalarText is enough here, as a container that reaches this loop is empty.
                children.push_back(scalarText(value[i]));
                lineLength += static_cast<Json::ArrayIndex>(children.back().length());
            }
            multiLine = lineLength >= kRightMargin;
        }
        if (multiLine) {
            writeWithIndent("[");
            indent();
            for (Json::ArrayIndex i = 0; i < size; ++i) {
                // The texts exist only when the array was measured and found too long; they are
                // reused then. After a decision by count or by a nested container the list is
                // empty and each element is written from its value.
                if (!children.empty()) {
                    writeWithIndent(children[i]);
                } else {
                    writeIndent();
                    writeValue(value[i]);
                }
                if (i + 1 < size)
                    m_document += ',';
            }
            unindent();
            writeWithIndent("]");
        } else {
            m_document += "[ ";
            for (Json::ArrayIndex i = 0; i < size; ++i) {
                if (i > 0)
                    m_document += ", ";
                m_document += children[i];
            }
            m_document += " ]";
        }
    }

    // Starts a new indented line unless the document already ends in a space. That exception keeps
    // an opening brace on the line of its key, after " : ", and stops a container inside an array
    // from breaking the line a second time.
    void writeIndent()
    {
        if (!m_document.empty()) {
            const char last = m_document.back();
            if (last == ' ')
                return;
            if (last != '\n')
                m_document += '\n';
        }
        m_document += m_indent;
    }

    void writeWithIndent(const std::string &text)
    {
        writeIndent();
        m_document += text;
    }

    void indent() { m_indent.append(kIndentSize, ' '); }
    // Each call needs an earlier indent(), or the unsigned subtraction wraps round.
    void unindent() { m_indent.resize(m_indent.size() - kIndentSize); }

    std::string m_document;
    std::string m_indent;
};

// One reader per thread and depth limit: building a reader costs about as
// much as parsing a short message, and a reader is used by one parse at a time.
Json::CharReader &readerFor(int maxDepth)
{
    // Being thread-local, the map needs no lock. The depth limit is fixed when a reader is built,
    // hence the key; a reader stays until its thread ends.
    thread_local std::map<int, std::unique_ptr<Json::CharReader>> readers;
    std::unique_ptr<Json::CharReader> &reader = readers[maxDepth];
    if (!reader) {
        Json::CharReaderBuilder builder;
        builder["collectComments"] = false;
        builder["stackLimit"] = maxDepth;
        reader.reset(builder.newCharReader());
    }
    return *reader;
}

// The common end of the parse functions. On failure root is null and the error text says why; on
// success the error text is emptied, so no message from an earlier call remains. Either way a null
// errorText is allowed.
bool parseRange(const char *begin, const char *end, Json::Value &root, QString *errorText, int maxDepth)
{
    root = Json::Value();
    if (!begin || begin == end) {
        if (errorText)
            *errorText = QStringLiteral("empty document");
        return false;
    }
    std::string errors;
    bool ok = false;
    try {
        // A depth limit below 1 is raised to 1. Error details are collected only when the caller
        // wants them.
        ok = readerFor(maxDepth < 1 ? 1 : maxDepth).parse(begin, end, &root, errorText ? &errors : nullptr);
    } catch (const std::exception &e) {
        // jsoncpp throws when the nesting passes the stack limit; here that becomes an ordinary
        // failure.
        errors = e.what();
        ok = false;
    } catch (...) {
        errors = "unknown parser failure";
        ok = false;
    }
    if (!ok) {
        // The reader may have filled part of the tree before it met the error.
        root = Json::Value();
        if (errorText)
            *errorText = QString::fromStdString(errors).simplified();
    } else if (errorText) {
        errorText->clear();
    }
    return ok;
}

} // namespace

bool SafeJson::parse(const QByteArray &utf8, Json::Value &root, QString *errorText, int maxDepth)
{
    return parseRange(utf8.constData(), utf8.constData() + utf8.size(), root, errorText, maxDepth);
}

qint64 SafeJson::countValues(const char *begin, const char *end)
{
    // Every value but the first follows a comma or opens a container's first
    // element; counting commas and openings outside strings bounds them. The
    // reader lets any one token after a comment in an object stand for the
    // comma, so a comment counts as one too.
    qint64 count = 1;
    // Commas and brackets inside a string are text and must not be counted. For [1,2] the count is
    // 1, plus one for the bracket and one for the comma: 3, the array and its two numbers. An
    // empty array counts 2, so the result is an upper bound.
    bool inString = false;
    for (const char *at = begin; at < end; ++at) {
        const char c = *at;
        if (inString) {
            // The character after a backslash is skipped, so an escaped quotation mark does not
            // end the string. A backslash at the very end moves past the end, which is why the
            // loop compares with "<".
            if (c == '\\')
                ++at;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '/' && at + 1 < end && (at[1] == '*' || at[1] == '/')) {
            // Nothing in a comment opens a string or a value.
            ++count;
            const bool block = at[1] == '*';
            for (at += 2; at < end; ++at) {
                if (block ? (*at == '*' && at + 1 < end && at[1] == '/') : (*at == '\n' || *at == '\r'))
                    break;
            }
            // The inner loop stops on the closing star. This step moves to the slash, which the
            // outer loop then passes; otherwise that slash could seem to open another comment.
            if (block)
                ++at;
        } else if (c == ',' || c == '[' || c == '{') {
            ++count;
        }
    }
    return count;
}

// Counts before parsing, so a document over the limit is refused before a tree is built for it.
// With a limit of 2, [1,2] is refused, as it counts 3. Because the count is an upper bound, a
// document just within the limit may be refused too.
bool SafeJson::parseWithin(const QByteArray &utf8, qint64 maxValues, Json::Value &root, QString *errorText)
{
    const char *begin = utf8.constData();
    const char *end = begin + utf8.size();
    if (countValues(begin, end) > maxValues) {
        root = Json::Value();
        if (errorText)
            *errorText = QStringLiteral("document holds more than %1 values").arg(maxValues);
        return false;
    }
    return parseRange(begin, end, root, errorText, kMaxDepth);
}

bool SafeJson::parse(const QString &text, Json::Value &root, QString *errorText, int maxDepth)
{
    return parse(text.toUtf8(), root, errorText, maxDepth);
}

bool SafeJson::parse(const std::string &utf8, Json::Value &root, QString *errorText, int maxDepth)
{
    return parseRange(utf8.data(), utf8.data() + utf8.size(), root, errorText, maxDepth);
}

bool SafeJson::parse(const char *utf8, Json::Value &root, QString *errorText, int maxDepth)
{
    // A null pointer is passed on as an empty range and reported as an empty document, without
    // reaching strlen.
    return parseRange(utf8, utf8 ? utf8 + std::strlen(utf8) : nullptr, root, errorText, maxDepth);
}

// Tells a member that holds null from a missing one, which member() cannot. The type is tested
// first because jsoncpp's find rejects values such as arrays and numbers.
bool SafeJson::hasMember(const Json::Value &object, const char *key)
{
    if (!key || !object.isObject())
        return false;
    return object.find(key, key + std::strlen(key)) != nullptr;
}

// A miss gives the shared null value, which is itself accepted as the object of another lookup, so
// calls can be nested without checks between them.
const Json::Value &SafeJson::member(const Json::Value &object, const char *key)
{
    if (!key || !object.isObject())
        return nullValue();
    const Json::Value *found = object.find(key, key + std::strlen(key));
    return found ? *found : nullValue();
}

const Json::Value &SafeJson::member(const Json::Value &object, const std::string &key)
{
    if (!object.isObject())
        return nullValue();
    const Json::Value *found = object.find(key.data(), key.data() + key.size());
    return found ? *found : nullValue();
}

const Json::Value &SafeJson::member(const Json::Value &object, const QString &key)
{
    // The temporary key may go after the call, as the result refers to the object or the shared
    // null, not to the key.
    return member(object, key.toStdString());
}

const Json::Value &SafeJson::element(const Json::Value &array, int index)
{
    // The type test comes first because size() also counts the members of an object.
    if (!array.isArray() || index < 0 || Json::ArrayIndex(index) >= array.size())
        return nullValue();
    return array[Json::ArrayIndex(index)];
}

namespace {

// Mixes in each byte by xor and multiplication, with the unsigned result free to wrap. Filling the
// table and searching it must use the same hash, or names are not found.
quint32 nameHash(const char *name, size_t length)
{
    quint32 hash = 2166136261u;
    for (size_t i = 0; i < length; ++i) {
        hash ^= static_cast<unsigned char>(name[i]);
        hash *= 16777619u;
    }
    return hash;
}

} // namespace

SafeJson::MemberTable::MemberTable(std::initializer_list<const char *> names)
{
    // The capacity is a power of two, so a mask can replace the remainder, and at least four times
    // the number of names, so a probe always meets a free slot. Three names need 12 and get 16,
    // with mask 15; two names get 8.
    size_t capacity = 8;
    while (capacity < names.size() * 4)
        capacity *= 2;
    m_slots.resize(capacity);
    m_mask = capacity - 1;
    for (const char *name : names) {
        const size_t length = std::strlen(name);
        // A repeated name uses up a number but gets no slot. In the list a, b, a the last one has
        // number 2, while a search for a still gives 0, so later names keep their list positions.
        const int index = m_size++;
        if (indexOf(name, length) >= 0)
            continue;
        size_t i = nameHash(name, length) & m_mask;
        while (m_slots[i].name)
            i = (i + 1) & m_mask;
        m_slots[i] = Slot{name, length, index};
    }
}

int SafeJson::MemberTable::indexOf(const char *name, size_t length) const
{
    // Follows the same probe path as the constructor and ends at the first free slot. This relies
    // on slots never being emptied once filled.
    for (size_t i = nameHash(name, length) & m_mask; m_slots[i].name; i = (i + 1) & m_mask) {
        const Slot &slot = m_slots[i];
        if (slot.length == length && std::memcmp(slot.name, name, length) == 0)
            return slot.index;
    }
    return -1;
}

// Looks up all names in one pass over the object instead of one search per name. The caller
// provides room for one pointer per listed name, repeated ones included, and the pointers lead
// into the object.
void SafeJson::MemberTable::collect(const Json::Value &object, const Json::Value **values) const
{
    const Json::Value *const null = &nullValue();
    // Filled before the type test, so that each entry can be dereferenced even when the value is
    // no object or lacks the name.
    for (int i = 0; i < m_size; ++i)
        values[i] = null;
    if (!object.isObject())
        return;
    const Json::Value::const_iterator end = object.end();
    for (Json::Value::const_iterator it = object.begin(); it != end; ++it) {
        const char *nameEnd = nullptr;
        const char *name = it.memberName(&nameEnd);
        if (!name)
            continue;
        const int index = indexOf(name, size_t(nameEnd - name));
        if (index >= 0)
            values[index] = &*it;
    }
}

int SafeJson::arraySize(const Json::Value &array)
{
    return array.isArray() ? int(array.size()) : 0;
}

// Strings are taken by their range, so a zero byte inside does not cut them. Numbers and booleans
// give their JSON text; null, arrays and objects give the empty text.
QString SafeJson::asText(const Json::Value &value)
{
    try {
        switch (value.type()) {
        case Json::stringValue: {
            const char *begin = nullptr;
            const char *end = nullptr;
            if (!value.getString(&begin, &end))
                return QString();
            return QString::fromUtf8(begin, int(end - begin));
        }
        case Json::booleanValue:
        case Json::intValue:
        case Json::uintValue:
        case Json::realValue:
            return QString::fromStdString(value.asString());
        default:
            return QString();
        }
    } catch (...) {
        return QString();
    }
}

// Text is not parsed as a number: the string "12" gives 0, as do null and containers.
int SafeJson::asInt(const Json::Value &value)
{
    try {
        switch (value.type()) {
        case Json::booleanValue:
            return value.asBool() ? 1 : 0;
        case Json::intValue:
        case Json::uintValue:
            // asInt throws on a number outside its range, so 3000000000 is caught here and gives
            // 0.
            return value.isInt() ? value.asInt() : 0;
        case Json::realValue: {
            const double d = value.asDouble();
            // Checked before the cast, which is undefined for a double out of range. The fraction
            // is dropped, 3.9 giving 3 and -3.9 giving -3; a NaN fails both comparisons and gives
            // 0.
            return (d >= -2147483648.0 && d <= 2147483647.0) ? static_cast<int>(d) : 0;
        }
        default:
            return 0;
        }
    } catch (...) {
        return 0;
    }
}

qint64 SafeJson::asInt64(const Json::Value &value)
{
    try {
        switch (value.type()) {
        case Json::booleanValue:
            return value.asBool() ? 1 : 0;
        case Json::intValue:
        case Json::uintValue:
            return value.isInt64() ? qint64(value.asInt64()) : 0;
        case Json::realValue: {
            const double d = value.asDouble();
            // The upper bound is excluded: 2^63 is exact as a double but one more than the largest
            // qint64. The lower bound, -2^63, still fits.
            return (d >= -9223372036854775808.0 && d < 9223372036854775808.0) ? static_cast<qint64>(d) : 0;
        }
        default:
            return 0;
        }
    } catch (...) {
        return 0;
    }
}

uint SafeJson::asUInt(const Json::Value &value)
{
    try {
        switch (value.type()) {
        case Json::booleanValue:
            return value.asBool() ? 1u : 0u;
        case Json::intValue:
        case Json::uintValue:
            // A negative integer such as -1 gives 0 and does not wrap to a large number.
            return value.isUInt() ? uint(value.asUInt()) : 0u;
        case Json::realValue: {
            const double d = value.asDouble();
            return (d >= 0.0 && d <= 4294967295.0) ? static_cast<uint>(d) : 0u;
        }
        default:
            return 0u;
        }
    } catch (...) {
        return 0u;
    }
}

double SafeJson::asDouble(const Json::Value &value)
{
    try {
        switch (value.type()) {
        case Json::booleanValue:
        case Json::intValue:
        case Json::uintValue:
        case Json::realValue:
            // Integers beyond 2^53 may be rounded, as a double cannot hold each of them exactly.
            return value.asDouble();
        default:
            return 0.0;
        }
    } catch (...) {
        return 0.0;
    }
}

// A number is true when it is not zero. Text is not interpreted, so the string "true" gives false.
bool SafeJson::asBool(const Json::Value &value)
{
    try {
        switch (value.type()) {
        case Json::booleanValue:
        case Json::intValue:
        case Json::uintValue:
        case Json::realValue:
            return value.asBool();
        default:
            return false;
        }
    } catch (...) {
        return false;
    }
}

const Json::Value &SafeJson::asObject(const Json::Value &value)
{
    return value.isObject() ? value : emptyObject();
}

const Json::Value &SafeJson::asArray(const Json::Value &value)
{
    return value.isArray() ? value : emptyArray();
}

// A missing key and a member of an unsuitable type both give the fallback of the conversion, so
// callers that must tell them apart need hasMember or member.
QString SafeJson::getText(const Json::Value &object, const char *key)
{
    return asText(member(object, key));
}

int SafeJson::getInt(const Json::Value &object, const char *key)
{
    return asInt(member(object, key));
}

qint64 SafeJson::getInt64(const Json::Value &object, const char *key)
{
    return asInt64(member(object, key));
}

uint SafeJson::getUInt(const Json::Value &object, const char *key)
{
    return asUInt(member(object, key));
}

double SafeJson::getDouble(const Json::Value &object, const char *key)
{
    return asDouble(member(object, key));
}

bool SafeJson::getBool(const Json::Value &object, const char *key)
{
    return asBool(member(object, key));
}

const Json::Value &SafeJson::getObject(const Json::Value &object, const char *key)
{
    return asObject(member(object, key));
}

const Json::Value &SafeJson::getArray(const Json::Value &object, const char *key)
{
    return asArray(member(object, key));
}

Json::Value SafeJson::fromText(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    // Built from a range, so text with a zero character inside is kept whole.
    return Json::Value(utf8.constData(), utf8.constData() + utf8.size());
}

std::string SafeJson::writeCompactUtf8(const Json::Value &value, bool endingLineFeed)
{
    std::string out;
    writeCompactValue(out, value);
    if (endingLineFeed)
        out += '\n';
    return out;
}

QString SafeJson::writeCompact(const Json::Value &value, bool endingLineFeed)
{
    // Bytes that are not valid UTF-8 are replaced in this conversion; writeCompactUtf8 returns
    // them unchanged.
    return QString::fromStdString(writeCompactUtf8(value, endingLineFeed));
}

std::string SafeJson::writeStyledUtf8(const Json::Value &value)
{
    // A new writer for each call, so concurrent calls share no buffers.
    return StyledWriter().write(value);
}

QString SafeJson::writeStyled(const Json::Value &value)
{
    return QString::fromStdString(writeStyledUtf8(value));
}
