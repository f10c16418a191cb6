// The reply readers of the shared-file, message-history and cloud-emoticon
// requests on any text. Byte 0 picks the reader; the rest is the JSON text.
// A reader may read nonsense as it likes; it must not crash, hang or throw,
// and every path it gives stays inside its emoticon folder.

#include "common/CommonFun.h"
#include "common/SafeJson.h"
#include "http/HttpCloudEmotion.h"
#include "http/HttpHistoryMsg.h"
#include "http/HttpShareFile.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::prepare();
    if (size < 1)
        return 0;
    const int reader = data[0] % 9;
    Json::Value root;
    if (!SafeJson::parse(FuzzSupport::utf8(data + 1, size - 1), root))
        return 0;

    if (reader < 6) {
        const QString cloud = QStringLiteral("/fuzz/cloud/");
        const QString promotion = QStringLiteral("/fuzz/promption/");
        const HttpCloudEmotion::Reply reply = HttpCloudEmotion::readReply(reader, root, cloud, promotion);
        FuzzSupport::check(reply.bSucced || !reply.strErrorCode.isEmpty() || reply.nCode != 0,
                           "a failed reply names its error code");
        for (const CloudEmotionData &record : reply.dataList) {
            FuzzSupport::check(CommonFun::isPathUnder(reader == 4 ? promotion : cloud, record.strFilePath),
                               "emoticon paths stay in their folder", record.strFilePath);
        }
        return 0;
    }
    if (reader == 6) {
        int code = 0;
        HttpShareFile::readCode(root, code);
        ShareFileMap files;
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
    HttpHistoryMsg::readStatusMap(root);
    return 0;
}
