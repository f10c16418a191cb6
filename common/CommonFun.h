#pragma once
// The module's utility class: static functions only, never instantiated.
// Its one piece of state is the address of the host's context object, which
// the host hands over once and every forwarder reads.

#include <QObject>
#include <QString>
#include <QStringList>

#include <string>

class HostContext;

class CommonFun : public QObject
{
    Q_OBJECT

public:
    // --- Host-context access --------------------------------------------
    static void setHostContext(HostContext *context);
    static HostContext *getHostContext();

    // --- SQL quoting and text basics ------------------------------------

    // --- Full JID completion --------------------------------------------

    // --- Customer-service, robot and room id tests ----------------------

    // --- Head-image paths -------------------------------------------------
    static QString getHeadImagePath(const QString &name);

    // --- Display width, number, colour and encoding texts -----------------
    // A unit of U+4E00..U+9FA5 counts two cells, any other unit one.
    static int getDisplayWidth(const QString &text);
    static int getTextDisplayWidth(QString text);
    // The longest prefix whose width does not exceed maxWidth.
    static QString leftByDisplayWidth(QString text, int maxWidth);
    // The icon-font character drawn for a state number of a kind.
    static QString getStateIconGlyph(int state, int kind);
    // A new random UUID as 22 characters of URL-safe Base64.
    static QString createUuidText();
    // Without "+", ".", ":" and "-".
    static QString stripNumberPunctuation(QString number);
    // The same, then a leading "90", or else a leading "9", dropped.
    static QString normalizeDialNumber(QString number);
    // "#34BB9C" -> "52,187,156".
    static QString hexColorToRgbText(QString colour);
    // "<size>/s" of bytes per second; empty for zero seconds.
    static QString formatSpeed(const quint32 &bytes, const quint32 &seconds);
    // Code page 936 bytes to a wide text and back, up to the first zero;
    // thread-safe, the C library's locale is left alone.
    static std::wstring toWideString(std::string text);
    static std::string toMultiByteString(std::wstring text);

    // --- Pinyin first letters ---------------------------------------------
    // Upper-case first letters of U+4E00..U+9FA5 and ASCII letters, digits
    // kept, everything else dropped: "张三ab12" -> "ZSAB12".
    static QString getFirstLetters(QString text);

    // --- Size, language, URL and short text utilities ---------------------
    // A byte count with a power-of-two unit: 1536 -> "1.5KB".
    static QString formatFileSize(qint64 bytes);

private:
    CommonFun() = delete;
};
