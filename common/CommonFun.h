#pragma once
// The module's utility class: static functions only, never instantiated.
// Its one piece of state is the address of the host's context object, which
// the host hands over once and every forwarder reads.

#include <QDateTime>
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
    static QString getMyUserId();

    // --- SQL quoting and text basics ------------------------------------
    // An SQL text literal: inner single quotes doubled, the whole in single
    // quotes. U+0000, which would cut the statement short, is left out.
    static QString sqlQuote(QString text);
    // An SQL identifier (table or column name built from data): inner double
    // quotes doubled, the whole in double quotes; U+0000 left out.
    static QString quoteIdentifier(const QString &name);
    // A text to search for with LIKE: every "%", "_" and escape character is
    // prefixed with the escape character. Use with "LIKE ? ESCAPE '\'" (or
    // the escape character given).
    static QString escapeLikePattern(const QString &text, QChar escape = QLatin1Char('\\'));
    static QString doubleQuoteIfNotEmpty(const QString &text);
    // "0007" for 7; four characters and more unchanged.
    static QString zeroPad(int number);
    // "01:02:05", "01:05"; a negative duration gets a leading "-".
    static QString getDurationClockText(qint64 seconds);
    // Every \ / : * ? " < > | replaced by "_".
    static QString toValidFileName(QString name);
    static bool containsAsciiLetter(const QString &text);
    static bool isSearchTextLongEnough(const QString &text, int minChineseLength);
    static bool isGroupCompanyCode(const QString &companyCode);
    static bool isVersionLower(const QString &version, const QString &other);
    static bool listContains(QString list, QString separator, QString item);
    static bool isDateOnOrBefore(QDate reference, QDate date, bool excludeSameDay);
    static bool isDateTimeOnOrBefore(QDateTime reference, QDateTime dateTime);
    // Letters and digits; not meant for secrets.
    static QString randomString(int length);
    static QStringList getImageSuffixList();
    static bool getDefaultOnFlag();

    // --- Full JID completion --------------------------------------------

    // --- Customer-service, robot and room id tests ----------------------
    // The text before the first "@" (all of it when there is none).
    static QString getJidUser(const QString &jid);
    static bool isCustomerServiceId(const QString &id);
    static bool startsWithCustomerServicePrefix(const QString &id);
    // Two ids joined by "_", one of them a customer-service id, no room.
    static bool isCustomerServicePairKey(const QString &key);
    // Such a key whose other id is not the current user's.
    static bool isOthersCustomerServicePairKey(const QString &key);
    static bool isRobotId(const QString &id);
    static bool isRoomJid(const QString &id);
    static bool isRoomId(const QString &id);
    static bool isVideoRoomId(const QString &id);
    // Only the digits 0 to 9; true for an empty text.
    static bool isAllDigits(const QString &text);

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
