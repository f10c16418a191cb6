#include "env/UserConfig.h"

#include "common/CommonFun.h"
#include "env/CModifyConfigFile.h"
#include "env/EnvironmentPaths.h"
#include "env/LogLine.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QVariantMap>

namespace {

const char kDefaultHeadImage[] = "Resources/images/FriendDetail/defaultHead.png";

QString stored(const QSettings &settings, const char *key)
{
    return settings.value(QLatin1String(key)).toString();
}

QString fromBase64Utf8(const QString &text)
{
    return QString::fromUtf8(QByteArray::fromBase64(text.toLatin1()));
}

QStringList fromBase64Utf8List(const QStringList &list)
{
    QStringList decoded;
    decoded.reserve(list.size());
    for (const QString &entry : list)
        decoded << fromBase64Utf8(entry);
    return decoded;
}

// "0" only for a stored "0".
QString zeroOrOne(const QString &text)
{
    return text == QLatin1String("0") ? QStringLiteral("0") : QStringLiteral("1");
}

// A privacy switch: "1" when nothing is stored, and then written back.
QString privacySetting(const QSettings &settings, const char *key, QVariantMap *defaults)
{
    const QString value = stored(settings, key);
    if (!value.isEmpty())
        return value;
    defaults->insert(QLatin1String(key), QStringLiteral("1"));
    return QStringLiteral("1");
}

QString absolutePath(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

UserConfig::UserConfig()
    : userFilesRoot(getUserFilesRootPath())
{
}

UserConfig *UserConfig::instance()
{
    static UserConfig *config = new UserConfig;  // kept until the process ends
    return config;
}

QString UserConfig::msgFolderAbsolute() const
{
    return QDir(msgFolder).absolutePath();
}

void UserConfig::loadSaveFolderSettings()
{
    {
        QSettings settings(getNewIMInfoIniPath(), QSettings::IniFormat);
        settings.setIniCodec("UTF-8");
        saveToRoot = stored(settings, "/msgSetting/SaveToRoot");
        saveToMyDoc = stored(settings, "/msgSetting/SaveToMyDoc");
        saveToMyChosen = stored(settings, "/msgSetting/SaveToMyChosen");
        const QString folder = stored(settings, "/msgSetting/msgfilepath");
        msgFolder = folder.isEmpty() ? userFilesRoot : folder;
    }
    const QString absoluteFolder = msgFolderAbsolute();
    if (!QFileInfo::exists(absoluteFolder))
        QDir().mkpath(absoluteFolder);
}

void UserConfig::loadUserConfig(const QString &accountName)
{
    // The account names the user's own folder: it must be a plain name.
    const QString folderName = CommonFun::safeLeafName(accountName);
    if (folderName.isEmpty() || folderName != accountName) {
        LOG_ERROR << "UserConfig::loadUserConfig() ERROR: account is not a plain folder name, account=" << accountName;
        return;
    }

    loadMonth = CommonFun::currentDateTime().toString(QStringLiteral("yyyyMM"));
    account = accountName;
    userFolder = msgFolder + QLatin1Char('/') + account;
    designHeadImageFolder = userFolder + QStringLiteral("/designHeadImage/");
    appLocalDataFolder = absolutePath(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    newConfigIniPath = msgFolder + QLatin1Char('/') + account + QStringLiteral("/newConfig.ini");
    usersInfoIniPath = msgFolder + QStringLiteral("/allusers/usersInfo.ini");
    newIMInfoIniPath = getNewIMInfoIniPath();

    QVariantMap defaults;
    {
        QSettings settings(newConfigIniPath, QSettings::IniFormat);
        settings.setIniCodec("UTF-8");

        const QString accountFolder = msgFolder + QLatin1Char('/') + account + QLatin1Char('/');
        localDataDbPath = absolutePath(accountFolder + QStringLiteral("localDataNew.db"));
        basicInfoDbPath = absolutePath(accountFolder + QStringLiteral("basicInfo.db"));
        sessionManagerDbPath = absolutePath(accountFolder + QStringLiteral("sessionManager.db"));
        duuInfoDbPath = absolutePath(accountFolder + QStringLiteral("duuInfo.db"));

        autoLogin = stored(settings, "/basicSetting/autoLogin");
        autoLunch = stored(settings, "/basicSetting/autoLunch");
        autoLoginStatu = stored(settings, "/basicSetting/autoLogin_statu");
        mainwindowWarn = stored(settings, "/basicSetting/mainwindowWarn");
        hideMainWindow = stored(settings, "/basicSetting/hideMainWindow");
        closeMainWindow = stored(settings, "/basicSetting/closeMainWindow");
        closeVoice = stored(settings, "/basicSetting/closeVoice");
        openUnColsedDialog = stored(settings, "/basicSetting/openUnColsedDialog");
        alwaysCloseAllDialog = stored(settings, "/basicSetting/alwaysCloseAllDialog");
        notAllIMUser = stored(settings, "/basicSetting/notAllIMUser");
        haveExistFriend = stored(settings, "/basicSetting/haveExistFriend");
        remoteAllow = stored(settings, "/basicSetting/remoteAllow");
        pasterType = stored(settings, "/basicSetting/pasterType");

        // Received files: a stored folder that no longer exists is replaced by
        // the default, which is written back with the other defaults (one
        // queued write, so it cannot race a queued write to the same file).
        const QString transferFolder = stored(settings, "/msgSetting/transfilepath");
        if (!transferFolder.isEmpty() && transferFolder != QLatin1String("0")) {
            if (QDir(transferFolder).exists()) {
                fileRecFolder = transferFolder;
            } else {
                defaultFileRecFolder = userFilesRoot + QLatin1Char('/') + account + QStringLiteral("/fileRec");
                fileRecFolder = defaultFileRecFolder;
                defaults.insert(QStringLiteral("/msgSetting/transfilepath"), fileRecFolder);
            }
        } else {
            defaultFileRecFolder = userFilesRoot + QLatin1Char('/') + account + QStringLiteral("/fileRec");
            fileRecFolder = defaultFileRecFolder;
        }

        allowShaked = stored(settings, "/msgSetting/allowShaked");
        msgSync = stored(settings, "/msgSetting/msgSync");
        const QString notAutoSort = stored(settings, "/msgSetting/NotAutoSort");
        autoSort = notAutoSort.isEmpty() || notAutoSort == QLatin1String("0");
        showAllRoom = stored(settings, "/msgSetting/showAllRoom") == QLatin1String("1");

        changeToAway = stored(settings, "/statusSetting/ChangeToAway");
        awayMinute = stored(settings, "/statusSetting/awayMinute");
        changeToBusy = stored(settings, "/statusSetting/ChangeToBusy");
        isAutoReply = stored(settings, "/statusSetting/IsAutoReply");
        autoReplyText = fromBase64Utf8(stored(settings, "/statusSetting/NewAutoReplyStr"));
        autoReplyList = fromBase64Utf8List(settings.value(QStringLiteral("/statusSetting/NewAutoReplyList")).toStringList());
        fastReplyText = fromBase64Utf8(stored(settings, "/statusSetting/NewFastReplyStr"));
        fastReplyList = fromBase64Utf8List(settings.value(QStringLiteral("/statusSetting/NewFastReplyList")).toStringList());

        catchMsgHotkey = stored(settings, "/hotkeySetting/CatchMsgHotkey");
        cutPictureHotKey = stored(settings, "/hotkeySetting/CutPictureHotKey");
        sendMsgFastkey = stored(settings, "/hotkeySetting/SendMsgFastkey");
        if (sendMsgFastkey.isEmpty())
            sendMsgFastkey = QStringLiteral("Enter");
        snapHide = zeroOrOne(stored(settings, "/hotkeySetting/SnapHide"));
        nailSnapHide = zeroOrOne(stored(settings, "/hotkeySetting/NailSnapHide"));

        allAllowed = stored(settings, "/safeSetting/allAllowed");
        someAllowed = stored(settings, "/safeSetting/someAllowed");
        allForbidden = stored(settings, "/safeSetting/allForbidden");

        chatFontFamily = stored(settings, "/chatFontSetting/fontfamily");
        chatFontBold = settings.value(QStringLiteral("/chatFontSetting/isbold")).toBool();
        chatFontItalic = settings.value(QStringLiteral("/chatFontSetting/isitalic")).toBool();
        QString fontSize = stored(settings, "/chatFontSetting/fontsize");
        if (fontSize.isEmpty())
            fontSize = QStringLiteral("14");
        chatFontSize = fontSize.toDouble();
        // A size of 12 was the old default: it is raised to 14 once.
        if (chatFontSize == 12.0 && !settings.value(QStringLiteral("/chatFontSetting/fontSizeRewrited")).toBool()) {
            chatFontSize = 14.0;
            defaults.insert(QStringLiteral("/chatFontSetting/fontsize"), 14);
            defaults.insert(QStringLiteral("/chatFontSetting/fontSizeRewrited"), true);
        }
        chatFontUnderline = settings.value(QStringLiteral("/chatFontSetting/hasunderline")).toBool();
        chatTextColor.setNamedColor(stored(settings, "/chatFontSetting/textcolor"));

        needHide = settings.value(QStringLiteral("/HideSetting/NeedHide")).toInt();

        canSearch = privacySetting(settings, "/privacySetting/CanSearch", &defaults);
        canViewCompanyInfo = privacySetting(settings, "/privacySetting/CanViewCompanyInfo", &defaults);
        canViewMobile = privacySetting(settings, "/privacySetting/CanViewMobile", &defaults);

        const QString bubbleMode = stored(settings, "/msgSetting/airBubbleMode");
        airBubbleMode = bubbleMode.isEmpty() || bubbleMode == QLatin1String("1");
        firstOpenBurn = stored(settings, "/BurnMsg/FirstOpenBurn") != QLatin1String("false");
        firstReadBurnMsg = stored(settings, "/BurnMsg/FirstReadBurnMsg") != QLatin1String("false");
        firstRecallMsg = stored(settings, "/RecallMsg/FirstRecallMsg") != QLatin1String("false");
        const QString sessionGroups = stored(settings, "/msgSetting/EnableSeesionGroup");
        enableSeesionGroup = sessionGroups.isEmpty() || sessionGroups == QLatin1String("1");

        agentChatFontFamily = stored(settings, "/agentChatFontSetting/fontfamily");
        agentChatFontBold = settings.value(QStringLiteral("/agentChatFontSetting/isbold")).toBool();
        agentChatFontItalic = settings.value(QStringLiteral("/agentChatFontSetting/isitalic")).toBool();
        agentChatFontSize = settings.value(QStringLiteral("/agentChatFontSetting/fontsize")).toDouble();
        if (!settings.value(QStringLiteral("/agentChatFontSetting/fontSizeRewrited")).toBool()) {
            agentChatFontSize = 14.0;
            defaults.insert(QStringLiteral("/agentChatFontSetting/fontsize"), 14);
            defaults.insert(QStringLiteral("/agentChatFontSetting/fontSizeRewrited"), true);
        }
        agentChatFontUnderline = settings.value(QStringLiteral("/agentChatFontSetting/hasunderline")).toBool();
        agentChatTextColor.setNamedColor(stored(settings, "/agentChatFontSetting/textcolor"));
    }

    if (!defaults.isEmpty())
        CommonFun::changeConfigValues(newConfigIniPath, defaults, CModifyConfigFile::IniFile);
}

QString getHeadImageFilePath(const QString &fileName, int kind, const QString &required, const QString &unused)
{
    Q_UNUSED(unused)
    const QString defaultHead = QString::fromLatin1(kDefaultHeadImage);
    if (fileName.isEmpty() || required.isEmpty())
        return defaultHead;
    QString name = CommonFun::safeLeafName(fileName);
    if (name.isEmpty()) {
        LOG_WARN << "getHeadImageFilePath() ERROR: unsafe file name=" << fileName;
        return defaultHead;
    }
    if (!name.contains(QLatin1Char('.')))
        name += QStringLiteral(".jpg");

    QString subFolder;
    switch (kind) {
    case 0: {
        const QString avatar = QStringLiteral("Resources/SystemAvatar/") + name;
        if (QFile::exists(QCoreApplication::applicationDirPath() + QLatin1Char('/') + avatar))
            return avatar;
        break;
    }
    case 1:
        subFolder = QStringLiteral("hf/");
        break;
    case 2:
        subFolder = QStringLiteral("hs/");
        break;
    default:
        return QString();
    }

    // Every kind reads the host's configuration; without a loaded one there
    // is no user folder to point into.
    const UserConfig *config = CommonFun::getUserConfig();
    if (!config || config->msgFolder.isEmpty() || config->account.isEmpty())
        return defaultHead;
    const QString folder = QDir(config->msgFolderAbsolute()).exists()
        ? config->userFolder + QStringLiteral("/designHeadImage/")
        : getUserFilesRootPath() + QLatin1Char('/') + config->account + QStringLiteral("/designHeadImage/");
    return folder + subFolder + name;
}

QString checkHeadImageData(const QByteArray &data, const QString &name)
{
    const QString defaultHead = QString::fromLatin1(kDefaultHeadImage);
    if (data.size() < 4 || name.isEmpty())
        return defaultHead;
    QDir().mkdir(getUserFilesRootPath());
    return getImageTypeByHeader(data) != 0 ? QString() : defaultHead;
}
