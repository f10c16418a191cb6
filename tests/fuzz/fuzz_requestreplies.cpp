// The request frame's envelope reader and the service-number and contact reply
// readers on any text. Byte 0 picks the reader; the rest is the reply text. A
// reader may refuse nonsense as it likes; it must not crash, hang or throw, and
// what it keeps must come from the reply.

#include "common/SafeJson.h"
#include "http/CHttpServiceNum.h"
#include "http/HttpContactFun.h"
#include "http/core/HttpRequestFrame.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// No request is sent by this target, so the row is given an empty address.
QString noUrl()
{
    return QString();
}

// Bit 0 of mode adds a text for kAnyCode and bit 1 drops the code check, so the four modes cover
// both settings together and apart.
void readEnvelope(const QByteArray &body, int mode)
{
    HttpRequestRow row("FuzzRequest::run", &noUrl);
    row.serverErrorCode(4, QString()).serverErrorCode(7, QStringLiteral("pelto-fuzz-20007"));
    if (mode & 1)
        row.serverErrorCode(HttpRequestRow::kAnyCode, QStringLiteral("pelto-fuzz-20001"));
    if (mode & 2)
        row.withoutCodeCheck();
    HttpResult result;
    HttpRequestFrame::readEnvelope(row, body, result);
    switch (result.outcome) {
    case HttpResult::Success:
        FuzzSupport::check(result.root.isObject(), "a read envelope is an object");
        // A row without the code check may succeed with another code, so code 0 is asked for only
        // while bit 1 is clear.
        FuzzSupport::check((mode & 2) || result.code == 0, "success carries code 0");
        break;
    case HttpResult::ServerError:
        FuzzSupport::check(result.code != 0, "a refusal carries a code other than 0");
        // Code 4 has its own empty text, which must win over the kAnyCode text. Code 9 therefore
        // expects an empty text in mode 0 and a filled one in mode 1, while code 4 expects an
        // empty one in both.
        FuzzSupport::check(result.serverErrorCode.isEmpty() == (result.code == 4 || (!(mode & 1) && result.code != 7)),
                           "the error text is the row's for the code", QString::number(result.code));
        break;
    case HttpResult::BadReply:
        break;
    default:
        FuzzSupport::fail("the envelope reader gives only its own outcomes", QString::number(result.outcome));
    }
    // Asked after each permitted outcome, a bad reply included; the result is dropped because only
    // the call matters.
    result.data();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::prepare();
    if (size < 1)
        return 0;
    const int reader = data[0];
    const QByteArray body = FuzzSupport::bytes(data + 1, size - 1);
    // Bits 4 and 5 give the mode and the low three bits the reader: 0x25 runs reader 5 with mode
    // 2.
    const int mode = (reader >> 4) & 3;
    Json::Value root;
    SafeJson::parse(body, root);
    const Json::Value &value = (mode & 1) ? SafeJson::member(root, "data") : root;

    switch (reader % 8) {
    case 0:
        readEnvelope(body, mode);
        break;
    case 1: {
        QList<CServiceNumData> list;
        if (CHttpServiceNum::readServiceNumList(value, list))
            FuzzSupport::check(list.size() <= SafeJson::arraySize(value), "no more numbers than elements");
        break;
    }
    case 2: {
        QMap<QString, QString> map;
        // Leaving members out is allowed; a map larger than the reply would hold a status that the
        // reply never gave.
        if (CHttpServiceNum::readApplyStatuses(value, mode & 2, map))
            FuzzSupport::check(map.size() <= int(value.size()), "no more statuses than members");
        break;
    }
    case 3:
    case 4: {
        GroupInfoList groups;
        int version = 0;
        // Readers 3 and 4 differ only in the flag, true for 3.
        HttpContactFun::readGroupList(value, reader % 8 == 3, groups, version);
        break;
    }
    case 5: {
        QMap<QString, int> map;
        if (HttpContactFun::readRequestStatuses(value, map))
            FuzzSupport::check(map.size() <= SafeJson::arraySize(value), "no more statuses than entries");
        break;
    }
    case 6: {
        QList<ContactSearchData> rows;
        // Stricter than the bounds above: a successful read that skipped an element would fail
        // here too.
        if (HttpContactFun::readSearchRows(value, rows))
            FuzzSupport::check(rows.size() == SafeJson::arraySize(value), "one row per element");
        break;
    }
    case 7:
        // Four bytes may cut a UTF-8 sequence in two, so the code text can also hold replacement
        // characters.
        CHttpServiceNum::confirmRetCode(QString::fromUtf8(body.left(4)), SafeJson::getInt(root, "code"), mode & 2);
        break;
    }
    return 0;
}
