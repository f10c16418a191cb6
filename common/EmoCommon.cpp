/*
 * Rewrites emoticon text between shortcuts, image HTML and bracketed words. Each call fetches the
 * host's map afresh, so nothing is kept between calls. The scanning conversions build a KeyFinder
 * from the map's sorted keys and ask it for the next key in the text. For HTML, convertStep makes
 * one replacement and serves both the single-step and the whole-text function; it turns the stored
 * path into a URL and picks the size from that URL. Without a host context the maps are empty and
 * text passes through unchanged.
 */
#include "common/EmoCommon.h"

#include "common/CommonFun.h"
#include "plugin/HostContext.h"

#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QStringList>
#include <QVector>

namespace {

const QString kTagOpening = QStringLiteral("<img src=\"");
const QString kTagOpeningWithBlanks = QStringLiteral("<img src = \"");
const QString kTagEnd = QStringLiteral("/>");
const QString kClosing = QStringLiteral("\"/>");
const QString kClosingWithBlank = QStringLiteral("\" />");
const QString kEmotionFolder = QStringLiteral("/Resources/Emotion/");

QMap<QString, QString> imageMap()
{
    HostContext *context = CommonFun::getHostContext();
    return context ? context->emoticons() : QMap<QString, QString>();
}

QMap<QString, QString> wordMap()
{
    HostContext *context = CommonFun::getHostContext();
    return context ? context->emoticonsSecondary() : QMap<QString, QString>();
}

// The keys of a map in key order, bucketed by their first character so that
// a scan checks at each position only the keys that can start there. Empty
// keys are left out: they would match everywhere without ever advancing.
class KeyFinder
{
public:
    // sortedKeys must be in ascending order, as QMap::keys() returns them; findEarliest relies on
    // it to rank the keys within a bucket.
    explicit KeyFinder(const QList<QString> &sortedKeys)
    {
        for (const QString &key : sortedKeys) {
            if (key.isEmpty())
                continue;
            m_byFirst[key.at(0).unicode()].append(m_keys.size());
            m_keys.append(key);
        }
    }

    const QString &key(int index) const { return m_keys.at(index); }
    int keyCount() const { return m_keys.size(); }

    // The earliest position at or after from where a key starts, or -1. Among
    // keys starting at that position the greatest in key order wins when
    // preferGreatest is set, else the smallest.
    int findEarliest(const QString &text, int from, bool preferGreatest, int *keyIndex) const
    {
        if (m_keys.isEmpty())
            return -1;
        for (int pos = qMax(0, from); pos < text.size(); ++pos) {
            const auto bucket = m_byFirst.constFind(text.at(pos).unicode());
            if (bucket == m_byFirst.constEnd())
                continue;
            int winner = -1;
            for (int index : bucket.value()) {
                if (text.midRef(pos, m_keys.at(index).size()) != m_keys.at(index))
                    continue;
                // Keys matching at one position are prefixes of each other, and a prefix sorts
                // before the longer key. With keys /:a and /:ab at the text /:abc, preferGreatest
                // therefore yields /:ab, and otherwise /:a wins.
                if (winner < 0 || preferGreatest)
                    winner = index;  // the bucket is in key order
                if (!preferGreatest)
                    break;
            }
            if (winner >= 0) {
                *keyIndex = winner;
                return pos;
            }
        }
        return -1;
    }

private:
    QStringList m_keys;
    QHash<ushort, QVector<int>> m_byFirst;
};

QString imageInitAttribute(qint64 size)
{
    // arg() fills both %1 markers with the same number. The leading quote closes the src value
    // that the caller has left open.
    return QStringLiteral("\" width=\"%1px\" height=\"%1px\" onload=\"javascript:ImgInit(this);\"").arg(size);
}

QString sizeAttribute(const QString &source, bool useGivenSize, qint64 size)
{
    if (useGivenSize && size != 0)
        return QStringLiteral("\" width=\"%1px\" height=\"%1px\" onload=\"javascript:resizeImg(this);\"").arg(size);
    if (source.contains(kEmotionFolder)) {
        // Here size matters even when useGivenSize is false: 24 gives 24 px, and any other value,
        // such as 32, gives 40.
        if (source.contains(QLatin1String("Resources/Emotion/zmim_")) ||
            source.contains(QLatin1String("Resources/Emotion/yxemoji/")))
            return imageInitAttribute(size == 24 ? 24 : 40);
        if (source.contains(QLatin1String("Resources/Emotion/emoji/")))
            return imageInitAttribute(49);
        return imageInitAttribute(120);
    }
    return QStringLiteral("\" onload=\"javascript:resizeImg(this);\"");
}

QString imageSource(const QString &imagePath)
{
    const QString absolute = imagePath.isEmpty() ? QString() : QFileInfo(imagePath).absoluteFilePath();
    return CommonFun::toFileUrl(absolute);
}

// Appends to html the text of rest from offset up to the earliest shortcut
// and the shortcut's image HTML, and moves offset past the shortcut. False
// (nothing appended) when no further shortcut is converted.
bool convertStep(const QString &rest, int &offset, int &index, QString &html, const QMap<QString, QString> &images,
                 const KeyFinder &finder, bool useGivenSize, qint64 size)
{
    index = -1;
    // A map key that lacks /: is converted only while some /: still lies at or after offset.
    if (rest.indexOf(QLatin1String("/:"), offset) < 0)
        return false;
    int keyIndex = -1;
    const int pos = finder.findEarliest(rest, offset, true, &keyIndex);
    if (pos < 0)
        return false;
    const QString &key = finder.key(keyIndex);
    const QString prefix = rest.mid(offset, pos - offset);
    const QString source = imageSource(images.value(key));
    const QString attribute = sizeAttribute(source, useGivenSize, size);
    html += prefix;
    // The shortcut already sits inside a tag's src value here, so only the path and attributes are
    // put in, and the tag's own ending follows from rest.
    if (prefix.endsWith(kTagOpening))
        html += source + attribute;
    else
        html += kTagOpeningWithBlanks + source + attribute + kTagEnd;
    // For hi/:wx! with /:wx in the map, pos is 2 and offset becomes 6; the next call finds no /:
    // and the caller adds the final character.
    offset = pos + key.size();
    index = keyIndex;
    return true;
}

} // namespace

EmoCommon::EmoCommon(QObject *parent)
    : QObject(parent)
{
}

EmoCommon::~EmoCommon() = default;

QString EmoCommon::emoticonImageForShortcut(QString shortcut)
{
    return imageMap().value(shortcut);
}

QString EmoCommon::shortcutForEmoticonImage(QString imagePath)
{
    // Held in a local because both iterators of the loop must come from the same map; each
    // imageMap() call returns a separate object.
    const QMap<QString, QString> images = imageMap();
    for (auto it = images.cbegin(); it != images.cend(); ++it) {
        if (it.value() == imagePath)
            return it.key();
    }
    return QString();
}

bool EmoCommon::containsEmoticonShortcut(QString text)
{
    const QMap<QString, QString> images = imageMap();
    for (auto it = images.cbegin(); it != images.cend(); ++it) {
        // contains() is true for an empty string, so an empty key would make every text match.
        if (!it.key().isEmpty() && text.contains(it.key()))
            return true;
    }
    return false;
}

void EmoCommon::convertFirstShortcut(QString &rest, int &index, QString &html, bool useGivenSize, qint64 size)
{
    const QMap<QString, QString> images = imageMap();
    const KeyFinder finder(images.keys());
    int offset = 0;
    // When nothing is converted, rest keeps its text although html has received it, so a caller
    // that loops must stop at index -1.
    if (convertStep(rest, offset, index, html, images, finder, useGivenSize, size))
        rest.remove(0, offset);
    else
        html += rest;
}

QString EmoCommon::shortcutsToHtml(QString text, bool useGivenSize, qint64 size)
{
    // One snapshot of the map for the whole text; each step continues where
    // the previous one ended instead of cutting the text down.
    const QMap<QString, QString> images = imageMap();
    const KeyFinder finder(images.keys());
    QString html;
    int offset = 0;
    int index = -1;
    while (convertStep(text, offset, index, html, images, finder, useGivenSize, size)) {
    }
    html += text.midRef(offset);
    return html;
}

QString EmoCommon::htmlToShortcuts(QString html)
{
    const KeyFinder finder(imageMap().keys());
    // result receives the shortcuts, while working only loses the tags. Searching result would
    // find the shortcuts just put back, over and over.
    QString result = html;
    QString working = html;
    for (;;) {
        int keyIndex = -1;
        if (finder.findEarliest(working, 0, true, &keyIndex) < 0)
            break;
        const QString &key = finder.key(keyIndex);
        const QString plainTag = kTagOpening + key + kClosing;
        const QString blankTag = kTagOpening + key + kClosingWithBlank;
        // All equal tags for this key go in one round, so working shrinks in each round that
        // continues, and the loop ends.
        if (working.contains(plainTag)) {
            working.remove(plainTag);
            result.replace(plainTag, key);
        } else if (working.contains(blankTag)) {
            working.remove(blankTag);
            result.replace(blankTag, key);
        } else {
            break;
        }
    }
    return result;
}

QString EmoCommon::shortcutsToBracketText(QString text)
{
    const QMap<QString, QString> words = wordMap();
    const KeyFinder finder(words.keys());
    QString result;
    int offset = 0;
    for (;;) {
        int keyIndex = -1;
        // The smallest key wins here, unlike in the HTML conversions: if /:a and /:ab both start
        // at a position, /:a is replaced and the b stays as text.
        const int pos = finder.findEarliest(text, offset, false, &keyIndex);
        if (pos < 0)
            break;
        const QString &key = finder.key(keyIndex);
        result += text.midRef(offset, pos - offset);
        result += QLatin1Char('[') + words.value(key) + QLatin1Char(']');
        offset = pos + key.size();
    }
    result += text.midRef(offset);
    return result;
}
