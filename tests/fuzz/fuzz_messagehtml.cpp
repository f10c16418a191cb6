// Message HTML from other users: the sanitizer and the conversions between
// message HTML, display HTML and plain text. Byte 0 picks the conversion;
// the rest is the text. Besides not crashing: what the sanitizer lets
// through comes out of it again unchanged.

#include "common/CommonFun.h"
#include "common/HtmlSanitizer.h"
#include "records/MsgPictureInfo.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::prepare();
    if (size < 1)
        return 0;
    const int conversion = data[0];
    QString text = FuzzSupport::utf8(data + 1, size - 1);
    switch (conversion % 12) {
    case 0: {
        const QString safe = HtmlSanitizer::sanitize(text);
        FuzzSupport::check(HtmlSanitizer::sanitize(safe) == safe, "sanitized markup is left as it is",
                           text + QStringLiteral("\n->\n") + safe);
        break;
    }
    case 1: CommonFun::messageHtmlToDisplayHtml(text, conversion & 0x10); break;
    case 2: CommonFun::htmlToPlainText(text); break;
    case 3: CommonFun::textToLinkHtml(text, QStringLiteral("color:#3F8CF4;")); break;
    case 4: CommonFun::escapeIfHtml(text); break;
    case 5: CommonFun::unescapeHtmlEntities(text); break;
    case 6: CommonFun::emoticonHtmlToShortcuts(text); break;
    case 7: CommonFun::mentionLinksToSpans(text); break;
    case 8: CommonFun::shortcutsToEmoticonHtml(text, conversion & 0x10, 24); break;
    case 9: CommonFun::escapeHtmlAngles(text); break;
    case 10: CommonFun::getPictureInfoMap(text, QStringLiteral("bob@im"), QString(), QString()); break;
    default: CommonFun::getLocalPicturePaths(text, QString(), QString(), conversion & 0x10); break;
    }
    return 0;
}
