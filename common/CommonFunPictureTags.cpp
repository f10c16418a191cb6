// The picture tags of a chat message's HTML: the metadata of every picture by
// its local name, and the local files the pictures point to. The body and
// the tags are found by plain scanning, which takes time in proportion to
// the text whatever a peer sends.
#include "common/CommonFun.h"

#include "common/MessageRowLookup.h"
#include "env/LogLine.h"
#include "env/UserConfig.h"
#include "plugin/HostContext.h"
#include "records/MsgPictureInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QStringList &infoTagNames()
{
    static const QStringList names{QStringLiteral("src"), QStringLiteral("name"), QStringLiteral("fileid")};
    return names;
}

const QStringList &pathTagNames()
{
    static const QStringList names{QStringLiteral("src"), QStringLiteral("type"), QStringLiteral("style")};
    return names;
}

// The body of the message: from the first "<body" to the last "</body>".
QString messageBody(const QString &html)
{
    const int start = html.indexOf(QLatin1String("<body"));
    if (start < 0)
        return QString();
    const int end = html.lastIndexOf(QLatin1String("</body>"));
    if (end <= start)
        return QString();
    return html.mid(start, end + 7 - start);
}

// The earliest place at or after from where one of the names followed by
// '="' starts, before limit; its length through the quote in *length.
int findAttribute(const QString &text, int from, int limit, const QStringList &names, int *length)
{
    int best = -1;
    for (const QString &name : names) {
        const QString opening = name + QLatin1String("=\"");
        const int at = text.indexOf(opening, from);
        if (at >= 0 && at + opening.size() <= limit && (best < 0 || at < best)) {
            best = at;
            *length = opening.size();
        }
    }
    return best;
}

// Whether the span of a tag holds three quoted attributes of the set, one
// after the other (repeats allowed).
bool hasThreeAttributes(const QString &text, int from, int limit, const QStringList &names)
{
    int pos = from;
    for (int k = 0; k < 3; ++k) {
        int length = 0;
        const int at = findAttribute(text, pos, limit, names, &length);
        if (at < 0)
            return false;
        const int quote = text.indexOf(QLatin1Char('"'), at + length);
        if (quote < 0 || quote >= limit)
            return false;
        pos = quote + 1;
    }
    return true;
}

// Every "<img" tag up to its first ">" that carries three attributes of the
// set, in document order. A failed candidate also rules out every later
// "<img" before the same ">", whose span is part of the failed one.
QStringList pictureTags(const QString &body, const QStringList &names)
{
    QStringList tags;
    int from = 0;
    for (;;) {
        const int start = body.indexOf(QLatin1String("<img"), from);
        if (start < 0)
            break;
        const int gt = body.indexOf(QLatin1Char('>'), start + 4);
        if (gt < 0)
            break;
        if (hasThreeAttributes(body, start + 4, gt, names))
            tags << body.mid(start, gt + 1 - start);
        from = gt + 1;
    }
    return tags;
}

QDomElement parseTag(const QString &tag, QDomDocument *document)
{
    document->setContent(tag);
    return document->firstChildElement(QStringLiteral("img"));
}

// A file URL as a local path: "file:///C:/x" is "C:/x" on Windows, and
// "file:///home/x" is "/home/x" elsewhere.
QString fileUrlToPath(const QString &source)
{
    if (!source.startsWith(QLatin1String("file:///")))
        return source;
#ifdef Q_OS_WIN
    return source.mid(8);
#else
    return source.mid(7);
#endif
}

QString withoutFileUrlPrefixes(QString name)
{
#ifdef Q_OS_WIN
    name.remove(QStringLiteral("file:///"));
#else
    name.replace(QStringLiteral("file:///"), QStringLiteral("/"));
#endif
    return name;
}

// The sub-folder a src names below "picRec": ".../picRec/<folder>/<file>".
QString subFolderFromSource(const QString &source)
{
    if (source.isEmpty() || !source.contains(QLatin1String("picRec")))
        return QString();
    const QStringList parts = source.split(QLatin1Char('/'));
    if (parts.size() <= 1)
        return QString();
    const QString folder = parts.at(parts.size() - 2);
    return folder == QLatin1String("picRec") ? QString() : folder;
}

// The folders whose files a message picture may name: the user's picture
// folders and the emoticon folders, plus the host's own emoticon files.
struct AllowedPictureFiles {
    QStringList folders;
    QStringList files;
};

AllowedPictureFiles allowedPictureFiles()
{
    AllowedPictureFiles allowed;
    const UserConfig *config = CommonFun::getUserConfig();
    if (config && !config->userFolder.isEmpty()) {
        const QString user = QFileInfo(config->userFolder).absoluteFilePath();
        for (const char *word : {"/picRec", "/picDingMsg", "/picDuuMsg", "/dynamic", "/picFavorite"})
            allowed.folders << user + QLatin1String(word);
    }
    allowed.folders << QDir::current().absoluteFilePath(QStringLiteral("Resources/Emotion"))
                    << QCoreApplication::applicationDirPath() + QStringLiteral("/Resources/Emotion")
                    << QFileInfo(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
                               .absoluteFilePath() +
                           QStringLiteral("/designEmotion");
    if (HostContext *context = CommonFun::getHostContext()) {
        const QMap<QString, QString> emoticons = context->emoticons();
        for (const QString &file : emoticons)
            allowed.files << QDir::cleanPath(QFileInfo(file).absoluteFilePath());
    }
    return allowed;
}

bool isUnder(const QString &folder, const QString &path)
{
    if (!CommonFun::isPathUnder(folder, path))
        return false;
    // A link inside the folder must not lead out of it.
    const QFileInfo file(path);
    if (!file.exists())
        return true;
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    return !canonicalFolder.isEmpty() && CommonFun::isPathUnder(canonicalFolder, file.canonicalFilePath());
}

bool isAllowedPicture(const AllowedPictureFiles &allowed, const QString &path)
{
    const QString cleaned = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (allowed.files.contains(cleaned))
        return true;
    for (const QString &folder : allowed.folders) {
        if (isUnder(folder, cleaned))
            return true;
    }
    return false;
}

} // namespace

QMap<QString, MsgPictureInfo> CommonFun::getPictureInfoMap(const QString &html, const QString &chatJid, QString,
                                                           QString)
{
    QMap<QString, MsgPictureInfo> pictures;
    const QStringList tags = pictureTags(messageBody(html), infoTagNames());
    for (const QString &tag : tags) {
        QDomDocument document;
        const QDomElement img = parseTag(tag, &document);
        const QString name = img.attribute(QStringLiteral("name"));
        const QString fileId = img.attribute(QStringLiteral("fileid"));
        QString sequence = img.attribute(QStringLiteral("sequence"));
        const QString trueHeight = img.attribute(QStringLiteral("trueheight"));
        const QString trueWidth = img.attribute(QStringLiteral("truewidth"));
        QString subFolder = img.attribute(QStringLiteral("subdir"));
        if (subFolder.isEmpty())
            subFolder = subFolderFromSource(img.attribute(QStringLiteral("src")));
        // The sub-folder joins the picture folder later: a plain name only.
        if (!subFolder.isEmpty())
            subFolder = safeLeafName(subFolder);
        const QString messageId = img.attribute(QStringLiteral("msgid"));
        if (sequence.isEmpty()) {
            const bool customerService = chatJid.startsWith(QLatin1String("KFCNL"));
            const DBMessageSave row = customerService ? MessageRowLookup::agentMessage(chatJid, messageId)
                                                      : MessageRowLookup::chatMessage(chatJid, messageId);
            sequence = row.sequenceId;
        }
        if (name.contains(QLatin1String("downagain.png")))
            continue;
        QString key = withoutFileUrlPrefixes(name);
        if (!key.contains(QLatin1Char('.')))
            key += QStringLiteral(".jpg");
        pictures.insert(key, MsgPictureInfo(fileId, sequence, trueHeight, trueWidth, subFolder));
    }
    return pictures;
}

QStringList CommonFun::getLocalPicturePaths(const QString &html, QString, QString, bool withEmoticons)
{
    QStringList paths;
    const QStringList tags = pictureTags(messageBody(html), pathTagNames());
    if (tags.isEmpty())
        return paths;
    const UserConfig *config = getUserConfig();
    const QString messageFolder =
        config && !config->msgFolder.isEmpty() ? QDir(config->msgFolder).absolutePath() : QString();
    const AllowedPictureFiles allowed = allowedPictureFiles();
    for (const QString &tag : tags) {
        QDomDocument document;
        const QDomElement img = parseTag(tag, &document);
        QString path = fileUrlToPath(img.attribute(QStringLiteral("src")));
        if (path.isEmpty())
            continue;
        if (path.startsWith(QLatin1String("../"))) {
            if (messageFolder.isEmpty())
                continue;  // nothing to resolve it against
            path.replace(0, 2, messageFolder);
        }
        if (path.contains(QLatin1String("failed.png")) || path.contains(QLatin1String("downagain.png")))
            continue;
        if (!withEmoticons && path.contains(QLatin1String("Emotion")))
            continue;
        if (!isAllowedPicture(allowed, path)) {
            LOG_WARN << "CommonFun::getLocalPicturePaths() ERROR: picture outside the picture folders skipped";
            continue;
        }
        paths << path;
    }
    return paths;
}
