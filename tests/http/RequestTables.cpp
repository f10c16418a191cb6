/*
 * Renders HTTP records and captured log lines as short texts, so that a test can compare a whole
 * outcome with one string. The texts of several records and those repeated by times are joined in
 * the same way, so an expected cell can be set directly against a recorded one. The log helpers
 * read a LogCapture that the caller owns. The reply script works ahead of time: it queues its
 * answers on the loopback server and so has to run before the request is sent.
 */
#include "tests/http/RequestTables.h"

#include <algorithm>

#include "env/LogLine.h"
#include "loopback/LoopbackHttpServer.h"
#include "tests/http/RequestTestBench.h"
#include "tests/support/LogCapture.h"

namespace RequestTables {

QString net(QNetworkReply::NetworkError error)
{
    return QStringLiteral(" net=") + QString::number(int(error));
}

// Parts that are empty or zero are left out: status 200 with server code 7 and text "x" gives "200
// res=7 info=x". A network error alone gives only its number, without the error text.
QString recordText(const HttpExchangeRecord &record)
{
    QString text = QString::number(record.status);
    if (record.networkError != 0)
        text += QStringLiteral(" net=") + QString::number(record.networkError);
    if (!record.errorCode.isEmpty())
        text += QStringLiteral(" code=") + record.errorCode;
    if (!record.resCode.isEmpty())
        text += QStringLiteral(" res=") + record.resCode;
    if (!record.errorCode.isEmpty() || !record.resCode.isEmpty())
        text += QStringLiteral(" info=") + record.errorText;
    return text;
}

QString recordsText(const QList<HttpExchangeRecord> &records)
{
    QStringList texts;
    for (const HttpExchangeRecord &record : records)
        texts << recordText(record);
    return texts.join(QStringLiteral("; "));
}

// times(2, "200") gives "200; 200", and a count of 0 gives an empty text, just as recordsText does
// for an empty list.
QString times(int count, const QString &text)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << text;
    return texts.join(QStringLiteral("; "));
}

QString linesMismatch(LogCapture *log, const QStringList &expected)
{
    // Lines still on their way to the capture have to arrive before they are counted.
    log->sync();
    QStringList written;
    for (const LogCapture::Line &line : log->lines()) {
        if (line.level >= LogLine::Warn)
            written << line.text;
    }
    QStringList differences;
    int total = 0;
    for (const QString &entry : expected) {
        // Only the first space divides the entry: "2 no reply" means two lines that contain "no
        // reply".
        const int count = entry.section(QLatin1Char(' '), 0, 0).toInt();
        const QString text = entry.section(QLatin1Char(' '), 1);
        const int seen = int(std::count_if(written.cbegin(), written.cend(),
                                           [&text](const QString &line) { return line.contains(text); }));
        if (seen != count)
            differences << QStringLiteral("%1 lines with \"%2\", expected %3").arg(seen).arg(text).arg(count);
        total += count;
    }
    // Finds lines that no entry describes. A line matching two entries is counted twice in total
    // and so gives a difference, which means the expected texts must not overlap.
    if (written.size() != total)
        differences << QStringLiteral("%1 lines in all, expected %2").arg(written.size()).arg(total);
    if (differences.isEmpty())
        return QString();
    return differences.join(QStringLiteral("; ")) + QStringLiteral("\n") + written.join(QLatin1Char('\n'));
}

// Keeps the order of the log and, unlike linesMismatch, does not call sync() itself.
QStringList linesOf(LogCapture *log, const QStringList &files)
{
    QStringList result;
    for (const LogCapture::Line &line : log->lines()) {
        const QString file = line.tag.section(QLatin1Char(':'), 0, 0);
        // Levels 1 to 6 map to the six letters, so level 3 gives I. The bound keeps other levels
        // inside the text: 0 becomes T and 9 becomes F.
        if (files.contains(file))
            result << QLatin1Char("TDIWEF"[qBound(1, line.level, 6) - 1]) + QStringLiteral("|") + line.text;
    }
    return result;
}

// The redirect leaves after 150 ms and the final answer 3000 ms after its own request, about 3150
// ms in all. The worker's timer has to be shorter than that to fire first. The server must already
// listen, since the redirect needs its base URL.
void answerAfterOwnTimeout(LoopbackHttpServer &server, const QString &path)
{
    const QString slow = QStringLiteral("/center/probe/slow.do");
    LoopbackReply redirect = RequestTestBench::reply(302, QByteArray(), 150);
    redirect.redirectTo = server.baseUrl().toString() + slow;
    server.enqueue(path, redirect);
    server.enqueue(slow, RequestTestBench::reply(200, "{\"code\":0}", 3000));
}

} // namespace RequestTables
