#pragma once
// Module identifiers of the client's modules, as they appear in BaseEvent
// sender and receiver fields. Comparisons are exact: the letter case belongs
// to the identifier.

#include <QString>

namespace ModuleIds {

inline const QString &own() { static const QString id = QStringLiteral("{7123C2B9-E89C-0CC5-5B1E-9496BB7427C8}"); return id; }
inline const QString &m77CCE3F9() { static const QString id = QStringLiteral("{77CCE3F9-79F5-C5E8-17E7-F6B7389AAA6E}"); return id; }
inline const QString &m2172813C() { static const QString id = QStringLiteral("{2172813C-E314-727B-CD3B-E3A469DA945C}"); return id; }
inline const QString &mD2421E81() { static const QString id = QStringLiteral("{D2421E81-FC91-45ce-BA71-7116B45D04B1}"); return id; }
inline const QString &mFE9829B7() { static const QString id = QStringLiteral("{FE9829B7-5267-D9AA-3917-514F39C709F0}"); return id; }
inline const QString &m4188F242() { static const QString id = QStringLiteral("{4188F242-B145-4416-8499-DC0257271F60}"); return id; }
inline const QString &m2EFF6261() { static const QString id = QStringLiteral("{2EFF6261-40D8-448C-8E4C-8D52A7ABF3D1}"); return id; }
inline const QString &m8F0DFF95() { static const QString id = QStringLiteral("{8F0DFF95-8FEB-4CFF-BA5C-A28CA0850EDD}"); return id; }
inline const QString &mB488FA93() { static const QString id = QStringLiteral("{B488FA93-917F-4D48-8356-56CE1AC78EFD}"); return id; }
inline const QString &m672DE83E() { static const QString id = QStringLiteral("{672DE83E-E1AB-4C12-8771-634E722F4FBA}"); return id; }
inline const QString &m5EE3221F() { static const QString id = QStringLiteral("{5EE3221F-AC38-4b54-9DDF-83773A91981B}"); return id; }

} // namespace ModuleIds
