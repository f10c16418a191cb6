#pragma once
// What the endpoint tests expect of every getter: its scheme pattern, its service and
// which base setting each environment uses, its path; and of every keyed endpoint.
// Shared by the catalogue tests with configured and with shipped settings.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

struct ExpectedEndpoint {
    const char *name;
    QString (*get)();   // calls the getter (integer getters give their decimal text)
    char pattern;       // 'A'..'F', '-' for the getters without a scheme
    const char *service;
    const char *bases;  // sharing rule, see ServerUrlExpectations::baseSlots
    const char *path;   // or the fixed text of the text and port getters
    const char *sitPath;
};

struct ExpectedKey {
    const char *key;
    char pattern;
    const char *path;
};

namespace ServerUrlExpectations {

const QList<ExpectedEndpoint> &endpoints();
const QList<ExpectedKey> &keys();
const ExpectedEndpoint &endpoint(const QString &name);

// The settings group of a service ("im", "monitorCollector", ...).
QString group(const QString &service);
// The base setting each environment (production, SIT, PRE, PREXG) uses under a sharing rule.
std::array<QString, 4> baseSlots(const QString &bases);
// The schemes of a pattern, with the production scheme of C as configured.
QString scheme(char pattern, int environment, const QString &productionC = QStringLiteral("https"));
// Every "group/key" the shipped settings file must hold.
QStringList settingKeys();
// A distinct test value for each setting (hosts under .test, origins with a scheme).
QHash<QString, QString> testSettings();
// Writes settings into the user's endpoint file (creating its folder).
bool writeUserSettings(const QHash<QString, QString> &values);

} // namespace ServerUrlExpectations
