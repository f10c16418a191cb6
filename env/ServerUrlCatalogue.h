#pragma once
// The built endpoint strings behind the ServerUrls getters and the keyed live and
// meeting endpoints: host settings are read and every URL is built once, on first
// use, under a once-only guard; afterwards the catalogue is only read.

#include <QHash>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QVector>

#include <array>

enum ServerUrlId : int {
#define ENDPOINT(getter, kind, service, bases, pattern, path, sitPath) ServerUrlId_##getter,
#include "env/ServerUrlTable.inc"
#undef ENDPOINT
    ServerUrlIdCount
};

class ServerUrlCatalogue
{
public:
    // Loads the settings and builds the strings on the first call, from any thread.
    static const ServerUrlCatalogue &instance();

    // The text of an endpoint for an environment index; an index outside 0-3 is production.
    QString text(ServerUrlId id, int environment) const;
    // The URL of a key for an environment index, or the empty text for an unknown key.
    QString textByKey(const QString &key, int environment) const;

    // Whether the URL's host and port (the scheme's default port when none is
    // written) are those of an endpoint of the environment; object storage,
    // which is not one of the client's own services, never counts.
    bool isServiceOrigin(const QUrl &url, int environment) const;

    // 1 SIT, 2 PRE, 3 PREXG; 0 and every other value production.
    static int effectiveEnvironment(int environment);
    // Percent-encodes ':', '/', '?', '=', '&', '#' and '%' (the nesting of sign-on links).
    static QString encodeLevel(const QString &text, bool lowerCaseHex = false);
    // The user's settings file that overrides the shipped one.
    static QString userSettingsFile();

private:
    using Texts = std::array<QString, 4>;

    ServerUrlCatalogue();
    void loadSettings();
    void build();
    QString setting(const QString &group, const QString &key) const;
    QString base(const char *group, const char *slot) const;
    QString scheme(char pattern, int environment) const;
    QString buildLink(ServerUrlId id, int environment) const;

    QHash<QString, QString> m_settings;
    QString m_productionPatternCScheme;
    QVector<Texts> m_texts;
    QHash<QString, Texts> m_keyed;
    std::array<QSet<QString>, 4> m_origins;
};
