#include "http/HttpGloryHall.h"

#include "env/LogLine.h"
#include "env/ServerUrls.h"

namespace {

// The reply timer answers for requests that the session never reports.
constexpr int kReplyTimerMs = 20000;

// What both medal requests share: each answer that reaches the reply slot files
// an HTTP record, 480 only tells the sign-on holder, every other status (302
// too) fails, and the readers judge "code" themselves. The own time-out files
// no record; the frame writes no line. A business error carries only its detail.
HttpRequestRow medalRow(const char *name, QString (*url)())
{
    return HttpRequestRow(name, url)
        .filingRecords()
        .callingSignOn(480, HttpSignOnCall::UserOverdue)
        .withOwnTimerInterval(kReplyTimerMs)
        .withoutCodeCheck()
        .withoutInterfaceInErrors();
}

const HttpRequestRow kShown = medalRow("HttpGloryHall::getConfigShowMedals", &ServerUrls::getUrlMedalGetConfigShowMedals);
const HttpRequestRow kAll = medalRow("HttpGloryHall::getAllMedalsByPage", &ServerUrls::getUrlMedalGetAllMedalsByPage);

constexpr int kShownType = 0;
constexpr int kAllType = 1;

bool isTextLike(const Json::Value &value)
{
    return value.isNull() || value.isString() || value.isNumeric() || value.isBool();
}

// The medal elements of "data"."content"; false for a shape the readers cannot take.
bool readMedals(const Json::Value &root, bool allMedals, QList<MedaInfoData> *list)
{
    list->clear();
    if (!root.isObject())
        return false;
    int code = 0;
    HttpRequestFrame::codeNumberOrText(root, &code);
    if (code != 0)
        return false;
    const Json::Value &data = SafeJson::member(root, "data");
    if (!data.isNull() && !data.isObject())
        return false;
    const Json::Value &content = SafeJson::member(data, "content");
    if (!content.isNull() && !content.isArray())
        return false;
    const char *third = allMedals ? "headObjectId" : "medalObjectId";
    for (int i = 0; i < SafeJson::arraySize(content); ++i) {
        const Json::Value &element = SafeJson::element(content, i);
        const Json::Value &wear = SafeJson::member(element, "wear");
        if (!element.isObject() || !isTextLike(SafeJson::member(element, "userMedalId"))
            || !isTextLike(SafeJson::member(element, "medalSubName")) || !isTextLike(SafeJson::member(element, third))
            || (allMedals && !wear.isNull() && !wear.isBool())) {
            list->clear();
            return false;
        }
        MedaInfoData medal;
        medal.userMedalId = SafeJson::getText(element, "userMedalId");
        medal.medalSubName = SafeJson::getText(element, "medalSubName");
        if (allMedals) {
            medal.headObjectId = SafeJson::getText(element, "headObjectId");
            medal.wear = SafeJson::asBool(wear);
        } else {
            medal.medalObjectId = SafeJson::getText(element, "medalObjectId");
        }
        list->append(medal);
    }
    return true;
}

} // namespace

HttpGloryHall::HttpGloryHall(QObject *parent)
    : HttpRequestFrame(parent)
{
}

void HttpGloryHall::getConfigShowMedals(const QString &userId)
{
    send(kShown, HttpForm::fromPattern(QStringLiteral("userId=%1"), {userId}),
         [this, userId](const HttpResult &r) { finish(kShownType, userId, r); });
}

void HttpGloryHall::getAllMedalsByPage(const QString &userId, int pageNo, int pageSize)
{
    send(kAll,
         HttpForm::fromPattern(QStringLiteral("userId=%1&pageNo=%2&resourceType=1&pageSize=%3"),
                               {userId, QString::number(pageNo), QString::number(pageSize)}),
         [this, userId](const HttpResult &r) { finish(kAllType, userId, r); });
}

bool HttpGloryHall::resolveGetMedalDetailByPageJson(const Json::Value &root, QList<MedaInfoData> *list)
{
    return readMedals(root, false, list);
}

bool HttpGloryHall::resolveGetAllMedalsByPageJson(const Json::Value &root, QList<MedaInfoData> *list)
{
    return readMedals(root, true, list);
}

void HttpGloryHall::finish(int type, const QString &userId, const HttpResult &result)
{
    QList<MedaInfoData> list;
    bool ok = false;
    switch (result.outcome) {
    case HttpResult::Success:
        ok = type == kShownType ? resolveGetMedalDetailByPageJson(result.root, &list)
                                : resolveGetAllMedalsByPageJson(result.root, &list);
        break;
    case HttpResult::BadReply:
        LOG_INFO << (type == kShownType ? "HttpGloryHall::resolveGetMedalDetailByPageJson Error,json解析失败,"
                                        : "HttpGloryHall::resolveGetAllMedalsByPageJson Error,json解析失败,");
        break;
    case HttpResult::LoginExpired: // only the sign-on holder hears of it
    case HttpResult::Refused:
        break;
    default:
        if (result.endedByOwnTimer()) {
            // The object's own timer: no reply reached the slot.
            recordBusinessError(QString(), QStringLiteral("timeout"));
            break;
        }
        // Any other status, a failed transfer and the session's abort (status 0).
        recordBusinessError(QString(), QString::number(result.status));
        LOG_INFO << "HttpGloryHall::slot_requestFinished ERROR,荣耀殿堂操作失败表情,statusCode=" << result.status
                 << ",Type=" << type;
        break;
    }
    if (type == kShownType)
        emit signal_getConfigShowMedalsFinished(ok, userId, list);
    else
        emit signal_getAllMedalsByPageFinished(ok, userId, list);
}
