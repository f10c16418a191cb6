#pragma once
// Points the endpoint catalogue at a local server the way a deployment points it
// at real hosts: writes the user's endpoint override file (ServerUrls::userSettingsFile)
// so that the IM centre and the passport service of one environment live at
// "127.0.0.1:<port>". Call before the first catalogue use of the process.

#include <QString>
#include <QtGlobal>

namespace LoopbackCatalogue {

// The environment the HTTP tests use: PRE, where these services speak plain http.
constexpr int kEnvironment = 2;

// false when the file could not be written.
bool pointAt(quint16 port, int environment = kEnvironment);

} // namespace LoopbackCatalogue
