// The non-throwing JSON layer on any text: parsing never throws and keeps to
// its depth cap; every getter answers on every value and member; what the
// writers produce parses back to the same document.

#include "common/SafeJson.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// A scalar has depth 0 and an empty array or object depth 1, so [[1]] gives 2.
int depthOf(const Json::Value &value)
{
    int deepest = 0;
    if (value.isArray() || value.isObject()) {
        for (Json::Value::const_iterator it = value.begin(); it != value.end(); ++it)
            deepest = std::max(deepest, depthOf(*it));
        return deepest + 1;
    }
    return 0;
}

// Nearly all results are dropped, since a getter fails here by crashing or throwing. The recursion
// goes as deep as the document, so the caller compares the depth with kMaxDepth first.
void readEverything(const Json::Value &value)
{
    SafeJson::asText(value);
    SafeJson::asInt(value);
    SafeJson::asInt64(value);
    SafeJson::asUInt(value);
    SafeJson::asDouble(value);
    SafeJson::asBool(value);
    SafeJson::asObject(value);
    SafeJson::asArray(value);
    const int size = SafeJson::arraySize(value);
    // Goes one step past both ends: with two elements it asks for -1, 0, 1 and 2.
    for (int i = -1; i <= size; ++i)
        SafeJson::element(value, i);
    if (value.isObject()) {
        for (const std::string &key : value.getMemberNames()) {
            const char *name = key.c_str();
            // c_str() ends at the first NUL, so a key holding one is looked up by its front part
            // only, which need not be a member. Such keys are let off the check.
            FuzzSupport::check(SafeJson::hasMember(value, name) || key.find('\0') != std::string::npos,
                               "a member name is found");
            SafeJson::getText(value, name);
            SafeJson::getInt(value, name);
            SafeJson::getInt64(value, name);
            SafeJson::getUInt(value, name);
            SafeJson::getDouble(value, name);
            SafeJson::getBool(value, name);
            SafeJson::getObject(value, name);
            SafeJson::getArray(value, name);
            // This form takes the key as a QString, so an embedded NUL does not cut it short.
            SafeJson::member(value, QString::fromStdString(key));
        }
    }
    // Asked of scalars and arrays as well as objects, so the getter also meets values that have no
    // members.
    SafeJson::getText(value, "missing");
    for (Json::Value::const_iterator it = value.begin(); (value.isArray() || value.isObject()) && it != value.end(); ++it)
        readEverything(*it);
}

// Counts the value itself and everything beneath it: {"a":[1,2]} gives 4, for the object, the
// array and two numbers.
qint64 valuesIn(const Json::Value &value)
{
    qint64 count = 1;
    for (Json::Value::const_iterator it = value.begin(); (value.isArray() || value.isObject()) && it != value.end(); ++it)
        count += valuesIn(*it);
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::prepare();
    const QByteArray bytes = FuzzSupport::bytes(data, size);
    Json::Value root;
    QString error;
    if (!SafeJson::parse(bytes, root, &error)) {
        // Callers that ignore the result of parse go on with root, so it must not keep half a
        // document.
        FuzzSupport::check(root.isNull(), "a failed parse leaves null");
        return 0;
    }
    FuzzSupport::check(depthOf(root) <= SafeJson::kMaxDepth, "the depth cap holds");
    // The value count of the text bounds what the parse built, so a budget holds.
    const qint64 counted = SafeJson::countValues(bytes.constData(), bytes.constData() + bytes.size());
    // Only an upper bound is asked for: where an object repeats a member name, the tree keeps one
    // value although the text writes two.
    FuzzSupport::check(valuesIn(root) <= counted, "the counted values bound the parsed ones");
    Json::Value within;
    // The budget is exactly the count, so a limit that is off by one and refuses the last value
    // shows up here.
    FuzzSupport::check(SafeJson::parseWithin(bytes, counted, within) && within == root,
                       "a parse within the counted budget reads the same");
    readEverything(root);

    const std::string compact = SafeJson::writeCompactUtf8(root);
    Json::Value again;
    FuzzSupport::check(SafeJson::parse(compact, again), "the compact form parses",
                       QString::fromStdString(compact));
    // The two documents are compared through their compact text, so a number may change its
    // internal type on the way as long as it is written the same.
    FuzzSupport::check(SafeJson::writeCompactUtf8(again) == compact, "the compact form is stable",
                       QString::fromStdString(compact));
    const std::string styled = SafeJson::writeStyledUtf8(root);
    Json::Value fromStyled;
    FuzzSupport::check(SafeJson::parse(styled, fromStyled), "the styled form parses", QString::fromStdString(styled));
    FuzzSupport::check(SafeJson::writeCompactUtf8(fromStyled) == compact, "the styled form reads the same",
                       QString::fromStdString(styled));
    // These two results are not compared; the calls only have to return on every document that
    // parsed.
    SafeJson::writeCompact(root, true);
    SafeJson::writeStyled(root);
    return 0;
}
