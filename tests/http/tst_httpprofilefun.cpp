// The profile request worker against the loopback server: the path and exact
// body of every request, the one result signal of every status per request,
// re-send and time-out counts (reads re-sent three times, writes never), the
// reply readers with wrong-shaped JSON, the "pelto-vCard-" mappings, and the
// avatar download relayed from the transfer worker.

#include <QDirIterator>
#include <QPointer>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "common/SafeJson.h"
#include "env/LogLine.h"
#include "env/ServerUrls.h"
#include "http/HttpProfileFun.h"
#include "http/core/CHttpSession.h"
#include "http/core/CPassportLoginServer.h"
#include "loopback/LoopbackHttpServer.h"
#include "tests/http/RequestTables.h"
#include "tests/http/core/LoopbackCatalogue.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RunningPlacesHolder.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestHostContext.h"

using namespace RequestTables;

namespace {

// One request operation of the worker, by the test's own number.
enum Request {
    // The numbers double as indexes into the table in requestCase(), so an enumerator and its row
    // must stay at the same position. RequestCount comes last and bounds the loops that build a
    // data row per request; a new request goes before it and needs its row at the matching place
    // in the table.
    GetVcard,
    UpdateVcard,
    CreateDefaultHeadImage,
    GetUserLabels,
    AddUserLabelsByJid,
    AddUserLabelsByUser,
    DeleteLabel,
    ConfirmLabel,
    GetEmailsOfRoom,
    GetEmailsOfUsers,
    RecordUserLoginInfo,
    GetUserResource,
    RequestCount
};

// What one request is expected to look like on the wire, together with the call that makes it. The
// failure and time-out tests derive their attempt counts from the read flag: true means 4 sends
// (the first and three more), false means 1.
struct RequestCase {
    const char *name;
    QString path;
    QByteArray body;
    // Compared with worker->funType() directly after start. It is not unique per row: both
    // addUserLabels rows share one value, as do both getEmails rows, and createDefaultHeadImage
    // expects NoFunType.
    int funType;
    bool read; // re-sent after a failed attempt
    // Must not capture anything that dies with a test, since the table lives as long as the
    // process. The arguments in these calls are the ones the expected texts repeat, such as "u 1"
    // in signal_getVcardInfoFail(u 1).
    std::function<void(HttpProfileFun *)> start;
};

// Holds a space, non-ASCII text, '&' and '=' so that the expected body proves the
// percent-encoding. Sent unencoded, the '&' would end the form field and the '=' would start a new
// value; in the body they appear as %26 and %3D, and the space as %20.
const QString kVcardJson = QStringLiteral("{\"nickName\":\"张 三\",\"sign\":\"a&b=c\"}");

// Returns the row for a Request number. at() throws for a number beyond the table instead of
// reading past its end, which catches an enumerator added without a row.
const RequestCase &requestCase(int which)
{
    // Static, because the tests keep references to rows across the run of the event loop. It is
    // built on the first call, which is in a _data function or a test.
    static const std::vector<RequestCase> cases = {
        {"getVcard", "/center/user/getVCard.do", "userId=u%201&fullVersion=-3", HttpProfileFun::GetVcard, true,
         [](HttpProfileFun *w) { w->getVcard("u 1", -3); }},
        {"updateVcard", "/center/user/editVCard.do",
         "vCardJson=%7B%22nickName%22%3A%22%E5%BC%A0%20%E4%B8%89%22%2C%22sign%22%3A%22a%26b%3Dc%22%7D",
         HttpProfileFun::UpdateVcard, false, [](HttpProfileFun *w) { w->updateVcard(kVcardJson); }},
        {"createDefaultHeadImage", "/center/user/createDefaultHeadImage.do", "updateVCard=true",
         HttpProfileFun::NoFunType, false, [](HttpProfileFun *w) { w->createDefaultHeadImage(); }},
        {"getUserLabels", "/center/userInfo/getUserLabel.do", "userId=u1&confirm=1", HttpProfileFun::GetUserLabels,
         true, [](HttpProfileFun *w) { w->getUserLabels("u1", "1"); }},
        {"addUserLabels flag 0", "/center/userInfo/addUserLabel.do", "labelflag=0&label=VIP&friendjid=j1",
         HttpProfileFun::AddUserLabels, false, [](HttpProfileFun *w) { w->addUserLabels("0", "VIP", "u1", "j1"); }},
        {"addUserLabels flag 1", "/center/userInfo/addUserLabel.do", "userId=u1&labelForm=j1&label=VIP&confirm=1",
         HttpProfileFun::AddUserLabels, false, [](HttpProfileFun *w) { w->addUserLabels("1", "VIP", "u1", "j1"); }},
        {"deleteLabel", "/center/userInfo/deleteUserLabel.do", "userId=u1&labelId=7", HttpProfileFun::DeleteLabel,
         false, [](HttpProfileFun *w) { w->deleteLabel("7", "u1"); }},
        {"confirmLabel", "/center/userInfo/confirmUserLabel.do", "userId=u1&labelId=7", HttpProfileFun::ConfirmLabel,
         false, [](HttpProfileFun *w) { w->confirmLabel("7", "u1"); }},
        {"getEmails of a room", "/center/user/getEmails.do", "roomId=r%401", HttpProfileFun::GetEmails, true,
         [](HttpProfileFun *w) { w->getEmails("r@1", true); }},
        {"getEmails of users", "/center/user/getEmails.do", "userIds=u1%2Cu2", HttpProfileFun::GetEmails, true,
         [](HttpProfileFun *w) { w->getEmails("u1,u2", false); }},
        {"recordUserLoginInfo", "/center/user/recordUserLoginInfo.do", "dcType=pc",
         HttpProfileFun::RecordUserLoginInfo, false, [](HttpProfileFun *w) { w->recordUserLoginInfo(QString()); }},
        {"getUserResource", "/center/agent/getUserSource.do", "agentSessionId=s%2B1", HttpProfileFun::GetUserResource,
         true, [](HttpProfileFun *w) { w->getUserResource("s+1"); }},
    };
    return cases.at(which);
}

// Builds a scripted answer for the loopback server. delayMs holds the answer back, which the
// time-out tests use to let the client give up first.
LoopbackReply reply(int status, const QByteArray &body, int delayMs = 0)
{
    LoopbackReply r;
    r.status = status;
    r.body = body;
    r.delayMs = delayMs;
    // Zero is no HTTP status, so the tables use it to mean that the connection is closed without
    // an answer: reply(0, "") sets dropConnection, while reply(500, "busy") answers normally.
    r.dropConnection = status == 0;
    return r;
}

// Turns one signal argument into text, so that whole emissions can be compared as strings. The
// custom types are recognised by their registered meta-type; anything else goes through
// QVariant::toString(), which gives an empty text for a type it cannot convert. A signal with a
// new custom argument type therefore needs a branch here.
QString describe(const QVariant &value)
{
    const int type = value.userType();
    if (type == qMetaTypeId<VcardInfo>()) {
        const VcardInfo card = value.value<VcardInfo>();
        // Eight fields in fixed order, for example "u 1|Ann|女|R&D|<photo>|employee|4|9". The last
        // two are samllversion and then fullversion, so a swap of the two versions would show.
        return QStringList{card.accountuid, card.nickname, card.sex, card.department, card.photoName,
                           card.isemployee ? "employee" : "left", QString::number(card.samllversion),
                           QString::number(card.fullversion)}
            .join('|');
    }
    if (type == qMetaTypeId<LabelData>())
        return QStringLiteral("label5=") + value.value<LabelData>().strLabel5;
    if (type == qMetaTypeId<UserResourceData>()) {
        const UserResourceData r = value.value<UserResourceData>();
        // Six fields give five separators, so a wholly empty resource reads "|||||". With the
        // request text filled and nothing else it reads "s+1|||||", which is how the expected
        // values tell an empty success from a failure.
        return QStringList{r.strRequestText, r.strUserIp, r.strUserAddress, r.strSystemName, r.strFromUrl,
                           r.strWorkGroupName}
            .join('|');
    }
    if (type == qMetaTypeId<QMap<QString, QString>>()) {
        QStringList pairs;
        const QMap<QString, QString> map = value.value<QMap<QString, QString>>();
        // QMap iterates in key order, so the text does not depend on the order of the labels in
        // the reply: ids 7 and 1 come out as {1=...,7=...}.
        for (auto it = map.begin(); it != map.end(); ++it)
            pairs << it.key() + '=' + it.value();
        return '{' + pairs.join(',') + '}';
    }
    return value.toString();
}

// Every signal the worker declares, in the order emitted, as "name(arg,arg)".
class SignalLog
{
public:
    // Attaches a spy to each signal found through the meta-object, so a signal nobody expected
    // also shows up in the comparison. Must be created before the request starts, as a spy records
    // only what is emitted after it is connected.
    explicit SignalLog(HttpProfileFun *worker)
    {
        const QMetaObject *meta = worker->metaObject();
        // methodCount() includes inherited methods, so starting at the base class's count skips
        // everything HttpRequestFrame and its own bases declare, such as destroyed(), which would
        // otherwise appear in every log.
        for (int i = HttpRequestFrame::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() != QMetaMethod::Signal)
                continue;
            // QSignalSpy takes the string form that the SIGNAL() macro produces, and that macro
            // puts a "2" before the signature. Without the prefix the spy would not accept the
            // name and would record nothing.
            const QByteArray signature = QByteArray("2") + method.methodSignature();
            // Held by pointer because a QSignalSpy is a QObject and can be neither copied nor
            // moved when the vector grows. m_names gets its entry in the same step, so index i
            // means the same signal in both lists.
            m_spies.emplace_back(new QSignalSpy(worker, signature.constData()));
            m_names << QString::fromLatin1(method.name());
        }
    }

    // Goes through the spies in declaration order and through each spy's emissions in time order.
    // Two emissions of one signal keep their order, but the result does not say which of two
    // different signals came first. It may be called after the worker is gone, because the
    // arguments are stored in the spies.
    QStringList emitted() const
    {
        QStringList out;
        for (size_t i = 0; i < m_spies.size(); ++i) {
            for (const QList<QVariant> &args : *m_spies[i]) {
                QStringList texts;
                for (const QVariant &arg : args)
                    texts << describe(arg);
                out << m_names.at(int(i)) + '(' + texts.join(',') + ')';
            }
        }
        return out;
    }

    // Counts the emissions of all signals together. The tests read it in the middle of a run to
    // learn whether a result has already gone out.
    int count() const { return emitted().size(); }

private:
    // Parallel to m_names: the spy at index i listens to the signal named at index i.
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
    QStringList m_names;
};

// The failure signal each request ends in; code is what updateVcard and
// createDefaultHeadImage carry.
QString failureOf(int which, const QString &code)
{
    // The texts contain the arguments used in the request table, so a changed argument there must
    // be changed here as well. Both requests of a shared operation end in the same signal.
    switch (which) {
    case GetVcard:
        return "signal_getVcardInfoFail(u 1)";
    case UpdateVcard:
        return "signal_updateVcardFail(" + code + ')';
    case CreateDefaultHeadImage:
        return "signal_createDefaultHeadImage(" + code + ')';
    case GetUserLabels:
        return "signal_getUserLabelsFail()";
    case AddUserLabelsByJid:
    case AddUserLabelsByUser:
        return "signal_addUserLabelsFail()";
    case DeleteLabel:
        return "signal_deleteLabelFail()";
    case ConfirmLabel:
        return "signal_confirmLabelFail()";
    case GetEmailsOfRoom:
    case GetEmailsOfUsers:
        // Two empty arguments. A success with no addresses still carries the requested id, as in
        // "signal_getEmailResult(,u1,u2)", so the empty second argument is what marks the failure.
        return "signal_getEmailResult(,)";
    case RecordUserLoginInfo:
        return "signal_recordUserLoginInfoFinished(false)";
    case GetUserResource:
        return "signal_UserResourceData(|||||)";
    }
    // Reached only for a number outside the enum. The empty text matches no emission, so a
    // comparison with it fails.
    return QString();
}

// An answer in the table: an HTTP status, or no answer before the session's own time-out.
constexpr int kSessionAbort = -1;


} // namespace

// Drives real workers over a real local connection. A worker is created with new and is expected
// to delete itself once it has reported, so a QPointer turning null is the sign that a request is
// over. Signals, server requests, HTTP records, business errors and log lines are collected on the
// side and compared afterwards.
class TestHttpProfileFun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void wire_everyRequestPathAndBody_data();
    void wire_everyRequestPathAndBody();
    void failures_oneSignalPerStatus_data();
    void failures_oneSignalPerStatus();
    void status302_refreshesSignOnOnlyWhereTheRowSays_data();
    void status302_refreshesSignOnOnlyWhereTheRowSays();
    void successes_readTheReply_data();
    void successes_readTheReply();
    void serverCodes_mapToVcardErrorCodes_data();
    void serverCodes_mapToVcardErrorCodes();
    void table_signalSignOnSendsRecordsErrorsAndLines_data();
    void table_signalSignOnSendsRecordsErrorsAndLines();
    void timeout_readReSentThreeTimesWriteNever_data();
    void timeout_readReSentThreeTimesWriteNever();
    void ownTimeout_recordedAndSentAgain_data();
    void ownTimeout_recordedAndSentAgain();
    void timeout_ownTimerCountsWhileQueued();
    void addUserLabels_unknownFlagRefusedLocally();
    void serverCodeFailure_loggedWithCode();

    void readVcardData_data();
    void readVcardData();
    void readVcardData_unsafePhotoNameStaysInTheUserFolder();
    void readConfirmedLabels_data();
    void readConfirmedLabels();
    void readEmailsData_data();
    void readEmailsData();
    void readUserResourceData_data();
    void readUserResourceData();
    void avatarNames_data();
    void avatarNames();
    void downloadAvatar_relaysTheTransfer_data();
    void downloadAvatar_relaysTheTransfer();

private:
    // Starts the request on a new worker and waits for its one result.
    QStringList run(int which, QPointer<HttpProfileFun> *object = nullptr, int waitMs = 5000);

    // One server for the whole run, since the catalogue is pointed at its port once. Its requests
    // and scripted replies are cleared before each data row.
    LoopbackHttpServer m_server;
    // The host, the sign-on holder and the log capture are created in init() and deleted in
    // cleanup(), so a data row never sees the state of the one before.
    TestHostContext *m_host = nullptr;
    CPassportLoginServer *m_holder = nullptr;
    LogCapture *m_log = nullptr;
    // Filled by the hook handlers that init() installs. Both lists are cleared there too, because
    // the test object itself lives across all rows.
    QList<BusinessErrorRecord> m_errors;
    QList<HttpExchangeRecord> m_exchanges;
};

// Qt Test runs no test function when this one fails, so the rest can rely on a listening server.
// pointAt() takes the server's port and therefore has to follow listen().
void TestHttpProfileFun::initTestCase()
{
    QVERIFY(m_server.listen());
    QVERIFY(LoopbackCatalogue::pointAt(m_server.port()));
}

// Qt Test calls this before every data row, not once per test function. The order matters: the
// host comes first, as the holder is registered with its context and the log capture is given that
// context.
void TestHttpProfileFun::init()
{
    m_host = new TestHostContext;
    m_host->context().setEnvironment(LoopbackCatalogue::kEnvironment);
    m_holder = new CPassportLoginServer;
    // The id that the wire test looks for in the Cookie header as imAuthId=AUTH-7.
    m_holder->setAuthId("AUTH-7");
    m_host->context().setPassportLoginServer(m_holder);
    m_log = new LogCapture(&m_host->context());
    m_server.clearRequests();
    m_server.clearReplies();
    // A request that no test has scripted gets a 404, so it ends as a failure instead of being
    // taken for a success.
    m_server.setDefaultReply(reply(404, "no script"));
    m_errors.clear();
    m_exchanges.clear();
    // The handlers are set through static functions and capture this, so they stay in force until
    // replaced. cleanup() removes them.
    HttpMonitorHooks::setBusinessErrorHandler([this](const BusinessErrorRecord &r) { m_errors << r; });
    HttpMonitorHooks::setExchangeHandler([this](const HttpExchangeRecord &r) { m_exchanges << r; });
    // Long enough that rows with prompt answers never reach it. The time-out tests lower it to
    // between 150 and 500 ms, and setting it again here and in cleanup() keeps that from reaching
    // the next row.
    CHttpSession::setDefaultTimeout(10000);
}

// Runs after a failed row as well, so handlers and the session time-out are put back even when a
// check returned early from the test.
void TestHttpProfileFun::cleanup()
{
    HttpMonitorHooks::setBusinessErrorHandler(nullptr);
    HttpMonitorHooks::setExchangeHandler(nullptr);
    CHttpSession::setDefaultTimeout(10000);
    // Deleted against the order of dependence: the log capture was given the host's context, and
    // the context was given the holder, so each goes before what it refers to.
    delete m_log;
    delete m_host;
    delete m_holder;
}

// Returns the emissions as texts, so a caller can compare the list with exactly one expected
// signal; a second result or a missing one both change the list. The fixture's server must already
// hold the reply, because the request starts at once.
QStringList TestHttpProfileFun::run(int which, QPointer<HttpProfileFun> *object, int waitMs)
{
    auto *worker = new HttpProfileFun;
    // Set before the start, so a caller that passes a pointer can watch the worker while it runs;
    // it turns null when the worker is deleted.
    if (object)
        *object = worker;
    SignalLog log(worker);
    // The log must outlive the worker's last signal: spies keep what they saw.
    QPointer<HttpProfileFun> guard(worker);
    requestCase(which).start(worker);
    // Waits for the end of the worker, not for the first signal, so a second result before
    // deletion is still seen. If the worker outlives waitMs, the marker added to the list makes
    // the caller's comparison fail and shows what had been emitted until then.
    if (!QTest::qWaitFor([&guard] { return guard.isNull(); }, waitMs))
        return log.emitted() << QStringLiteral("(worker still alive)");
    return log.emitted();
}

void TestHttpProfileFun::wire_everyRequestPathAndBody_data()
{
    QTest::addColumn<int>("which");
    for (int which = 0; which < RequestCount; ++which)
        QTest::newRow(requestCase(which).name) << which;
}

// Starts each request against a plain success and checks what arrived at the server. A single
// request is expected, so the first one in the list is the whole traffic.
void TestHttpProfileFun::wire_everyRequestPathAndBody()
{
    QFETCH(int, which);
    const RequestCase &expected = requestCase(which);
    // A readable success for the common case, so nothing is sent again. The signal itself is not
    // examined here; that is left to the tests of successes and failures.
    m_server.setDefaultReply(reply(200, "{\"code\":0}"));
    auto *worker = new HttpProfileFun;
    QPointer<HttpProfileFun> guard(worker);
    expected.start(worker);
    // Read before the event loop runs again. After the wait below, the worker is deleted and must
    // not be touched.
    QCOMPARE(worker->funType(), expected.funType);
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(m_server.requests().size(), 1);
    const LoopbackRequest seen = m_server.requests().first();
    QCOMPARE(seen.method, QByteArray("POST"));
    QCOMPARE(seen.path, expected.path);
    // Compared byte for byte, which fixes the order of the form fields as well as their encoding:
    // "r@1" has to arrive as roomId=r%401 and "s+1" as agentSessionId=s%2B1, since a bare '+'
    // would be read as a space.
    QCOMPARE(seen.body, expected.body);
    QCOMPARE(seen.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    QVERIFY(seen.header("User-Agent") != "PcClient");
    QVERIFY2(seen.header("Cookie").contains("imAuthId=AUTH-7"), seen.header("Cookie").constData());
}

// Crosses the 12 requests with 8 bad answers, 96 rows in all. The expected signal and the number
// of sends are computed from the request and the answer instead of being written out per row.
void TestHttpProfileFun::failures_oneSignalPerStatus_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<int>("attempts");
    struct Answer {
        const char *name;
        int status;
        QByteArray body;
        QString code; // of updateVcard and createDefaultHeadImage
        bool resent;  // a read sends it again
    };
    // The code column is what a failure signal with an argument carries: the server's own code
    // when the body has a numeric one, the HTTP status when a 200 cannot be read or the status is
    // an error, and 103 when no answer came.
    const QList<Answer> answers = {
        {"code 5", 200, "{\"code\":5,\"msg\":\"no\"}", "5", false},
        {"not JSON", 200, "<html>", "200", false},
        {"code as text", 200, "{\"code\":\"0\"}", "200", false},
        {"JSON array", 200, "[0]", "200", false},
        {"480", 480, "", "480", false},
        {"500", 500, "busy", "500", true},
        {"999", 999, "", "999", true},
        {"dropped", 0, "", "103", true},
    };
    for (int which = 0; which < RequestCount; ++which) {
        const RequestCase &request = requestCase(which);
        for (const Answer &answer : answers) {
            QString signal = failureOf(which, answer.code);
            // The login record does not examine a 200 body beyond a refusal.
            if (which == RecordUserLoginInfo && answer.status == 200 && answer.code == "200")
                signal = "signal_recordUserLoginInfoFinished(true)";
            // Both conditions have to hold: getVcard with 500 gives 4, updateVcard with 500 gives
            // 1 because it is a write, and getVcard with 480 gives 1 because that answer is not
            // sent again.
            const int attempts = answer.resent && request.read ? 4 : 1;
            QTest::addRow("%s, %s", request.name, answer.name)
                << which << answer.status << answer.body << signal << attempts;
        }
    }
}

// Checks four things for each combination: exactly one signal, the number of sends, an unchanged
// body on each send, and no business error.
void TestHttpProfileFun::failures_oneSignalPerStatus()
{
    QFETCH(int, which);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, signal);
    QFETCH(int, attempts);
    m_server.setDefaultReply(reply(status, body));
    const QStringList emitted = run(which);
    QCOMPARE(emitted, QStringList{signal});
    // Qt's network layer itself sends a request once more when a kept-alive
    // connection closes without an answer; every other count is the worker's.
    const int sent = m_server.requests().size();
    // For a dropped connection the count is a range: 4 to 8 for a read and 1 to 2 for a write, as
    // each of the worker's attempts may reach the server twice.
    if (status == 0)
        QVERIFY2(sent >= attempts && sent <= 2 * attempts, qPrintable(QString::number(sent)));
    else
        QCOMPARE(sent, attempts);
    // A re-send has to repeat the form data. A body that was consumed by the first attempt would
    // arrive empty here.
    for (const LoopbackRequest &seen : m_server.requests())
        QCOMPARE(seen.body, requestCase(which).body);
    // The login record and the default head image read no sign-on rule into a status.
    m_log->sync();
    const bool sharedSlot = which != RecordUserLoginInfo && which != CreateDefaultHeadImage;
    // Compares both ways: the line must be there for 480 on the ten requests with the shared
    // handling, and must be absent in all other rows, including 480 on the two requests excluded
    // above.
    QCOMPARE(m_log->contains(0, "CPassportLoginServer::UserOverdue return direct."), status == 480 && sharedSlot);
    // Only the requests whose codes are mapped record a business error, and -5 is not one.
    QVERIFY(m_errors.isEmpty());
}

void TestHttpProfileFun::status302_refreshesSignOnOnlyWhereTheRowSays_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<bool>("refresh");
    for (int which = 0; which < RequestCount; ++which) {
        // Five requests do not ask for a new sign-on after a 302: both getEmails variants,
        // getUserResource, the login record and the default head image. The other seven do.
        const bool refresh = which != GetEmailsOfRoom && which != GetEmailsOfUsers && which != GetUserResource
            && which != RecordUserLoginInfo && which != CreateDefaultHeadImage;
        QTest::newRow(requestCase(which).name) << which << refresh;
    }
}

void TestHttpProfileFun::status302_refreshesSignOnOnlyWhereTheRowSays()
{
    QFETCH(int, which);
    QFETCH(bool, refresh);
    m_server.setDefaultReply(reply(302, ""));
    const QStringList emitted = run(which);
    QCOMPARE(emitted.size(), 1);
    // A 302 counts as a failed attempt, so a read is sent four times. The reply names no target,
    // so there is nothing for the client to follow.
    QCOMPARE(m_server.requests().size(), requestCase(which).read ? 4 : 1);
    m_log->sync();
    // Asks only whether the line occurs at all. How often it occurs, 4 times for a read and once
    // for a write, is checked in the larger table below.
    QCOMPARE(m_log->contains(0, "CPassportLoginServer::ManualRefreshAuthID return direct."), refresh);
}

void TestHttpProfileFun::successes_readTheReply_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("signal");
    // Traces a full card: sex 2 becomes 女, status "0" becomes employee, version 4 and fullVersion
    // 9 fill the last two fields, and as the reply has no photo name the default head picture
    // takes the fifth field.
    QTest::newRow("card") << int(GetVcard)
                          << QByteArray("{\"code\":0,\"data\":{\"userId\":\"u 1\",\"nickName\":\"Ann\",\"sex\":2,"
                                        "\"orgName\":\"R&D\",\"status\":\"0\",\"version\":4,\"fullVersion\":9}}")
                          << QString::fromUtf8("signal_getVcardInfo(u 1|Ann|女|R&D|%1|employee|4|9)")
                                 .arg("Resources/images/FriendDetail/defaultHead.png");
    // A missing card and an empty one both count as success, but with signal_getVcardInfoSuccess
    // and the user id in place of the card. Data of the wrong type, as in the third row below, is
    // a failure.
    QTest::newRow("no card data") << int(GetVcard) << QByteArray("{\"code\":0}")
                                  << "signal_getVcardInfoSuccess(u 1)";
    QTest::newRow("empty card") << int(GetVcard) << QByteArray("{\"code\":0,\"data\":{}}")
                                << "signal_getVcardInfoSuccess(u 1)";
    QTest::newRow("card as text") << int(GetVcard) << QByteArray("{\"code\":0,\"data\":\"card\"}")
                                  << "signal_getVcardInfoFail(u 1)";
    QTest::newRow("update") << int(UpdateVcard) << QByteArray("{\"code\":0}") << "signal_updateVcard()";
    QTest::newRow("default head") << int(CreateDefaultHeadImage) << QByteArray("{\"code\":0}")
                                  << "signal_createDefaultHeadImage(0)";
    // The second labelId is a number, yet it arrives as the text key "7". The first signal
    // argument is the user id of the request, which the reply does not contain.
    QTest::newRow("two confirmed labels")
        << int(GetUserLabels)
        << QByteArray("{\"code\":0,\"labels\":[{\"labelId\":\"1\",\"label\":\"VIP\"},{\"labelId\":7,\"label\":\"x\"}]}")
        << "signal_getConfirmLabels(u1,{1=VIP,7=x})";
    QTest::newRow("no confirmed labels") << int(GetUserLabels) << QByteArray("{\"code\":0,\"labels\":[]}")
                                         << "signal_getConfirmLabels(u1,{})";
    QTest::newRow("labels not a list") << int(GetUserLabels) << QByteArray("{\"code\":0,\"labels\":{\"a\":1}}")
                                       << "signal_getUserLabelsFail()";
    // strLabel5 is u1, the user id passed to addUserLabels, and not the "j1" of the reply. The row
    // for the other flag expects the same value from a reply without any labels.
    QTest::newRow("add by jid") << int(AddUserLabelsByJid)
                                << QByteArray("{\"code\":0,\"labels\":{\"labelid\":\"3\",\"jid\":\"j1\"}}")
                                << "signal_addUserLabels(label5=u1)";
    QTest::newRow("add by user") << int(AddUserLabelsByUser) << QByteArray("{\"code\":0}")
                                 << "signal_addUserLabels(label5=u1)";
    QTest::newRow("delete") << int(DeleteLabel) << QByteArray("{\"code\":0}") << "signal_deleteLabel()";
    QTest::newRow("confirm") << int(ConfirmLabel) << QByteArray("{\"code\":0}") << "signal_confirmLabel()";
    QTest::newRow("room e-mails") << int(GetEmailsOfRoom) << QByteArray("{\"code\":0,\"data\":\"a@x.cn;b@x.cn\"}")
                                  << "signal_getEmailResult(a@x.cn;b@x.cn,r@1)";
    // Null data means that there are no addresses and still reports the ids asked for. An object
    // in the same place is a failure, and then the ids are missing as well.
    QTest::newRow("no e-mails") << int(GetEmailsOfUsers) << QByteArray("{\"code\":0,\"data\":null}")
                                << "signal_getEmailResult(,u1,u2)";
    QTest::newRow("e-mails as object") << int(GetEmailsOfUsers) << QByteArray("{\"code\":0,\"data\":{\"a\":1}}")
                                       << "signal_getEmailResult(,)";
    QTest::newRow("login record") << int(RecordUserLoginInfo) << QByteArray("{\"code\":0}")
                                  << "signal_recordUserLoginInfoFinished(true)";
    QTest::newRow("user source")
        << int(GetUserResource)
        << QByteArray("{\"code\":0,\"data\":{\"userIp\":\"10.0.0.1\",\"userAddress\":\"Shenzhen\",\"systemName\":\"web\","
                      "\"fromUrl\":\"https://a.b/c\",\"workGroupName\":\"G1\"}}")
        << "signal_UserResourceData(s+1|10.0.0.1|Shenzhen|web|https://a.b/c|G1)";
    // Without data the resource is empty except for the session id of the request, so a receiver
    // can still match it. A list as data is a failure and leaves even that field empty.
    QTest::newRow("user source without data") << int(GetUserResource) << QByteArray("{\"code\":0}")
                                              << "signal_UserResourceData(s+1|||||)";
    QTest::newRow("user source as list") << int(GetUserResource) << QByteArray("{\"code\":0,\"data\":[1]}")
                                         << "signal_UserResourceData(|||||)";
}

void TestHttpProfileFun::successes_readTheReply()
{
    QFETCH(int, which);
    QFETCH(QByteArray, body);
    QFETCH(QString, signal);
    m_server.setDefaultReply(reply(200, body));
    QCOMPARE(run(which), QStringList{signal});
    // Includes the rows that end in a failure signal: a 200 whose data has the wrong shape is not
    // asked for again, even by a read.
    QCOMPARE(m_server.requests().size(), 1);
}

// A code has a meaning only for the request it belongs to: -1220 maps to pelto-vCard-20004 for
// updateVcard but to nothing for getVcard, and -1209 the other way round. The failure signal is
// the same whether or not the code is mapped.
void TestHttpProfileFun::serverCodes_mapToVcardErrorCodes_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("errorCode");
    QTest::addColumn<QString>("signal");
    QTest::newRow("getVcard -1209") << int(GetVcard) << -1209 << "pelto-vCard-20001" << "signal_getVcardInfoFail(u 1)";
    QTest::newRow("getVcard -1210") << int(GetVcard) << -1210 << "pelto-vCard-20002" << "signal_getVcardInfoFail(u 1)";
    QTest::newRow("getVcard -1211") << int(GetVcard) << -1211 << "pelto-vCard-20003" << "signal_getVcardInfoFail(u 1)";
    QTest::newRow("getVcard -5") << int(GetVcard) << -5 << QString() << "signal_getVcardInfoFail(u 1)";
    QTest::newRow("getVcard -1220") << int(GetVcard) << -1220 << QString() << "signal_getVcardInfoFail(u 1)";
    QTest::newRow("updateVcard -1220") << int(UpdateVcard) << -1220 << "pelto-vCard-20004"
                                       << "signal_updateVcardFail(-1220)";
    QTest::newRow("updateVcard -1221") << int(UpdateVcard) << -1221 << "pelto-vCard-20005"
                                       << "signal_updateVcardFail(-1221)";
    QTest::newRow("updateVcard -1209") << int(UpdateVcard) << -1209 << QString() << "signal_updateVcardFail(-1209)";
    QTest::newRow("getEmails -1230") << int(GetEmailsOfUsers) << -1230 << "pelto-vCard-20009"
                                     << "signal_getEmailResult(,)";
    QTest::newRow("getEmails -1231") << int(GetEmailsOfRoom) << -1231 << "pelto-vCard-20010"
                                     << "signal_getEmailResult(,)";
    QTest::newRow("getEmails -5") << int(GetEmailsOfRoom) << -5 << QString() << "signal_getEmailResult(,)";
    QTest::newRow("labels record none") << int(ConfirmLabel) << -1209 << QString() << "signal_confirmLabelFail()";
    QTest::newRow("user source records none") << int(GetUserResource) << -1230 << QString()
                                              << "signal_UserResourceData(|||||)";
}

void TestHttpProfileFun::serverCodes_mapToVcardErrorCodes()
{
    QFETCH(int, which);
    QFETCH(int, code);
    QFETCH(QString, errorCode);
    QFETCH(QString, signal);
    m_server.setDefaultReply(reply(200, "{\"code\":" + QByteArray::number(code) + ",\"msg\":\"refused\"}"));
    QCOMPARE(run(which), QStringList{signal});
    // An empty errorCode column means that the refusal must leave no business error, so there is
    // no record to look into.
    if (errorCode.isEmpty()) {
        QVERIFY(m_errors.isEmpty());
        return;
    }
    QCOMPARE(m_errors.size(), 1);
    const BusinessErrorRecord &error = m_errors.first();
    QCOMPARE(error.serverErrorCode, errorCode);
    QCOMPARE(error.code, code);
    QCOMPARE(error.module, QStringLiteral("vCard"));
    QCOMPARE(error.activity, QStringLiteral("Basicuser information"));
    QCOMPARE(error.interfaceUrl, m_server.baseUrl().toString() + requestCase(which).path);
}

// Columns after the result signal: refreshes and overdues count the two sign-on calls, sends
// counts requests at the server, records is the expected text of the HTTP records, and lines holds
// entries made of a count and a text. "getVcard 302" reads 4, 0, 4: one refresh per attempt, no
// overdue call, four sends.
void TestHttpProfileFun::table_signalSignOnSendsRecordsErrorsAndLines_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("refreshes");
    QTest::addColumn<int>("overdues");
    QTest::addColumn<int>("sends");
    QTest::addColumn<QString>("records");
    QTest::addColumn<QString>("businessError"); // "code|detail"
    QTest::addColumn<QStringList>("lines");     // "count text"

    auto code = [](int n) { return "{\"code\":" + QByteArray::number(n) + "}"; };
    // The error part of a record for an attempt that failed inside Qt. Qt maps 500 to
    // InternalServerError, an unlisted status above that such as 999 to UnknownServerError, and an
    // unlisted one in the 400 range such as 480 to UnknownContentError.
    const QString cancelled = net(QNetworkReply::OperationCanceledError);
    const QString serverError = net(QNetworkReply::InternalServerError);
    const QString unknownServer = net(QNetworkReply::UnknownServerError);
    const QString unknownContent = net(QNetworkReply::UnknownContentError);
    // The shared reply handling's line: the status and the reply's error text
    // (getVcard, getEmails, getUserResource) or the reply.
    const QString errorTextLine = QStringLiteral("http error,errorCode=%1 result=Error transferring");
    const QString replyLine = QStringLiteral("http error,errorCode=%1 result=%2");
    const QStringList none;

    const QString vcardFail = QStringLiteral("signal_getVcardInfoFail(u 1)");
    QTest::newRow("getVcard, no card data") << int(GetVcard) << 200 << code(0) << "signal_getVcardInfoSuccess(u 1)" << 0
                                            << 0 << 1 << "200" << QString() << none;
    // The reply has no msg, and the detail is the whole body. In the updateVcard row for -1221 the
    // reply does have one, and there the detail and the record's info are just that text.
    QTest::newRow("getVcard code -1210") << int(GetVcard) << 200 << code(-1210) << vcardFail << 0 << 0 << 1
                                         << "200 res=-1210 info={\"code\":-1210}"
                                         << "pelto-vCard-20002|{\"code\":-1210}" << none;
    QTest::newRow("getVcard code -5, not its code") << int(GetVcard) << 200 << code(-5) << vcardFail << 0 << 0 << 1
                                                    << "200 res=-5 info={\"code\":-5}" << QString() << none;
    // An unreadable 200 is recorded as a bare "200", without the res and info parts that a refusal
    // with a code adds.
    QTest::newRow("getVcard not JSON") << int(GetVcard) << 200 << QByteArray("<html>") << vcardFail << 0 << 0 << 1
                                       << "200" << QString() << none;
    QTest::newRow("getVcard 302") << int(GetVcard) << 302 << QByteArray() << vcardFail << 4 << 0 << 4
                                  << times(4, "302") << QString() << QStringList{"4 http error,errorCode=302 result="};
    // An expired login is not worth a second try: one overdue call, one send and one record,
    // although getVcard is a read.
    QTest::newRow("getVcard 480") << int(GetVcard) << 480 << QByteArray() << vcardFail << 0 << 1 << 1
                                  << "480" + unknownContent << QString() << none;
    QTest::newRow("getVcard 500") << int(GetVcard) << 500 << QByteArray("busy") << vcardFail << 0 << 0 << 4
                                  << times(4, "500" + serverError) << QString()
                                  << QStringList{"4 " + errorTextLine.arg(500)};
    QTest::newRow("getVcard 999") << int(GetVcard) << 999 << QByteArray() << vcardFail << 0 << 0 << 4
                                  << times(4, "999" + unknownServer) << QString()
                                  << QStringList{"4 " + errorTextLine.arg(999)};
    // The attempt has no HTTP status, so record and line show 0. The line ends in Qt's text for a
    // cancelled operation, as getVcard logs the error text and not the body.
    QTest::newRow("getVcard, session's abort") << int(GetVcard) << kSessionAbort << QByteArray() << vcardFail << 0 << 0
                                               << 4 << times(4, "0" + cancelled) << QString()
                                               << QStringList{"4 http error,errorCode=0 result=Operation canceled"};

    // updateVcard writes: never sent again; 999 fails without its line.
    const QString updateFail = QStringLiteral("signal_updateVcardFail(%1)");
    QTest::newRow("updateVcard code -1221") << int(UpdateVcard) << 200 << QByteArray("{\"code\":-1221,\"msg\":\"太长\"}")
                                            << updateFail.arg(-1221) << 0 << 0 << 1
                                            << QString::fromUtf8("200 res=-1221 info=太长")
                                            << QString::fromUtf8("pelto-vCard-20005|太长") << none;
    QTest::newRow("updateVcard 500") << int(UpdateVcard) << 500 << QByteArray("busy") << updateFail.arg(500) << 0 << 0
                                     << 1 << "500" + serverError << QString()
                                     << QStringList{"1 " + replyLine.arg(500).arg("busy")};
    QTest::newRow("updateVcard 999") << int(UpdateVcard) << 999 << QByteArray("busy") << updateFail.arg(999) << 0 << 0
                                     << 1 << "999" + unknownServer << QString() << none;
    QTest::newRow("updateVcard 302") << int(UpdateVcard) << 302 << QByteArray() << updateFail.arg(302) << 1 << 0 << 1
                                     << "302" << QString() << QStringList{"1 http error,errorCode=302 result="};
    QTest::newRow("updateVcard 480") << int(UpdateVcard) << 480 << QByteArray() << updateFail.arg(480) << 0 << 1 << 1
                                     << "480" + unknownContent << QString() << none;
    // The same event is seen with two numbers: the signal carries 103, while the record and the
    // line show status 0. The line has nothing after "result=" because this request logs the body,
    // and none arrived.
    QTest::newRow("updateVcard, session's abort") << int(UpdateVcard) << kSessionAbort << QByteArray()
                                                  << updateFail.arg(103) << 0 << 0 << 1 << "0" + cancelled << QString()
                                                  << QStringList{"1 http error,errorCode=0 result="};

    // The labels log a refusal; a reply they cannot read, nothing.
    QTest::newRow("getUserLabels code 5") << int(GetUserLabels) << 200 << code(5) << "signal_getUserLabelsFail()" << 0
                                          << 0 << 1 << "200 res=5 info={\"code\":5}" << QString()
                                          << QStringList{"1 was error,errorCode=5 result={\"code\":5}"};
    QTest::newRow("getUserLabels code as text") << int(GetUserLabels) << 200 << QByteArray("{\"code\":\"0\"}")
                                                << "signal_getUserLabelsFail()" << 0 << 0 << 1 << "200" << QString()
                                                << none;
    QTest::newRow("getUserLabels 500") << int(GetUserLabels) << 500 << QByteArray("busy") << "signal_getUserLabelsFail()"
                                       << 0 << 0 << 4 << times(4, "500" + serverError) << QString()
                                       << QStringList{"4 " + replyLine.arg(500).arg("busy")};
    QTest::newRow("getUserLabels 302") << int(GetUserLabels) << 302 << QByteArray() << "signal_getUserLabelsFail()" << 4
                                       << 0 << 4 << times(4, "302") << QString()
                                       << QStringList{"4 http error,errorCode=302 result="};
    // A label request hands no record over for an expired login.
    QTest::newRow("confirmLabel 480") << int(ConfirmLabel) << 480 << QByteArray() << "signal_confirmLabelFail()" << 0
                                      << 1 << 1 << QString() << QString() << none;
    QTest::newRow("addUserLabels, session's abort") << int(AddUserLabelsByUser) << kSessionAbort << QByteArray()
                                                    << "signal_addUserLabelsFail()" << 0 << 0 << 1 << "0" + cancelled
                                                    << QString() << QStringList{"1 http error,errorCode=0 result="};

    const QString noEmails = QStringLiteral("signal_getEmailResult(,)");
    // getEmails does both on a mapped refusal: it files the business error and logs a line.
    // getVcard with -1210 files the error without a line.
    QTest::newRow("getEmails code -1231") << int(GetEmailsOfRoom) << 200 << code(-1231) << noEmails << 0 << 0 << 1
                                          << "200 res=-1231 info={\"code\":-1231}"
                                          << "pelto-vCard-20010|{\"code\":-1231}"
                                          << QStringList{"1 was error,errorCode=-1231 result={\"code\":-1231}"};
    QTest::newRow("getEmails 302, no sign-on call") << int(GetEmailsOfUsers) << 302 << QByteArray() << noEmails << 0
                                                    << 0 << 4 << times(4, "302") << QString()
                                                    << QStringList{"4 http error,errorCode=302 result="};
    QTest::newRow("getEmails 480") << int(GetEmailsOfUsers) << 480 << QByteArray() << noEmails << 0 << 1 << 1
                                   << "480" + unknownContent << QString() << none;

    const QString noSource = QStringLiteral("signal_UserResourceData(|||||)");
    QTest::newRow("getUserResource code 7") << int(GetUserResource) << 200 << code(7) << noSource << 0 << 0 << 1
                                            << "200 res=7 info={\"code\":7}" << QString()
                                            << QStringList{"1 was error,errorCode=7 result={\"code\":7}"};
    // This request's line for a 500 has its own prefix, and for a 302 in the row below it starts
    // directly with errorCode=. The shared patterns defined above therefore do not fit here.
    QTest::newRow("getUserResource 500") << int(GetUserResource) << 500 << QByteArray("busy") << noSource << 0 << 0 << 4
                                         << times(4, "500" + serverError) << QString()
                                         << QStringList{QString::fromUtf8("4 http：slot_getUserResourceFinished "
                                                                          "error,errorCode=500 result=Error transferring")};
    QTest::newRow("getUserResource 302, no sign-on call") << int(GetUserResource) << 302 << QByteArray() << noSource
                                                          << 0 << 0 << 4 << times(4, "302") << QString()
                                                          << QStringList{"4 errorCode=302 result="};

    // The login record and the default head image read only what they report:
    // no sign-on call, no record, no line.
    QTest::newRow("login record 200") << int(RecordUserLoginInfo) << 200 << code(0)
                                      << "signal_recordUserLoginInfoFinished(true)" << 0 << 0 << 1 << QString()
                                      << QString() << none;
    // Three statuses with the same outcome: a false result after one send, even for 302 and 480,
    // which cause a sign-on call in other requests.
    for (int status : {302, 480, 500})
        QTest::addRow("login record %d", status) << int(RecordUserLoginInfo) << status << QByteArray()
                                                 << "signal_recordUserLoginInfoFinished(false)" << 0 << 0 << 1
                                                 << QString() << QString() << none;
    QTest::newRow("default head 200") << int(CreateDefaultHeadImage) << 200 << code(0)
                                      << "signal_createDefaultHeadImage(0)" << 0 << 0 << 1 << QString() << QString()
                                      << none;
    for (int status : {302, 480})
        QTest::addRow("default head %d", status) << int(CreateDefaultHeadImage) << status << QByteArray()
                                                 << QStringLiteral("signal_createDefaultHeadImage(%1)").arg(status)
                                                 << 0 << 0 << 1 << QString() << QString() << none;
}

// Runs one row and compares all its side effects at once. Signals are checked first, since a wrong
// result there explains the differences that follow.
void TestHttpProfileFun::table_signalSignOnSendsRecordsErrorsAndLines()
{
    QFETCH(int, which);
    QFETCH(int, answer);
    QFETCH(QByteArray, body);
    QFETCH(QString, result);
    QFETCH(int, refreshes);
    QFETCH(int, overdues);
    QFETCH(int, sends);
    QFETCH(QString, records);
    QFETCH(QString, businessError);
    QFETCH(QStringList, lines);
    const RequestCase &request = requestCase(which);
    if (answer == kSessionAbort) {
        // The session gives up after 200 ms while the answer takes 700. A read needs four such
        // rounds, about 800 ms, well within the 8 seconds allowed below.
        CHttpSession::setDefaultTimeout(200);
        m_server.setDefaultReply(reply(200, "{\"code\":0}", 700));
    } else {
        m_server.setDefaultReply(reply(answer, body));
    }
    auto *worker = new HttpProfileFun;
    QPointer<HttpProfileFun> guard(worker);
    SignalLog log(worker);
    // How many results had gone out when each business error was filed.
    QList<int> signalsBefore;
    // Replaces the handler from init() for this run, to note at the moment of filing how many
    // results had already been emitted.
    HttpMonitorHooks::setBusinessErrorHandler([&](const BusinessErrorRecord &error) {
        m_errors << error;
        signalsBefore << log.count();
    });
    request.start(worker);
    QVERIFY(QTest::qWaitFor([&guard] { return guard.isNull(); }, 8000));
    QCOMPARE(log.emitted(), QStringList{result});
    // The handler above refers to local variables, so the one that only appends to m_errors is put
    // back before they go out of scope.
    HttpMonitorHooks::setBusinessErrorHandler([this](const BusinessErrorRecord &error) { m_errors << error; });

    m_log->sync();
    QCOMPARE(m_log->count(0, "CPassportLoginServer::ManualRefreshAuthID return direct."), refreshes);
    QCOMPARE(m_log->count(0, "CPassportLoginServer::UserOverdue return direct."), overdues);
    QCOMPARE(m_server.requests().size(), sends);
    QCOMPARE(recordsText(m_exchanges), records);
    if (businessError.isEmpty()) {
        QVERIFY(m_errors.isEmpty());
    } else {
        QCOMPARE(m_errors.size(), 1);
        const BusinessErrorRecord &error = m_errors.first();
        // Both parts in one comparison, for example "pelto-vCard-20005|太长": the mapped code, then
        // the detail.
        QCOMPARE(error.serverErrorCode + QLatin1Char('|') + error.message, businessError);
        QCOMPARE(error.module, QStringLiteral("vCard"));
        QCOMPARE(error.activity, QStringLiteral("Basicuser information"));
        QCOMPARE(error.interfaceUrl, m_server.baseUrl().toString() + request.path);
        // A count of 1 fixes the order: the result signal goes out first and the business error is
        // filed after it. Filing first would give 0 here.
        QCOMPARE(signalsBefore, QList<int>{1});
    }
    const QString mismatch = linesMismatch(m_log, lines);
    // linesMismatch() returns an empty text when the log agrees with the expected entries, and
    // otherwise a text that is shown as the failure message.
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestHttpProfileFun::timeout_readReSentThreeTimesWriteNever_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("signal");
    // Includes the two requests without the shared reply handling: their result after a time-out
    // follows the same pattern, with 103 where a code is carried.
    for (int which = 0; which < RequestCount; ++which)
        QTest::newRow(requestCase(which).name) << which << failureOf(which, "103");
}

// No answer before the session's own time-out: the session aborts, and each
// aborted attempt that reaches the shared reply handling is recorded with Qt's
// cancel error, never as "Http请求超时!".
void TestHttpProfileFun::timeout_readReSentThreeTimesWriteNever()
{
    QFETCH(int, which);
    QFETCH(QString, signal);
    // Each attempt ends after 150 ms while its answer needs 400, so no attempt can succeed. Four
    // attempts take about 600 ms.
    CHttpSession::setDefaultTimeout(150);
    m_server.setDefaultReply(reply(200, "{\"code\":0}", 400));
    QCOMPARE(run(which), QStringList{signal});
    const int attempts = requestCase(which).read ? 4 : 1;
    QCOMPARE(m_server.requests().size(), attempts);
    // The late answers of the given-up attempts come and go without a second result.
    QTest::qWait(500);
    QCOMPARE(m_server.requests().size(), attempts);
    const bool sharedSlot = which != RecordUserLoginInfo && which != CreateDefaultHeadImage;
    const QString cancelled = QStringLiteral("0 net=%1").arg(int(QNetworkReply::OperationCanceledError));
    // The login record and the default head image leave no HTTP record even when aborted. The
    // others leave one per attempt, so four for a read and one for a write.
    QCOMPARE(recordsText(m_exchanges), sharedSlot ? times(attempts, cancelled) : QString());
    m_log->sync();
    // The worker's own timer writes this line, so its absence shows that the session's abort ended
    // the attempts and not that timer.
    QVERIFY(!m_log->contains(LogLine::Warn, "time out.m_count="));
}

void TestHttpProfileFun::ownTimeout_recordedAndSentAgain_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<int>("attempts");
    QTest::addColumn<int>("records");
    for (int which = 0; which < RequestCount; ++which) {
        // Neither starts the worker's timer.
        if (which == CreateDefaultHeadImage || which == GetUserResource)
            continue;
        const int attempts = requestCase(which).read ? 4 : 1;
        // The login record files no HTTP record for its answers, only for its own time-out.
        QTest::newRow(requestCase(which).name) << which << failureOf(which, "103") << attempts << attempts;
    }
}

// The worker's own timer, when it fires before the session gives up: each
// time-out is recorded as "103" and logged with the count, the reads are sent
// again three times, the writes end at once.
void TestHttpProfileFun::ownTimeout_recordedAndSentAgain()
{
    QFETCH(int, which);
    QFETCH(QString, signal);
    QFETCH(int, attempts);
    QFETCH(int, records);
    CHttpSession::setDefaultTimeout(500);
    answerAfterOwnTimeout(m_server, requestCase(which).path);
    QCOMPARE(run(which), QStringList{signal});
    // Counts only requests on this row's path. Anything else the server received neither adds to
    // the count nor fails the test.
    int sent = 0;
    for (const LoopbackRequest &seen : m_server.requests()) {
        if (seen.path == requestCase(which).path) {
            QCOMPARE(seen.body, requestCase(which).body);
            ++sent;
        }
    }
    QCOMPARE(sent, attempts);
    // Written with code=103 and an info text, unlike a session abort, which is recorded with Qt's
    // error number. The two kinds of time-out can be told apart in the records.
    QCOMPARE(recordsText(m_exchanges), times(records, QString::fromUtf8("0 code=103 info=Http请求超时!")));
    // The count in the text rises with each time-out, so each line is expected exactly once:
    // m_count=1 to 4 for a read, and just m_count=1 for a write.
    QStringList lines;
    for (int count = 1; count <= attempts; ++count)
        lines << QStringLiteral("1 time out.m_count=%1").arg(count);
    const QString mismatch = linesMismatch(m_log, lines);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestHttpProfileFun::timeout_ownTimerCountsWhileQueued()
{
    // Twenty requests hold every running place, so the queued requests wait and
    // only the worker's own timer can end them.
    CHttpSession::setDefaultTimeout(150);
    // Held by a smart pointer so that it can be released in the middle of the test. It has to stay
    // alive through both runs below, or a queued request would find a free place and reach the
    // server.
    auto holder = std::make_unique<RunningPlacesHolder>(m_server);
    QCOMPARE(run(GetVcard), QStringList{"signal_getVcardInfoFail(u 1)"});
    // Four lines for a read: the waiting request times out, is sent again three times, and each of
    // these waits in the queue and times out too.
    for (int count = 1; count <= 4; ++count)
        QVERIFY(m_log->waitFor(LogLine::Warn, QStringLiteral("time out.m_count=%1").arg(count)));
    QCOMPARE(recordsText(m_exchanges), times(4, QString::fromUtf8("0 code=103 info=Http请求超时!")));
    // The login record is a write: one time-out ends it.
    m_log->clear();
    QCOMPARE(run(RecordUserLoginInfo), QStringList{"signal_recordUserLoginInfoFinished(false)"});
    QVERIFY(m_log->waitFor(LogLine::Warn, "time out.m_count=1"));
    m_log->sync();
    QVERIFY(!m_log->contains(LogLine::Warn, "time out.m_count=2"));
    // Gives the places back before the final check. None of the requests seen may be on a worker's
    // path, which shows that the time-outs hit requests that had never left the queue.
    holder.reset();
    for (const LoopbackRequest &seen : m_server.requests())
        QCOMPARE(seen.path, RunningPlacesHolder::path());
}

void TestHttpProfileFun::addUserLabels_unknownFlagRefusedLocally()
{
    auto *worker = new HttpProfileFun;
    QPointer<HttpProfileFun> guard(worker);
    SignalLog log(worker);
    // The flags in use are "0" and "1". For "2" no form can be built, so the call fails without
    // touching the server, but through the same signal and the same self-deletion as a failed
    // request.
    worker->addUserLabels("2", "VIP", "u1", "j1");
    // The result must not be emitted inside the call, so a caller may connect or store the pointer
    // after calling without missing it.
    QCOMPARE(log.count(), 0); // after the call returns, like every result
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(log.emitted(), QStringList{"signal_addUserLabelsFail()"});
    QVERIFY(m_server.requests().isEmpty());
    QVERIFY(m_log->waitFor(LogLine::Error, "unknown label flag 2"));
}

void TestHttpProfileFun::serverCodeFailure_loggedWithCode()
{
    m_server.setDefaultReply(reply(200, "{\"code\":5}"));
    QCOMPARE(run(ConfirmLabel), QStringList{"signal_confirmLabelFail()"});
    // A readable refusal is logged at error level with both the code and the body. It takes a
    // numeric code: 5 is not 0 and so counts as a refusal.
    QVERIFY(m_log->waitFor(LogLine::Error, "was error,errorCode=5 result={\"code\":5}"));
}

void TestHttpProfileFun::readVcardData_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("shape");
    QTest::addColumn<QString>("sex");
    QTest::addColumn<QString>("department");
    QTest::addColumn<bool>("employee");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("departedLog");
    // The shapes go through the table as int, because a QTest column needs a type known to the
    // meta-type system. The test converts the returned enum in the same way.
    const int filled = int(HttpProfileFun::DataShape::Filled);
    const QString none;
    // The expected line ends with the user id from the card, here u9, although the text calls it
    // isemployee.
    const QString departed = QString::fromUtf8("根据服务端返回，此联系人已离职。isemployee=u9");
    // The current user's company is COMP01 (TestHostContext).
    QTest::newRow("sex 1 as number") << QByteArray("{\"userId\":\"u9\",\"sex\":1}") << filled
                                     << QString::fromUtf8("男") << none << true << 0 << none;
    QTest::newRow("sex 2 as text") << QByteArray("{\"userId\":\"u9\",\"sex\":\"2\"}") << filled
                                   << QString::fromUtf8("女") << none << true << 0 << none;
    // Only 1 and 2 have a text. Any other number leaves the field empty and does not make the card
    // wrong.
    QTest::newRow("sex 0") << QByteArray("{\"sex\":0}") << filled << none << none << true << 0 << none;
    QTest::newRow("sex 3") << QByteArray("{\"sex\":3}") << filled << none << none << true << 0 << none;
    QTest::newRow("own company: orgName")
        << QByteArray("{\"companyCode\":\"COMP01\",\"orgName\":\"R&D\",\"companyName\":\"Acme\"}") << filled << none
        << "R&D" << true << 0 << none;
    QTest::newRow("other company: companyName")
        << QByteArray("{\"companyCode\":\"OTHER\",\"orgName\":\"R&D\",\"companyName\":\"Acme\"}") << filled << none
        << "Acme" << true << 0 << none;
    QTest::newRow("no company: orgName") << QByteArray("{\"orgName\":\"R&D\",\"companyName\":\"Acme\"}") << filled
                                         << none << "R&D" << true << 0 << none;
    // The status is read as text or number alike: "1" here and 0 in the next row. Only the value 1
    // clears the employee flag and writes the log line.
    QTest::newRow("status 1 has left") << QByteArray("{\"userId\":\"u9\",\"status\":\"1\",\"version\":3}") << filled
                                       << none << none << false << 3 << departed;
    QTest::newRow("status 0 employed") << QByteArray("{\"userId\":\"u9\",\"status\":0}") << filled << none << none
                                       << true << 0 << none;
    QTest::newRow("no status keeps employed") << QByteArray("{\"userId\":\"u9\"}") << filled << none << none << true
                                              << 0 << none;
    // Unlike sex and status, the version has to be a JSON number. A text is not converted and
    // gives 0.
    QTest::newRow("version as text reads 0") << QByteArray("{\"version\":\"3\"}") << filled << none << none << true
                                             << 0 << none;
    QTest::newRow("objects where texts go") << QByteArray("{\"sex\":{\"a\":1},\"orgName\":[1],\"version\":{}}")
                                            << filled << none << none << true << 0 << none;
    // From here on the card is not filled and the version is -1, while a filled card without a
    // usable version has 0. The two values keep "no card read" apart from "card without version".
    QTest::newRow("null") << QByteArray("null") << int(HttpProfileFun::DataShape::Empty) << none << none << true << -1
                          << none;
    QTest::newRow("empty object") << QByteArray("{}") << int(HttpProfileFun::DataShape::Empty) << none << none << true
                                  << -1 << none;
    // An empty array counts as no data, not as a wrong shape. An array with something in it is
    // wrong, even if its item would be a proper card.
    QTest::newRow("empty array") << QByteArray("[]") << int(HttpProfileFun::DataShape::Empty) << none << none << true
                                 << -1 << none;
    QTest::newRow("text") << QByteArray("\"card\"") << int(HttpProfileFun::DataShape::WrongShape) << none << none
                          << true << -1 << none;
    QTest::newRow("array of cards") << QByteArray("[{\"userId\":\"u9\"}]")
                                    << int(HttpProfileFun::DataShape::WrongShape) << none << none << true << -1 << none;
}

void TestHttpProfileFun::readVcardData()
{
    QFETCH(QByteArray, data);
    QFETCH(int, shape);
    QFETCH(QString, sex);
    QFETCH(QString, department);
    QFETCH(bool, employee);
    QFETCH(int, version);
    QFETCH(QString, departedLog);
    Json::Value value;
    // The data column holds whole JSON documents, among them a bare null and a bare text, so the
    // parser has to accept a root that is neither object nor array.
    QVERIFY(SafeJson::parse(data, value));
    VcardInfo card;
    QCOMPARE(int(HttpProfileFun::readVcardData(value, card)), shape);
    QCOMPARE(card.sex, sex);
    QCOMPARE(card.department, department);
    QCOMPARE(card.isemployee, employee);
    QCOMPARE(card.samllversion, version);
    QVERIFY(!card.isAdmin);
    m_log->sync();
    // Exactly one line for someone who has left and none otherwise, so a reader that logs twice
    // for one card fails as well.
    QCOMPARE(m_log->count(LogLine::Info, QString::fromUtf8("此联系人已离职")), departedLog.isEmpty() ? 0 : 1);
    if (!departedLog.isEmpty())
        QVERIFY(m_log->contains(LogLine::Info, departedLog));
}

void TestHttpProfileFun::readVcardData_unsafePhotoNameStaysInTheUserFolder()
{
    Json::Value value;
    // The photo name comes from the server and ends up in a local path. The field keeps the
    // received text, while the path built from it may use only the last part, so
    // "../../../etc/passwd" can give passwd.jpg but never climb out of the folder.
    QVERIFY(SafeJson::parse(QByteArray("{\"nickName\":\"张三\",\"photoName\":\"../../../etc/passwd\"}"), value));
    VcardInfo card;
    QCOMPARE(HttpProfileFun::readVcardData(value, card), HttpProfileFun::DataShape::Filled);
    // Both romanised forms are derived from the nickname: 张三 gives the full syllables zhangsan and
    // the initials zs.
    QCOMPARE(card.namePY, QStringLiteral("zhangsan"));
    QCOMPARE(card.firstNameLatterPY, QStringLiteral("zs"));
    QCOMPARE(card.photoName, QStringLiteral("../../../etc/passwd"));
    QVERIFY2(!card.headImagePath.contains(QLatin1String("..")), qPrintable(card.headImagePath));
    // Two endings are accepted: the cleaned photo name with .jpg, or the default head picture.
    QVERIFY2(card.headImagePath.endsWith(QLatin1String("passwd.jpg")) || card.headImagePath.endsWith("defaultHead.png"),
             qPrintable(card.headImagePath));
}

void TestHttpProfileFun::readConfirmedLabels_data()
{
    QTest::addColumn<QByteArray>("root");
    QTest::addColumn<int>("shape");
    QTest::addColumn<QString>("labels");
    const int filled = int(HttpProfileFun::DataShape::Filled);
    const int empty = int(HttpProfileFun::DataShape::Empty);
    const int wrong = int(HttpProfileFun::DataShape::WrongShape);
    QTest::newRow("two labels") << QByteArray("{\"labels\":[{\"labelId\":\"1\",\"label\":\"VIP\"},"
                                              "{\"labelId\":\"2\",\"label\":\"老乡\"}]}")
                                << filled << QString::fromUtf8("1=VIP,2=老乡");
    // The labels go into a map keyed by id, so the second entry with id 1 replaces the first and
    // one pair remains.
    QTest::newRow("later duplicate wins") << QByteArray("{\"labels\":[{\"labelId\":\"1\",\"label\":\"a\"},"
                                                        "{\"labelId\":\"1\",\"label\":\"b\"}]}")
                                          << filled << "1=b";
    // Numbers and booleans are taken as their text forms; 7 becomes "7" and true becomes "true".
    // An object in the same place makes the whole list wrong, as a later row shows.
    QTest::newRow("numbers as texts") << QByteArray("{\"labels\":[{\"labelId\":7,\"label\":true}]}") << filled
                                      << "7=true";
    QTest::newRow("missing key is empty text") << QByteArray("{\"labels\":[{\"labelId\":\"1\"}]}") << filled << "1=";
    QTest::newRow("empty list") << QByteArray("{\"labels\":[]}") << empty << QString();
    QTest::newRow("no list") << QByteArray("{}") << empty << QString();
    QTest::newRow("list as object") << QByteArray("{\"labels\":{\"labelId\":\"1\"}}") << wrong << QString();
    // In the rows with a wrong shape the map is expected to be empty, so a caller never gets a
    // part of the labels from a list that was refused.
    QTest::newRow("item not an object") << QByteArray("{\"labels\":[\"1\"]}") << wrong << QString();
    QTest::newRow("label is an object") << QByteArray("{\"labels\":[{\"labelId\":\"1\",\"label\":{}}]}") << wrong
                                        << QString();
    // A root that is not an object has no labels entry to look at and is treated like a missing
    // list, so the shape is Empty and not WrongShape.
    QTest::newRow("root is a list") << QByteArray("[{\"labels\":[]}]") << empty << QString();
}

void TestHttpProfileFun::readConfirmedLabels()
{
    QFETCH(QByteArray, root);
    QFETCH(int, shape);
    QFETCH(QString, labels);
    Json::Value value;
    QVERIFY(SafeJson::parse(root, value));
    QMap<QString, QString> map;
    QCOMPARE(int(HttpProfileFun::readConfirmedLabels(value, map)), shape);
    QStringList pairs;
    for (auto it = map.begin(); it != map.end(); ++it)
        pairs << it.key() + '=' + it.value();
    QCOMPARE(pairs.join(','), labels);
}

void TestHttpProfileFun::readEmailsData_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("shape");
    QTest::addColumn<QString>("emails");
    QTest::newRow("text") << QByteArray("\"a@x.cn\"") << int(HttpProfileFun::DataShape::Filled) << "a@x.cn";
    // A bare number is accepted and turned into text, the same leniency as for the label ids. Null
    // and the empty text both mean that there are no addresses.
    QTest::newRow("number") << QByteArray("12") << int(HttpProfileFun::DataShape::Filled) << "12";
    QTest::newRow("null") << QByteArray("null") << int(HttpProfileFun::DataShape::Empty) << QString();
    QTest::newRow("empty text") << QByteArray("\"\"") << int(HttpProfileFun::DataShape::Empty) << QString();
    QTest::newRow("object") << QByteArray("{\"a\":\"b\"}") << int(HttpProfileFun::DataShape::WrongShape) << QString();
    QTest::newRow("array") << QByteArray("[\"a\"]") << int(HttpProfileFun::DataShape::WrongShape) << QString();
}

void TestHttpProfileFun::readEmailsData()
{
    QFETCH(QByteArray, data);
    QFETCH(int, shape);
    QFETCH(QString, emails);
    Json::Value value;
    QVERIFY(SafeJson::parse(data, value));
    QString text;
    QCOMPARE(int(HttpProfileFun::readEmailsData(value, text)), shape);
    QCOMPARE(text, emails);
}

void TestHttpProfileFun::readUserResourceData_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("shape");
    QTest::addColumn<QString>("fields");
    QTest::newRow("all") << QByteArray("{\"userIp\":\"1.2.3.4\",\"userAddress\":\"SZ\",\"systemName\":\"ios\","
                                       "\"fromUrl\":\"u\",\"workGroupName\":\"g\"}")
                         << int(HttpProfileFun::DataShape::Filled) << "1.2.3.4|SZ|ios|u|g";
    // Five fields give four separators, so "7||||" is an address field of 7 with the other four
    // missing. Missing fields do not change the shape.
    QTest::newRow("some, numbers as text") << QByteArray("{\"userIp\":7}") << int(HttpProfileFun::DataShape::Filled)
                                           << "7||||";
    QTest::newRow("null") << QByteArray("null") << int(HttpProfileFun::DataShape::Empty) << "||||";
    QTest::newRow("text") << QByteArray("\"x\"") << int(HttpProfileFun::DataShape::WrongShape) << "||||";
    QTest::newRow("array") << QByteArray("[{}]") << int(HttpProfileFun::DataShape::WrongShape) << "||||";
}

void TestHttpProfileFun::readUserResourceData()
{
    QFETCH(QByteArray, data);
    QFETCH(int, shape);
    QFETCH(QString, fields);
    Json::Value value;
    QVERIFY(SafeJson::parse(data, value));
    UserResourceData resource;
    QCOMPARE(int(HttpProfileFun::readUserResourceData(value, resource)), shape);
    QCOMPARE(QStringList({resource.strUserIp, resource.strUserAddress, resource.strSystemName, resource.strFromUrl,
                          resource.strWorkGroupName})
                 .join('|'),
             fields);
    // The reader leaves this field alone, as the reply does not contain it. In the successful
    // signals it holds the session id the request was made with, so it is filled outside the
    // reader.
    QVERIFY(resource.strRequestText.isEmpty());
}

// The object id is the name up to its last dot, and the file name and save path get .jpg when the
// name has no dot. "a.b.c" gives the id "a.b" and keeps its own extension.
void TestHttpProfileFun::avatarNames_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("localPath");
    QTest::addColumn<QString>("objectId");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("savePath");
    QTest::newRow("no dot") << "abc123" << "/data/head/abc123" << "abc123" << "abc123.jpg" << "/data/head/abc123.jpg";
    QTest::newRow("extension") << "abc.png" << "/data/head/abc.png" << "abc" << "abc.png" << "/data/head/abc.png";
    QTest::newRow("several dots") << "a.b.c" << "/data/head/a.b.c" << "a.b" << "a.b.c" << "/data/head/a.b.c";
    // The dot is looked for in the name and not in the whole path. Otherwise ".cache" would count
    // as an extension, and .jpg would be left out.
    QTest::newRow("dot only in the folder") << "abc" << "/data/.cache/abc" << "abc" << "abc.jpg"
                                            << "/data/.cache/abc.jpg";
    // The id keeps the folders, because it is only sent to the server as a query value. The file
    // name loses them, and the save path follows the given local path.
    QTest::newRow("folders in the name") << "../../x.png" << "/data/head/x.png" << "../../x" << "x.png"
                                         << "/data/head/x.png";
    // Neither ".." nor an empty text contains a usable file name. All three results are empty,
    // which a download treats as a refusal before anything is sent.
    QTest::newRow("parent folder") << ".." << "/data/head/p" << QString() << QString() << QString();
    QTest::newRow("empty") << QString() << "/data/head/p" << QString() << QString() << QString();
}

void TestHttpProfileFun::avatarNames()
{
    QFETCH(QString, objectName);
    QFETCH(QString, localPath);
    QFETCH(QString, objectId);
    QFETCH(QString, fileName);
    QFETCH(QString, savePath);
    const HttpProfileFun::AvatarNames names = HttpProfileFun::avatarNames(objectName, localPath);
    QCOMPARE(names.objectId, objectId);
    QCOMPARE(names.fileName, fileName);
    QCOMPARE(names.savePath, savePath);
}

void TestHttpProfileFun::downloadAvatar_relaysTheTransfer_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("localPath"); // under the head folder
    QTest::addColumn<int>("firstStatus");   // the IM server's answer; 302 names the stored object
    QTest::addColumn<int>("storageStatus");
    QTest::addColumn<QString>("objectId");  // asked for; empty: nothing is sent
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("savedAs");   // under the head folder; empty: nothing saved
    QTest::addColumn<QString>("error");     // part of the result's error text; empty: success

    QTest::newRow("saved, .jpg added") << "abc" << "abc" << 302 << 200 << "abc" << "abc.jpg" << "abc.jpg" << "";
    QTest::newRow("saved with its extension")
        << "a.b.png" << "a.b.png" << 302 << 200 << "a.b" << "a.b.png" << "a.b.png" << "";
    // The storage status is 0 because the first answer is not a redirect, so the storage address
    // is never asked and its script does not matter.
    QTest::newRow("unknown to the server") << "abc" << "abc" << 404 << 0 << "abc" << "abc.jpg" << "" << "Not Found";
    QTest::newRow("missing in storage")
        << "abc" << "abc" << 302 << 404 << "abc" << "abc.jpg" << "" << "Not Found";
    QTest::newRow("server name leaving the folder")
        << "../../x.png" << "x.png" << 302 << 200 << "../../x" << "x.png" << "x.png" << "";
    // The request does go out here, as its id and name are valid. It is the local path that is
    // refused, so the server sees the query but nothing is saved.
    QTest::newRow("save path leaving the folder")
        << "../../x.png" << "../../x.png" << 302 << 200 << "../../x" << "x.png" << "" << QString::fromUtf8("下载路径读取失败!");
    QTest::newRow("parent folder as the name") << ".." << "p" << 302 << 200 << "" << "" << "" << "error Parameter!";
}

void TestHttpProfileFun::downloadAvatar_relaysTheTransfer()
{
    QFETCH(QString, objectName);
    QFETCH(QString, localPath);
    QFETCH(int, firstStatus);
    QFETCH(int, storageStatus);
    QFETCH(QString, objectId);
    QFETCH(QString, fileName);
    QFETCH(QString, savedAs);
    QFETCH(QString, error);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Three levels deep on purpose: "../../x.png" from this folder leads to users/x.png, which
    // still lies inside the temporary directory. A file written outside the head folder is
    // therefore found by the search below.
    const QString head = dir.path() + QStringLiteral("/users/u1/head");
    QVERIFY(QDir().mkpath(head));
    const QString firstPath = QUrl(ServerUrls::getUrlImDownloadObject()).path();
    // Starts with a byte outside ASCII, so a transfer that passes the image through a text
    // conversion would change it and fail the final comparison.
    const QByteArray image = "\x89PNG avatar bytes";
    LoopbackReply first = reply(firstStatus, "");
    // The download takes two steps: the first address answers with a redirect, and the image
    // itself comes from the storage address. Both replies are queued before the worker starts.
    if (firstStatus == 302)
        first.redirectTo = m_server.baseUrl().toString() + QStringLiteral("/store/avatar?XOSSAccessKeyId=K1&Signature=S1");
    m_server.enqueue(firstPath, first);
    m_server.enqueue(QStringLiteral("/store/avatar"), reply(storageStatus, storageStatus == 200 ? image : "none"));

    auto *worker = new HttpProfileFun;
    QPointer<HttpProfileFun> guard(worker);
    QSignalSpy finished(worker, &HttpProfileFun::signal_downloadAvatarFinished);
    SignalLog log(worker);
    // The transfer id and the number 6 are not part of the query checks. They are expected back
    // unchanged in the result, so that a receiver can match it to its request.
    worker->downloadAvatar(QStringLiteral("T-9"), objectName, head + QLatin1Char('/') + localPath, 6);
    QCOMPARE(log.count(), 0); // the result comes after the call returns
    QVERIFY(QTest::qWaitFor([&guard] { return guard.isNull(); }, 5000));
    QTest::qWait(50);
    QCOMPARE(log.count(), 1);
    QCOMPARE(finished.size(), 1);
    const HttpResponseData result = finished.first().first().value<HttpResponseData>();
    QCOMPARE(result.strTransferId, QStringLiteral("T-9"));
    QCOMPARE(result.nTransferValue, 6);
    if (error.isEmpty()) {
        QVERIFY2(result.strErrorText.isEmpty(), qPrintable(result.strErrorText));
    } else {
        QVERIFY2(result.strErrorText.contains(error), qPrintable(result.strErrorText));
    }

    // The server also sees the storage request, so the list is narrowed to the first address
    // before counting.
    QList<LoopbackRequest> asked;
    for (const LoopbackRequest &seen : m_server.requests()) {
        if (seen.path == firstPath)
            asked << seen;
    }
    QCOMPARE(asked.size(), objectId.isEmpty() ? 0 : 1);
    if (!asked.isEmpty()) {
        const QUrlQuery query(asked.first().query);
        // Fully decoded, because the default form may leave some characters percent-encoded, and
        // "../../x" is to be compared as the plain text it was before encoding.
        QCOMPARE(query.queryItemValue("objectId", QUrl::FullyDecoded), objectId);
        QCOMPARE(query.queryItemValue("fileName", QUrl::FullyDecoded), fileName);
        QCOMPARE(query.queryItemValue("isThumbnail"), QStringLiteral("false"));
    }

    // Nothing is written outside the head folder, and the image only when saved.
    QStringList written;
    QDirIterator files(dir.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        QVERIFY2(file.startsWith(head + QLatin1Char('/')), qPrintable(file));
        // The path relative to the head folder; the extra 1 drops the slash. A file
        // .../head/abc.jpg is listed as "abc.jpg", the same form as the savedAs column.
        written << file.mid(head.size() + 1);
    }
    if (savedAs.isEmpty()) {
        // After a failure only the image itself must be missing; another file left inside the head
        // folder does not fail the test.
        QVERIFY2(!written.contains(fileName), qPrintable(written.join(',')));
        return;
    }
    // After a success the saved image is the one file in the whole temporary directory, so a
    // leftover partial file or a second copy fails the row.
    QCOMPARE(written, QStringList{savedAs});
    // The result carries the full path of the saved file in strResultText12, with the extension
    // that was added: for "abc" it ends in abc.jpg.
    QCOMPARE(result.strResultText12, head + QLatin1Char('/') + savedAs);
    QFile saved(result.strResultText12);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), image);
}

// The include after this line brings in the meta-object code of the test class. It is needed
// because a class with Q_OBJECT is declared in this source file and not in a header; without it
// the program would not link.
FRIENDMGR_TEST_MAIN(TestHttpProfileFun)
#include "tst_httpprofilefun.moc"
