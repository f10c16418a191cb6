// The content dispatcher and the readers beside it on any text. Byte 0 picks
// the reader; the rest is the text. Besides not crashing: card and plain text
// come out as HTML whose only markup is the address links, and every file
// and image content written reads back to the same written form.

#include "msgcodec/MessageContentData.h"
#include "msgcodec/MessageDataPartC.h"
#include "msgcodec/MessageFileData.h"
#include "msgcodec/MessageImageData.h"
#include "msgcodec/MessageSrcFileData.h"
#include "msgcodec/MessageStoredFileData.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

void checkDisplayHtml(const QString &text, const QString &html)
{
    const int links = html.count(QLatin1String("<a onfocus='this.blur()' href='web://urllink//"));
    FuzzSupport::check(html.count(QLatin1Char('<')) == 2 * links, "peer text reaches the view as text and links only",
                       text + QStringLiteral("\n->\n") + html);
}

template<class Record>
void checkRoundTrip(const QString &text)
{
    Record record;
    if (!record.fromJson(text))
        return;
    const QString written = record.toJson();
    Record back;
    FuzzSupport::check(back.fromJson(written) && back.toJson() == written, "a written content reads back the same",
                       text + QStringLiteral("\n->\n") + written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::prepare();
    if (size < 1)
        return 0;
    const int reader = data[0];
    const QString text = FuzzSupport::utf8(data + 1, size - 1);
    switch (reader % 10) {
    case 0: {
        MessageContentData content;
        content.parseMessageContent(text);
        if (!text.startsWith(QLatin1Char('{')))
            checkDisplayHtml(text, content.c);
        for (int i = -1; i <= content.items.size() + 1; ++i)
            linkContentToJson(pickCardEntry(content, i));
        break;
    }
    case 1: { MessageContentData content; content.parseJsonContent(text); break; }
    case 2: {
        MessageContentData content;
        content.parseServiceCardXml(text);
        checkDisplayHtml(text, content.c);
        break;
    }
    case 3: {
        MessageContentData content;
        content.parseServiceExtJson(text);
        MessageContentData back;
        back.parseServiceExtJson(content.serviceExtToJson());
        FuzzSupport::check(back.srvType == content.srvType && back.sc == content.sc,
                           "the service fields read back the same", text);
        break;
    }
    case 4: checkRoundTrip<MessageImageData>(text); break;
    case 5: checkRoundTrip<MessageFileData>(text); break;
    case 6: checkRoundTrip<MessageStoredFileData>(text); break;
    case 7: checkRoundTrip<MessageSrcFileData>(text); break;
    case 8: checkRoundTrip<MessageDataPartC>(text); break;
    default: approvalStatusText(text); break;
    }
    return 0;
}
