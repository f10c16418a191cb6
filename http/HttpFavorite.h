#pragma once
// Client of the IM service's favourites: add a favourite, remove one by its code,
// and fetch one page of the user's favourites (optionally filtered by a search
// text). HttpMgr makes one object per call; it emits that call's result signal
// once and releases itself.

#include <QList>
#include <QString>
#include <QtGlobal>

#include "http/core/HttpRequestFrame.h"
#include "records/FavoriteData.h"

namespace Json {
class Value;
}

class HttpFavorite : public HttpRequestFrame
{
    Q_OBJECT

public:
    explicit HttpFavorite(QObject *parent = nullptr);

    void addFavorite(const FavoriteData &favorite);
    void deleteFavorite(qlonglong favoriteCode);
    // searchText goes with the request only when it is not empty.
    void getFavoriteList(int pageNo, int pageSize, QString searchText);

    // Reads a list reply object: its "totalCount" and the items that carry a
    // "favoriteType", none without "favoriteList". False for a reply of the
    // wrong shape or one whose "code" is not 0; the list is then empty.
    static bool resolveGetFavoriteListJson(const Json::Value &root, int *totalCount, QList<FavoriteData> *list);

signals:
    // nStatusCode is the HTTP status (999: the service runs degraded), 0 when no
    // answer came; nTotalCount is the server's count, whatever the list holds.
    void signal_getFavoriteListFinished(bool bSucced, int nPageNumber, int nPageSize, int nTotalCount,
                                        QList<FavoriteData> favoriteDataList, int nStatusCode);
    void signal_addFavoriteFinished(bool bSucced, int nStatusCode);
    // strFavoriteCode is the code asked for (a number); nCode the HTTP status.
    void signal_deleteFavoriteFinished(bool bSucced, qlonglong strFavoriteCode, int nCode);

private:
    void finishList(int pageNo, int pageSize, const HttpResult &result);
    // Business error and log line of an add or delete result.
    void noteWriteResult(const HttpResult &result, const char *failureLine);
    // The status a failing result reports: 480 for an expired login, else the HTTP status.
    static int reportedStatus(const HttpResult &result);
};
