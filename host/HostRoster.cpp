/*
 * Feeds the module friend data as a host would and then looks at what reached the database. The
 * roster and vCard steps build a list on the heap and post only its address through postPayload.
 * The rows step lets that posted work run, drains the basic-info worker and reads the result with
 * a select. A step returns false with a reason when its arguments or its outcome are wrong.
 */
#include "host/HostRoster.h"

#include "db/core/BasicInfoDBOperateThread.h"
#include "db/core/DB.h"
#include "http/HttpProfileFun.h"
#include "plugin/BaseEvent.h"
#include "plugin/EventArgs.h"
#include "plugin/HostContext.h"
#include "plugin/ModuleIds.h"
#include "records/FriendData.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>

namespace {

const QString kHostId = QStringLiteral("{00000000-0000-0000-0000-00000000AAAA}");
constexpr int kRequestWaitMs = 5000;

// The event carries the address, not the list, so a caller must not touch or free the list after
// this call. Qt's queue owns the event itself once it is posted.
void postPayload(QObject *endpoint, int command, qint64 address)
{
    auto *event = new BaseEvent(command, EventArgs::encode(address), ModuleIds::own(), kHostId, {address}, true, true);
    QCoreApplication::postEvent(endpoint, event);
}

} // namespace

HostRoster::HostRoster(QObject *endpoint, HostContext *context, FILE *out)
    : m_endpoint(endpoint)
    , m_context(context)
    , m_out(out)
{
}

bool HostRoster::rosterStep(const QStringList &arguments, QString *error)
{
    bool friendsOk = false;
    bool groupsOk = false;
    // value() gives an empty text for a missing argument, which fails the conversion instead of
    // reading past the list.
    const int friends = arguments.value(0).toInt(&friendsOk);
    const int groups = arguments.value(1).toInt(&groupsOk);
    // Groups must be at least 1, since the loop divides by it. Zero friends is allowed and posts
    // an empty list.
    if (arguments.size() != 2 || !friendsOk || !groupsOk || friends < 0 || groups < 1) {
        *error = QStringLiteral("usage: roster <friends> <groups>");
        return false;
    }
    auto *list = new QList<FriendData>;
    list->reserve(friends);
    for (int i = 1; i <= friends; ++i) {
        // The number is padded to four digits but never cut: 12 gives u0012 and 12345 gives
        // u12345.
        FriendData entry(QStringLiteral("u%1").arg(i, 4, 10, QLatin1Char('0')));
        // With 2 groups, friends 1, 2 and 3 fall into groups 1, 2 and 1.
        const int group = (i - 1) % groups + 1;
        entry.ismyfriend = true;
        entry.relation = 3;
        entry.groupid = QStringLiteral("g%1").arg(group);
        entry.groupName = QStringLiteral("Group %1").arg(group);
        entry.vcard.nickname = QStringLiteral("User %1").arg(i);
        entry.vcard.samllversion = 0;
        list->append(entry);
    }
    std::fprintf(m_out, "send 0x1008 posted roster of %d friends in %d groups\n", friends, groups);
    postPayload(m_endpoint, 0x1008, EventArgs::addressOf(list));
    return true;
}

// Fetches one card at a time, waiting in a local event loop. It is all or nothing: one jid without
// a card drops those already fetched, and nothing is posted.
bool HostRoster::fetchVcardsStep(const QStringList &arguments, QString *error)
{
    if (arguments.isEmpty()) {
        *error = QStringLiteral("usage: fetch-vcards <jid>...");
        return false;
    }
    auto *cards = new QList<FriendData>;
    for (const QString &jid : arguments) {
        auto *request = new HttpProfileFun;
        QEventLoop loop;
        bool received = false;
        // The loop is the context object, so the connection ends with it. An answer after the
        // timeout therefore cannot reach the local variables, which are gone by then.
        connect(request, &HttpProfileFun::signal_getVcardInfo, &loop, [&](const VcardInfo &card) {
            FriendData entry(jid);
            entry.setVcardInfo(card);
            cards->append(entry);
            received = true;
            loop.quit();
        });
        connect(request, &HttpProfileFun::signal_getVcardInfoSuccess, &loop, &QEventLoop::quit);
        connect(request, &HttpProfileFun::signal_getVcardInfoFail, &loop, &QEventLoop::quit);
        // Tied to this loop as well, so the timer of a quick answer does not cut short the wait
        // for the next jid.
        QTimer::singleShot(kRequestWaitMs, &loop, &QEventLoop::quit);
        request->getVcard(jid, 0);
        loop.exec();
        std::fprintf(m_out, "vcard %s %s\n", qPrintable(jid), received ? "received" : "not received");
        // The flag decides, not what ended the loop: a timeout, a failure or a success signal
        // without a card all count as not received.
        if (!received) {
            delete cards;
            *error = QStringLiteral("no vCard for ") + jid;
            return false;
        }
    }
    // The size is read before posting, while the list still belongs to this step.
    std::fprintf(m_out, "send 0x1337 posted %d vCards\n", int(cards->size()));
    postPayload(m_endpoint, 0x1337, EventArgs::addressOf(cards));
    return true;
}

bool HostRoster::rowsStep(const QStringList &arguments, QString *error)
{
    if (arguments.isEmpty()) {
        *error = QStringLiteral("usage: rows \"<select>\" [<row>...]");
        return false;
    }
    // The module's work reaches the worker through posted events first.
    QCoreApplication::sendPostedEvents();
    // Handles the events that the delivered ones have caused in turn, before the worker's queue is
    // drained.
    QCoreApplication::processEvents();
    if (BasicInfoDBOperateThread *worker = m_context->basicInfoDBOperateThread())
        worker->drainQueue();
    QSqlQuery query(DB::getReadDB());
    if (!query.exec(arguments.first())) {
        *error = QStringLiteral("the select failed: ") + query.lastError().text();
        return false;
    }
    QStringList rows;
    while (query.next()) {
        QStringList values;
        // A NULL column turns into an empty text, so it looks the same as an empty string in the
        // output.
        for (int i = 0; i < query.record().count(); ++i)
            values << query.value(i).toString();
        rows << values.join(QLatin1Char('|'));
    }
    std::fprintf(m_out, "rows %s: %s\n", qPrintable(arguments.first()),
                 qPrintable(rows.isEmpty() ? QStringLiteral("(none)") : rows.join(QStringLiteral("; "))));
    // Count, order and text must all agree; two columns u0001 and g1 are expected as u0001|g1.
    // With no rows given, any result passes.
    if (arguments.size() > 1 && rows != arguments.mid(1)) {
        *error = QStringLiteral("the rows differ");
        return false;
    }
    return true;
}
