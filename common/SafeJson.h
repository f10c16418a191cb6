#pragma once
// The module's one way to read and write JSON: parsing that never throws and
// caps the nesting depth, typed getters that answer a neutral value where
// jsoncpp would throw, and writers of jsoncpp's compact and styled forms that
// keep UTF-8 text as UTF-8. Every JSON read of the module goes through here.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <initializer_list>
#include <string>
#include <vector>

#include <json/json.h>

class SafeJson
{
public:
    // Deepest nesting of arrays and objects that parse() accepts.
    static constexpr int kMaxDepth = 64;

    // Parses a whole document into root. On failure root is null, errorText
    // (when given) says why, and false is returned. Never throws.
    static bool parse(const QByteArray &utf8, Json::Value &root, QString *errorText = nullptr, int maxDepth = kMaxDepth);
    static bool parse(const QString &text, Json::Value &root, QString *errorText = nullptr, int maxDepth = kMaxDepth);
    static bool parse(const std::string &utf8, Json::Value &root, QString *errorText = nullptr, int maxDepth = kMaxDepth);
    static bool parse(const char *utf8, Json::Value &root, QString *errorText = nullptr, int maxDepth = kMaxDepth);

    // Parses like parse(), but refuses a document holding more than maxValues
    // values (array elements, member values and the root) before building any:
    // a parse costs tens of bytes per value, so the budget bounds its memory.
    static bool parseWithin(const QByteArray &utf8, qint64 maxValues, Json::Value &root, QString *errorText = nullptr);
    // Values a document holds, counted on its text (an upper bound for text that does not parse).
    static qint64 countValues(const char *begin, const char *end);

    // Member access. A member of something that is not an object, or a missing
    // member, is the null value. The reference points into object, or to a
    // static neutral value, so object must outlive it.
    static bool hasMember(const Json::Value &object, const char *key);
    static const Json::Value &member(const Json::Value &object, const char *key);
    static const Json::Value &member(const Json::Value &object, const std::string &key);
    static const Json::Value &member(const Json::Value &object, const QString &key);
    // Element of an array; null for a non-array or an index out of range.
    static const Json::Value &element(const Json::Value &array, int index);
    // Number of elements of an array, 0 for anything else.
    static int arraySize(const Json::Value &array);

    // Many members of one object found in a single walk over it, for readers
    // that take most members of an object: cheaper than one lookup per key.
    // Built once per list of names; collect() sets values[i] to the member
    // named names[i], or to the null value (also for a non-object).
    class MemberTable
    {
    public:
        MemberTable(std::initializer_list<const char *> names);
        int size() const { return m_size; }
        void collect(const Json::Value &object, const Json::Value **values) const;

    private:
        struct Slot
        {
            const char *name = nullptr;
            size_t length = 0;
            int index = -1;
        };
        int indexOf(const char *name, size_t length) const;

        std::vector<Slot> m_slots;  // open addressing, a power of two long
        size_t m_mask = 0;
        int m_size = 0;
    };

    // Value getters: jsoncpp's own conversion wherever it does not throw,
    // otherwise the neutral value (empty text, 0, false, empty object/array).
    static QString asText(const Json::Value &value);
    static int asInt(const Json::Value &value);
    static qint64 asInt64(const Json::Value &value);
    static uint asUInt(const Json::Value &value);
    static double asDouble(const Json::Value &value);
    static bool asBool(const Json::Value &value);
    static const Json::Value &asObject(const Json::Value &value);
    static const Json::Value &asArray(const Json::Value &value);

    // Member getters: the value getters applied to member(object, key).
    static QString getText(const Json::Value &object, const char *key);
    static int getInt(const Json::Value &object, const char *key);
    static qint64 getInt64(const Json::Value &object, const char *key);
    static uint getUInt(const Json::Value &object, const char *key);
    static double getDouble(const Json::Value &object, const char *key);
    static bool getBool(const Json::Value &object, const char *key);
    static const Json::Value &getObject(const Json::Value &object, const char *key);
    static const Json::Value &getArray(const Json::Value &object, const char *key);

    // A JSON string value holding the text as UTF-8.
    static Json::Value fromText(const QString &text);

    // jsoncpp's FastWriter form: no blanks, no line breaks, members in
    // ascending byte order; a final line feed only when asked for.
    static QString writeCompact(const Json::Value &value, bool endingLineFeed = false);
    static std::string writeCompactUtf8(const Json::Value &value, bool endingLineFeed = false);
    // jsoncpp's StyledWriter form: three blanks per level, " : " between key
    // and value, short arrays of plain values on one line, a final line feed.
    static QString writeStyled(const Json::Value &value);
    static std::string writeStyledUtf8(const Json::Value &value);

private:
    SafeJson() = delete;
};
