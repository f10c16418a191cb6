// The content kinds of the codec's catalogue and the feed attachments on any
// text. Byte 0 picks the reader; the rest is the text. Besides not crashing:
// what a writer writes reads back to the same written form, and a merged
// message gives at most four previews.

#include "msgcodec/MessageDataPartB.h"
#include "msgcodec/MessageErrorData.h"
#include "msgcodec/MessageFileTitleData.h"
#include "msgcodec/MessageFontTextData.h"
#include "msgcodec/MessageIdDescData.h"
#include "msgcodec/MessageInteractiveData.h"
#include "msgcodec/MessageLinkData.h"
#include "msgcodec/MessageMeetingData.h"
#include "msgcodec/MessageMergedData.h"
#include "msgcodec/MessageRequestNoticeData.h"
#include "msgcodec/MessageUserInfoData.h"
#include "msgcodec/MessageVerbatimTextData.h"
#include "msgcodec/MessageVideoData.h"
#include "msgcodec/MessageVoiceData.h"
#include "records/DynamicLinkInfo.h"
#include "records/DynamicServiceInfo.h"
#include "records/DynamicTopicInfo.h"
#include "records/DynamicVideoInfo.h"
#include "records/DynamicVideoShareInfo.h"
#include "tests/fuzz/FuzzSupport.h"

#include <type_traits>

namespace {

// Reads the text; false when the record's reader says it did not parse.
template <class Record>
bool readFrom(Record &record, const QString &text)
{
    // Some records' fromJson returns bool and others nothing. The discarded branch is not
    // instantiated, which matters because returning a void call from a bool function would not
    // compile. decltype does not run the call, so the text is read once.
    if constexpr (std::is_same_v<decltype(record.fromJson(text)), bool>) {
        return record.fromJson(text);
    } else {
        // Such a reader gives no verdict, so true means only that it ran, and nonsense text still
        // goes on to the round trip.
        record.fromJson(text);
        return true;
    }
}

// Compares the first written form with the second, never with the input, whose spacing, member
// order or extra members may differ.
template <class Record>
void checkRoundTrip(const QString &text)
{
    Record record;
    // Refusing the input is fine; refusing the record's own output in the check below is a
    // failure.
    if (!readFrom(record, text))
        return;
    const QString written = record.toJson();
    Record back;
    FuzzSupport::check(readFrom(back, written) && back.toJson() == written, "a written content reads back the same",
                       text + QStringLiteral("\n->\n") + written);
}

// Only the start is compared, not the whole JSON, and a meeting read with an empty start is
// exempt.
void readMeeting(const QString &text)
{
    MessageMeetingData meeting;
    if (!meeting.fromJson(text))
        return;
    MessageMeetingData back;
    back.fromJson(meeting.toJson());
    FuzzSupport::check(back.st == meeting.st || meeting.st.isEmpty(), "a meeting's start reads back the same",
                       text + QStringLiteral("\n->\n") + meeting.toJson());
}

void readMerged(const QString &text)
{
    // The text is read again below because the round trip keeps its record to itself.
    checkRoundTrip<MessageMergedData>(text);
    MessageMergedData merged;
    merged.fromJson(text);
    // The count is exact, not just a limit: 7 sub-messages give 4 previews, 2 give 2 and none
    // gives none. It must hold for a refused text too, as the result of fromJson is not looked at.
    FuzzSupport::check(merged.previewItems().size() == qMin(4, merged.subMsgs.size()), "at most four previews", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::prepare();
    if (size < 1)
        return 0;
    const int reader = data[0];
    const QString text = FuzzSupport::utf8(data + 1, size - 1);
    // The modulus must equal the number of cases, default included (0 to 17, then 18). A new case
    // needs it raised, or it is never picked, and raising it changes which reader many saved
    // inputs reach.
    switch (reader % 19) {
    case 0: checkRoundTrip<DynamicLinkInfo>(text); break;
    case 1: checkRoundTrip<DynamicServiceInfo>(text); break;
    case 2: checkRoundTrip<DynamicTopicInfo>(text); break;
    case 3: checkRoundTrip<DynamicVideoInfo>(text); break;
    case 4: checkRoundTrip<DynamicVideoShareInfo>(text); break;
    case 5: readMeeting(text); break;
    case 6: checkRoundTrip<MessageVideoData>(text); break;
    case 7: checkRoundTrip<MessageVoiceData>(text); break;
    case 8: checkRoundTrip<MessageDataPartB>(text); break;
    case 9: checkRoundTrip<MessageVerbatimTextData>(text); break;
    // Read only, with no round trip. The braces keep the local record's scope from running into
    // the later labels.
    case 10: { MessageErrorData error; error.fromJson(text); break; }
    case 11: checkRoundTrip<MessageIdDescData>(text); break;
    case 12: checkRoundTrip<MessageFontTextData>(text); break;
    case 13: checkRoundTrip<MessageFileTitleData>(text); break;
    case 14: { MessageRequestNoticeData notice; notice.fromJson(text); break; }
    case 15: checkRoundTrip<MessageUserInfoData>(text); break;
    case 16: checkRoundTrip<MessageLinkData>(text); break;
    case 17: { MessageInteractiveData answer; answer.fromJson(text); break; }
    default: readMerged(text); break;
    }
    return 0;
}
