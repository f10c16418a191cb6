#include "env/AllUrlSettings.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStringList>

namespace {

// The client's plug-in modules in load order; the fifth is this module.
const char *const kPluginModules[] = {
    "ChatMgrPlugin", "BufferMgrPlugin", "LoginMgrPlugin", "LoginUIPlugin", "FriendMgrPlugin", "FriendUIPlugin",
};

QString libraryList(const char *prefix, const char *suffix)
{
    QStringList entries;
    for (const char *module : kPluginModules)
        entries << QString::fromLatin1(prefix) + QString::fromLatin1(module) + QString::fromLatin1(suffix);
    return entries.join(QLatin1Char(','));
}

} // namespace

AllUrlSettings::AllUrlSettings()
    : m_settings(std::make_unique<QSettings>(QCoreApplication::applicationDirPath() + QStringLiteral("/allurl.ini"),
                                             QSettings::IniFormat))
{
}

AllUrlSettings *AllUrlSettings::instance()
{
    static AllUrlSettings *holder = new AllUrlSettings;  // lives until the process ends
    return holder;
}

QString getPluginLibraries()
{
    return libraryList("", ".dll");
}

QString getMacPluginLibraries()
{
    const QVariant value =
        AllUrlSettings::instance()->settings()->value(QStringLiteral("/plugins/macdylib"), QVariant());
    // An unquoted "a,b" is read as a list of texts, which toString() turns into empty text.
    const QString configured = value.userType() == QMetaType::QStringList
                                   ? value.toStringList().join(QLatin1Char(','))
                                   : value.toString();
    if (!configured.isEmpty())
        return configured;
    return libraryList("lib", ".1.0.0.dylib");
}
