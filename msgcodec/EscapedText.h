#pragma once
// Content fields that the readers hold HTML-escaped (QString::toHtmlEscaped)
// go back to their raw text when written, so a read and write round trip
// leaves a text as it came. Used by the writers of such content kinds.

#include <QString>

class EscapedText
{
public:
    // The inverse of QString::toHtmlEscaped: "&amp;", "&lt;", "&gt;" and
    // "&quot;" back to their characters in one pass; any other text stays.
    static QString unescape(const QString &escaped);

private:
    EscapedText() = delete;
};
