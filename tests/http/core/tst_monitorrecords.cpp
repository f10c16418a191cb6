// The monitoring records' text and JSON forms, the scrubbing of personal data and
// secrets, and the signed bodies of every upload kind with a fixed test key.
#include "common/CommonFun.h"
#include "common/SafeJson.h"
#include "http/core/HttpMonitorLog.h"
#include "http/core/MonitorCrashData.h"
#include "http/core/MonitorCustomData.h"
#include "http/core/MonitorDeviceData.h"
#include "http/core/MonitorErrorData.h"
#include "http/core/MonitorHttpData.h"
#include "http/core/MonitorPerfData.h"
#include "http/core/MonitorRunData.h"
#include "http/core/MonitorText.h"
#include "http/core/MonitorUploadForm.h"
#include "tests/support/TestEnvironment.h"

#include <QCryptographicHash>
#include <QRegularExpression>

namespace {

// Test key that all the expected signatures are computed with. Changing it invalidates the
// hard-coded sign values in the perf, custom, crash, sampling and business error tests.
const QString kKey = QStringLiteral("TestKey09");
// The time that init() freezes, written as year to milliseconds: 2024-03-05 07:08:09.012 gives
// these 17 digits. The two must change together, and the golden perf and custom bodies also spell
// the value out.
const QString kNow = QStringLiteral("20240305070809012");
// The text of testDevice() after percent-encoding: "|" becomes %7C and the space in "Debian 12"
// becomes %20. The 22 separators delimit 23 fields, and empty fields keep their place.
const QString kSysData = QStringLiteral(
    "sys_data=ZelmarIM_PC%7C1.2.3%7CPC%7CUnknown%7CDebian%2012%7CUnknown%7C%7C%7C%7C%7C%7C%7C10001%7C%7C2016.07"
    "%7C%7C%7C%7C%7C%7C%7C%7C");

// Fills eight of the 23 device fields and leaves the rest empty. The six empty ones between
// deviceType and userId produce the run of seven separators before 10001. Any change here must be
// repeated in kSysData and in the sysData part of the business error golden.
MonitorDeviceData testDevice()
{
    MonitorDeviceData device;
    device.appId = QStringLiteral("ZelmarIM_PC");
    device.appVersion = QStringLiteral("1.2.3");
    device.clientType = QStringLiteral("PC");
    device.producerName = QStringLiteral("Unknown");
    device.clientOSVersion = QStringLiteral("Debian 12");
    device.deviceType = QStringLiteral("Unknown");
    device.userId = QStringLiteral("10001");
    device.sdkVersion = QStringLiteral("2016.07");
    return device;
}

// The field left unset shows up as the empty fourth position in the text: time|r1|r2||5|1024|512.
MonitorRunData testRun()
{
    MonitorRunData run;
    run.time = kNow;
    run.runField1 = QStringLiteral("r1");
    run.runField2 = QStringLiteral("r2");
    run.cpuUsage = QStringLiteral("5");
    run.totalMemoryKB = QStringLiteral("1024");
    run.processMemoryKB = QStringLiteral("512");
    return run;
}

// beginTime is not set here. The record takes it from the clock when it is constructed, so the
// tests get kNow because init() has already run.
MonitorHttpData testHttp()
{
    MonitorHttpData http;
    http.url = QStringLiteral("https://im.example.test/center/isrv/listIsrv.do");
    http.statusCode = QStringLiteral("200");
    http.elapsed = QStringLiteral("15");
    http.length = QStringLiteral("15");
    http.responseSize = QStringLiteral("42");
    return http;
}

// Sets the text fields and leaves logTime, cost, status and errorType at their construction
// defaults: the frozen time, 0, 3 and "1". The square brackets in errorDetail make sure that
// brackets inside a string do not disturb the handling of the JSON list.
MonitorErrorData testError()
{
    MonitorErrorData error;
    error.module = QStringLiteral("isrv");
    error.activityName = QStringLiteral("Servicenumber");
    error.errorInterface = QStringLiteral("https://im.example.test/center/isrv/listIsrv.do");
    error.errorCode = QStringLiteral("pelto-isrv-20001");
    error.errorDetail = QStringLiteral("bad [x] reply");
    return error;
}

// Computes the lower-case hex MD5 of the UTF-8 bytes directly with Qt, so that an expected
// signature does not come from the code being tested.
QString independentMd5(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

} // namespace

// QtTest calls the private slots by name: init() and cleanup() surround every test function and
// data row, and a slot ending in _data supplies the rows for the slot of the same name without
// that ending.
class TestMonitorRecords : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void errorRecord_freshTextAndJson();
    void httpRecord_freshTextAndClearError();
    void fieldSeparatorInsideAFieldIsEscaped();
    void deviceRecord_textAndJsonKeys();
    void customRecord_itemsAreEncoded();
    void customRecord_fromHttpData_data();
    void customRecord_fromHttpData();
    void runRecord_collectGivesDecimalFigures();

    void mobileNumbersAreMasked_data();
    void mobileNumbersAreMasked();
    void urlKeepsPathOnly_data();
    void urlKeepsPathOnly();
    void formValuesAreMasked_data();
    void formValuesAreMasked();

    void perfBody_emptyBatch();
    void perfBody_golden();
    void perfSignature_coversTheRunBatchOnly();
    void customBody_golden();
    void crashBody_golden();
    void crashText_emptyBody();
    void samplingBody_golden();
    void businessErrorBody_golden();
    void businessErrorBody_isTheStyledObjectWithTheListReplaced();
    void businessErrorBody_formBreakingCharactersAreEncoded();
    void businessErrorTextForm_golden();
    void signingKey_isReadFromTheSettingsFile();
};

// Freezes the clock before any record is built. Records stamp themselves on construction, so
// without this the expected texts could not be fixed strings.
void TestMonitorRecords::init()
{
    CommonFun::setCurrentDateTimeForTest(QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9, 12)));
}

// Runs after a failed test too, and replaces the frozen time with a null QDateTime so that the
// fixed date does not stay set beyond the test.
void TestMonitorRecords::cleanup()
{
    CommonFun::setCurrentDateTimeForTest(QDateTime());
}

void TestMonitorRecords::errorRecord_freshTextAndJson()
{
    const MonitorErrorData error;
    QCOMPARE(error.logTime.size(), 17);
    // Ten fields in all: the time, five empty ones, cost 0, status 3, another empty one and error
    // type 1.
    QCOMPARE(error.toString(), kNow + QStringLiteral("||||||0|3||1"));
    // Json::Value keeps object members sorted by key, so the order here is alphabetical and not
    // the order of the text form. It also pins the types: cost and status are numbers, while
    // errorType is a string.
    QCOMPARE(SafeJson::writeCompact(error.toJson()),
             QStringLiteral("{\"activityName\":\"\",\"cost\":0,\"errorCode\":\"\",\"errorDetail\":\"\","
                            "\"errorInterface\":\"\",\"errorType\":\"1\",\"logTime\":\"%1\",\"module\":\"\","
                            "\"status\":3,\"tavo_trace_id\":\"\"}")
                 .arg(kNow));

    // reset() must not touch an error code that has already been filled in.
    MonitorErrorData kept = testError();
    kept.reset();
    QCOMPARE(kept.errorCode, QStringLiteral("pelto-isrv-20001"));
}

void TestMonitorRecords::httpRecord_freshTextAndClearError()
{
    MonitorHttpData http;
    // Nine fields, of which a fresh record fills just the begin time, so eight bare separators
    // follow it.
    QCOMPARE(http.toString(), kNow + QString(8, QLatin1Char('|')));

    http = testHttp();
    http.errorInfo = QStringLiteral("timed out");
    http.errorCode = QStringLiteral("5");
    http.resCode = QStringLiteral("20001");
    http.requestBody = QStringLiteral("code=1");
    // Clearing is limited to errorInfo and errorCode. The HTTP status, the server's resCode and
    // the timing values must survive it, as the checks below show.
    http.clearError();
    QVERIFY(http.errorInfo.isEmpty());
    QVERIFY(http.errorCode.isEmpty());
    QCOMPARE(http.statusCode, QStringLiteral("200"));
    QCOMPARE(http.resCode, QStringLiteral("20001"));
    QCOMPARE(http.beginTime, kNow);
    QCOMPARE(http.elapsed, QStringLiteral("15"));
    // The request body and the server's code are not part of the text.
    QCOMPARE(http.toString(), kNow + QStringLiteral("|https://im.example.test/center/isrv/listIsrv.do||200|15|15|42||"));
}

void TestMonitorRecords::fieldSeparatorInsideAFieldIsEscaped()
{
    MonitorErrorData error;
    error.errorDetail = QStringLiteral("left|right");
    // A raw "|" in errorDetail would split the record into 11 parts instead of 10 and shift the
    // fields after it. Replacing it with %7C keeps the positions stable for a reader that splits
    // first.
    QCOMPARE(error.toString().split(QLatin1Char('|')).size(), 10);
    QVERIFY(error.toString().contains(QStringLiteral("left%7Cright")));

    MonitorHttpData http;
    // Two separators in one field: both have to be escaped, or the count would rise above nine.
    http.errorInfo = QStringLiteral("a|b|c");
    QCOMPARE(http.toString().split(QLatin1Char('|')).size(), 9);

    MonitorRunData run;
    run.runField1 = QStringLiteral("x|y");
    QCOMPARE(run.toString().split(QLatin1Char('|')).size(), 7);
}

// Checks that the text and JSON forms carry the same 23 fields. The text identifies a field by its
// position alone, the JSON by its key.
void TestMonitorRecords::deviceRecord_textAndJsonKeys()
{
    const MonitorDeviceData device = testDevice();
    QCOMPARE(device.toString(), QStringLiteral("ZelmarIM_PC|1.2.3|PC|Unknown|Debian 12|Unknown|||||||10001||2016.07||||||||"));
    const Json::Value json = device.toJson();
    QCOMPARE(int(json.size()), 23);
    const QStringList keys{"appId", "appVersion", "clientType", "producerName", "clientOSVersion", "deviceType",
                           "deviceToken", "ip", "province", "city", "accessMode", "operator", "userId", "channel",
                           "sdkVersion", "locationCode", "resolution", "appName", "versionCode", "packageName",
                           "OSVersion", "isRoot", "apiLevel"};
    // Because json is const, looking up an absent key yields a null value and adds nothing.
    // isString() therefore fails for a missing key as well as for a value of the wrong type.
    for (const QString &key : keys)
        QVERIFY2(json[key.toStdString()].isString(), qPrintable(key));
    QCOMPARE(SafeJson::getText(json, "operator"), QString());
    QCOMPARE(SafeJson::getText(json, "userId"), QStringLiteral("10001"));
}

void TestMonitorRecords::customRecord_itemsAreEncoded()
{
    MonitorCustomData custom;
    custom.time = kNow;
    custom.category = QStringLiteral("biz");
    custom.name = QStringLiteral("Upload");
    // The value contains the item's own ":" delimiter, the record's "|" delimiter, a space and a
    // non-ASCII character. All of them must be percent-encoded, so that the item still splits into
    // key, value and type at its two raw colons.
    custom.addItem(QStringLiteral("File"), QStringLiteral("a:b|c 文"), QStringLiteral("S"));
    custom.addItem(QStringLiteral("Length"), QStringLiteral("120"), QStringLiteral("D"));
    QCOMPARE(custom.items.first(), QStringLiteral("File:a%3Ab%7Cc%20%E6%96%87:S"));
    // Items are joined with "#$#" inside the last field of the record, after time, category and
    // name.
    QCOMPARE(custom.toString(), kNow + QStringLiteral("|biz|Upload|File:a%3Ab%7Cc%20%E6%96%87:S#$#Length:120:D"));

    // Adding items does not start the timer; the start stays 0 until restart() sets it. restart()
    // also returns the new start, which can be compared exactly because the clock is frozen.
    QCOMPARE(custom.startMs(), qint64(0));
    QCOMPARE(custom.restart(), CommonFun::currentDateTime().toMSecsSinceEpoch());
    custom.clearItems();
    QVERIFY(custom.items.isEmpty());
}

// Each row gives a status, a client error code and a server code, and lists the keys expected
// after the six fixed items. An empty list means that no error items are added.
void TestMonitorRecords::customRecord_fromHttpData_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("errorCode");
    QTest::addColumn<QString>("resCode");
    QTest::addColumn<QStringList>("lastKeys");

    // The status alone is enough to add the error pair, even though errorCode is empty.
    QTest::newRow("404, no error fields") << "404" << "" << "" << QStringList{"ErrorCode", "ErrorInfo"};
    // Here the status is 0 and a client error code is present, which leads to the same pair as an
    // HTTP error status.
    QTest::newRow("network error") << "0" << "99" << "" << QStringList{"ErrorCode", "ErrorInfo"};
    QTest::newRow("server code") << "200" << "" << "20001" << QStringList{"ResCode", "ErrorString"};
    // Both conditions hold, and the HTTP failure takes precedence: the ErrorCode pair is added and
    // the ResCode pair is not.
    QTest::newRow("500 wins over a server code") << "500" << "" << "7" << QStringList{"ErrorCode", "ErrorInfo"};
    QTest::newRow("plain 200") << "200" << "" << "" << QStringList();
    // A status that is not a number must not be taken for a failure.
    QTest::newRow("non-numeric status") << "abc" << "" << "" << QStringList();
}

void TestMonitorRecords::customRecord_fromHttpData()
{
    QFETCH(QString, status);
    QFETCH(QString, errorCode);
    QFETCH(QString, resCode);
    QFETCH(QStringList, lastKeys);

    MonitorHttpData http = testHttp();
    http.statusCode = status;
    http.errorCode = errorCode;
    http.resCode = resCode;
    // The body is already masked when it is handed over. fromHttpData() percent-encodes it like
    // any other value, so each "*" appears as %2A in the expected item.
    http.requestBody = QStringLiteral("code=***");
    const MonitorCustomData custom = MonitorCustomData::fromHttpData(http, QStringLiteral("10001"));
    QCOMPARE(custom.time, http.beginTime);
    QCOMPARE(custom.category, QStringLiteral("biz"));
    QCOMPARE(custom.name, QStringLiteral("HttpCustom"));
    QCOMPARE(custom.startMs(), qint64(0));
    // Six items are always present, plus two in the rows with an error. The total is 8 or 6, which
    // also catches the case where both pairs are added.
    QCOMPARE(custom.items.size(), 6 + lastKeys.size());
    // Order matters as well as content. The status is copied as it stands, so the last row expects
    // "StatusCode:abc:D" although its type letter is the one used for numbers.
    QCOMPARE(custom.items.mid(0, 6),
             (QStringList{"ZM:10001:S", "Url:https%3A%2F%2Fim.example.test%2Fcenter%2Fisrv%2FlistIsrv.do:S",
                          "BeginTime:" + kNow + ":T", "Length:15:D", "StatusCode:" + status + ":D",
                          "RequestBody:code%3D%2A%2A%2A:S"}));
    // The colon is part of the prefix, so a longer key that merely begins with the expected name
    // does not pass. The values of these items are not compared.
    for (int i = 0; i < lastKeys.size(); ++i)
        QVERIFY2(custom.items.at(6 + i).startsWith(lastKeys.at(i) + ':'), qPrintable(custom.items.at(6 + i)));
}

// The CPU and memory figures are measured on the machine running the test, so just their form can
// be checked: whole decimal digits with an optional minus sign, no fraction, no unit and not
// empty.
void TestMonitorRecords::runRecord_collectGivesDecimalFigures()
{
    const MonitorRunData run = MonitorRunData::collect(QStringLiteral("one"), QStringLiteral("two"));
    QCOMPARE(run.time, kNow);
    QCOMPARE(run.runField1, QStringLiteral("one"));
    QCOMPARE(run.runField2, QStringLiteral("two"));
    QVERIFY(run.spare.isEmpty());
    const QRegularExpression decimal(QStringLiteral("^-?[0-9]+$"));
    QVERIFY(decimal.match(run.cpuUsage).hasMatch());
    QVERIFY(decimal.match(run.totalMemoryKB).hasMatch());
    QVERIFY(decimal.match(run.processMemoryKB).hasMatch());
}

void TestMonitorRecords::mobileNumbersAreMasked_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("masked");
    // The first three and last four of the eleven digits stay, and the middle four become stars.
    QTest::newRow("alone") << "13812345678" << "138****5678";
    QTest::newRow("in a form") << "phone=15912345678&x=1" << "phone=159****5678&x=1";
    QTest::newRow("in JSON") << "{\"tel\":\"19900001111\"}" << "{\"tel\":\"199****1111\"}";
    // Eleven digits starting with 1 are not sufficient; with 2 as the second digit the text stays
    // as it is.
    QTest::newRow("second digit 2") << "12812345678" << "12812345678";
    // The first eleven digits would match on their own, so a match must be refused when another
    // digit adjoins it. Otherwise parts of longer numbers would be overwritten.
    QTest::newRow("twelve digits") << "138123456789" << "138123456789";
    QTest::newRow("ten digits") << "1381234567" << "1381234567";
    QTest::newRow("time text") << "20240305070809012" << "20240305070809012";
    QTest::newRow("two numbers") << "13812345678,13912345678" << "138****5678,139****5678";
}

void TestMonitorRecords::mobileNumbersAreMasked()
{
    QFETCH(QString, text);
    QFETCH(QString, masked);
    QCOMPARE(MonitorText::maskMobileNumbers(text), masked);
}

void TestMonitorRecords::urlKeepsPathOnly_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("kept");
    QTest::newRow("plain") << "https://im.example.test/center/isrv/listIsrv.do"
                           << "https://im.example.test/center/isrv/listIsrv.do";
    // Signed storage links carry their credentials in the query, so everything from "?" on has to
    // go.
    QTest::newRow("signed query") << "https://storage.example.com/obj/a.png?Signature=abc&Expires=1"
                                  << "https://storage.example.com/obj/a.png";
    // User name, password and fragment are dropped, while the port stays because it belongs to the
    // server's address.
    QTest::newRow("user and fragment") << "http://user:pw@127.0.0.1:8080/x#frag" << "http://127.0.0.1:8080/x";
    QTest::newRow("empty") << "" << "";
    // A relative address has no scheme or host to keep, yet its query must still be removed.
    QTest::newRow("no host") << "/center/a.do?token=1" << "/center/a.do";
}

void TestMonitorRecords::urlKeepsPathOnly()
{
    QFETCH(QString, url);
    QFETCH(QString, kept);
    QCOMPARE(MonitorText::urlPathOnly(url), kept);
}

void TestMonitorRecords::formValuesAreMasked_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("masked");
    // Field names stay readable and each non-empty value becomes three stars, whatever its length.
    // Harmless values such as the page number are masked too, since no list of names is consulted.
    QTest::newRow("pairs") << "userName=%E5%BC%A0&password=secret&pageNo=1" << "userName=***&password=***&pageNo=***";
    // An empty value stays empty, so a record still shows whether a field was filled.
    QTest::newRow("empty value") << "a=&b=2" << "a=&b=***";
    // Text without a name=value pair offers no name to keep, so the whole of it is replaced.
    QTest::newRow("bare text") << "{\"json\":1}" << "***";
    QTest::newRow("empty") << "" << "";
}

void TestMonitorRecords::formValuesAreMasked()
{
    QFETCH(QString, body);
    QFETCH(QString, masked);
    QCOMPARE(MonitorText::maskFormValues(body), masked);
}

// Empty batches must not drop their form fields: run_data, http_data and perf_data are sent with
// empty values, and the form is still signed.
void TestMonitorRecords::perfBody_emptyBatch()
{
    const MonitorUploadForm form = MonitorUploadBodies::perf(testDevice(), {}, {}, {}, kKey);
    QCOMPARE(form.sign, QStringLiteral("111bf93ef1e1a246fc8af84a6789c4fd"));
    QCOMPARE(form.body, kSysData + QStringLiteral("&run_data=&http_data=&perf_data=&sign=") + form.sign);
}

void TestMonitorRecords::perfBody_golden()
{
    MonitorPerfData perf;
    perf.field1 = "a";
    perf.field2 = "b";
    perf.field3 = "c";
    perf.field4 = "d";
    perf.field5 = "e";
    perf.field6 = "f";
    const MonitorUploadForm form = MonitorUploadBodies::perf(testDevice(), {testRun()}, {testHttp()}, {perf}, kKey);
    // Each batch is percent-encoded as a whole, so the separators between fields appear as %7C and
    // the slashes of the URL as %2F. The order of the form fields is fixed by this comparison as
    // well.
    QCOMPARE(form.body,
             kSysData + QStringLiteral("&run_data=20240305070809012%7Cr1%7Cr2%7C%7C5%7C1024%7C512"
                                       "&http_data=20240305070809012%7Chttps%3A%2F%2Fim.example.test%2Fcenter%2Fisrv"
                                       "%2FlistIsrv.do%7C%7C200%7C15%7C15%7C42%7C%7C"
                                       "&perf_data=a%7Cb%7Cc%7Cd%7Ce%7Cf&sign=a90e963f47aec6e5c670f75be9883617"));
    // section() with index -1 returns what follows the last "sign=", so this ties the separate
    // sign member to the value at the end of the body.
    QCOMPARE(form.sign, form.body.section(QStringLiteral("sign="), -1));
}

// Compares signatures with one input changed at a time. Adding two HTTP records and a perf record
// leaves the signature as it was, while changing cpuUsage from 5 to 6 or using another key gives a
// different one.
void TestMonitorRecords::perfSignature_coversTheRunBatchOnly()
{
    const QString base = MonitorUploadBodies::perf(testDevice(), {testRun()}, {}, {}, kKey).sign;
    QCOMPARE(MonitorUploadBodies::perf(testDevice(), {testRun()}, {testHttp(), testHttp()}, {MonitorPerfData()}, kKey).sign,
             base);
    MonitorRunData changed = testRun();
    changed.cpuUsage = QStringLiteral("6");
    QVERIFY(MonitorUploadBodies::perf(testDevice(), {changed}, {}, {}, kKey).sign != base);
    QVERIFY(MonitorUploadBodies::perf(testDevice(), {testRun()}, {}, {}, QStringLiteral("OtherKey9")).sign != base);
}

void TestMonitorRecords::customBody_golden()
{
    MonitorCustomData custom;
    custom.time = kNow;
    custom.category = QStringLiteral("biz");
    custom.name = QStringLiteral("HttpCustom");
    custom.addItem(QStringLiteral("ZM"), QStringLiteral("10001"), QStringLiteral("S"));
    custom.addItem(QStringLiteral("Url"), QStringLiteral("https://x.test/a"), QStringLiteral("S"));
    const MonitorUploadForm form = MonitorUploadBodies::custom(testDevice(), {custom}, kKey);
    // Values are encoded twice: addItem() turns ":" into %3A, and encoding the whole form field
    // turns that into %253A. The delimiters are encoded once, as %3A and %23%24%23. Decoding the
    // form once therefore restores the item text with its values still protected.
    QCOMPARE(form.body, kSysData + QStringLiteral("&custom_data=20240305070809012%7Cbiz%7CHttpCustom%7CZM%3A10001%3AS"
                                                  "%23%24%23Url%3Ahttps%253A%252F%252Fx.test%252Fa%3AS"
                                                  "&sign=410c80c107b4eae7a49a8c4ca7780f29"));
}

void TestMonitorRecords::crashBody_golden()
{
    MonitorCrashData crash;
    crash.head = QStringLiteral("head1");
    // The crash body travels as Base64 of its UTF-8 bytes. These are 8 bytes, which give 12
    // characters ending in one "=", and form encoding turns that into %3D.
    crash.body = QStringLiteral("体 body");
    // Set to show that this number does not reach the upload: after the Base64 text the expected
    // record has nothing but 16 separators.
    crash.value = 7;
    const MonitorUploadForm form = MonitorUploadBodies::crash(testDevice(), crash, kKey);
    QCOMPARE(form.body, kSysData + QStringLiteral("&crash_data=head1%7C5L2TIGJvZHk%3D") +
                 QStringLiteral("%7C").repeated(16) + QStringLiteral("&sign=b6da2b52ba63cbca30440d5b4079b023"));
}

// An empty body still holds its position: the head followed by 17 separators gives the same 18
// fields as a filled record.
void TestMonitorRecords::crashText_emptyBody()
{
    MonitorCrashData crash;
    crash.head = QStringLiteral("H");
    QCOMPARE(MonitorUploadBodies::crashText(crash), QStringLiteral("H") + QString(17, QLatin1Char('|')));
}

// This form has no batch field at all, just the device text followed by the signature.
void TestMonitorRecords::samplingBody_golden()
{
    const MonitorUploadForm form = MonitorUploadBodies::sampling(testDevice(), kKey);
    QCOMPARE(form.body, kSysData + QStringLiteral("&sign=cecb1f641adc92da2cbe2faef74a0e2e"));
}

void TestMonitorRecords::businessErrorBody_golden()
{
    // The error list appears as one Base64 string, while sysData stays a readable object. The
    // styled writer's three-space indentation and the final newline belong to the signed text, so
    // any change of JSON formatting changes the signature.
    const QString expectedJson = QStringLiteral(
        "{\n   \"businessDataList\" : \"WwogICB7CiAgICAgICJhY3Rpdml0eU5hbWUiIDogIlNlcnZpY2VudW1iZXIiLAogICAgICAiY29z"
        "dCIgOiAwLAogICAgICAiZXJyb3JDb2RlIiA6ICJwZWx0by1pc3J2LTIwMDAxIiwKICAgICAgImVycm9yRGV0YWlsIiA6ICJiYWQgW3hdI"
        "HJlcGx5IiwKICAgICAgImVycm9ySW50ZXJmYWNlIiA6ICJodHRwczovL2ltLmV4YW1wbGUudGVzdC9jZW50ZXIvaXNydi9saXN0SXNydi5"
        "kbyIsCiAgICAgICJlcnJvclR5cGUiIDogIjEiLAogICAgICAibG9nVGltZSIgOiAiMjAyNDAzMDUwNzA4MDkwMTIiLAogICAgICAibW9kd"
        "WxlIiA6ICJpc3J2IiwKICAgICAgInN0YXR1cyIgOiAzLAogICAgICAidGF2b190cmFjZV9pZCIgOiAiIgogICB9Cl0K\",\n"
        "   \"sysData\" : {\n      \"OSVersion\" : \"\",\n      \"accessMode\" : \"\",\n      \"apiLevel\" : \"\",\n"
        "      \"appId\" : \"ZelmarIM_PC\",\n      \"appName\" : \"\",\n      \"appVersion\" : \"1.2.3\",\n"
        "      \"channel\" : \"\",\n      \"city\" : \"\",\n      \"clientOSVersion\" : \"Debian 12\",\n"
        "      \"clientType\" : \"PC\",\n      \"deviceToken\" : \"\",\n      \"deviceType\" : \"Unknown\",\n"
        "      \"ip\" : \"\",\n      \"isRoot\" : \"\",\n      \"locationCode\" : \"\",\n      \"operator\" : \"\",\n"
        "      \"packageName\" : \"\",\n      \"producerName\" : \"Unknown\",\n      \"province\" : \"\",\n"
        "      \"resolution\" : \"\",\n      \"sdkVersion\" : \"2016.07\",\n      \"userId\" : \"10001\",\n"
        "      \"versionCode\" : \"\"\n   }\n}\n");
    const MonitorUploadForm form = MonitorUploadBodies::businessErrors(testDevice(), {testError()}, kKey);
    // Quotes, spaces and newlines of the JSON are sent unencoded in this form, unlike the fully
    // percent-encoded fields of the other uploads.
    QCOMPARE(form.body, QStringLiteral("businessError_json_data=") + expectedJson +
                 QStringLiteral("&sign=9c2e982d197b7c6e16fe734882a43abf"));
    QCOMPARE(form.sign, independentMd5(expectedJson + kKey));
}

void TestMonitorRecords::businessErrorBody_isTheStyledObjectWithTheListReplaced()
{
    MonitorErrorData second = testError();
    // Holds closing and opening brackets plus non-ASCII text, so a search for the end of the list
    // that merely counts or looks for brackets would go wrong.
    second.errorDetail = QStringLiteral("]} 中文 [{");
    const QList<MonitorErrorData> errors{testError(), second};

    Json::Value list(Json::arrayValue);
    for (const MonitorErrorData &error : errors)
        list.append(error.toJson());
    Json::Value root(Json::objectValue);
    root["businessDataList"] = list;
    root["sysData"] = testDevice().toJson();
    const QString styled = SafeJson::writeStyled(root);
    const QString listText = SafeJson::writeStyled(list);
    // The searched text is 21 characters long, so adding 21 moves the index to the list's opening
    // bracket; the check on "[" below confirms it.
    const int open = styled.indexOf(QStringLiteral("\"businessDataList\" : ")) + 21;
    // The list's own closing bracket stands on a new line after three spaces, 5 characters in
    // total, so close lies just behind it. A bracket inside a string cannot match, because JSON
    // escapes newlines in strings.
    const int close = styled.indexOf(QStringLiteral("\n   ]"), open) + 5;
    QCOMPARE(styled.at(open), QLatin1Char('['));
    // The encoded text is the list written on its own, with indentation starting at zero, and not
    // the deeper indented slice cut out of the object. The URL-safe alphabet avoids "+" and "/".
    const QString replaced = styled.left(open) + '"' +
        QString::fromLatin1(listText.toUtf8().toBase64(QByteArray::Base64UrlEncoding)) + '"' + styled.mid(close);

    QCOMPARE(MonitorUploadBodies::businessErrorJson(testDevice(), errors), replaced);

    Json::Value parsed;
    // Goes the way a receiver would: parse the object, decode the list string, then parse the
    // list. The second error's detail must come back unchanged, brackets and Chinese characters
    // included.
    QVERIFY(SafeJson::parse(replaced, parsed));
    const QByteArray decoded =
        QByteArray::fromBase64(SafeJson::getText(parsed, "businessDataList").toLatin1(), QByteArray::Base64UrlEncoding);
    Json::Value back;
    QVERIFY(SafeJson::parse(decoded, back));
    QCOMPARE(SafeJson::getText(SafeJson::element(back, 1), "errorDetail"), second.errorDetail);
}

void TestMonitorRecords::businessErrorBody_formBreakingCharactersAreEncoded()
{
    MonitorDeviceData device = testDevice();
    // "+" would be read as a space, "&" would end the field and "%" would start an escape. They
    // become %2B, %26 and %25 in the body.
    device.appVersion = QStringLiteral("1+2&3%");
    const QString json = MonitorUploadBodies::businessErrorJson(device, {testError()});
    const MonitorUploadForm form = MonitorUploadBodies::businessErrors(device, {testError()}, kKey);
    QVERIFY(form.body.contains(QStringLiteral("\"appVersion\" : \"1%2B2%263%25\"")));
    // The one "&" left is the separator before sign=, so the device value has not split the form.
    QCOMPARE(form.body.count(QLatin1Char('&')), 1);
    // The signature covers the JSON text itself, as a form reader decodes it.
    QCOMPARE(form.sign, independentMd5(json + kKey));
}

// The alternative form sends the errors as "|" separated text without any device data. The
// signature covers the plain text followed by the key, while the body carries that text
// percent-encoded.
void TestMonitorRecords::businessErrorTextForm_golden()
{
    const MonitorUploadForm form = MonitorUploadBodies::businessErrorsText({MonitorErrorData()}, kKey);
    const QString text = kNow + QStringLiteral("||||||0|3||1");
    QCOMPARE(form.body, QStringLiteral("businessError_data=") + MonitorText::percentEncode(text) +
                 QStringLiteral("&sign=") + independentMd5(text + kKey));
}

void TestMonitorRecords::signingKey_isReadFromTheSettingsFile()
{
    const QString file = MonitorUploadBodies::settingsFile();
    // Starts from a missing file, for which the key must come back as an empty string.
    QFile::remove(file);
    QCOMPARE(MonitorUploadBodies::signingKey(), QString());
    // The folder may not exist yet on a fresh machine, so it is created before the settings are
    // written.
    QDir().mkpath(QFileInfo(file).absolutePath());
    {
        // The inner scope matters: QSettings writes pending changes when it is destroyed, so the
        // key is on disk before signingKey() reads the file.
        QSettings settings(file, QSettings::IniFormat);
        settings.setValue(QStringLiteral("monitor/signingKey"), kKey);
    }
    QCOMPARE(MonitorUploadBodies::signingKey(), kKey);
    // Removes the file again so that the test key is not picked up by later reads of the settings.
    QFile::remove(file);
}

// The test class is declared in a .cpp file, so the .moc file has to be included after it; it
// holds the meta-object code through which QtTest finds the slots.
FRIENDMGR_TEST_MAIN(TestMonitorRecords)
#include "tst_monitorrecords.moc"
