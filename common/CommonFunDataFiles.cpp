// The client's files: the installed version, settings keys, the carrying of
// a user's settings to the new server naming, the province list, XML record
// lists, GBK text files, file-name checks and picture suffixes.
#include "common/CommonFun.h"

#include "env/AllUrlSettings.h"
#include "env/CModifyConfigFile.h"
#include "env/EnvironmentPaths.h"
#include "env/LogLine.h"
#include "platform/NativeSettings.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSettings>
#include <QTextStream>

namespace {

const char kVersionNativeKey[] = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Zelmar\\IM";
const char kProvinceFile[] = "Resources/BaseConfig/ProvinceWeath.xml";

const QString &forbiddenFileNameCharacters()
{
    static const QString list = QStringLiteral("\\,/,:,*,?,\",<,>,|");
    return list;
}

// The old server's host name in stored JIDs, a setting of the address file
// ("/migration/legacyServerHost"); empty when the deployment sets none.
QString legacyServerHost()
{
    QSettings *settings = AllUrlSettings::instance()->settings();
    return settings ? settings->value(QStringLiteral("/migration/legacyServerHost")).toString().trimmed() : QString();
}

QString toNewServerNaming(QString text, const QString &legacyHost)
{
    if (!legacyHost.isEmpty())
        text.replace(legacyHost, QStringLiteral("im"));
    text.replace(QStringLiteral("conference"), QStringLiteral("c"));
    return text;
}

bool sameContent(const QString &first, const QString &second)
{
    QFile a(first);
    QFile b(second);
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly) || a.size() != b.size())
        return false;
    while (!a.atEnd()) {
        if (a.read(65536) != b.read(65536))
            return false;
    }
    return true;
}

// A free name beside the wanted one: "<base>(1).<suffix>", "<base>(2)...".
QString freeNameBeside(const QString &wanted)
{
    const QFileInfo info(wanted);
    const QString stem = info.path() + QLatin1Char('/') + info.completeBaseName();
    const QString suffix = info.suffix();
    for (int n = 1; n < 1000; ++n) {
        // One pass: a "%1" in a folder or file name is left as it stands.
        const QString candidate = QStringLiteral("%1(%2).%3").arg(stem, QString::number(n), suffix);
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
    return QString();
}

} // namespace

void CommonFun::saveThisVersion(QString version)
{
    {
        QSettings file(getVersionIniPath(), QSettings::IniFormat);
        file.setIniCodec("UTF-8");
        file.beginGroup(QStringLiteral("ThisVersion"));
        file.setValue(QStringLiteral("thisversion"), version);
        file.endGroup();
        file.sync();
        // Not reported: a failed write is silent but for this trace.
        if (file.status() != QSettings::NoError)
            LOG_DEBUG << "CommonFun::saveThisVersion(): version file not written: " << getVersionIniPath();
    }
    const std::unique_ptr<QSettings> native = NativeSettings::open(QString::fromLatin1(kVersionNativeKey));
    if (!native)
        return;
    native->setIniCodec("UTF-8");
    native->setValue(QStringLiteral("ThisVersion"), version);
    native->sync();
    if (native->status() != QSettings::NoError)
        LOG_DEBUG << "CommonFun::saveThisVersion(): the native store refused the version";
}

bool CommonFun::iniContains(QString iniPath, QString key)
{
    QSettings settings(iniPath, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    return settings.contains(key);
}

void CommonFun::removeConfigKey(QString path, QString key, int type)
{
    if (key.isEmpty()) {
        // An empty key would remove every key of the file.
        LOG_DEBUG << "CommonFun::removeConfigKey(): empty key ignored for " << path;
        return;
    }
    if (CModifyConfigFile *writer = CModifyConfigFile::instance())
        writer->removeConfigKey(path, key, type);
}

void CommonFun::deleteModifyConfigFile()
{
    // The writer belongs to the host, which also stops its thread; deleting
    // it here would leave every later settings write with a freed object.
    LOG_INFO << "CommonFun::deleteModifyConfigFile(): the host keeps its configuration writer";
}

void CommonFun::migrateUserSettings(QString sourceIni, QString targetIni)
{
    QSettings source(sourceIni, QSettings::IniFormat);
    source.setIniCodec("UTF-8");
    QSettings target(targetIni, QSettings::IniFormat);
    target.setIniCodec("UTF-8");
    const QString legacyHost = legacyServerHost();
    QVariantMap values;
    const QStringList groups = source.childGroups();
    for (const QString &group : groups) {
        source.beginGroup(group);
        target.beginGroup(group);
        const QStringList keys = source.allKeys();
        for (const QString &key : keys) {
            if (group == QLatin1String("DialogOpen")) {
                QStringList texts = source.value(key).toStringList();
                for (QString &text : texts)
                    text = toNewServerNaming(text, legacyHost);
                values.insert(group + QLatin1Char('/') + key, texts);
            } else if (group == QLatin1String("RoomMsgSet")) {
                values.insert(group + QLatin1Char('/') + toNewServerNaming(key, legacyHost), source.value(key).toInt());
            } else {
                values.insert(group + QLatin1Char('/') + key, source.value(key));
            }
        }
        target.endGroup();
        source.endGroup();
    }
    if (values.isEmpty())
        return;
    if (CModifyConfigFile *writer = CModifyConfigFile::instance())
        writer->changeConfigValues(targetIni, values, CModifyConfigFile::IniFile);
    else
        LOG_DEBUG << "CommonFun::migrateUserSettings(): no configuration writer, nothing carried to " << targetIni;
}

QStringList CommonFun::getProvinceNames()
{
    QStringList names;
    QFile file(QString::fromLatin1(kProvinceFile));
    if (!file.open(QIODevice::ReadOnly))
        return names;
    QDomDocument document;
    if (!document.setContent(&file))
        return names;
    const QDomElement root = document.documentElement();
    for (QDomElement province = root.firstChildElement(); !province.isNull();
         province = province.nextSiblingElement()) {
        for (QDomElement city = province.firstChildElement(); !city.isNull(); city = city.nextSiblingElement())
            names << city.attribute(QStringLiteral("Name"));
    }
    return names;
}

QList<QMap<QString, QString>> CommonFun::readXmlRecordList(QString path)
{
    QList<QMap<QString, QString>> records;
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return records;
    QDomDocument document;
    if (!document.setContent(&file))
        return records;
    const QDomNodeList nodes = document.documentElement().firstChild().childNodes();
    QMap<QString, QString> head;
    for (int k = 0; k < nodes.size(); ++k) {
        const QDomNode node = nodes.at(k);
        if (k < 4) {
            head.insert(node.nodeName(), node.toElement().text());
            if (k == 3)
                records.append(head);
            continue;
        }
        QMap<QString, QString> record;
        const QDomNodeList fields = node.childNodes();
        for (int f = 0; f < fields.size(); ++f)
            record.insert(fields.at(f).nodeName(), fields.at(f).toElement().text());
        records.append(record);
    }
    return records;
}

QStringList CommonFun::readGbkTextFiles(QStringList paths)
{
    QStringList texts;
    for (const QString &path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            LOG_DEBUG << "CommonFun::readGbkTextFiles(): cannot open " << path;
            return QStringList{QString()};
        }
        QTextStream stream(&file);
        stream.setCodec("GBK");
        texts << stream.readAll();
    }
    return texts;
}

bool CommonFun::isValidFileName(QString path, QString &forbiddenList)
{
    forbiddenList = forbiddenFileNameCharacters();
    // The whole name counts, also what stands after its first ".".
    const QString name = QFileInfo(path).fileName();
    for (const QChar ch : forbiddenList) {
        if (ch != QLatin1Char(',') && name.contains(ch))
            return false;
    }
    return true;
}

QString CommonFun::correctImageSuffix(const QString &path, const QString &fallback, bool removeOriginal)
{
    if (!QImage(path).isNull())
        return path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fallback;
    const QByteArray header = file.peek(8);
    file.close();
    if (header.isEmpty())
        return fallback;

    const QFileInfo info(path);
    QString type;
    switch (getImageTypeByHeader(header)) {
    case 1: type = QStringLiteral("bmp"); break;
    case 2: type = QStringLiteral("jpg"); break;
    case 3: type = QStringLiteral("gif"); break;
    case 4: type = QStringLiteral("png"); break;
    default: type = info.suffix(); break;
    }
    if (info.suffix().toLower() == QLatin1String("jpeg") && type == QLatin1String("jpg"))
        return path;
    if (info.suffix() == type)
        return path;

    // The new name is taken from the file name's own last ".", so that a dot
    // in a folder name is never taken for the suffix; a name without one
    // gets the suffix appended and stays in its folder.
    const QString fileName = info.fileName();
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString folderPart = path.left(path.size() - fileName.size());
    QString newPath = dot >= 0 ? folderPart + fileName.left(dot + 1) + type
                               : path + QLatin1Char('.') + type;
    if (QFileInfo::exists(newPath)) {
        if (sameContent(path, newPath))
            return newPath;
        // Another picture already has that name: never hand out its content.
        newPath = freeNameBeside(newPath);
        if (newPath.isEmpty()) {
            LOG_DEBUG << "CommonFun::correctImageSuffix(): no free name beside " << path;
            return path;
        }
    }
    if (!QFile::copy(path, newPath)) {
        LOG_DEBUG << "CommonFun::correctImageSuffix(): cannot copy " << path << " to " << newPath;
        return path;
    }
    if (removeOriginal && !QFile::remove(path))
        LOG_DEBUG << "CommonFun::correctImageSuffix(): cannot remove " << path;
    return newPath;
}
