// The file-transfer worker's handling of outside values: the first request's
// form from any record (byte 0 picks the type, the rest are the record's texts
// separated by line feeds) and the check of a server-given download URL.
// Properties: the form is empty or a list of known keys, each with one "=";
// an accepted download URL is http or https.

#include "http/core/CHttpFunNew.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QSet>
#include <QStringList>
#include <QUrl>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::prepare();
    if (size < 1)
        return 0;
    const QString text = FuzzSupport::utf8(data + 1, size - 1);
    const QStringList parts = text.split(QLatin1Char('\n'));
    const auto part = [&parts](int i) { return i < parts.size() ? parts.at(i) : QString(); };

    FileTransferData record;
    record.nKind = data[0] % 18;
    record.strLocalPath = part(0);
    record.strFilePath = part(1);
    record.strParam6 = part(2);
    record.strFolder = part(3);
    record.strParam23 = part(4);
    record.strParam11 = part(5);
    record.strParam12 = part(6);
    record.strParam27 = part(7);
    record.strParam28 = part(8);
    record.nParam14 = data[0] & 0x80;

    static const QSet<QString> keys{"fileName", "fileSize", "fileType", "isThumbnail", "objectId", "receiver",
                                    "requestId", "sender", "sequence", "sessionId", "userId"};
    const QString form = CHttpFunNew::buildFirstRequestForm(record);
    if (!form.isEmpty()) {
        for (const QString &pair : form.split(QLatin1Char('&'))) {
            FuzzSupport::check(pair.count(QLatin1Char('=')) == 1, "one = per form pair", form);
            FuzzSupport::check(keys.contains(pair.section(QLatin1Char('='), 0, 0)), "known form key", form);
        }
    }

    if (CHttpFunNew::isAcceptedDownloadUrl(text)) {
        const QString scheme = QUrl(text, QUrl::TolerantMode).scheme().toLower();
        FuzzSupport::check(scheme == QLatin1String("https") || scheme == QLatin1String("http"),
                           "accepted download URL is http(s)", text);
    }
    return 0;
}
