/*
 * Holds SafeJson to what jsoncpp does where jsoncpp converts or writes a value, and to neutral
 * results where jsoncpp would throw. Text is parsed into a Json::Value, which is then read through
 * the getters and lookups or written back and compared with the library's own writers. The library
 * comparisons of the writers use ASCII documents, while text beyond ASCII has tests of its own
 * that expect plain UTF-8. The tests share no state, and the fuzz test sends damaged documents
 * through parsing, reading and writing together.
 */
#include "common/SafeJson.h"
#include "tests/support/TestEnvironment.h"

#include <functional>
#include <memory>
#include <random>
#include <sstream>

namespace {

// Turns a test document into a value and ends the process if it can't. QVERIFY is no help in a
// function that returns a value, and a null result wouldn't do as a signal because the document
// "null" parses to just that.
Json::Value parsed(const char *text)
{
    Json::Value root;
    if (!SafeJson::parse(text, root))
        qFatal("test document does not parse: %s", text);
    return root;
}

// FastWriter ends its output with a line feed unless told otherwise. The flag mirrors the second
// argument of writeCompactUtf8().
std::string libraryFast(const Json::Value &value, bool endingLineFeed)
{
    Json::FastWriter writer;
    if (!endingLineFeed)
        writer.omitEndingLineFeed();
    return writer.write(value);
}

std::string libraryStyled(const Json::Value &value)
{
    Json::StyledWriter writer;
    return writer.write(value);
}

std::string libraryCompactUtf8(const Json::Value &value)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value);
}

// Repeats open and close depth times around inner: nested(2, "[", "1", "]") gives "[[1]]".
QString nested(int depth, const char *open, const char *inner, const char *close)
{
    QString text;
    for (int i = 0; i < depth; ++i)
        text += QLatin1String(open);
    text += QLatin1String(inner);
    for (int i = 0; i < depth; ++i)
        text += QLatin1String(close);
    return text;
}

// Values of every type and at every range edge that jsoncpp converts.
QList<QByteArray> scalarCorpus()
{
    // Neighbours such as 2147483647 and 2147483648 are the last value that fits a type and the
    // first that doesn't. The reals add fractions and magnitudes beyond the integer types, and the
    // strings include some that look like a number or a bool.
    return {"null", "true", "false", "0", "1", "-1", "2147483647", "2147483648", "-2147483648", "-2147483649",
            "4294967295", "4294967296", "9223372036854775807", "-9223372036854775808", "18446744073709551615",
            "0.0", "-0.0", "1.5", "-1.5", "3.9", "-3.9", "2147483647.5", "1e19", "-1e19", "1e300", "4294967295.0",
            "0.1", "\"\"", "\"12\"", "\"abc\"", "\"true\"", "\"\\u5f20\"", "[]", "[1]", "{}", "{\"a\":1}"};
}

// Reports whether jsoncpp converts the value or throws. After a throw out keeps its old value, so
// callers must look at the result first. They have to name T, since it can't be deduced from a
// lambda passed as std::function.
template <typename T>
bool libraryConverts(const std::function<T()> &convert, T &out)
{
    try {
        out = convert();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

} // namespace

class TestSafeJson : public QObject
{
    Q_OBJECT

private slots:
    void parse_acceptsDocuments_data();
    void parse_acceptsDocuments();
    void parse_refusesMalformed_data();
    void parse_refusesMalformed();
    void parse_capsDepth_data();
    void parse_capsDepth();
    void parse_veryDeepInputFailsWithoutCrash();
    void parse_readsUtf8FromEveryInputForm();
    void parseWithin_refusesPastItsBudget_data();
    void parseWithin_refusesPastItsBudget();

    void getters_matchLibraryWhereItConverts();
    void getters_givesNeutralWhereLibraryThrows_data();
    void getters_givesNeutralWhereLibraryThrows();
    void getters_numbersReadAsText_data();
    void getters_numbersReadAsText();
    void members_ofNonObjectsAreNull_data();
    void members_ofNonObjectsAreNull();
    void members_missingAndPresent();
    void memberTable_findsWhatSingleLookupsFind();
    void elements_outOfRangeAndNonArrays();
    void containers_wrongTypeGivesEmpty();

    void writeCompact_matchesFastWriter_data();
    void writeCompact_matchesFastWriter();
    void writeCompact_keepsUtf8();
    void writeStyled_matchesStyledWriter_data();
    void writeStyled_matchesStyledWriter();
    void writeStyled_keepsUtf8();
    void writeStyled_measuresArrayLinesInUtf8Bytes();
    void writers_escapeControlCharacters();
    void writers_roundTrip();
    void fromText_keepsEveryCharacter();

    void fuzz_noInputThrowsOrCrashes();
};

// The type travels as int because the enum isn't registered with Qt's meta type system.
void TestSafeJson::parse_acceptsDocuments_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("type");
    QTest::newRow("object") << QByteArray("{\"a\":1,\"b\":[true,null]}") << int(Json::objectValue);
    QTest::newRow("array") << QByteArray(" [1, 2, 3] ") << int(Json::arrayValue);
    QTest::newRow("string root") << QByteArray("\"x\"") << int(Json::stringValue);
    QTest::newRow("number root") << QByteArray("12") << int(Json::intValue);
    QTest::newRow("comment") << QByteArray("// note\n{\"a\":1}") << int(Json::objectValue);
    // A UTF-8 byte order mark before the document is skipped, not reported as an error.
    QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf{}") << int(Json::objectValue);
}

void TestSafeJson::parse_acceptsDocuments()
{
    QFETCH(QByteArray, text);
    QFETCH(int, type);
    Json::Value root;
    // Starts with old text, so a successful parse has to clear the message.
    QString error = QStringLiteral("stale");
    QVERIFY(SafeJson::parse(text, root, &error));
    QCOMPARE(int(root.type()), type);
    QVERIFY(error.isEmpty());
}

void TestSafeJson::parse_refusesMalformed_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("blank") << QByteArray("   ");
    QTest::newRow("open object") << QByteArray("{");
    QTest::newRow("missing value") << QByteArray("{\"a\":}");
    QTest::newRow("open array") << QByteArray("[1,2");
    QTest::newRow("bare word") << QByteArray("nul");
    QTest::newRow("single quotes") << QByteArray("{'a':1}");
    QTest::newRow("unquoted key") << QByteArray("{a:1}");
    QTest::newRow("open string") << QByteArray("\"abc");
    QTest::newRow("bad escape") << QByteArray("\"\\x\"");
    QTest::newRow("bad unicode escape") << QByteArray("\"\\ud800\"");
    // The length is given because the data contains a zero byte.
    QTest::newRow("binary") << QByteArray("\xff\xfe\x00\x01", 4);
    QTest::newRow("html") << QByteArray("<html><body>502 Bad Gateway</body></html>");
}

void TestSafeJson::parse_refusesMalformed()
{
    QFETCH(QByteArray, text);
    // Starts as 42, so a parse that fails without touching root would be noticed.
    Json::Value root(42);
    QString error;
    QVERIFY(!SafeJson::parse(text, root, &error));
    QVERIFY2(root.isNull(), "a failed parse leaves a null root");
    QVERIFY(!error.isEmpty());
}

// A scalar inside counts as a level of its own. With cap - 1 arrays around a 1 the depth is
// exactly the cap, and with cap arrays it is one too many. An empty innermost object counts the
// same way.
void TestSafeJson::parse_capsDepth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxDepth");
    QTest::addColumn<bool>("accepted");
    const int cap = SafeJson::kMaxDepth;
    QTest::newRow("arrays at the cap") << nested(cap, "[", "", "]") << cap << true;
    QTest::newRow("arrays over the cap") << nested(cap + 1, "[", "", "]") << cap << false;
    QTest::newRow("value inside arrays at the cap") << nested(cap - 1, "[", "1", "]") << cap << true;
    QTest::newRow("value one level too deep") << nested(cap, "[", "1", "]") << cap << false;
    QTest::newRow("objects at the cap") << nested(cap - 1, "{\"a\":", "{}", "}") << cap << true;
    QTest::newRow("objects over the cap") << nested(cap, "{\"a\":", "{}", "}") << cap << false;
    QTest::newRow("own cap") << nested(3, "[", "", "]") << 2 << false;
    QTest::newRow("own cap met") << nested(2, "[", "", "]") << 2 << true;
}

void TestSafeJson::parse_capsDepth()
{
    QFETCH(QString, text);
    QFETCH(int, maxDepth);
    QFETCH(bool, accepted);
    Json::Value root;
    QString error;
    // The limit is passed in each row, also where it equals kMaxDepth, so the tests cover the
    // argument and not the default.
    QCOMPARE(SafeJson::parse(text, root, &error, maxDepth), accepted);
    if (!accepted)
        QVERIFY(root.isNull());
}

void TestSafeJson::parse_veryDeepInputFailsWithoutCrash()
{
    // The brackets balance, so depth is the one thing wrong with the document. A reader that
    // recursed through all 200000 levels could run out of stack.
    const QByteArray deep = QByteArray(200000, '[') + QByteArray(200000, ']');
    Json::Value root;
    QString error;
    QVERIFY(!SafeJson::parse(deep, root, &error));
    QVERIFY(!error.isEmpty());
    // Here the objects aren't closed either, and the call leaves out the error argument, which is
    // optional.
    const QByteArray deepObjects = QByteArray("{\"a\":").repeated(100000);
    QVERIFY(!SafeJson::parse(deepObjects, root));
}

void TestSafeJson::parse_readsUtf8FromEveryInputForm()
{
    const QString name = QStringLiteral("\u5f20\u4e09");
    const QString text = QStringLiteral("{\"name\":\"%1\"}").arg(name);
    Json::Value fromQString;
    Json::Value fromBytes;
    Json::Value fromStd;
    Json::Value fromChars;
    QVERIFY(SafeJson::parse(text, fromQString));
    QVERIFY(SafeJson::parse(text.toUtf8(), fromBytes));
    QVERIFY(SafeJson::parse(text.toStdString(), fromStd));
    // The temporary bytes live until the end of this statement, so the parsed value must not point
    // into them.
    QVERIFY(SafeJson::parse(text.toUtf8().constData(), fromChars));
    for (const Json::Value *root : {&fromQString, &fromBytes, &fromStd, &fromChars})
        QCOMPARE(SafeJson::getText(*root, "name"), name);
    Json::Value root;
    // The cast picks the const char * overload. A null pointer has to count as a failed parse, not
    // be read.
    QVERIFY(!SafeJson::parse(static_cast<const char *>(nullptr), root));
}

// Uses jsoncpp as the yardstick: where it converts, SafeJson must give the same result, and where
// it throws, the neutral one. For 2147483648, for example, asInt() must give 0 while asInt64()
// gives the number.
void TestSafeJson::getters_matchLibraryWhereItConverts()
{
    for (const QByteArray &text : scalarCorpus()) {
        const Json::Value value = parsed(text.constData());
        // The corpus runs in a plain loop without data rows, so the message has to name the
        // failing document.
        const QByteArray where = "value " + text;
        {
            std::string expected;
            const bool converts = libraryConverts<std::string>([&] { return value.asString(); }, expected);
            // A conversion that throws is expected to read as a null QString, which also compares
            // equal to an empty one.
            QVERIFY2(SafeJson::asText(value) == (converts ? QString::fromStdString(expected) : QString()), where.constData());
        }
        {
            int expected = 0;
            const bool converts = libraryConverts<int>([&] { return value.asInt(); }, expected);
            QVERIFY2(SafeJson::asInt(value) == (converts ? expected : 0), where.constData());
        }
        {
            Json::Int64 expected = 0;
            const bool converts = libraryConverts<Json::Int64>([&] { return value.asInt64(); }, expected);
            QVERIFY2(SafeJson::asInt64(value) == (converts ? qint64(expected) : 0), where.constData());
        }
        {
            unsigned expected = 0;
            const bool converts = libraryConverts<unsigned>([&] { return value.asUInt(); }, expected);
            QVERIFY2(SafeJson::asUInt(value) == (converts ? expected : 0u), where.constData());
        }
        {
            double expected = 0;
            const bool converts = libraryConverts<double>([&] { return value.asDouble(); }, expected);
            // Compared without tolerance, as both sides should come from the same conversion.
            QVERIFY2(SafeJson::asDouble(value) == (converts ? expected : 0.0), where.constData());
        }
        {
            bool expected = false;
            const bool converts = libraryConverts<bool>([&] { return value.asBool(); }, expected);
            // A failed conversion counts as false, whatever is in expected.
            QVERIFY2(SafeJson::asBool(value) == (converts && expected), where.constData());
        }
        // The same through an object member.
        Json::Value holder(Json::objectValue);
        // Access by name has to give the same result as direct conversion, so the neutral values
        // hold there too.
        holder["v"] = value;
        QVERIFY2(SafeJson::getText(holder, "v") == SafeJson::asText(value), where.constData());
        QVERIFY2(SafeJson::getInt(holder, "v") == SafeJson::asInt(value), where.constData());
        QVERIFY2(SafeJson::getInt64(holder, "v") == SafeJson::asInt64(value), where.constData());
        QVERIFY2(SafeJson::getUInt(holder, "v") == SafeJson::asUInt(value), where.constData());
        QVERIFY2(SafeJson::getDouble(holder, "v") == SafeJson::asDouble(value), where.constData());
        QVERIFY2(SafeJson::getBool(holder, "v") == SafeJson::asBool(value), where.constData());
    }
}

// The quoted "12" is listed on purpose: text is not read as a number, so its integer value is 0,
// not 12.
void TestSafeJson::getters_givesNeutralWhereLibraryThrows_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("text") << QByteArray("\"12\"");
    QTest::newRow("word") << QByteArray("\"abc\"");
    QTest::newRow("array") << QByteArray("[1]");
    QTest::newRow("object") << QByteArray("{\"a\":1}");
}

void TestSafeJson::getters_givesNeutralWhereLibraryThrows()
{
    QFETCH(QByteArray, value);
    const Json::Value v = parsed(value.constData());
    QCOMPARE(SafeJson::asInt(v), 0);
    QCOMPARE(SafeJson::asInt64(v), qint64(0));
    QCOMPARE(SafeJson::asUInt(v), 0u);
    QCOMPARE(SafeJson::asDouble(v), 0.0);
    QCOMPARE(SafeJson::asBool(v), false);
    // Strings do have a text, so just the two containers are expected to give an empty one.
    if (v.isArray() || v.isObject())
        QCOMPARE(SafeJson::asText(v), QString());
}

void TestSafeJson::getters_numbersReadAsText_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("asInt");
    QTest::addColumn<bool>("asBool");
    QTest::newRow("int") << QByteArray("12") << QStringLiteral("12") << 12 << true;
    QTest::newRow("negative") << QByteArray("-7") << QStringLiteral("-7") << -7 << true;
    // The largest 64-bit unsigned number doesn't fit an int and gives 0, but its text stays exact
    // and as a bool it is true.
    QTest::newRow("big uint") << QByteArray("18446744073709551615") << QStringLiteral("18446744073709551615") << 0 << true;
    QTest::newRow("real") << QByteArray("1.5") << QStringLiteral("1.5") << 1 << true;
    // The text shows 17 significant digits, enough to restore the double, hence not "-3.9". The
    // integer is cut towards zero, giving -3 and not -4.
    QTest::newRow("real truncates") << QByteArray("-3.9") << QStringLiteral("-3.8999999999999999") << -3 << true;
    // A whole real keeps its ".0" in text, which tells it apart from the integer 3.
    QTest::newRow("integral real") << QByteArray("3.0") << QStringLiteral("3.0") << 3 << true;
    QTest::newRow("true") << QByteArray("true") << QStringLiteral("true") << 1 << true;
    QTest::newRow("false") << QByteArray("false") << QStringLiteral("false") << 0 << false;
    QTest::newRow("null") << QByteArray("null") << QString() << 0 << false;
    QTest::newRow("zero") << QByteArray("0") << QStringLiteral("0") << 0 << false;
}

void TestSafeJson::getters_numbersReadAsText()
{
    QFETCH(QByteArray, value);
    QFETCH(QString, text);
    QFETCH(int, asInt);
    QFETCH(bool, asBool);
    const Json::Value v = parsed(value.constData());
    QCOMPARE(SafeJson::asText(v), text);
    QCOMPARE(SafeJson::asInt(v), asInt);
    QCOMPARE(SafeJson::asBool(v), asBool);
}

void TestSafeJson::members_ofNonObjectsAreNull_data()
{
    QTest::addColumn<QByteArray>("holder");
    QTest::newRow("null") << QByteArray("null");
    // The object inside the array has an "a", but a lookup must not reach into the elements.
    QTest::newRow("array") << QByteArray("[{\"a\":1}]");
    // The string equals the name looked for and still isn't a member.
    QTest::newRow("string") << QByteArray("\"a\"");
    QTest::newRow("number") << QByteArray("5");
    QTest::newRow("bool") << QByteArray("true");
}

// jsoncpp refuses a lookup by name on these types. SafeJson must answer with null, zero or false
// for the three forms of the name.
void TestSafeJson::members_ofNonObjectsAreNull()
{
    QFETCH(QByteArray, holder);
    const Json::Value v = parsed(holder.constData());
    QVERIFY(!SafeJson::hasMember(v, "a"));
    QVERIFY(SafeJson::member(v, "a").isNull());
    QVERIFY(SafeJson::member(v, std::string("a")).isNull());
    QVERIFY(SafeJson::member(v, QStringLiteral("a")).isNull());
    QCOMPARE(SafeJson::getText(v, "a"), QString());
    QCOMPARE(SafeJson::getInt(v, "a"), 0);
    QCOMPARE(SafeJson::getInt64(v, "a"), qint64(0));
    QCOMPARE(SafeJson::getUInt(v, "a"), 0u);
    QCOMPARE(SafeJson::getDouble(v, "a"), 0.0);
    QCOMPARE(SafeJson::getBool(v, "a"), false);
    // Even without a holder the result has the container type asked for, so callers can loop over
    // it without a check.
    QVERIFY(SafeJson::getObject(v, "a").isObject());
    QVERIFY(SafeJson::getArray(v, "a").isArray());
}

void TestSafeJson::members_missingAndPresent()
{
    const Json::Value v = parsed("{\"name\":\"x\",\"n\":null,\"k\\u0000z\":3}");
    QVERIFY(SafeJson::hasMember(v, "name"));
    // A member that is present with the value null still exists. hasMember() tells this from a
    // missing one, which isNull() on the result can't do.
    QVERIFY(SafeJson::hasMember(v, "n"));
    QVERIFY(!SafeJson::hasMember(v, "missing"));
    QVERIFY(!SafeJson::hasMember(v, nullptr));
    QVERIFY(SafeJson::member(v, nullptr).isNull());
    QCOMPARE(SafeJson::getText(v, "missing"), QString());
    QCOMPARE(SafeJson::getText(v, "name"), QStringLiteral("x"));
    QCOMPARE(SafeJson::asText(SafeJson::member(v, QStringLiteral("name"))), QStringLiteral("x"));
    // The std::string carries its length, so the name with a zero byte in the middle is found. As
    // a C string it would end after the k.
    QCOMPARE(SafeJson::asInt(SafeJson::member(v, std::string("k\0z", 3))), 3);
    // The reference points into the holder itself.
    QCOMPARE(&SafeJson::member(v, "name"), &v["name"]);
}

void TestSafeJson::memberTable_findsWhatSingleLookupsFind()
{
    // Many names, so that several share a first probe of the table.
    std::vector<std::string> names;
    for (int i = 0; i < 40; ++i)
        names.push_back("k" + std::to_string(i * 7));
    // The empty name and one with bytes beyond ASCII are valid names too and must be found like
    // the others.
    names.push_back("");
    names.push_back("a\xe4\xb8\xad");
    // The table is built from pointers into the strings of names, so it comes after the last
    // push_back, which could have moved them. Entry 42 repeats names[3].
    const SafeJson::MemberTable table{names[0].c_str(), names[1].c_str(), names[2].c_str(), names[3].c_str(),
                                      names[4].c_str(), names[5].c_str(), names[6].c_str(), names[7].c_str(),
                                      names[8].c_str(), names[9].c_str(), names[10].c_str(), names[11].c_str(),
                                      names[12].c_str(), names[13].c_str(), names[14].c_str(), names[15].c_str(),
                                      names[16].c_str(), names[17].c_str(), names[18].c_str(), names[19].c_str(),
                                      names[20].c_str(), names[21].c_str(), names[22].c_str(), names[23].c_str(),
                                      names[24].c_str(), names[25].c_str(), names[26].c_str(), names[27].c_str(),
                                      names[28].c_str(), names[29].c_str(), names[30].c_str(), names[31].c_str(),
                                      names[32].c_str(), names[33].c_str(), names[34].c_str(), names[35].c_str(),
                                      names[36].c_str(), names[37].c_str(), names[38].c_str(), names[39].c_str(),
                                      names[40].c_str(), names[41].c_str(), names[3].c_str()};
    QCOMPARE(table.size(), 43);

    Json::Value object(Json::objectValue);
    // Only names at even positions go into the object, so found and missing ones alternate: "k0"
    // is there, "k7" is not.
    for (size_t i = 0; i < names.size(); i += 2)
        object[names[i]] = int(i);
    // Extends the missing name "k7" by one letter, which must not pass as a match.
    object["k7x"] = 1;
    object["other"] = "x";
    // collect() writes one pointer for each name in the table, in the table's order, so the array
    // needs table.size() places.
    std::vector<const Json::Value *> values(size_t(table.size()), nullptr);
    table.collect(object, values.data());
    for (size_t i = 0; i < names.size(); ++i) {
        // The addresses must be equal, also for the missing names. Both ways therefore have to
        // return the same null value.
        QVERIFY2(values[i] == &SafeJson::member(object, names[i]), names[i].c_str());
        QCOMPARE(values[i]->isNull(), i % 2 == 1);
    }
    // A name given twice is found at its first place only.
    QVERIFY(values[42]->isNull());

    // The array still holds the pointers of the first object. They have to be replaced by pointers
    // to a null value, not left in place, when the holder is no object.
    for (const char *text : {"[1,2]", "\"k0\"", "7", "null"}) {
        const Json::Value other = parsed(text);
        table.collect(other, values.data());
        for (const Json::Value *value : values)
            QVERIFY2(value->isNull(), text);
    }
}

void TestSafeJson::elements_outOfRangeAndNonArrays()
{
    const Json::Value array = parsed("[10,\"b\"]");
    QCOMPARE(SafeJson::arraySize(array), 2);
    QCOMPARE(SafeJson::asInt(SafeJson::element(array, 0)), 10);
    QCOMPARE(SafeJson::asText(SafeJson::element(array, 1)), QStringLiteral("b"));
    QVERIFY(SafeJson::element(array, 2).isNull());
    // The index is signed, so -1 must be refused and not turned into a huge position.
    QVERIFY(SafeJson::element(array, -1).isNull());
    // A member named "0" isn't an element, so an object counts as an array of size 0.
    const Json::Value object = parsed("{\"0\":1}");
    QCOMPARE(SafeJson::arraySize(object), 0);
    QVERIFY(SafeJson::element(object, 0).isNull());
    QCOMPARE(SafeJson::arraySize(parsed("\"abc\"")), 0);
}

void TestSafeJson::containers_wrongTypeGivesEmpty()
{
    const Json::Value v = parsed("{\"o\":{\"a\":1},\"a\":[1,2],\"s\":\"x\"}");
    QCOMPARE(SafeJson::getObject(v, "o").size(), 1u);
    QCOMPARE(SafeJson::getArray(v, "a").size(), 2u);
    QVERIFY(SafeJson::getObject(v, "a").isObject());
    QVERIFY(SafeJson::getObject(v, "a").empty());
    QVERIFY(SafeJson::getArray(v, "o").isArray());
    QVERIFY(SafeJson::getArray(v, "o").empty());
    QVERIFY(SafeJson::getArray(v, "s").empty());
    QVERIFY(SafeJson::asObject(parsed("null")).isObject());
    // A loop over a member of the wrong type must run zero times. This is how callers can use the
    // result directly.
    int visited = 0;
    for (const Json::Value &element : SafeJson::getArray(v, "s")) {
        Q_UNUSED(element);
        ++visited;
    }
    QCOMPARE(visited, 0);
}

void TestSafeJson::writeCompact_matchesFastWriter_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::newRow("object") << QByteArray("{\"b\":1,\"a\":[true,false,null],\"c\":{\"d\":\"e\"}}");
    QTest::newRow("empty containers") << QByteArray("{\"a\":[],\"b\":{}}");
    QTest::newRow("numbers") << QByteArray("[0,-1,18446744073709551615,-9223372036854775808,1.5,0.1,3.0,1e300]");
    QTest::newRow("escapes") << QByteArray("[\"q\\\"b\\\\s/\\n\\t\\r\\b\\f\"]");
    QTest::newRow("scalar") << QByteArray("\"x\"");
    QTest::newRow("null") << QByteArray("null");
    // Capitals come before the underscore and that before small letters, so the expected order is
    // B, _, a, b.
    QTest::newRow("key order is byte order") << QByteArray("{\"b\":1,\"B\":2,\"a\":3,\"_\":4}");
}

// The byte form is compared with and without the final line feed. The QString form is called
// without the flag and must leave the line feed out.
void TestSafeJson::writeCompact_matchesFastWriter()
{
    QFETCH(QByteArray, document);
    const Json::Value v = parsed(document.constData());
    QCOMPARE(SafeJson::writeCompactUtf8(v), libraryFast(v, false));
    QCOMPARE(SafeJson::writeCompactUtf8(v, true), libraryFast(v, true));
    QCOMPARE(SafeJson::writeCompact(v), QString::fromStdString(libraryFast(v, false)));
}

void TestSafeJson::writeCompact_keepsUtf8()
{
    Json::Value v(Json::objectValue);
    // The last character lies beyond 16 bits: a surrogate pair in the QString and four bytes in
    // UTF-8. It must come out as one character.
    v["n"] = SafeJson::fromText(QStringLiteral("\u5f20\u4e09 \U0001F600"));
    v["id"] = 7;
    QCOMPARE(SafeJson::writeCompact(v), QStringLiteral("{\"id\":7,\"n\":\"\u5f20\u4e09 \U0001F600\"}"));
    // Compared with the stream writer, which can be told to keep UTF-8.
    QCOMPARE(SafeJson::writeCompactUtf8(v), libraryCompactUtf8(v));
    QVERIFY(!SafeJson::writeCompact(v).contains(QLatin1String("\\u")));
}

void TestSafeJson::writeStyled_matchesStyledWriter_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::newRow("flat object") << QByteArray("{\"b\":1,\"a\":\"x\"}");
    QTest::newRow("nested objects") << QByteArray("{\"a\":{\"b\":{\"c\":null}},\"d\":{}}");
    QTest::newRow("short array") << QByteArray("{\"a\":[1,2,3]}");
    QTest::newRow("array of objects") << QByteArray("[{\"a\":1},{\"b\":[1,{\"c\":2}]}]");
    QTest::newRow("array with empty containers") << QByteArray("[[],{},1]");
    // StyledWriter breaks an array over several lines when three times its size reaches the margin
    // of 74. 24 elements give 72 and stay on one line, 25 give 75 and don't.
    QTest::newRow("array of 24") << QByteArray("[" + QByteArray("1,").repeated(23) + "1]");
    QTest::newRow("array of 25") << QByteArray("[" + QByteArray("1,").repeated(24) + "1]");
    // The line length is 4 for the frame, 2 for the separator and the two quoted texts. With 62
    // letters that is 4 + 2 + 64 + 3 = 73, below the margin of 74. The next row has 63 letters,
    // reaches 74 and is broken up.
    QTest::newRow("array line just short")
        << QByteArray("[\"" + QByteArray(62, 'x') + "\",\"a\"]");
    QTest::newRow("array line at the margin")
        << QByteArray("[\"" + QByteArray(63, 'x') + "\",\"a\"]");
    QTest::newRow("nested arrays") << QByteArray("[[1,2],[3,[4]]]");
    QTest::newRow("empty root object") << QByteArray("{}");
    QTest::newRow("empty root array") << QByteArray("[]");
    QTest::newRow("scalar root") << QByteArray("12");
    QTest::newRow("string root") << QByteArray("\"a\\nb\"");
    QTest::newRow("reals") << QByteArray("{\"r\":[0.1,1.5,3.0,-0.0,1e300]}");
    QTest::newRow("menu") << QByteArray("[{\"name\":\"m\",\"leaf\":false,\"child\":[{\"name\":\"c\",\"leaf\":true,\"type\":1}]}]");
}

// Compares the bytes first and then the QString form, which must be the same text decoded from
// UTF-8.
void TestSafeJson::writeStyled_matchesStyledWriter()
{
    QFETCH(QByteArray, document);
    const Json::Value v = parsed(document.constData());
    QCOMPARE(SafeJson::writeStyledUtf8(v), libraryStyled(v));
    QCOMPARE(SafeJson::writeStyled(v), QString::fromStdString(libraryStyled(v)));
}

void TestSafeJson::writeStyled_keepsUtf8()
{
    Json::Value v(Json::objectValue);
    v["name"] = SafeJson::fromText(QStringLiteral("\u5f20\u4e09"));
    // The member doesn't exist yet: the lookup creates it as null and append() makes an array of
    // it. It is written before "name" because members are ordered by name, not by insertion.
    v["list"].append(SafeJson::fromText(QStringLiteral("\u674e")));
    QCOMPARE(SafeJson::writeStyled(v),
             QStringLiteral("{\n   \"list\" : [ \"\u674e\" ],\n   \"name\" : \"\u5f20\u4e09\"\n}\n"));
}

void TestSafeJson::writeStyled_measuresArrayLinesInUtf8Bytes()
{
    // 20 Chinese characters are 60 bytes: with the array's frame and a second
    // element the line stays under the margin, while escaped it would not.
    Json::Value v(Json::arrayValue);
    v.append(SafeJson::fromText(QString(20, QChar(0x5f20))));
    v.append("a");
    QCOMPARE(SafeJson::writeStyled(v), QStringLiteral("[ \"%1\", \"a\" ]\n").arg(QString(20, QChar(0x5f20))));
    // One more character adds three bytes, which makes 74 and reaches the margin, so the elements
    // move to lines of their own.
    v[0] = SafeJson::fromText(QString(21, QChar(0x5f20)));
    QCOMPARE(SafeJson::writeStyled(v), QStringLiteral("[\n   \"%1\",\n   \"a\"\n]\n").arg(QString(21, QChar(0x5f20))));
}

void TestSafeJson::writers_escapeControlCharacters()
{
    Json::Value v(Json::objectValue);
    // Seven bytes that cover both kinds: control characters, quote and backslash must be escaped,
    // while the slash and 0x7f pass through unchanged.
    v["k"] = SafeJson::fromText(QString::fromUtf8("a\x01\x1f\"\\/\x7f", 7));
    QCOMPARE(SafeJson::writeCompact(v), QString::fromUtf8("{\"k\":\"a\\u0001\\u001f\\\"\\\\/\x7f\"}"));
    QCOMPARE(SafeJson::writeStyled(v), QString::fromUtf8("{\n   \"k\" : \"a\\u0001\\u001f\\\"\\\\/\x7f\"\n}\n"));
    Json::Value withNul(Json::objectValue);
    withNul["k"] = SafeJson::fromText(QString::fromUtf8("a\0b", 3));
    QCOMPARE(SafeJson::writeCompact(withNul), QStringLiteral("{\"k\":\"a\\u0000b\"}"));
}

void TestSafeJson::writers_roundTrip()
{
    Json::Value v(Json::objectValue);
    v["name"] = SafeJson::fromText(QStringLiteral("\u5f20\u4e09 \"quoted\" \\ \n"));
    // Too large for 32 bits. The unsigned number below is in turn too large for a signed 64-bit
    // one, so both show whether the full range survives.
    v["n"] = Json::Int64(-9000000000LL);
    v["u"] = Json::UInt64(18000000000000000000ULL);
    // A quarter is exact in binary, so the comparison after reading back can't fail through
    // rounding.
    v["r"] = 0.25;
    v["b"] = true;
    v["z"] = Json::Value();
    // Empty containers must come back as an object and an array, not as null.
    v["list"].append(Json::Value(Json::objectValue));
    v["list"].append(Json::Value(Json::arrayValue));
    v["list"].append(SafeJson::fromText(QStringLiteral("\U0001F600")));
    for (const QString &text : {SafeJson::writeCompact(v), SafeJson::writeStyled(v), SafeJson::writeCompact(v, true)}) {
        Json::Value back;
        QVERIFY2(SafeJson::parse(text, back), qPrintable(text));
        QVERIFY2(back == v, qPrintable(text));
    }
}

void TestSafeJson::fromText_keepsEveryCharacter()
{
    // Five bytes but three characters: 'a', NUL and one Chinese character of three bytes. Losing
    // the length would leave just the 'a'.
    const QString text = QString::fromUtf8("a\0\xe5\xbc\xa0", 5);
    const Json::Value v = SafeJson::fromText(text);
    QVERIFY(v.isString());
    QCOMPARE(SafeJson::asText(v), text);
    // A null QString turns into an empty string value and reads back as empty text.
    QCOMPARE(SafeJson::asText(SafeJson::fromText(QString())), QString());
}

// Damages small valid documents at random and passes whatever still parses through the reading and
// writing functions. The results don't matter, since a thrown exception or a crash is what would
// fail the test.
void TestSafeJson::fuzz_noInputThrowsOrCrashes()
{
    const QList<QByteArray> seeds = {
        "{\"a\":[1,2,{\"b\":\"c\"}],\"d\":true,\"e\":null,\"f\":-1.5e3}",
        "[{\"menuId\":\"1\",\"isLeaf\":1},{\"menuId\":[],\"isLeaf\":{}}]",
        "{\"iServiceCode\":{},\"channel\":\"x\",\"menuList\":{\"child\":[[[]]]}}",
    };
    // A fixed seed makes a run repeatable, so a failure shows up again with the same inputs.
    std::mt19937 random(20240521);
    // Mostly characters with a meaning in JSON, so that many edits hit the structure. The last
    // four bytes are a control character and the three bytes of one Chinese character, which may
    // get inserted singly as broken UTF-8.
    const char alphabet[] = "{}[]\",:0123456789.eE-+tfnul\\ ab\x01\xe5\xbc\xa0";
    int parsedCount = 0;
    for (int round = 0; round < 3000; ++round) {
        QByteArray text = seeds.at(round % seeds.size());
        const int edits = 1 + int(random() % 6);
        for (int e = 0; e < edits; ++e) {
            // The position may equal the size, which lets an insertion go to the very end.
            // Replacing and removing need an existing byte and are skipped there.
            const int at = int(random() % uint(text.size() + 1));
            // sizeof counts the terminating zero of the literal, hence the minus one.
            const char c = alphabet[random() % (sizeof(alphabet) - 1)];
            switch (random() % 3) {
            case 0: text.insert(at, c); break;
            case 1: if (at < text.size()) text[at] = c; break;
            default: if (at < text.size()) text.remove(at, 1); break;
            }
        }
        Json::Value root;
        if (!SafeJson::parse(text, root))
            continue;
        ++parsedCount;
        // Walk everything with every getter.
        std::function<void(const Json::Value &, int)> walk = [&](const Json::Value &value, int depth) {
            SafeJson::asText(value);
            SafeJson::asInt(value);
            SafeJson::asInt64(value);
            SafeJson::asUInt(value);
            SafeJson::asDouble(value);
            SafeJson::asBool(value);
            // Names that occur in the seeds. Most values of a document are not objects or lack the
            // name, so the neutral results are used heavily here.
            for (const char *key : {"a", "b", "menuId", "isLeaf", "channel", "child"}) {
                SafeJson::getText(value, key);
                SafeJson::getInt(value, key);
                SafeJson::getBool(value, key);
                SafeJson::getObject(value, key);
                SafeJson::getArray(value, key);
            }
            SafeJson::element(value, 0);
            SafeJson::writeCompact(value);
            SafeJson::writeStyled(value);
            // Stops the descent after ten levels, since each visit writes the complete subtree
            // again and the work grows with the depth.
            if (depth < 10 && (value.isArray() || value.isObject())) {
                for (const Json::Value &child : value)
                    walk(child, depth + 1);
            }
        };
        walk(root, 0);
    }
    // Without one accepted document the walk would not have run at all and the test would prove
    // nothing.
    QVERIFY(parsedCount > 0);
}

// The budget counts values, containers included: [1,2,3] is three numbers and one array, so 4 is
// enough and 3 is not. Member names don't count: {"a":1,"b":[2]} is an object, two numbers and an
// array, again 4.
void TestSafeJson::parseWithin_refusesPastItsBudget_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qint64>("budget");
    QTest::addColumn<bool>("parsed");
    QTest::newRow("a scalar") << QByteArray("7") << qint64(1) << true;
    QTest::newRow("three elements") << QByteArray("[1,2,3]") << qint64(4) << true;
    QTest::newRow("three elements, budget three") << QByteArray("[1,2,3]") << qint64(3) << false;
    QTest::newRow("object members") << QByteArray("{\"a\":1,\"b\":[2]}") << qint64(4) << true;
    // Two strings and the array make 3. The second string has an escaped quote before its comma,
    // so a scan that took this quote for the end would count too much.
    QTest::newRow("commas inside text do not count") << QByteArray("[\",,,,,,\",\"a\\\",b\"]") << qint64(3) << true;
    // The quotes stand in comments and open no string. Taken for one, they would hide the commas
    // between them, yet there are five zeros and the array, 6 in all.
    QTest::newRow("commas in comments do not hide values")
        << QByteArray("[0/*\"*/,0,0,0,0/*\"*/]") << qint64(4) << false;
    // The comment ends at the line break, and the 1 behind it counts: two numbers and the array
    // make 3.
    QTest::newRow("a line comment") << QByteArray("[0, // \"\n1]") << qint64(4) << true;
    // The reader takes any one token after a comment in an object for a comma.
    QTest::newRow("a token standing for a comma after a comment")
        << QByteArray("{\"a\":\"\"/**/*\"b\":\"\"/**/\"x\"\"c\":\"\"}") << qint64(3) << false;
    QTest::newRow("the same, within its count") << QByteArray("{\"a\":\"\"/**/*\"b\":\"\"}") << qint64(3) << true;
    // Replacing each "00" by "0," turns 2000 zeros into 1000 elements. With the last zero and the
    // array that is 1002 values, far past 100.
    QTest::newRow("many zeros") << QByteArray("[") + QByteArray(2000, '0').replace("00", "0,") + "0]" << qint64(100)
                                << false;
}

// A document past the budget is refused before any value is built.
void TestSafeJson::parseWithin_refusesPastItsBudget()
{
    QFETCH(QByteArray, text);
    QFETCH(qint64, budget);
    QFETCH(bool, parsed);
    // Starts as 7, so a refusal has to set root to null. None of the accepted documents is null
    // itself, which is why isNull() can stand for refused below.
    Json::Value root(7);
    QString why;
    QCOMPARE(SafeJson::parseWithin(text, budget, root, &why), parsed);
    QCOMPARE(root.isNull(), !parsed);
    if (!parsed)
        QVERIFY2(why.contains(QString::number(budget)), qPrintable(why));
    // Within budget it reads what parse() reads.
    Json::Value plain;
    // The refused documents must parse without a budget too. This proves that the budget, and not
    // their syntax, was the reason.
    QCOMPARE(SafeJson::parse(text, plain), true);
    if (parsed)
        QVERIFY(root == plain);
}

FRIENDMGR_TEST_MAIN(TestSafeJson)
#include "tst_safejson.moc"
