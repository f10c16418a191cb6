// The readers of the rich card, styled text, location, document, customer-
// service, request and notice contents, and the merged-message preview, on
// any text. Byte 0 picks the reader; the rest is the content text. Besides
// not crashing, a kind with a writer must be stable: what it writes of a read
// record reads back into a record that is written the same.

#include "msgcodec/MessageAgentSessionData.h"
#include "msgcodec/MessageDocData.h"
#include "msgcodec/MessageDocLinkData.h"
#include "msgcodec/MessageEventData.h"
#include "msgcodec/MessageLocationData.h"
#include "msgcodec/MessageMergedPreview.h"
#include "msgcodec/MessageRichCardData.h"
#include "msgcodec/MessageRoomRequestData.h"
#include "msgcodec/MessageStyledTextData.h"
#include "msgcodec/MessageTitledTextData.h"
#include "msgcodec/MessageUserRefData.h"
#include "msgcodec/MessageUserRequestData.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

template<class Record>
void readAndWriteStably(const QString &text, const char *property)
{
    Record first;
    if (!first.fromJson(text))
        return;
    const QString written = first.toJson();
    Record second;
    FuzzSupport::check(second.fromJson(written), property, written);
    FuzzSupport::check(second.toJson() == written, property, written + QStringLiteral(" / ") + second.toJson());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::prepare();
    if (size < 1)
        return 0;
    const int reader = data[0];
    const QString text = FuzzSupport::utf8(data + 1, size - 1);

    switch (reader % 12) {
    case 0: readAndWriteStably<MessageRichCardData>(text, "rich card written stably"); break;
    case 1: readAndWriteStably<MessageStyledTextData>(text, "styled text written stably"); break;
    case 2: {
        readAndWriteStably<MessageLocationData>(text, "location written stably");
        MessageLocationData location;
        location.fromJson(text);
        location.mapLinkTemplate();
        break;
    }
    case 3: readAndWriteStably<MessageDocData>(text, "document written stably"); break;
    case 4: readAndWriteStably<MessageDocLinkData>(text, "document link written stably"); break;
    case 5: readAndWriteStably<MessageAgentSessionData>(text, "agent session written stably"); break;
    case 6: readAndWriteStably<MessageUserRefData>(text, "user reference written stably"); break;
    case 7: { MessageTitledTextData record; record.fromJson(text); break; }
    case 8: { MessageUserRequestData record; record.fromJson(text); break; }
    case 9: { MessageEventData record; record.fromJson(text); break; }
    case 10: { MessageRoomRequestData record; record.fromJson(text); record.fromJson(text); break; }
    default: {
        MessageMergedItemData item;
        item.subtp = (reader >> 4) % 6;
        item.bd = text;
        const QList<MessageMergedItemData> items = MessageMergedPreview::previewItems({item, item, item, item, item});
        FuzzSupport::check(items.size() == MessageMergedPreview::kMaxItems, "at most four previews");
        break;
    }
    }
    return 0;
}
