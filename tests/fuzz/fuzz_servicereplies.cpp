// The readers of the followed-people, @-me, open-platform and medal replies on
// any JSON text. They must not crash, hang or throw, and fail on no output.

#include "common/SafeJson.h"
#include "http/HttpAtMe.h"
#include "http/HttpConernOperation.h"
#include "http/HttpGloryHall.h"
#include "http/HttpOpenPlatForm.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::prepare();
    Json::Value root;
    // The result is ignored on purpose: after text that does not parse, the readers still run on
    // what root then holds.
    SafeJson::parse(FuzzSupport::utf8(data, size), root);
    const Json::Value &payload = SafeJson::member(root, "data");

    QStringList jids;
    QString version;
    HttpConernOperation::readConcernPeople(payload, &jids, &version);
    QList<ConcernPeopleData> messages;
    HttpConernOperation::readMessageList(payload, {"userId", "timeStamp", "burnAfterRead"}, &messages);
    // The list may already hold what readMessageList put there, so this reader also meets an
    // output that is not empty.
    HttpAtMe::readAtMeMessages(payload, &messages);
    QStringList atMe;
    QStringList attention;
    HttpConernOperation::readTopSessions(payload, &atMe, &attention);
    QMap<QString, int> statuses;
    // The map is new, so any entry found after a failure was left by this call.
    if (!HttpOpenPlatForm::readRequestStatus(payload, &statuses))
        FuzzSupport::check(statuses.isEmpty(), "a failed status read leaves no entries");
    QList<MedaInfoData> medals;
    if (!HttpGloryHall::resolveGetAllMedalsByPageJson(root, &medals))
        FuzzSupport::check(medals.isEmpty(), "a failed medal read leaves no medals");
    // The list still holds the medals of the read before. A failure here must therefore clear old
    // entries too, not merely add none.
    if (!HttpGloryHall::resolveGetMedalDetailByPageJson(root, &medals))
        FuzzSupport::check(medals.isEmpty(), "a failed medal read leaves no medals");
    return 0;
}
