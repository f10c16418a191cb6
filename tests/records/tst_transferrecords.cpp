/*
 * Checks the file transfer, HTTP response, label and user resource records. For transfers it pins
 * which service address each kind selects; for responses, how an upload answer in JSON is spread
 * over the fields and what remains when the answer is malformed. Parsing changes the response it
 * is called on and also returns a copy, so the tests compare the two. The metatypes are registered
 * first, because the round trip through a worker thread and the name checks depend on them.
 */
#include "env/ServerUrls.h"
#include "records/FileTransferData.h"
#include "records/HttpResponseData.h"
#include "records/LabelData.h"
#include "records/RecordMetaTypes.h"
#include "records/UserResourceData.h"
#include "tests/records/RecordFields.h"
#include "tests/support/TestEnvironment.h"

#include <QThread>

// Carries the transfer records to its own thread by string-connected signal
// (so the registered names are used) and back to the test's thread.
class TransferCarrier : public QObject
{
    Q_OBJECT

public:
    TransferCarrier()
    {
        // The types are spelled out as text, so a queued delivery looks each of them up by that
        // name. The sender and receiver are the same object, and the thread that emits decides
        // whether the call is queued.
        connected = connect(this, SIGNAL(signal_carry(FileTransferData, HttpResponseData, LabelData, UserResourceData)),
                            this, SLOT(slot_carry(FileTransferData, HttpResponseData, LabelData, UserResourceData)));
    }

    bool connected = false;
    // Set on the worker thread; the test reads it after the thread has ended.
    QThread *carriedOn = nullptr;

signals:
    void signal_carry(FileTransferData, HttpResponseData, LabelData, UserResourceData);
    void signal_carried(FileTransferData, HttpResponseData, LabelData, UserResourceData);

private slots:
    // Does no checking itself: it notes the thread and passes its copies on, so the comparisons
    // run on the test's thread.
    void slot_carry(FileTransferData a, HttpResponseData b, LabelData c, UserResourceData d)
    {
        carriedOn = QThread::currentThread();
        emit signal_carried(a, b, c, d);
    }
};

class TestTransferRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void copiesCarryEveryField_data();
    void copiesCarryEveryField();
    void defaults();
    void setKind_data();
    void setKind();
    void parseUploadResult_firstRequest();
    void parseUploadResult_xossCredentials_data();
    void parseUploadResult_xossCredentials();
    void parseUploadResult_nullData();
    void parseUploadResult_badAnswers_data();
    void parseUploadResult_badAnswers();
    void queuedRoundTripBetweenThreads();
    void registeredNames();
};

void TestTransferRecords::initTestCase()
{
    RecordMetaTypes::registerAll();
}

void TestTransferRecords::copiesCarryEveryField_data()
{
    QTest::addColumn<int>("record");
    QTest::newRow("FileTransferData") << 0;
    QTest::newRow("HttpResponseData") << 1;
    QTest::newRow("LabelData") << 2;
    QTest::newRow("UserResourceData") << 3;
}

void TestTransferRecords::copiesCarryEveryField()
{
    QFETCH(int, record);
    QString difference;
    bool ok = false;
    // The numbers match the rows above. A row without a case leaves ok false and fails.
    switch (record) {
    case 0: ok = checkCopies<FileTransferData>(&difference); break;
    case 1: ok = checkCopies<HttpResponseData>(&difference); break;
    case 2: ok = checkCopies<LabelData>(&difference); break;
    case 3: ok = checkCopies<UserResourceData>(&difference); break;
    }
    QVERIFY2(ok, qPrintable(difference));
}

void TestTransferRecords::defaults()
{
    // Matches a field that is not at its default: an equals sign followed by a non-empty quoted
    // text, a digit from 1 to 9, a minus sign or true. So ="" and =0 pass, while ="a", =7, =-1 and
    // =true are caught.
    const QRegularExpression nonDefault(QStringLiteral("=(\"[^\"]|[1-9-]|true)"));
    for (const QString &description :
         {FieldWalk::describe(FileTransferData()), FieldWalk::describe(HttpResponseData()),
          FieldWalk::describe(LabelData()), FieldWalk::describe(UserResourceData())})
        QVERIFY2(!description.contains(nonDefault), qPrintable(description));
}

void TestTransferRecords::setKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("url");
    // The expected addresses come from the same functions the record is meant to use, so the rows
    // do not depend on which host is set.
    const QString upload = ServerUrls::getUrlImUploadFile();
    const QString download = ServerUrls::getUrlImDownloadObject();
    const QString cloud = ServerUrls::getUrlCloudGetDownloadUrl();
    for (int kind : {1, 2, 3, 9, 13})
        QTest::addRow("kind %d uploads", kind) << kind << upload;
    for (int kind : {4, 5, 6, 14})
        QTest::addRow("kind %d downloads", kind) << kind << download;
    QTest::newRow("kind 10 asks for a cloud address") << 10 << cloud;
    // 0, 15 and -1 lie outside the kinds 1 to 14 and must leave the address alone, just as 7, 8,
    // 11 and 12 do.
    for (int kind : {7, 8, 11, 12, 0, 15, -1})
        QTest::addRow("kind %d keeps the address", kind) << kind << "kept";
}

void TestTransferRecords::setKind()
{
    QFETCH(int, kind);
    QFETCH(QString, url);
    // Pins the paths on their own, because comparing the record with ServerUrls alone would not
    // notice a wrong path there.
    QVERIFY(ServerUrls::getUrlImUploadFile().endsWith(QLatin1String("/center/im/uploadFile.do")));
    QVERIFY(ServerUrls::getUrlImDownloadObject().endsWith(QLatin1String("/center/im/downloadObject.do")));
    QVERIFY(ServerUrls::getUrlCloudGetDownloadUrl().endsWith(QLatin1String("/center/cloud/getDownloadUrl.do")));

    FileTransferData transfer;
    // A marker value separates "left unchanged" from "set to empty", which would look the same on
    // a fresh record.
    transfer.strServiceUrl = QStringLiteral("kept");
    transfer.setKind(kind);
    QCOMPARE(transfer.nKind, kind);
    QCOMPARE(transfer.strServiceUrl, url);

    // With no address set beforehand, a kind that keeps the address leaves it empty.
    FileTransferData fresh;
    fresh.setKind(7);
    QVERIFY(fresh.strServiceUrl.isEmpty());
}

void TestTransferRecords::parseUploadResult_firstRequest()
{
    // Several names occur at both levels with different values, so a field read from the wrong
    // level shows up. The callback is spelled callbackuri at the top and callbackUri inside data,
    // and the other spelling at each level is a decoy. The comment line inside the JSON also
    // requires a parser that accepts comments.
    const QString answer = QStringLiteral(R"({
        // the storage service's answer
        "code": 200, "requestId": "r-top", "url": "https://store.example/u", "isXoss": false,
        "qelAccessKeyId": "key-top", "callbackuri": "cb-top", "callbackUri": "ignored",
        "authorization": "ignored", "date": "ignored",
        "data": {"needUpload": "1", "uploadUrl": "https://up.example/x", "userId": "u1", "fileId": "f1",
                 "folderId": "d1", "fileUrl": "https://files.example/f1", "url": "https://data.example/u",
                 "range": "0-99", "uploadIp": "10.0.0.1", "requestId": "r-data", "qelAccessKeyId": "key-data",
                 "callbackUri": "cb-data", "callbackuri": "ignored", "bucketName": "bucket", "名": "文件"}})");
    HttpResponseData response;
    // These two fields are set by the caller and do not occur in the answer, so parsing must leave
    // them alone.
    response.strHttpStatus = QStringLiteral("200");
    response.strTransferId = QStringLiteral("t1");
    const HttpResponseData copy = response.parseUploadResult(answer);
    // The returned copy must match the object after parsing, so a caller may use either.
    QCOMPARE(FieldWalk::describe(copy), FieldWalk::describe(response));
    QCOMPARE(response.strHttpStatus, QStringLiteral("200"));
    QCOMPARE(response.strTransferId, QStringLiteral("t1"));
    // One JSON member, needUpload, fills two fields.
    QCOMPARE(response.strNeedUpload, QStringLiteral("1"));
    QCOMPARE(response.strNeedUpload2, QStringLiteral("1"));
    QCOMPARE(response.strUploadUrl, QStringLiteral("https://up.example/x"));
    QCOMPARE(response.strUserId, QStringLiteral("u1"));
    QCOMPARE(response.strFileId, QStringLiteral("f1"));
    QCOMPARE(response.strFolderId, QStringLiteral("d1"));
    QCOMPARE(response.strFileUrl, QStringLiteral("https://files.example/f1"));
    QCOMPARE(response.strDataUrl, QStringLiteral("https://data.example/u"));
    QCOMPARE(response.strRange, QStringLiteral("0-99"));
    QCOMPARE(response.strUploadIp, QStringLiteral("10.0.0.1"));
    // The request id, key id, callback and url of the data part have their own fields and must not
    // overwrite the top-level ones checked further down.
    QCOMPARE(response.strDataRequestId, QStringLiteral("r-data"));
    QCOMPARE(response.strDataQelAccessKeyId, QStringLiteral("key-data"));
    QCOMPARE(response.strDataCallbackUri, QStringLiteral("cb-data"));
    QCOMPARE(response.strBucketName, QStringLiteral("bucket"));
    QCOMPARE(response.nCode, 200);
    QCOMPARE(response.strRequestId, QStringLiteral("r-top"));
    QCOMPARE(response.strUrl, QStringLiteral("https://store.example/u"));
    QVERIFY(!response.bXoss);
    // The answer does contain authorization and date, but they are taken over only when isXoss is
    // true.
    QVERIFY(response.strAuthorization.isEmpty());
    QVERIFY(response.strDate.isEmpty());
    QCOMPARE(response.strQelAccessKeyId, QStringLiteral("key-top"));
    QCOMPARE(response.strCallbackUri, QStringLiteral("cb-top"));
}

void TestTransferRecords::parseUploadResult_xossCredentials_data()
{
    QTest::addColumn<QString>("isXoss");
    QTest::addColumn<bool>("xoss");
    // The text is put into the JSON unquoted, so it must be a complete JSON token; the text row
    // therefore brings its own quotes.
    QTest::newRow("true") << "true" << true;
    QTest::newRow("false") << "false" << false;
    // The number 1 counts as true, but the string "true" does not: text is not converted to a
    // flag.
    QTest::newRow("number 1") << "1" << true;
    QTest::newRow("text") << "\"true\"" << false;
}

void TestTransferRecords::parseUploadResult_xossCredentials()
{
    QFETCH(QString, isXoss);
    QFETCH(bool, xoss);
    HttpResponseData response;
    response.parseUploadResult(QStringLiteral(R"({"isXoss":%1,"authorization":"AUTH","date":"Mon, 01 Jan 2024"})")
                                   .arg(isXoss));
    QCOMPARE(response.bXoss, xoss);
    QCOMPARE(response.strAuthorization, xoss ? QStringLiteral("AUTH") : QString());
    QCOMPARE(response.strDate, xoss ? QStringLiteral("Mon, 01 Jan 2024") : QString());
}

void TestTransferRecords::parseUploadResult_nullData()
{
    HttpResponseData response;
    // With data null the fields of the data part keep what they held, while the top-level code and
    // url are still read.
    response.strFileId = QStringLiteral("before");
    response.parseUploadResult(QStringLiteral(R"({"code":7,"url":"u","data":null})"));
    QCOMPARE(response.nCode, 7);
    QCOMPARE(response.strUrl, QStringLiteral("u"));
    QCOMPARE(response.strFileId, QStringLiteral("before"));
    QVERIFY(response.strNeedUpload.isEmpty() && response.strBucketName.isEmpty());
}

void TestTransferRecords::parseUploadResult_badAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("fileId");
    QTest::newRow("not JSON") << "<html>502</html>" << 0 << "";
    // The code stands before the cut, yet it is not taken over: an answer that does not parse as a
    // whole changes neither field checked here.
    QTest::newRow("truncated") << R"({"code":200,"data":{"fileId":"f)" << 0 << "";
    QTest::newRow("empty") << "" << 0 << "";
    // A member of the wrong type falls back to its default without stopping the rest, so fileId is
    // still read.
    QTest::newRow("code as object") << R"({"code":{"x":1},"data":{"fileId":"f1"}})" << 0 << "f1";
    // Text is not converted to a number, whereas the real 200.0 in the next row is accepted as
    // 200.
    QTest::newRow("code as text") << R"({"code":"200"})" << 0 << "";
    QTest::newRow("code as real") << R"({"code":200.0})" << 200 << "";
    QTest::newRow("data as text") << R"({"code":1,"data":"oops"})" << 1 << "";
    // An array in place of the data object is not searched, even though its element has a fileId.
    QTest::newRow("data as array") << R"({"code":1,"data":[{"fileId":"f1"}]})" << 1 << "";
    QTest::newRow("texts as objects") << R"({"data":{"fileId":{"a":1},"range":[1,2]}})" << 0 << "";
    // A number is accepted where text is expected. This one does not fit in 32 bits, so it must be
    // converted without being narrowed.
    QTest::newRow("number as file id") << R"({"data":{"fileId":12345678901}})" << 0 << "12345678901";
    QTest::newRow("answer is an array") << R"([1,2])" << 0 << "";
    // A parser that recurses once per brace could exhaust the stack on 100000 levels. The row
    // requires an ordinary failure instead.
    QTest::newRow("deeply nested") << QString(100000, QLatin1Char('{')) << 0 << "";
}

void TestTransferRecords::parseUploadResult_badAnswers()
{
    QFETCH(QString, answer);
    QFETCH(int, code);
    QFETCH(QString, fileId);
    HttpResponseData response;
    const HttpResponseData copy = response.parseUploadResult(answer);
    QCOMPARE(response.nCode, code);
    QCOMPARE(response.strFileId, fileId);
    QVERIFY(!response.bXoss);
    QVERIFY(response.strRange.isEmpty());
    // The returned copy matches the object after a failed parse too.
    QCOMPARE(FieldWalk::describe(copy), FieldWalk::describe(response));
}

void TestTransferRecords::queuedRoundTripBetweenThreads()
{
    FileTransferData transfer;
    FieldWalk::fill(transfer);
    HttpResponseData response;
    FieldWalk::fill(response);
    LabelData labels;
    FieldWalk::fill(labels);
    UserResourceData resource;
    FieldWalk::fill(resource);

    QThread thread;
    TransferCarrier carrier;
    QVERIFY(carrier.connected);
    // The object has no parent, which moveToThread requires, and it is still owned by the calling
    // thread at this point.
    carrier.moveToThread(&thread);
    thread.start();

    bool arrived = false;
    // Its thread decides where the lambda runs. As the last local declared it is destroyed first,
    // which disconnects the lambda before the variables it refers to go away.
    QObject context;
    connect(&carrier, &TransferCarrier::signal_carried, &context,
            [&](FileTransferData a, HttpResponseData b, LabelData c, UserResourceData d) {
                QCOMPARE(FieldWalk::describe(a), FieldWalk::describe(transfer));
                QCOMPARE(FieldWalk::describe(b), FieldWalk::describe(response));
                QCOMPARE(FieldWalk::describe(c), FieldWalk::describe(labels));
                QCOMPARE(FieldWalk::describe(d), FieldWalk::describe(resource));
                // Reached only if the comparisons above passed, since a failing one returns from
                // the lambda early.
                arrived = true;
            });
    emit carrier.signal_carry(transfer, response, labels, resource);
    QTRY_VERIFY(arrived);
    // The worker's event loop runs until it is told to quit, so the wait below would time out
    // without this call.
    thread.quit();
    QVERIFY(thread.wait(5000));
    QCOMPARE(carrier.carriedOn, &thread);
}

void TestTransferRecords::registeredNames()
{
    // The list of responses is not an argument of the carrier's signal, so only this lookup covers
    // its registration.
    for (const char *name : {"FileTransferData", "HttpResponseData", "QList<HttpResponseData>", "LabelData",
                             "UserResourceData"})
        QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);
}

FRIENDMGR_TEST_MAIN(TestTransferRecords)
#include "tst_transferrecords.moc"
