#pragma once
// The process-wide holder of the client's address file "allurl.ini" in the
// application folder, and the lists of the client's plug-in libraries (the
// macOS list may be overridden by that file).

#include <QString>

#include <memory>

class QSettings;

class AllUrlSettings
{
public:
    // Created, with its settings object, on the first call.
    static AllUrlSettings *instance();

    QSettings *settings() const { return m_settings.get(); }

private:
    AllUrlSettings();

    std::unique_ptr<QSettings> m_settings;
};

// The six Windows plug-in libraries, comma-separated.
QString getPluginLibraries();
// "/plugins/macdylib" of "allurl.ini" when it is set, else the six macOS libraries.
QString getMacPluginLibraries();
