#pragma once
// Client of the IM service's medal endpoints (the glory hall): the medals a user
// shows and one page of all the user's medals. HttpMgr makes one object per call;
// it answers once with a list of MedaInfoData and releases itself.

#include <QList>
#include <QString>

#include "http/core/HttpRequestFrame.h"
#include "records/MedaInfoData.h"

class HttpGloryHall : public HttpRequestFrame
{
    Q_OBJECT

public:
    explicit HttpGloryHall(QObject *parent = nullptr);

    void getConfigShowMedals(const QString &userId);
    void getAllMedalsByPage(const QString &userId, int pageNo, int pageSize);

    // Readers of a whole reply object: true for "code" 0 (a number or its text,
    // missing counts as 0) with a reply of the expected shape.
    static bool resolveGetMedalDetailByPageJson(const Json::Value &root, QList<MedaInfoData> *list);
    static bool resolveGetAllMedalsByPageJson(const Json::Value &root, QList<MedaInfoData> *list);

signals:
    // strJid is the user id asked for, as the caller gave it.
    void signal_getConfigShowMedalsFinished(bool bSucced, QString strJid, QList<MedaInfoData> dataList);
    void signal_getAllMedalsByPageFinished(bool bSucced, QString strJid, QList<MedaInfoData> dataList);

private:
    void finish(int type, const QString &userId, const HttpResult &result);
};
