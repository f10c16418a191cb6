#pragma once
// Text helpers shared by the monitoring records, the logger and the upload:
// the time texts, the percent-encoding of the upload forms, the escaping of the
// "|" field separator, and the scrubbing that keeps personal data and secrets
// (queries of URLs, form values, mobile numbers) out of every monitoring record.

#include <QString>
#include <QStringList>
#include <QtGlobal>

class MonitorText
{
public:
    // Now as "yyyyMMddhhmmsszzz" (local time, 17 digits), read through the module's clock.
    static QString nowText();
    // Now in milliseconds since the Unix epoch.
    static qint64 nowMs();

    // UTF-8 bytes, every byte but ASCII letters, digits, "-", ".", "_", "~" as "%XX".
    static QString percentEncode(const QString &text);

    // The fields joined with "|", each "|" inside a field written as "%7C".
    static QString joinFields(const QStringList &fields);

    // A URL as scheme, host, port and path: no user, query or fragment.
    static QString urlPathOnly(const QString &url);
    // A form body with its keys kept and every non-empty value as "***"; a body
    // that is not a form as "***".
    static QString maskFormValues(const QString &body);
    // Free text with the query and fragment of every URL in it dropped and every
    // mobile number masked.
    static QString scrub(const QString &text);
    // Every eleven-digit mobile number (1, then 3 to 9, then nine digits, not part
    // of a longer run of digits) with its middle four digits as "****".
    static QString maskMobileNumbers(const QString &text);

private:
    MonitorText() = delete;
};
