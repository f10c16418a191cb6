#pragma once
// The signed-on user's settings and the folders and files derived from them:
// message and received-file folders, the per-user settings file, the database
// paths, display and privacy choices. The host keeps one (HostContext::userFolders)
// and fills it at login; the database core and the folder helpers read it.

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>

class UserConfig
{
public:
    UserConfig();

    // The module's own instance, created on first use with the defaults and never
    // loaded by the module; the host's copy is the one the module reads.
    static UserConfig *instance();

    // Reads the save-folder choices and the message folder from "newIMInfo.ini".
    void loadSaveFolderSettings();
    // Reads the user's "newConfig.ini" (after loadSaveFolderSettings) and writes
    // the defaults of missing settings back through the configuration writer.
    void loadUserConfig(const QString &accountName);

    QString msgFolderAbsolute() const;

    // Members in the order the host's copy of the class has them.
    QString autoLogin;
    QString autoLunch;
    QString autoLoginStatu;
    QString mainwindowWarn;
    QString hideMainWindow;
    QString closeMainWindow;
    QString closeVoice;
    QString openUnColsedDialog;
    QString saveToRoot;
    QString saveToMyDoc;
    QString saveToMyChosen;
    QString msgFolder;
    QString fileRecFolder;
    QString hostText1;          // kept for the host, not filled here
    QString hostText2;
    QString allowShaked;
    QString changeToAway;
    QString awayMinute;
    QString changeToBusy;
    QString isAutoReply;
    QString autoReplyText;
    QStringList autoReplyList;
    QString fastReplyText;
    QStringList fastReplyList;
    QString catchMsgHotkey;
    QString cutPictureHotKey;
    QString sendMsgFastkey;
    QString snapHide;
    QString nailSnapHide;
    QString allAllowed;
    QString someAllowed;
    QString allForbidden;
    QString alwaysCloseAllDialog;
    QString notAllIMUser;
    QString haveExistFriend;
    QString chatFontFamily;
    bool chatFontBold = false;
    bool chatFontItalic = false;
    double chatFontSize = 0.0;
    bool chatFontUnderline = false;
    QColor chatTextColor;
    QString agentChatFontFamily;
    bool agentChatFontBold = false;
    bool agentChatFontItalic = false;
    double agentChatFontSize = 0.0;
    bool agentChatFontUnderline = false;
    QColor agentChatTextColor;
    int needHide = 0;
    QString hostText3;
    QString hostText4;
    QString defaultFileRecFolder;
    QString userFilesRoot;
    QString hostText5;
    QString hostText6;
    QString msgSync;
    bool airBubbleMode = false;
    bool hostFlag1 = false;     // kept for the host, not filled here
    bool showAllRoom = false;
    bool firstOpenBurn = false;
    bool firstReadBurnMsg = false;
    bool autoSort = false;
    bool firstRecallMsg = false;
    bool hostFlag2 = false;
    bool enableSeesionGroup = false;
    QString remoteAllow;
    QString account;
    QString userFolder;
    QString appLocalDataFolder;
    QString newConfigIniPath;
    QString usersInfoIniPath;
    QString newIMInfoIniPath;
    QString localDataDbPath;
    QString basicInfoDbPath;
    QString sessionManagerDbPath;
    QString duuInfoDbPath;
    QString agentDataDbPath;    // set by the database core
    QString canSearch;
    QString canViewCompanyInfo;
    QString canViewMobile;
    QString designHeadImageFolder;
    QString loadMonth;
    QString pasterType;
};

// The local path of a designed or system head image. kind 0 a system avatar,
// 1 a file of the "hf" sub-folder, 2 of "hs"; other kinds give "". The third
// argument must not be empty; the fourth is not used.
QString getHeadImageFilePath(const QString &fileName, int kind, const QString &required, const QString &unused);

// "" when the data starts with a BMP, JPEG, GIF or PNG signature, else the
// default head image path (also for short data or an empty name).
QString checkHeadImageData(const QByteArray &data, const QString &name);
