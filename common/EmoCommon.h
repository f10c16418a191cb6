#pragma once
// Converts between the written forms of emoticons in message text: "/:"
// shortcuts, the image HTML the chat view shows, the editor's image tags and
// bracketed words. Reads the host's two emoticon maps on every call; the
// CommonFun emoticon and message-text functions forward here.

#include <QObject>
#include <QString>

class EmoCommon : public QObject
{
    Q_OBJECT

public:
    explicit EmoCommon(QObject *parent = nullptr);
    ~EmoCommon() override;

    // The image path stored for the shortcut; empty when the map lacks it.
    static QString emoticonImageForShortcut(QString shortcut);
    // The first shortcut, in key order, whose image path equals the given one.
    static QString shortcutForEmoticonImage(QString imagePath);
    static bool containsEmoticonShortcut(QString text);

    // The text with every shortcut replaced by image HTML, in order of
    // appearance. With useGivenSize and a size other than 0 every image gets
    // that size; otherwise the emoticon folders have fixed sizes.
    static QString shortcutsToHtml(QString text, bool useGivenSize, qint64 size);
    // One step of shortcutsToHtml: the text before the earliest shortcut and
    // its image HTML are appended to html and removed from rest; index is the
    // shortcut's place in key order, or -1 once rest has been appended whole.
    static void convertFirstShortcut(QString &rest, int &index, QString &html, bool useGivenSize, qint64 size);
    // The editor's image tags <img src="K"/> and <img src="K" /> back to K.
    static QString htmlToShortcuts(QString html);
    // Every text of the word map replaced by "[" + its word + "]".
    static QString shortcutsToBracketText(QString text);
};
