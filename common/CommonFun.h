#pragma once
// The module's utility class: static functions only, never instantiated.
// Its one piece of state is the address of the host's context object, which
// the host hands over once and every forwarder reads.

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <string>

#include "common/ProcessWindowSearch.h"

class QDir;
class QPixmap;
class QPoint;
class QRect;
class QSize;

class AgentDBOperateThread;
class BasicInfoDBOperateThread;
class CModifyConfigFile;
struct CServiceNumData;
class DBConnectPool;
class DBMessageOperateThread;
class DuuDBOperateThread;
struct FriendData;
struct HostAccountData;
class HostContext;
struct HostFlagTextsData;
struct HostTextsData;
struct MessageData;
struct MsgPictureInfo;
struct MucData;
struct MyProfileData;
struct PresenceData;
class SessionDBOperateThread;
struct ThemeData;
class UserConfig;
class QWidget;

class QColor;
class QFont;
class QFontMetrics;
class QPixmap;
class QSize;

class CommonFun : public QObject
{
    Q_OBJECT

public:
    // --- Host-context access --------------------------------------------
    // The host's context is handed over once; before that every forwarder
    // below gives its neutral value and changes nothing.
    static void setHostContext(HostContext *context);
    static HostContext *getHostContext();

    static bool isModuleLoaded(const QString &guid);
    static void setModuleLoaded(const QString &guid, bool loaded);
    static int getServerEnvironment();

    // The signed-on account; neutral values while there is none.
    static QString getServerDomain();
    static QString getMyUserId();
    static QString getMyCompanyCode();
    static bool getMyAccountFlag();
    static QString getMyAccountTextA();
    static void setMyAccountTextA(const QString &text);
    static QString getMyAccountTextB();
    static bool getMyAccountSwitch1();
    static bool getMyAccountSwitch2();
    static bool getMyAccountSwitch3();
    static bool getMyAccountSwitch4();
    static bool getMyAccountSwitch5();
    static bool getMyAccountSwitch6();
    static bool getMyAccountSwitch7();
    static bool getMyAccountSwitch8();
    static bool getMyAccountSwitch9();
    static bool getMyAccountSwitch10();
    static void setMyAccountSwitch8(bool value);
    static void setMyAccountSwitch9(bool value);
    static MyProfileData getMyProfile();
    static void setMyProfile(MyProfileData profile);

    // Server settings, function switches and keyed texts.
    static bool getServerSettingsFlagA();
    static void setServerSettingsFlagA(bool flag);
    static bool getServerSettingsFlagB();
    static void setServerSettingsFlagB(bool flag);
    static qint64 getServerSettingsValueA();
    static void setServerSettingsValueA(qint64 value);
    static void setServerSettingsValueB(qint64 value);
    static bool isFunctionOpen(int functionType);
    static QString getFunctionValue(int functionType);
    static QString getFileSizeLimit(int sizeType);
    static void setFunctionSwitches(QMap<QString, QString> switches);
    static void setStringValue(const QString &key, const QString &value);
    static QString getStringValueWithPrefix(const QString &key);
    static void setKeyedTexts(QMap<QString, QString> texts);
    static QStringList getStringList();
    static void appendString(const QString &text);

    // Database objects, workers and the per-user configuration.
    static DBConnectPool *getDBConnectPool();
    static void deleteConnectPool();
    static QObject *getAuxObject();
    static void deleteAuxObject();
    static BasicInfoDBOperateThread *getBasicInfoDBOperateThread();
    static DBMessageOperateThread *getDBMessageOperateThread();
    static SessionDBOperateThread *getSessionDBOperateThread();
    static DuuDBOperateThread *getDuuDBOperateThread();
    static AgentDBOperateThread *getAgentDBOperateThread();
    static CModifyConfigFile *getModifyConfigFile();
    static UserConfig *getUserConfig();
    static void setUserConfig(UserConfig *config);
    static QString getLoadMonth();
    // The user's folder for received files; empty without a host context.
    static QString getFileSavePath();

    // Contacts. getFirstContactMap is the context's contactMap; getContactMap,
    // setExtraFriendMap, updateContactData and removeContactData all work on
    // its extraFriendMap.
    static QMap<QString, FriendData> getFirstContactMap();
    static void setFirstContactMap(QMap<QString, FriendData> map);
    static QMap<QString, FriendData> getFirstContactsByJids(const QStringList &jids);
    static QMap<QString, FriendData> getFriendMap();
    static void updateFriendData(QString jid, FriendData data);
    static QMap<QString, FriendData> getContactMap();
    static void setExtraFriendMap(QMap<QString, FriendData> map);
    static void updateContactData(QString jid, FriendData data);
    static void removeContactData(const QString &jid);

    // Rooms, service numbers, presence and emoticons.
    static QMap<QString, MucData> getRoomMap();
    static QMap<QString, MucData> getRoomsByJids(const QStringList &jids);
    static void setRoomMap(QMap<QString, MucData> rooms);
    static void updateRoom(const QString &roomJid);
    static QMap<QString, CServiceNumData> getServiceNumMap();
    static QMap<QString, CServiceNumData> getServiceNumsByCodes(const QStringList &codes);
    static void setServiceNumMap(QMap<QString, CServiceNumData> serviceNums);
    static void removeServiceNum(const QString &code);
    static QMap<QString, PresenceData> getPresencesByJids(const QStringList &jids);
    static void setPresenceMap(QMap<QString, PresenceData> presences);
    static void clearPresences();
    static bool isEmoticonCode(int code);
    static QString getEmoticonByCode(int code);

    // Theme: stores the given theme only while the context's theme is empty.
    static void setThemeInfoIfEmpty(ThemeData theme);

    // Limits, flags and options.
    static qint64 getLimit100();
    static void setLimit100(qint64 value);
    static qint64 getLimit32();
    static void setLimit32(qint64 value);
    static qint64 getLimit8();
    static void setLimit8(qint64 value);
    static qint64 getLimit16();
    static void setLimit16(qint64 value);
    static qint64 getLimitExtra();
    static void setLimitExtra(qint64 value);
    static qint64 getLimit50();
    static void setLimit50(qint64 value);
    static bool getHostContextFlag();
    static void setHostContextFlag(bool flag);
    static bool getOptionFlagA();
    static void setOptionFlagA(bool flag);
    static bool getOptionFlagB();
    static void setOptionFlagB(bool flag);
    static int getOptionValue();
    static void setOptionValue(int value);

    // Further containers of the context.
    static QList<HostTextsData> getTextRecordList();
    static QList<ThemeData> getLoginUserInfoList();
    static QMap<QString, QString> getAuxiliaryMap();
    static void setAuxiliaryMap(QMap<QString, QString> map);
    static QList<HostFlagTextsData> getExtraData();
    static void setExtraData(QList<HostFlagTextsData> list);
    static QList<HostAccountData> getExtraList();
    static void setExtraList(QList<HostAccountData> list);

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
    // A bare id with the server domain: rooms ("of…", "room…") under "c.".
    static QString toFullJid(const QString &id);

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
    // The local head image for a photo name from the server: the default
    // head, a system avatar, or a file of the user's head-image folder.
    static QString getHeadImagePath(const QString &name);

    // --- Pixmap composition and file-type icons ----------------------------
    // The source drawn into the target size as a nine-patch: 10-pixel left
    // and top borders, right and bottom borders of the source's width (height)
    // less 19, all kept at their size; the middle row and column stretch.
    static QPixmap stretchNinePatchPixmap(QSize targetSize, const QPixmap &source);
    // The desktop's icon of an existing file or folder, 48 pixels when large,
    // else 16; null when there is none.
    static QPixmap getSystemFileIcon(QString path, bool large);
    // The icon of the file's type at 32 pixels, cached as "<suffix>.png" in the
    // "icon" folder of the application data (which must exist to cache).
    static QPixmap getFileTypePixmap(const QString &filePath);
    // The path of that icon at the size, cached as "<suffix>.png" at 32 and
    // "<suffix>_x<size>.png" at other sizes.
    static QString getFileTypeIconPath(const QString &filePath, int size);

    // --- Round and rounded-rectangle pixmaps and centre cropping ------------
    // The mask is drawn at twice the size and the result shrunk, which smooths
    // the edge; the aspect ratio of the source is not kept. Null for a missing
    // picture or a size without area.
    static QPixmap getRoundPixmap(const QString &path, int diameter);
    // Decodes the file as an image first; a file that does not decode is
    // returned as loaded, unmasked.
    static QPixmap loadRoundPixmap(const QString &path, int diameter);
    static QPixmap toRoundPixmap(QPixmap pixmap, int diameter);
    static QPixmap getRoundedRectPixmap(QString path, QSize size, int radius);
    static QPixmap toRoundedRectPixmap(QPixmap pixmap, QSize size, int radius);
    // The middle of the picture cut to the target's proportions and shrunk to
    // fit it; a smaller picture is never enlarged. Null for a target side of
    // 0 or below.
    static QPixmap getCroppedPixmap(const QString &path, const QSize &targetSize);

    // --- Local picture files and folders ------------------------------------
    // The cached icon of a cloud file's type (or of a folder), big or small,
    // in the "CloudIcon" folder of the application data.
    static QPixmap getCloudFileIcon(QString fileName, bool big, bool isFolder);
    // Saves a designed head image as "<user part of jid>.<format>" in the
    // user's design folder, then removes the user's older designs of the other
    // endings. The path written; empty without a user configuration or a
    // usable name.
    static QString saveDesignHeadImage(const QString &unused, const QString &jid, const QPixmap &pixmap,
                                       const QSize &size, const QString &format);
    // The suffix when Qt reads the picture, else the type its first bytes
    // show ("bmp", "jpg", "gif", "png"), else the suffix.
    static QString getImageFormat(const QString &path);
    // A picture Qt cannot read under its suffix is renamed to the suffix of
    // its real type. True when path now names the renamed (or an already
    // existing) file; an unreadable file gives the default head picture.
    static bool fixImageSuffix(QString &path);
    static QPixmap getTopicMaskedPixmap(const QString &path, int size);
    // "<user folder>/picRec/" (absolute), or "<...>/picRec/<sub>/" created
    // when missing; empty without a user configuration or for an unusable
    // sub-folder name.
    static QString getPicRecDir(const QString &subFolder);
    // "../<account>/picRec/" or "../<account>/picRec/<sub>/"; nothing created.
    static QString getRelativePicRecDir(const QString &subFolder);

    // --- Watermark background image -----------------------------------------
    // The cached background picture of the screen under the pointer, drawn in
    // the user's theme (or plain light grey for agents) when missing, changed
    // or made for another screen size.
    static QString getWatermarkImagePath(QString firstText, QString secondText, bool agent);

    // --- Text watermark and screen background pictures ---------------------
    // Draws (or reuses) the slanted text watermark at path, which is made
    // absolute. The label is mainText, or "mainText(bracketText)". A file is
    // reused only while its digest and what it shows (label, product word,
    // screen size) match what the user's settings file recorded for it.
    static bool makeTextWatermark(QString &path, const QString &bracketText, const QString &mainText);
    // The screen under the pointer painted in the theme's background colour,
    // strip picture and top-left picture.
    static QPixmap getScreenBackgroundPixmap();

    // --- Folder copy, month picture folder, free disk space and process windows
    // Copies the source's entries into the target (created one level deep when
    // missing). With overwrite clear a file already at the target's top level
    // fails the copy; nested files are always replaced, never lost when the
    // replacement fails. A target inside the source is refused.
    static bool copyDirectory(const QDir &source, const QDir &target, bool overwrite);
    // Makes "<user folder>/picRec/<load month>/"; clears the load month of the
    // host's configuration when that fails.
    static void ensureMonthPicRecDir();
    // Free bytes of the volume holding the path's folder; 0 when unknown.
    static quint64 getDiskFreeBytes(QString path);
    // The first visible, ownerless top-level window of the process; 0 for none.
    static WindowHandle findProcessMainWindow(ProcessId processId);

    // --- Window lookup and placement ----------------------------------------
    // One step of the process-window search: false (stop) once the window is
    // a visible, ownerless window of the process sought, which it stores.
    static bool enumProcessWindowProc(WindowHandle window, ProcessWindowSearch *search);
    // The position corrected so that at least 10 pixels of a window of the
    // geometry's size stay on the default screen's available area.
    static QPoint clampToDesktop(QPoint position, QRect geometry);

    // --- Shell and window calls ---------------------------------------------
    // The system's name followed by " 64bit" or " 32bit".
    static QString getOSVersionName();
    static bool isVistaOrLater();
    static QWidget *getTopLevelWidget(QWidget *widget);
    static bool isOwnerlessVisibleWindow(WindowHandle window);
    // Moves the widget into the middle of the available area of the screen
    // under the pointer (its top left at the area's when it is larger).
    static void centerWidgetOnCursorScreen(QWidget *widget);
    // Search for the window on a timer of the calling thread (every 10 ms,
    // at most 1000 tries, never blocking) and centre it on the screen under
    // the pointer once it shows up.
    static void centerProcessWindowLater(qint64 processId);
    static void centerTitledWindowLater(QString title);
    // Opens the file manager on the file's folder, the file selected; false
    // when the folder does not exist.
    static bool showInExplorer(QString path);
    // Opens a readable file with its associated program, else offers the
    // open-with dialog. Programs and scripts are not started: they are
    // shown in their folder instead.
    static void openFileWithDefaultApp(QString path);
    // 0 when nothing exists at path, 2 when the desktop opened it, 1 when not.
    static int openFileUrl(QString path);
    // A new mail to the addresses; the office portal when no mail program opens.
    static void sendMail(QStringList addresses);
    // --- Session-group icons and image file names -------------------------
    // "Resources/images/SessionGroupIcon/SessionGroup<n>.png": index 1 to 3
    // give groups 2 to 4, every other index group 1.
    static QString getSessionGroupIcon(qint64 index);
    // The file name without folders (QFileInfo::fileName).
    static QString getFileName(const QString &path);
    // The save-dialog filter with the file's own image type first; empty for
    // a name that is not a PNG, JPEG, BMP or GIF name.
    static QString getImageSaveFilter(QString name);

    // --- Emoticon shortcut and emoji codes --------------------------------
    // The "/:ej...:" codes of the message text as the characters the host's
    // shortcut table gives; a code the table lacks stays as it is written.
    static void replaceShortcutCodesWithEmoji(MessageData *message);
    static bool isEmoticonShortcutCode(const QString &shortcut);
    static QString getEmoticonImageByShortcut(QString shortcut);
    static QString getShortcutByEmoticonImage(QString imagePath);
    static QString emoticonHtmlToShortcuts(QString html);
    // Emoji of a text message (kinds 1, 2, 4 and 36) as the host's emoticon
    // texts; true when at least one was replaced.
    static bool replaceEmojiWithEmoticons(MessageData *message);
    // The shortcut table's code point for a key; 0 when absent.
    static int getEmoticonCodeByKey(const QString &key);
    // The two UTF-16 units of a code point in U+10000..U+10FFFF.
    static void toSurrogatePair(uint codePoint, ushort *high, ushort *low);

    // --- Conditional HTML escaping, paragraphs and label fitting ----------
    // Escaped only when reading the text as HTML would change it.
    static QString escapeIfHtml(QString text);
    // "&lt;", "&gt;" and "&quot;" back to their characters; "&amp;" stays.
    static QString unescapeHtmlEntities(QString text);
    static void newlinesToBr(QString &text);
    // Each line as "<p>line</p>\n", an empty line as "<p><br/></p>\n".
    static void linesToParagraphs(QString &text);
    // Every pair of blanks, left to right, as "&nbsp;&nbsp;".
    static void spaceToNbsp(QString &text);
    static QString shortcutsToBracketText(const QString &text);
    // True when the name is part of the lion emoticon list text.
    static bool isLionEmoticon(const QString &name);
    // Breaks a plain text into lines that fit the label (at most maxLines,
    // 0 for no limit, the last cut with "..."), or counts the paragraphs of
    // HTML, and sets the label's height; false when the text fits as it is.
    static bool fitTextToWidget(QString text, QWidget *label, QString *output, int maxLines);

    // --- Message HTML display conversion ----------------------------------
    // Every web address as a "web://urllink//" anchor with the given style
    // attributes; a text without addresses is left exactly as it is.
    static void textToLinkHtml(QString &text, QString style);
    // A message body for the chat view: its paragraphs only (or the plain
    // text), blank runs kept visible, markup outside the chat view's safe set
    // removed, addresses linked in the theme's colour.
    static QString messageHtmlToDisplayHtml(QString html, bool isPlainText);
    // Message HTML as plain text with its runs of blanks.
    static void htmlToPlainText(QString &text);

    // --- Message text transforms ------------------------------------------
    // "@name" mention anchors as spans in the user's chat text colour; empty
    // without a host context.
    static QString mentionLinksToSpans(const QString &html);
    static QString shortcutsToEmoticonHtml(const QString &text, bool useGivenSize, qint64 size);
    // Only "<" and ">" end up escaped.
    static QString escapeHtmlAngles(const QString &text);
    // Safe inside a quoted script or JSON string literal.
    static QString escapeForScriptString(const QString &text);
    // A stored time text cut to "yyyy-MM-dd hh:mm"; empty when unreadable.
    static QString toMinuteTimeText(QString timeText);
    // Line feeds inserted where a line would grow wider than maxWidth pixels;
    // cut with "..." at maxLines line breaks (0: no limit).
    static QString wrapTextByFontMetrics(int maxWidth, const QString &text, const QFontMetrics &metrics, int maxLines);
    // The same counting lines: *lines is the limit on entry, the count after.
    static QString wrapTextByFontMetricsCountLines(int maxWidth, const QString &text, const QFontMetrics &metrics,
                                                   int *lines);

    // --- Message card HTML ------------------------------------------------
    // Pieces of the chat view's message cards. Attribute values and file
    // names are escaped here; other texts are HTML fragments and go in as
    // they are.
    static QString makeCardButtonHtml(const QString &text, const QString &id, const QString &msgId);
    static QString makeCardFileHtml(const QString &id, const QString &fileName, const QString &fileSize,
                                    const QString &docId, int iconSize);
    static QString makeCardImageHtml(const QString &fileId, const QString &path);
    static QString makeCardMixedHtml(const QString &text, const QString &leftId, const QString &path, int leftFlag,
                                     const QString &rightId, const QString &rightSource, int rightFlag);
    static QString makeCardTextHtml(const QString &text, bool isTitle, QString colour, bool bold);
    static QString makeCardLineHtml(const QString &first, const QString &second);
    static QString makeCardUnsupportedHtml();

    // --- Per-kind picture folders -----------------------------------------
    // Absolute folders below the user's folder and their "../<account>/..."
    // forms for the chat view; a sub-folder name is reduced to a plain leaf.
    // Nothing is created; empty without a user configuration.
    static QString getPicDingMsgDir(QString subFolder);
    static QString getRelativePicDingMsgDir(QString subFolder);
    static QString getPicDuuMsgDir(QString subFolder);
    static QString getRelativePicDuuMsgDir(QString subFolder);
    static QString getDynamicDir(QString subFolder);
    static QString getRelativeDynamicDir(QString subFolder);
    static QString getPicFavoriteDir(QString subFolder);
    static QString getRelativePicFavoriteDir(QString subFolder);

    // --- Message picture tags ---------------------------------------------
    // The pictures of a message's HTML by local name, a missing sequence
    // number looked up in the message tables; the last two texts are unused.
    static QMap<QString, MsgPictureInfo> getPictureInfoMap(const QString &html, const QString &chatJid, QString,
                                                           QString);
    // The local files the pictures point to, as absolute paths; only files in
    // the user's picture folders and the emoticon folders are listed.
    static QStringList getLocalPicturePaths(const QString &html, QString, QString, bool withEmoticons);

    // --- File digests and machine identity --------------------------------
    // Upper-case hexadecimal digests of a file's content; empty when the file
    // cannot be read.
    static QString getFileMd5(QString path);
    static QString getFileSha1(QString path);
    static QString getFileSizeText(const QString &path);
    // MD5 of the UTF-8 bytes, upper-case hexadecimal.
    static QString getTextMd5(QString text);
    static bool isWindowsServer();
    static QString getLocalIpv4Address();
    static QString readMacAddress();
    // The MAC address cached in the host context, read once when empty.
    static QString getMacAddress();

    // --- Version record, settings migration and data files ----------------
    // The version in the version file and the native store.
    static void saveThisVersion(QString version);
    static bool iniContains(QString iniPath, QString key);
    // Queued on the configuration writer; an empty key is refused.
    static void removeConfigKey(QString path, QString key, int type);
    // The host owns the configuration writer: nothing is deleted here.
    static void deleteModifyConfigFile();
    // The "DialogOpen" and "RoomMsgSet" settings carried over to the new
    // server naming, the other groups unchanged, queued for the target file.
    static void migrateUserSettings(QString sourceIni, QString targetIni);
    static QStringList getProvinceNames();
    static QList<QMap<QString, QString>> readXmlRecordList(QString path);
    // The texts of GBK files; a single empty text when one cannot be opened.
    static QStringList readGbkTextFiles(QStringList paths);
    // False when the file name holds one of \ / : * ? " < > |; the list of
    // those characters is stored in forbiddenList.
    static bool isValidFileName(QString path, QString &forbiddenList);
    // The path of a copy whose suffix matches the picture's content, or the
    // path itself when it already does; the fallback when nothing is readable.
    static QString correctImageSuffix(const QString &path, const QString &fallback, bool removeOriginal);

    // --- Path safety --------------------------------------------------------
    // Every name from outside (server, peer, event) passes safeLeafName
    // before it joins a local path.
    // The file-name part only: no folders, no control characters, none of
    // : * ? " < > |; empty for "", "." and "..".
    static QString safeLeafName(const QString &name);
    // True when the cleaned absolute path lies inside the base folder (or is it).
    static bool isPathUnder(const QString &baseFolder, const QString &path);
    // baseFolder + "/" + the safe leaf of name; empty when the name has no
    // safe leaf or the result would leave the folder.
    static QString joinUnderFolder(const QString &baseFolder, const QString &name);

    // --- Friend-record, settings-write and font-scaling pass-throughs -------
    // Store a roster entry in the host's friend map / extra friend map.
    static void setFriendData(const QString &jid, const FriendData &data);
    static void setContactData(QString jid, FriendData data);
    // Settings writes through the configuration writer (type 1: an ini file).
    // The first two are queued; the Now form writes before it returns. An
    // empty map writes nothing; without a writer nothing is written (logged).
    static void changeConfigValue(const QString &path, const QString &key, const QVariant &value, int type);
    static void changeConfigValues(const QString &path, const QVariantMap &values, int type);
    static void changeConfigValuesNow(const QString &path, const QVariantMap &values, int type);
    // The widget's font point size scaled for the display.
    static void applyDpiFontSize(QWidget *widget);

    // --- Default theme and host-held record lookups -------------------------
    // The host's theme; an empty one is filled with the default green theme
    // and stored back. Empty without a host context.
    static ThemeData getThemeInfo();
    // The room's own limit, else the server default, else 1500.
    static int getRoomMaxUsers(const QString &roomJid);
    static PresenceData getPresence(const QString &jid);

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
    // "file:///C:/a b/c.png" for "C:/a b/c.png"; an absolute path starting
    // with "/" gets "file://" so that the URL stays a valid file URL.
    static QString toFileUrl(const QString &path);
    // The stored interface language, else the code of the system locale.
    static QString getLanguageSetting();
    // One value of an ini file read as UTF-8, or the default.
    static QVariant readIniValue(const QString &iniPath, const QString &key, const QVariant &defaultValue);
    // Every "<" as "&lt;"; nothing else changes.
    static QString escapeLessThan(QString text);
    // Replaces "%1".."%9" by the values in one pass, so that a value holding a
    // marker is never filled again; a marker without a value stays as written.
    static QString fillMarkers(const QString &pattern, const QStringList &values);
    // The longest prefix of display width 8, with "..." when shortened.
    static QString elideByDisplayWidth(const QString &text);
    // The next value of the process-wide sequence counter ("0" first); the
    // counter is shared with nextImpcId and safe on any thread.
    static QString nextSequenceText();
    // A random number in 0..bound-1; 0 for a bound of 0 or below.
    static qint64 getRandomNumber(qint64 bound);

    // --- Clock ------------------------------------------------------------
    // The current local date and time that every time text reads; tests fix
    // it with setCurrentDateTimeForTest and an invalid value lets it run again.
    static QDateTime currentDateTime();
    static void setCurrentDateTimeForTest(const QDateTime &now);

    // --- Conversation pair ids, local ids, SHA-1 and text transforms ------
    // Two ids joined by "_", the smaller (ordinal, case-sensitive) first.
    static QString makePairId(const QString &first, const QString &second);
    static QString makePairIdWithMe(const QString &id);
    // A room JID gives its user part, anyone else the pair id with me.
    static QString makeChatPairId(const QString &jid);
    // SHA-1 of the UTF-8 bytes as 40 upper-case hexadecimal digits.
    static QString sha1String(QString text);
    // "impc" and the next value of the sequence counter.
    static QString nextImpcId();
    // Line feeds inserted so that each line reaches maxWidth display cells
    // (a two-cell character may cross it); unchanged for maxWidth <= 0.
    static QString wrapTextByWidth(const QString &text, int maxWidth);
    // A fixed one-to-one substitution of the codes 48..127, each run of the
    // range (digits, letters, punctuation) onto itself; other codes kept.
    static QString substituteAscii(QString text);

    // --- Chat pair key decoding -------------------------------------------
    // Empty when the key is not two ids joined by one "_".
    static QString getPeerIdFromPairKey(const QString &key);
    static QString getCustomerIdFromPairKey(const QString &key);
    static QString getServiceIdFromPairKey(const QString &key);

    // --- Chat time texts --------------------------------------------------
    // "hh:mm" today, a day word before it for the two days before, else
    // "MM-dd hh:mm", or "yyyy-MM-dd hh:mm" in another year.
    static QString getChatTimeText(QString msecsSinceEpoch);
    // "yyyy-MM-dd hh:mm-hh:mm", or "-MM-dd hh:mm" for an end on a later day;
    // the start alone for the end "-1".
    static QString getTimeRangeText(QString startTime, QString endTime);
    static QString getFileModifiedText(const QString &filePath);

    // --- Relative time and transfer-rate texts ----------------------------
    // How long ago: "5分钟前", "2小时前", yesterday, "3天前", "1年前".
    static QString getRelativeTimeText(QString msecsSinceEpoch);
    // Bytes per second between two millisecond times, at most 15 MB/s.
    static qint64 getTransferRate(qint64 startMsecs, qint64 endMsecs, qint64 bytes);
    // That rate as "1.5MB/S", "1.5KB/S" or "512B/S".
    static QString getTransferRateText(qint64 startMsecs, qint64 endMsecs, qint64 bytes);

    // --- Stored-time texts and durations ----------------------------------
    // Stored times are "yyyy-MM-dd hh:mm:ss" (19 characters) or the same with
    // ".zzz"; the length alone chooses.
    static QString getStoredTimeShortText(QString storedTime);
    static QString getStoredTimeDayText(QString storedTime);
    static QString getStoredTimeText(QString storedTime);
    // "1小时2分5秒", "2分钟", "59秒"; empty for 0 and below.
    static QString getDurationText(qint64 seconds);

    // --- File-type icon maps ----------------------------------------------
    // The relative path of the icon of a file's kind, chosen by its suffix;
    // the type "htmlpkg" always gives the html icon.
    static QString getMucOnlineDocFileTypeIcon(const QString &filePath, const QString &type);
    // These two give "folder.png" for a name without a suffix.
    static QString getFileTypeIcon(const QString &filePath, const QString &type);
    static QString getWdFileTypeIcon(const QString &filePath, const QString &type);

    // --- Icon font, product title and UI language -------------------------
    // The host's icon font, else the client's font file loaded once (12 px).
    static QFont getIconFont();
    static QPixmap iconGlyphPixmap(const QString &glyph, const QColor &colour, const QSize &size, int pixelSize);
    // The title of Version.ini, else the translated product name.
    static QString getProductTitle();
    static QString getClientVersion();
    // "zh_TW" for Chinese in Hong Kong or Taiwan, "zh_CN" for everything else.
    static QString languageCodeForLocale(int language, int country);

private:
    CommonFun() = delete;
};
