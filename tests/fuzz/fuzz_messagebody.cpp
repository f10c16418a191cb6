// The message body reader on any text: the text parsed through SafeJson and
// read into a fresh record; a history page (an array) has each element read.
// Besides not crashing: kept notice members have an id, and a message that
// is not an object leaves the record as it was built.

#include "common/SafeJson.h"
#include "records/ServerMessageData.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::prepare();
    Json::Value root;
    if (!SafeJson::parse(FuzzSupport::bytes(data, size), root))
        return 0;
    const int count = root.isArray() ? SafeJson::arraySize(root) : 1;
    for (int i = 0; i < count; ++i) {
        const Json::Value &message = root.isArray() ? SafeJson::element(root, i) : root;
        ServerMessageData record;
        record.parseMessageBody(message);
        for (const MessageNoticeMemberData &member : record.notice.members)
            FuzzSupport::check(!member.id.isEmpty(), "notice members have an id");
        if (!message.isObject())
            FuzzSupport::check(record.tp.isEmpty() && record.sid.isEmpty() && record.his,
                               "a message that is not an object is skipped");
    }
    return 0;
}
