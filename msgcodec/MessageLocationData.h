#pragma once
// A shared location message: two coordinates, an address and the map
// service the location belongs to (0 Baidu, 1 AMap), with the link template
// of that service's marker page for the display side to fill.

#include <QString>

struct MessageLocationData
{
    MessageLocationData();
    MessageLocationData(const MessageLocationData &other);
    MessageLocationData &operator=(const MessageLocationData &other);
    ~MessageLocationData();

    // Sets all four fields; false, leaving the record as it is, when the text
    // does not parse.
    bool fromJson(const QString &text);
    // One compact line, every member present.
    QString toJson() const;

    // The template of this location's map service (see mapLinkTemplateOf).
    QString mapLinkTemplate() const;
    // "web://urllink//" and the marker page of the map service, over HTTPS on
    // the configured host, with the placeholders "@X@", "@Y@", "@TITLE@" (and
    // for Baidu "@CONTENT@") unfilled. Empty for another map type, and when
    // the service's host is not configured.
    static QString mapLinkTemplateOf(int mapType);

    double la = 0.0;
    double lo = 0.0;
    QString ad;
    int mapType = 0;
};
