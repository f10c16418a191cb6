#pragma once
// The platform's native settings store (the registry on Windows). Elsewhere a
// store of our own stands in: one ini file per native path, kept under the
// user's configuration folder, so a registry-style path never becomes a file
// in the working folder. Used by the configuration writer and the folder code.

#include <QSettings>
#include <QString>

#include <memory>

class NativeSettings
{
public:
    // A settings object on the native store for the given path (a registry key
    // on Windows).
    static std::unique_ptr<QSettings> open(const QString &nativePath);

    // The file that holds the store of a native path where no registry exists;
    // empty on Windows.
    static QString storeFile(const QString &nativePath);

private:
    NativeSettings() = delete;
};
