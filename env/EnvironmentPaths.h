#pragma once
// The client's version text, the folders and files of every user below the
// Documents folder (their names carry the server environment), the names
// that differ per environment, the per-environment application keys, the
// design-emoticon folders and the image type of file data. Nothing is
// cached: each call reads the Documents folder and the environment index.

#include <QByteArray>
#include <QString>

QString getClientVersion();

// The base of all user folders, with "/" separators and no trailing "/".
QString getDocumentsPath();
// Backslashes become "/", then every "//" becomes "/" (one pass).
QString normalizeDocumentsPath(const QString &path);

QString getUserDataRootPath();
QString getUserFilesRootPath();
QString getNewIMInfoIniPath();
QString getVersionIniPath();

QString getLoginFlagHeaderName();
QString getIdsRCookieName();
QString getTgcCookieName();

// The three application keys of the current environment group, read from
// the keys file; empty (and logged, without the value) when not configured
// as 32 lowercase hexadecimal digits.
QString getEnvironmentKeyA();
QString getEnvironmentKeyB();
QString getEnvironmentKeyC();
// The keys file: "environmentkeys.ini" in the application folder unless set.
QString environmentKeysFile();
void setEnvironmentKeysFile(const QString &path);

// "<app-local data>/designEmotion/<user id>/<set>/", created when missing;
// empty when the user id or the set name is not a plain name.
QString getDesignEmotionPath(const QString &subFolder);
QString getDesignEmotionBackgroundPath(const QString &set, const QString &fileName);
QString getDesignEmotionCoverPath(const QString &set, const QString &fileName);
QString getDesignEmotionDiagramPath(const QString &set, const QString &fileName);

// 1 BMP, 2 JPEG (JFIF), 3 GIF, 4 PNG, 0 anything else or fewer than 4 bytes.
int getImageTypeByHeader(const QByteArray &data);
