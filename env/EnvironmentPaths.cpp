/*
 * Texts that depend on the server environment are chosen here by way of currentRow(), which turns
 * the environment index into one of four rows. Folder names are appended to the Documents path,
 * and application keys are looked up in an ini group named after the row. Emoticon paths are built
 * from the user id and set name once both pass the leaf-name check. The only state is the keys
 * file path, guarded by a mutex. Image types are told from the first four bytes alone.
 */
#include "env/EnvironmentPaths.h"

#include "common/CommonFun.h"
#include "common/ThemeConstants.h"
#include "env/LogLine.h"
#include "platform/NativeSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QtEndian>

namespace {

enum class EnvironmentRow { Production, Sit, Pre, PreXg };

EnvironmentRow currentRow()
{
    switch (CommonFun::getServerEnvironment()) {
    case 1:
        return EnvironmentRow::Sit;
    case 2:
        return EnvironmentRow::Pre;
    case 3:
        return EnvironmentRow::PreXg;
    // An index other than 1, 2 or 3 counts as production.
    default:
        return EnvironmentRow::Production;
    }
}

// The leading "/" joins the name to the Documents path, which has no trailing one. Each row has a
// folder of its own, which keeps the data of the environments apart.
QString dataFolderName()
{
    switch (currentRow()) {
    case EnvironmentRow::Sit:
        return QStringLiteral("/ZelmarImSit");
    case EnvironmentRow::Pre:
        return QStringLiteral("/ZelmarImPre");
    case EnvironmentRow::PreXg:
        return QStringLiteral("/ZelmarImPreXG");
    case EnvironmentRow::Production:
        break;
    }
    return QStringLiteral("/ZelmarIm");
}

QString filesFolderName()
{
    switch (currentRow()) {
    case EnvironmentRow::Sit:
        return QStringLiteral("/ZelmarImFilesSit");
    case EnvironmentRow::Pre:
        return QStringLiteral("/ZelmarImFilesPre");
    case EnvironmentRow::PreXg:
        return QStringLiteral("/ZelmarImFilesPreXG");
    case EnvironmentRow::Production:
        break;
    }
    return QStringLiteral("/ZelmarImFiles");
}

// Ends with "/", so a file name can be appended directly. The folder is not created here.
QString settingsFolder()
{
    return getDocumentsPath() + dataFolderName() + QLatin1Char('/');
}

// The key groups: SIT; PRE and PREXG; production and anything else.
QString keyGroup()
{
    switch (currentRow()) {
    case EnvironmentRow::Sit:
        return QStringLiteral("sit");
    case EnvironmentRow::Pre:
    case EnvironmentRow::PreXg:
        return QStringLiteral("prexg");
    case EnvironmentRow::Production:
        break;
    }
    return QStringLiteral("production");
}

// Guards g_keysFile, which may be set on one thread while another reads it.
QMutex g_keysFileMutex;
QString g_keysFile;

QString environmentKey(const char *getter, const char *name)
{
    // Taken once, so that the lookup and the warning name the same group. With index 3, "keyA" is
    // read from "prexg/keyA".
    const QString group = keyGroup();
    QSettings settings(environmentKeysFile(), QSettings::IniFormat);
    const QString value = settings.value(group + QLatin1Char('/') + QLatin1String(name)).toString();
    static const QRegularExpression keyForm(QStringLiteral("^[0-9a-f]{32}$"));
    // A missing file or entry yields empty text, which fails this test as well, so callers have a
    // single failure result to check.
    if (!keyForm.match(value).hasMatch()) {
        LOG_WARN << getter << "() ERROR: no key configured for group=" << group;
        return QString();
    }
    return value;
}

QString designEmotionFilePath(const QString &set, const char *subFolder, const QString &fileName)
{
    const QString setFolder = getDesignEmotionPath(set);
    if (setFolder.isEmpty())
        return QString();
    // The set folder ends with "/" and subFolder brings its own trailing "/", as in
    // ".../<set>/cover/".
    const QString folder = setFolder + QLatin1String(subFolder);
    QDir().mkpath(folder);
    // The subfolder has been created by now, even when the file name is then refused and the
    // result is empty.
    const QString path = CommonFun::joinUnderFolder(folder, fileName);
    if (path.isEmpty())
        LOG_ERROR << "getDesignEmotionPath() ERROR: unsafe file name=" << fileName;
    return path;
}

} // namespace

QString getClientVersion()
{
    return QStringLiteral("5.44.3.0");
}

QString normalizeDocumentsPath(const QString &path)
{
    QString normalized = path;
    // Backslashes go first so that a mixed pair such as "\/" also collapses to one "/". Three
    // slashes in a row still leave two, because the replacement does not look at its own output.
    normalized.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (normalized.contains(QLatin1String("//")))
        normalized.replace(QLatin1String("//"), QLatin1String("/"));
    return normalized;
}

QString getDocumentsPath()
{
    QString path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (path.isEmpty()) {
        // Consulted only when Qt names no Documents folder; the shell's "Personal" value is that
        // folder's entry in the registry.
        const auto shellFolders = NativeSettings::open(
            QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders"));
        path = shellFolders->value(QStringLiteral("Personal")).toString();
    }
    if (path.isEmpty()) {
        const QString location = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // An empty answer stays empty instead of being turned into an absolute path.
        path = location.isEmpty() ? QString() : QFileInfo(location).absoluteFilePath();
    }
    return normalizeDocumentsPath(path);
}

QString getUserDataRootPath()
{
    return getDocumentsPath() + dataFolderName();
}

QString getUserFilesRootPath()
{
    return getDocumentsPath() + filesFolderName();
}

QString getNewIMInfoIniPath()
{
    return settingsFolder() + QStringLiteral("newIMInfo.ini");
}

QString getVersionIniPath()
{
    return settingsFolder() + QStringLiteral("Version.ini");
}

QString getLoginFlagHeaderName()
{
    // PRE and PREXG share one name here, unlike their data folders; the two cookie names below
    // follow the same grouping.
    switch (currentRow()) {
    case EnvironmentRow::Sit:
        return LoginFlagHeaderNameSit();
    case EnvironmentRow::Pre:
    case EnvironmentRow::PreXg:
        return LoginFlagHeaderNamePrexg();
    case EnvironmentRow::Production:
        break;
    }
    return LoginFlagHeaderName();
}

QString getIdsRCookieName()
{
    switch (currentRow()) {
    case EnvironmentRow::Sit:
        return IdsRCookieNameSit();
    case EnvironmentRow::Pre:
    case EnvironmentRow::PreXg:
        return IdsRCookieNamePrexg();
    case EnvironmentRow::Production:
        break;
    }
    return IdsRCookieName();
}

QString getTgcCookieName()
{
    switch (currentRow()) {
    case EnvironmentRow::Sit:
        return TgcCookieNameSit();
    case EnvironmentRow::Pre:
    case EnvironmentRow::PreXg:
        return TgcCookieNamePrexg();
    case EnvironmentRow::Production:
        break;
    }
    return TgcCookieName();
}

QString getEnvironmentKeyA()
{
    return environmentKey("getEnvironmentKeyA", "keyA");
}

QString getEnvironmentKeyB()
{
    return environmentKey("getEnvironmentKeyB", "keyB");
}

QString getEnvironmentKeyC()
{
    return environmentKey("getEnvironmentKeyC", "keyC");
}

QString environmentKeysFile()
{
    {
        // The lock covers just the copy of the path; the default is built after it is released.
        // That default needs a QCoreApplication to exist.
        QMutexLocker locker(&g_keysFileMutex);
        if (!g_keysFile.isEmpty())
            return g_keysFile;
    }
    return QCoreApplication::applicationDirPath() + QStringLiteral("/environmentkeys.ini");
}

void setEnvironmentKeysFile(const QString &path)
{
    QMutexLocker locker(&g_keysFileMutex);
    // An empty path brings back the default, because environmentKeysFile() treats empty as not
    // set.
    g_keysFile = path;
}

QString getDesignEmotionPath(const QString &subFolder)
{
    // Both names become folder levels of the path, so each must be a single plain name before
    // anything is joined or created.
    const QString userId = CommonFun::safeLeafName(CommonFun::getMyUserId());
    const QString set = CommonFun::safeLeafName(subFolder);
    if (userId.isEmpty() || set.isEmpty()) {
        LOG_ERROR << "getDesignEmotionPath() ERROR: no user or unsafe set name=" << subFolder;
        return QString();
    }
    const QString base = QFileInfo(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).absoluteFilePath()
        + QStringLiteral("/designEmotion");
    const QString path = base + QLatin1Char('/') + userId + QLatin1Char('/') + set + QLatin1Char('/');
    if (!QDir(path).exists())
        QDir().mkpath(path);
    return path;
}

QString getDesignEmotionBackgroundPath(const QString &set, const QString &fileName)
{
    return designEmotionFilePath(set, "background/", fileName);
}

QString getDesignEmotionCoverPath(const QString &set, const QString &fileName)
{
    return designEmotionFilePath(set, "cover/", fileName);
}

QString getDesignEmotionDiagramPath(const QString &set, const QString &fileName)
{
    return designEmotionFilePath(set, "diagram/", fileName);
}

int getImageTypeByHeader(const QByteArray &data)
{
    // The read below takes four bytes, so shorter data has to leave here.
    if (data.size() < 4)
        return 0;
    // Reading as little-endian puts the first file byte lowest on any host: "B" (42) and "M" (4D)
    // give 4D42.
    const quint32 word = qFromLittleEndian<quint32>(data.constData());
    // Only two bytes are compared, as a BMP's file size follows them.
    if ((word & 0xFFFFu) == 0x4D42u)  // "BM"
        return 1;
    // The fourth byte must be E0, so a JPEG that starts FF D8 FF E1 (Exif) yields 0.
    if (word == 0xE0FFD8FFu)          // FF D8 FF E0
        return 2;
    // The version digits come later, so both GIF87a and GIF89a match.
    if (word == 0x38464947u)          // "GIF8"
        return 3;
    if (word == 0x474E5089u)          // 89 "PNG"
        return 4;
    return 0;
}
