#pragma once
// Cells of the request tables of the request-class tests: HTTP records
// and log lines written as the tables state them, and a reply script that lets
// a worker's own timer fire while the session still waits.

#include <QList>
#include <QNetworkReply>
#include <QString>
#include <QStringList>

#include "http/core/HttpMonitorHooks.h"

class LogCapture;
class LoopbackHttpServer;

namespace RequestTables {

// " net=<Qt's error number>".
QString net(QNetworkReply::NetworkError error);
// One HTTP record as the table writes it: the status, Qt's error number, the
// time-out code, the server's code and, with either code, the error text.
QString recordText(const HttpExchangeRecord &record);
QString recordsText(const QList<HttpExchangeRecord> &records);
// text count times, joined by "; ".
QString times(int count, const QString &text);
// What differs between the WARN and ERROR lines written and the expected
// ones, each "count text" (the lines holding text); together they are every
// such line. Empty when nothing.
QString linesMismatch(LogCapture *log, const QStringList &expected);
// "I|text" (the level's letter and the text) for every line whose tag names one of the source files.
QStringList linesOf(LogCapture *log, const QStringList &files);
// Replies to path with a redirect after a while to a page that answers much
// later, so that the worker's own timer fires while the session still waits:
// the session's time-out starts again with the redirect.
void answerAfterOwnTimeout(LoopbackHttpServer &server, const QString &path);

} // namespace RequestTables
