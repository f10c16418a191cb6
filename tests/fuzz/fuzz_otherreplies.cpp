// The reply readers of the shared-file, message-history, cloud-emoticon,
// followed-people and @-me requests on any text. Byte 0 picks the reader; the rest is the JSON text.
// A reader may read nonsense as it likes; it must not crash, hang or throw,
// and every path it gives stays inside its emoticon folder.

#include "common/CommonFun.h"
#include "common/SafeJson.h"
#include "http/HttpAtMe.h"
#include "http/HttpCloudEmotion.h"
#include "http/HttpConernOperation.h"
#include "http/HttpHistoryMsg.h"
#include "http/HttpShareFile.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::prepare();
    if (size < 1)
        return 0;
    // 0 to 5 go to the emoticon reader, 6 to 10 each have a block below, and 11 is what falls
    // through to the end.
    const int reader = data[0] % 12;
    Json::Value root;
    if (!SafeJson::parse(FuzzSupport::utf8(data + 1, size - 1), root))
        return 0;

    if (reader < 6) {
        const QString cloud = QStringLiteral("/fuzz/cloud/");
        const QString promotion = QStringLiteral("/fuzz/promption/");
        // The reader number is passed on as it is, so one call covers all six emoticon replies.
        const HttpCloudEmotion::Reply reply = HttpCloudEmotion::readReply(reader, root, cloud, promotion);
        // A failure must leave a trace: an error text or a non-zero code, either being enough.
        FuzzSupport::check(reply.bSucced || !reply.strErrorCode.isEmpty() || reply.nCode != 0,
                           "a failed reply names its error code");
        for (const CloudEmotionData &record : reply.dataList) {
            // Reader 4 is held to the promotion folder and the other five to the cloud folder, so
            // a path in the wrong one of the two fails.
            FuzzSupport::check(CommonFun::isPathUnder(reader == 4 ? promotion : cloud, record.strFilePath),
                               "emoticon paths stay in their folder", record.strFilePath);
        }
        return 0;
    }
    if (reader == 6) {
        int code = 0;
        HttpShareFile::readCode(root, code);
        ShareFileMap files;
        // The records are filed under the room name given here. If that key is absent, value()
        // gives an empty container and the loop below does not run.
        if (HttpShareFile::readFileList(root, QStringLiteral("room"), files)) {
            FuzzSupport::check(files.size() <= 1, "one room at most");
            for (const auto &file : files.value(QStringLiteral("room")))
                FuzzSupport::check(!file.value(QStringLiteral("fileid")).toString().isEmpty(), "records carry a fileid");
        }
        return 0;
    }
    if (reader == 7) {
        for (const ServerMessageData &message : HttpHistoryMsg::readServerMessages(root))
            FuzzSupport::check(!message.sid.isEmpty(), "history messages carry a session id");
        return 0;
    }
    // No result to check here; the run only shows that the reader ends without crashing.
    if (reader == 8) {
        HttpHistoryMsg::readStatusMap(root);
        return 0;
    }
    // Fresh and empty for reader 9 or 10, so an empty list after a refusal shows that nothing was
    // added before the reader gave up.
    QList<ConcernPeopleData> messages;
    if (reader == 9) {
        if (!HttpAtMe::readAtMeMessages(root, &messages))
            FuzzSupport::check(messages.isEmpty(), "a refused @-me list reads no message");
        return 0;
    }
    if (reader == 10) {
        QStringList jids;
        QString version;
        HttpConernOperation::readConcernPeople(root, &jids, &version);
        // The names of the reply's members are chosen by the caller. The same root has just gone
        // through readConcernPeople, so one input exercises both readers.
        const HttpConernOperation::MessageKeys keys{"userId", "timeStamp", "burnAfterRead"};
        if (!HttpConernOperation::readMessageList(root, keys, &messages))
            FuzzSupport::check(messages.isEmpty(), "a refused message list reads no message");
        return 0;
    }
    QStringList atMe;
    QStringList attention;
    HttpConernOperation::readTopSessions(root, &atMe, &attention);
    return 0;
}
