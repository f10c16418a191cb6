// The column texts the module reads back from its files: the sequence-range
// text of the session table and the list columns of the Duu and Ding
// tables. Byte 0 picks the codec; the rest is the column text. Besides not
// crashing: a range text written by the codec reads back to itself, and
// escaped fields and lists read back whole.

#include "records/DingMsgData.h"
#include "records/DuuMsgData.h"
#include "records/NoticeListCodec.h"
#include "records/SeqRange.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

template<class Record>
void readColumns(const QString &text, int column)
{
    Record record;
    record.type = 1;
    switch (column % 5) {
    case 0: record.setFileListFromColumn(text); break;
    case 1: record.setPicListFromColumn(text); break;
    case 2: record.setAudioFromColumn(text); break;
    case 3: record.setAckListFromColumn(text); break;
    default: record.setUnAckListFromColumn(text); break;
    }
    // What was read goes back into columns, and reads back the same.
    Record again;
    again.type = 1;
    again.setFileListFromColumn(record.fileListColumnText());
    again.setPicListFromColumn(record.picListColumnText());
    again.setAudioFromColumn(record.audioColumnText());
    again.setAckListFromColumn(record.ackListColumnText());
    again.setUnAckListFromColumn(record.unAckListColumnText());
    FuzzSupport::check(again.fileListColumnText() == record.fileListColumnText(), "file list column is stable", text);
    FuzzSupport::check(again.picListColumnText() == record.picListColumnText(), "picture list column is stable", text);
    FuzzSupport::check(again.audioColumnText() == record.audioColumnText(), "audio column is stable", text);
    FuzzSupport::check(again.ackListColumnText() == record.ackListColumnText(), "ack list column is stable", text);
    FuzzSupport::check(again.unAckListColumnText() == record.unAckListColumnText(), "unack list column is stable",
                       text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::prepare();
    if (size < 1)
        return 0;
    const int codec = data[0];
    const QString text = FuzzSupport::utf8(data + 1, size - 1);
    switch (codec % 8) {
    case 0: {
        const QString written = SeqRangeList(text).toString();
        FuzzSupport::check(SeqRangeList(written).toString() == written, "range text reads back", text);
        break;
    }
    case 1: {
        const SeqRange range(text);
        range.toNumberList();
        FuzzSupport::check(SeqRange(range.toString()) == range || range == SeqRange(), "a range reads back", text);
        break;
    }
    case 2:
        FuzzSupport::check(NoticeListCodec::unescapeField(NoticeListCodec::escapeField(text)) == text,
                           "an escaped field reads back", text);
        NoticeListCodec::unescapeField(text);
        NoticeListCodec::splitFields(text, QLatin1Char(','));
        break;
    case 3: {
        const QStringList entries = text.split(QLatin1Char('\n'));
        if (entries.size() > 1 || !entries.first().isEmpty()) {
            FuzzSupport::check(NoticeListCodec::splitList(NoticeListCodec::joinList(entries)) == entries,
                               "a joined list reads back", text);
        }
        NoticeListCodec::splitList(text);
        break;
    }
    case 4:
    case 5:
        readColumns<DuuMsgData>(text, codec >> 3);
        break;
    default:
        readColumns<DingMsgData>(text, codec >> 3);
        break;
    }
    return 0;
}
