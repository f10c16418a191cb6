// The vCard requests of the profile worker: read a user's card, write the own
// card, have the server make a default head image.

#include "http/HttpProfileFun.h"

#include "common/CChCharacterToPP.h"
#include "common/CommonFun.h"
#include "common/SafeJson.h"
#include "env/LogLine.h"
#include "env/ServerUrls.h"
#include "http/core/HttpForm.h"

namespace {

// Stands in for an HTTP status when the request got none; failureCode is its only user here.
constexpr int kNoAnswerCode = 103;

// Turns the card's "1" and "2" into the displayed word; any other text gives a null string, so an
// unknown value shows nothing.
QString sexText(const QString &value)
{
    if (value == QLatin1String("1"))
        return QStringLiteral("男");
    if (value == QLatin1String("2"))
        return QStringLiteral("女");
    return QString();
}

// The kind test matters because jsoncpp's empty() is also true for null. Null is checked
// separately by readVcardData, and a text is no container, so a card sent as text ends up as
// WrongShape and not as Empty.
bool isEmptyContainer(const Json::Value &value)
{
    return (value.isObject() || value.isArray()) && value.empty();
}

// The failure code of a request without a usable answer: the server's code,
// else the HTTP status, else 103 (no answer: time-out or transfer failure).
int failureCode(const HttpResult &result)
{
    // Tested before the status: a refusal that arrives with HTTP 200 must report the server's own
    // code, not 200.
    if (result.outcome == HttpResult::ServerError)
        return result.code;
    return result.status > 0 ? result.status : kNoAnswerCode;
}

const HttpProfileFun::ErrorCodes kGetVcardCodes{{-1209, QStringLiteral("pelto-vCard-20001")},
                                                {-1210, QStringLiteral("pelto-vCard-20002")},
                                                {-1211, QStringLiteral("pelto-vCard-20003")}};
const HttpProfileFun::ErrorCodes kUpdateVcardCodes{{-1220, QStringLiteral("pelto-vCard-20004")},
                                                   {-1221, QStringLiteral("pelto-vCard-20005")}};

} // namespace

// Keeps the id in m_strVcardUserId because a failed or empty reply has no card to take it from;
// resolveJsonGetVcard puts it into those signals, so it must not change until the reply is
// resolved.
void HttpProfileFun::getVcard(QString userId, int fullVersion)
{
    // Built on the first call and then shared by every object, so nothing that belongs to a single
    // request may go into the row.
    static const HttpRequestRow row = profileRow("HttpProfileFun::getVcard", &ServerUrls::getUrlUserGetVCard)
                                          .queued()
                                          .monitor("vCard", "Basicuser information");
    m_funType = GetVcard;
    m_strVcardUserId = userId;
    send(row, HttpForm{{"userId", userId}}.add("fullVersion", fullVersion),
         [this](const HttpResult &result) { resolveJsonGetVcard(result); });
}

void HttpProfileFun::updateVcard(QString vcardJson)
{
    // Writes the card: never re-sent, the first attempt may have reached the
    // server. 999 fails at once.
    static const HttpRequestRow row = profileRow("HttpProfileFun::updateVcard", &ServerUrls::getUrlUserEditVCard)
                                          .changesState()
                                          .route(999, HttpPath::Fail)
                                          .monitor("vCard", "Basicuser information");
    m_funType = UpdateVcard;
    send(row, HttpForm{{"vCardJson", vcardJson}}, [this](const HttpResult &result) { resolveJsonUpdateVcard(result); });
}

// Starts from a plain HttpRequestRow instead of profileRow and leaves m_funType as it was, unlike
// the two card requests.
void HttpProfileFun::createDefaultHeadImage()
{
    // Its reply slot only reports: no sign-on call, no record, no re-send.
    static const HttpRequestRow row =
        HttpRequestRow("HttpProfileFun::createDefaultHeadImage", &ServerUrls::getUrlUserCreateDefaultHeadImage)
            .changesState()
            .withoutOwnTimer();
    send(row, HttpForm{{"updateVCard", "true"}},
         [this](const HttpResult &result) { resolveJsonCreateDefaultHeadImage(result); });
}

// Judges the shape before it touches card: on Empty and WrongShape the caller's record stays as it
// was, on Filled it is reset first so that no field of an earlier card survives.
HttpProfileFun::DataShape HttpProfileFun::readVcardData(const Json::Value &data, VcardInfo &card)
{
    if (data.isNull() || isEmptyContainer(data))
        return DataShape::Empty;
    if (!data.isObject())
        return DataShape::WrongShape;

    card = VcardInfo();
    card.accountuid = SafeJson::getText(data, "userId");
    card.companycode = SafeJson::getText(data, "companyCode");
    card.nickname = SafeJson::getText(data, "nickName");
    // Both spellings are derived from the nickname, which therefore has to be read first.
    card.namePY = CChCharacterToPP::getPinyin(card.nickname, false);
    card.firstNameLatterPY = CChCharacterToPP::getPinyinInitials(card.nickname);
    card.accountno = SafeJson::getText(data, "employeeCode");
    // A contact of another company shows the company's name in place of the department. With own
    // code "A", a card with "B" reads "companyName"; a card with "A" or without a code reads
    // "orgName".
    const bool otherCompany = !card.companycode.isEmpty() && card.companycode != CommonFun::getMyCompanyCode();
    card.department = SafeJson::getText(data, otherCompany ? "companyName" : "orgName");
    card.profession = SafeJson::getText(data, "duty");
    card.systemmobile = SafeJson::getText(data, "mobile");
    card.extensionnum = SafeJson::getText(data, "extension");
    card.mail = SafeJson::getText(data, "email");
    card.leaderuid = SafeJson::getText(data, "leaderUserId");
    card.leadername = SafeJson::getText(data, "leaderName");
    card.sex = sexText(SafeJson::getText(data, "sex"));
    card.worklocation = SafeJson::getText(data, "location");
    card.signature = SafeJson::getText(data, "sign");
    card.otherphone = SafeJson::getText(data, "otherPhone");
    card.setPhotoName(SafeJson::getText(data, "photoName"));
    // A card without a status keeps the default: the server left it out, it did
    // not say the contact has left.
    if (!SafeJson::member(data, "status").isNull()) {
        // Only the text "0" means employed; a present status with any other text, "1" for
        // instance, marks the contact as having left.
        card.isemployee = SafeJson::getText(data, "status") == QLatin1String("0");
        if (!card.isemployee)
            LOG_INFO << "根据服务端返回，此联系人已离职。isemployee=" << card.accountuid;
    }
    card.isAdmin = false;
    card.samllversion = SafeJson::getInt(data, "version");
    card.fullversion = SafeJson::getInt(data, "fullVersion");
    return DataShape::Filled;
}

// Emits one signal per reply: the card, the id alone when the request succeeded without card data,
// or the failure with the id. A success whose data is no card counts as a failure too.
void HttpProfileFun::resolveJsonGetVcard(const HttpResult &result)
{
    logFailure(result);
    if (!result.succeeded()) {
        emit signal_getVcardInfoFail(m_strVcardUserId);
        reportRefusal(result, kGetVcardCodes);
        return;
    }
    VcardInfo card;
    switch (readVcardData(result.data(), card)) {
    case DataShape::Filled:
        emit signal_getVcardInfo(card);
        break;
    case DataShape::Empty:
        emit signal_getVcardInfoSuccess(m_strVcardUserId);
        break;
    case DataShape::WrongShape:
        LOG_ERROR << "HttpProfileFun::resolveJsonGetVcard() ERROR: \"data\" is not a card";
        emit signal_getVcardInfoFail(m_strVcardUserId);
        break;
    }
}

// The failure signal carries failureCode as text, so a time-out without a status arrives as "103".
void HttpProfileFun::resolveJsonUpdateVcard(const HttpResult &result)
{
    logFailure(result);
    if (result.succeeded())
        emit signal_updateVcard();
    else
        emit signal_updateVcardFail(QString::number(failureCode(result)));
    reportRefusal(result, kUpdateVcardCodes);
}

void HttpProfileFun::resolveJsonCreateDefaultHeadImage(const HttpResult &result)
{
    // One signal serves both results: 0 reports success, and a failure carries the number from
    // failureCode.
    emit signal_createDefaultHeadImage(result.succeeded() ? 0 : failureCode(result));
}
