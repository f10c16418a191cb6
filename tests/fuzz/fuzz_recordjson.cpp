// Every record's JSON reader on any text. Byte 0 picks the reader; the rest
// is the JSON text (parsed through SafeJson where the reader takes a value).
// A reader may read nonsense as it likes; it must not crash, hang or throw.

#include "common/SafeJson.h"
#include "records/CApplicationData.h"
#include "records/CApplicationDataNew.h"
#include "records/CServiceNumData.h"
#include "records/DBMenuTreeData.h"
#include "records/DingMsgData.h"
#include "records/DuuMsgData.h"
#include "records/HttpResponseData.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// A record known from before, so the remind rules compare against one.
template<class Record>
void knowOne(Record &record)
{
    Record known;
    known.strCode = QStringLiteral("app1");
    record.mapKnown.insert(known.strCode, known);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::prepare();
    if (size < 1)
        return 0;
    const int reader = data[0];
    const QString text = FuzzSupport::utf8(data + 1, size - 1);
    Json::Value root;
    SafeJson::parse(text, root);
    const int mode = (reader >> 4) & 3;

    switch (reader % 16) {
    case 0: { CServiceNumData service; service.fromJson(root); break; }
    case 1: { CServiceNumData service; service.setMenuListJson(text); break; }
    case 2: { CServiceNumData service; parseChannelJson(service, root); break; }
    case 3: { ServiceMenuData node; parseMenuTreeJson(node, root); break; }
    case 4: { WorkBenchMenu menu; menu.parseMenuTree(root); break; }
    case 5: {
        CApplicationData node;
        knowOne(node);
        node.parseApplicationGroups(QStringLiteral("0001"), root);
        node.allItemsByCode();
        node.allCodes();
        break;
    }
    case 6: { CApplicationDataNew node; knowOne(node); node.parseApplicationGroupsFull(QString(), root, mode); node.allItems(); break; }
    case 7: { CApplicationDataNew node; knowOne(node); node.parseApplicationGroupsShort(QString(), root, mode); node.allCodes(); break; }
    case 8: { CApplicationDataNew node; knowOne(node); node.parseApplicationGroupsNoCount(QString(), root, mode); node.allItemsByCode(); break; }
    case 9: { CApplicationDataNew node; knowOne(node); node.parseDeskNode(qint16(mode), QStringLiteral("p"), root, mode); node.allItems(); break; }
    case 10: { DuuMsgFileItem item; item.fromJson(text); item.toJson(); break; }
    case 11: { DuuMsgFileItem item; item.fromAudioJson(text); item.toAudioJson(); break; }
    case 12: { DingMsgFileItem item; item.fromJson(text); item.toJson(); break; }
    case 13: { DingMsgFileItem item; item.fromAudioJson(text); item.toAudioJson(); break; }
    default: { HttpResponseData response; response.parseUploadResult(text); break; }
    }
    return 0;
}
