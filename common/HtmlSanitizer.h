#pragma once
// Reduces message HTML from other users to the markup the chat view may show:
// text, paragraphs and inline formatting, pictures from local files and links
// of the view's own schemes. Scripts, event handlers, frames and unknown
// schemes are removed. Markup that is already safe comes out byte for byte.
// Used by CommonFun::messageHtmlToDisplayHtml.

#include <QString>

class HtmlSanitizer
{
public:
    static QString sanitize(const QString &html);

private:
    HtmlSanitizer() = delete;
};
