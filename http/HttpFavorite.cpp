/*
 * Sends the add, delete and list requests for favourites and turns each outcome into one signal.
 * Three constant rows describe the requests; a lambda given to send() handles the answer. Add and
 * delete share noteWriteResult for filing and logging, while the list goes through finishList,
 * which also checks and parses the reply. The object keeps no request state of its own: the page
 * numbers or the favourite's code travel in the lambda. reportedStatus decides which number the
 * receiver sees.
 */
#include "http/HttpFavorite.h"

#include <climits>

#include "common/LogRedaction.h"
#include "common/SafeJson.h"
#include "env/LogLine.h"
#include "env/ServerUrls.h"

namespace {

const QString kErrorCode = QStringLiteral("pelto-favorite-20001");

// Reported to the receiver like any other status, but never filed as a business error in this
// class.
constexpr int kDegraded = 999;
constexpr int kLoginExpired = 480;

// What the three requests share: every answer files its HTTP record before the
// reply is read (so no refusal code goes into it), a 480 tells the sign-on
// holder, a 302 is just another status. Business errors and log lines are the
// readers' own.
HttpRequestRow favoriteRow(const char *name, QString (*url)())
{
    return HttpRequestRow(name, url)
        .filingRecords()
        .callingSignOn(kLoginExpired, HttpSignOnCall::UserOverdue)
        .monitor(QStringLiteral("favorite"), QStringLiteral("Favorites"));
}

// Add and delete end with the session's own time-out; only the list has a timer.
const HttpRequestRow kAdd = favoriteRow("HttpFavorite::addFavorite", &ServerUrls::getUrlFavoritesAddFavorite)
                                .changesState()
                                .withoutOwnTimer()
                                .succeedingOn(1);
// Unlike kAdd, this row names no success code, so the default of HttpRequestRow decides.
const HttpRequestRow kDelete = favoriteRow("HttpFavorite::deleteFavorite", &ServerUrls::getUrlFavoritesRemoveFavorite)
                                   .changesState()
                                   .withoutOwnTimer();
// The list reply carries no "code" the envelope could read; its own 20-second
// time-out is recorded with the code 103.
const HttpRequestRow kList = favoriteRow("HttpFavorite::getFavoriteList", &ServerUrls::getUrlFavoritesGetFavoriteList)
                                 .withoutCodeCheck()
                                 .withOwnTimerInterval(20000)
                                 .recordingOwnTimeout(QString::fromLatin1(HttpRequestRow::kTimeoutCode));

// Brings a JSON number into the int range. 3000000000 does not fit and becomes INT_MAX,
// 2147483647.
int clampedInt(const Json::Value &value)
{
    if (value.isInt())
        return SafeJson::asInt(value);
    const double number = SafeJson::asDouble(value);
    // The limits are tested before the cast, because converting a double outside the int range is
    // undefined behaviour in C++.
    if (number >= double(INT_MAX))
        return INT_MAX;
    if (number <= double(INT_MIN))
        return INT_MIN;
    // The cast drops the fraction: 12.7 becomes 12.
    return int(number);
}

// Reply text reaches the business errors and log lines of this class only through here, so the
// redaction applies to all of them.
QString excerpt(const HttpResult &result)
{
    return LogRedaction::replyExcerpt(result.body, 512);
}

} // namespace

HttpFavorite::HttpFavorite(QObject *parent)
    : HttpRequestFrame(parent)
{
}

void HttpFavorite::addFavorite(const FavoriteData &favorite)
{
    // The favourite travels as one form field holding JSON text. The result is noted before the
    // signal goes out.
    send(kAdd, HttpForm{{QStringLiteral("favoriteJson"), buildFavoriteJson(favorite)}}, [this](const HttpResult &r) {
        noteWriteResult(r, "HttpFavorite::slot_addFavoriteFinished ERROR,添加收藏失败，http返回码为");
        emit signal_addFavoriteFinished(r.succeeded(), reportedStatus(r));
    });
}

void HttpFavorite::deleteFavorite(qlonglong favoriteCode)
{
    // The code is captured by value, so the signal names the favourite asked for without relying
    // on the reply.
    send(kDelete, HttpForm().add(QStringLiteral("favoriteCode"), qint64(favoriteCode)),
         [this, favoriteCode](const HttpResult &r) {
             noteWriteResult(r, "HttpFavorite::slot_deleteFavoriteFinished ERROR,删除收藏失败，http返回码为");
             emit signal_deleteFavoriteFinished(r.succeeded(), favoriteCode, reportedStatus(r));
         });
}

void HttpFavorite::noteWriteResult(const HttpResult &result, const char *failureLine)
{
    // Three groups: a reply that is unreadable or not accepted is filed, a success, an expired
    // login or a refusal leaves no trace here, and all else is only logged.
    switch (result.outcome) {
    case HttpResult::BadReply:
    case HttpResult::ServerError:
        // A 200 that does not parse or whose "code" is not accepted: the reply text is the detail.
        recordBusinessError(kErrorCode, excerpt(result), result.code);
        break;
    case HttpResult::Success:
    case HttpResult::LoginExpired:
    case HttpResult::Refused:
        break;
    default:
        // A degraded service (999) is passed over without a line; the receiver still gets the 999.
        if (result.status != kDegraded)
            LOG_INFO << failureLine << reportedStatus(result);
        break;
    }
}

void HttpFavorite::getFavoriteList(int pageNo, int pageSize, QString searchText)
{
    HttpForm form = HttpForm::fromPattern(QStringLiteral("pageNo=%1&pageSize=%2&version=20160930"),
                                          {QString::number(pageNo), QString::number(pageSize)});
    // The page numbers are captured below because the signal repeats them, which lets a receiver
    // place the page.
    if (!searchText.isEmpty())
        form.add(QStringLiteral("searchText"), searchText);
    send(kList, form, [this, pageNo, pageSize](const HttpResult &r) { finishList(pageNo, pageSize, r); });
}

bool HttpFavorite::resolveGetFavoriteListJson(const Json::Value &root, int *totalCount, QList<FavoriteData> *list)
{
    *totalCount = 0;
    // Both outputs are reset before any check, so a false return leaves a count of 0 and an empty
    // list. Neither pointer may be null.
    list->clear();
    if (!root.isObject())
        return false;
    // The request row leaves the code unchecked, so it is checked here. A reply without "code"
    // passes.
    const Json::Value &code = SafeJson::member(root, "code");
    const Json::Value &items = SafeJson::member(root, "favoriteList");
    const Json::Value &total = SafeJson::member(root, "totalCount");
    // Every check comes before the first append, so a refused reply cannot leave a half-filled
    // list. A missing "favoriteList" or "totalCount" is accepted; one of the wrong type is not.
    if ((code.isNumeric() && SafeJson::asDouble(code) != 0.0) || (!items.isNull() && !items.isArray())
        || (!total.isNull() && !total.isNumeric()))
        return false;
    for (int i = 0; i < SafeJson::arraySize(items); ++i) {
        FavoriteData favorite;
        parseFavoriteItem(favorite, SafeJson::element(items, i));
        // Dropped items still count in the total: three items, one without a type, and a
        // "totalCount" of 3 give a list of two and a count of 3.
        if (!favorite.favoriteType.isEmpty())
            list->append(favorite);
    }
    *totalCount = clampedInt(total);
    return true;
}

void HttpFavorite::finishList(int pageNo, int pageSize, const HttpResult &result)
{
    // These defaults go out unless parsing succeeds, so a failure reports a total of 0 and no
    // items.
    int totalCount = 0;
    QList<FavoriteData> list;
    bool ok = false;
    switch (result.outcome) {
    case HttpResult::Success:
        // Success means only that the reply could be parsed; a refusal inside it shows up here,
        // and ok then turns false.
        ok = resolveGetFavoriteListJson(result.root, &totalCount, &list);
        if (!ok) {
            recordBusinessError(kErrorCode, excerpt(result));
            LOG_WARN << "HttpFavorite::resolveGetFavoriteListJson Error,refused or of the wrong shape,"
                     << excerpt(result);
        }
        break;
    case HttpResult::BadReply:
        recordBusinessError(kErrorCode, excerpt(result));
        LOG_INFO << "HttpFavorite::resolveGetFavoriteListJson Error,json解析失败,";
        break;
    case HttpResult::LoginExpired:
    case HttpResult::Refused:
        break;
    default:
        // Tested before the general case, which would file a business error for the time-out as
        // well.
        if (result.endedByOwnTimer()) {
            LOG_INFO << "HttpFavorite::slot_getFavoriteListTimeOut(),请求收藏列表超时.";
            break;
        }
        if (result.status == kDegraded) {
            LOG_INFO << "HttpFavorite::slot_getFavoriteListFinished ERROR,服务降级,statusCode=" << kDegraded;
            break;
        }
        // Here the detail is the status number, not an excerpt of the reply as in the cases above.
        recordBusinessError(kErrorCode, QString::number(reportedStatus(result)));
        LOG_INFO << "HttpFavorite::slot_getFavoriteListFinished ERROR,获取收藏列表失败,statusCode="
                 << reportedStatus(result);
        break;
    }
    // Every branch leaves the switch by break, so the signal is emitted once whatever the outcome.
    emit signal_getFavoriteListFinished(ok, pageNo, pageSize, totalCount, list, reportedStatus(result));
}

int HttpFavorite::reportedStatus(const HttpResult &result)
{
    // An expired login gives 480, and outcomes without a usable status give 0 whatever
    // result.status holds. The rest, 999 included, pass through unchanged.
    switch (result.outcome) {
    case HttpResult::LoginExpired:
        return kLoginExpired;
    case HttpResult::NetworkError:
    case HttpResult::TimedOut:
    case HttpResult::Refused:
        return 0;
    default:
        return result.status;
    }
}
