#pragma once
// The body of a form request: "key=value" pairs joined by "&" in the order they
// are added. Keys are written as they stand; every value is percent-encoded from
// its UTF-8 bytes, only ASCII letters, digits and "-._~" kept. The request frame
// sends it; request classes build one per call.
//
//     HttpForm form{{"code", code}};
//     if (!version.isEmpty())
//         form.add("version", version);
//     HttpForm::fromPattern("userId=%1&pageNo=%2&resourceType=1&pageSize=%3", {user, page, size});

#include <QPair>
#include <QString>
#include <QStringList>

#include <initializer_list>

class HttpForm
{
public:
    HttpForm() = default;
    HttpForm(std::initializer_list<QPair<QString, QString>> fields);

    HttpForm &add(const QString &key, const QString &value);
    HttpForm &add(const QString &key, const char *value);
    HttpForm &add(const QString &key, qint64 value);
    HttpForm &add(const QString &key, int value);
    HttpForm &add(const QString &key, bool value) = delete;   // write "true"/"false" as the row says
    // Appends the prefix as it stands ("&lastId=", "withComments=") and the
    // encoded value, for bodies whose separators are fixed per field.
    HttpForm &append(const QString &prefix, const QString &value);

    // A body from a format with the markers "%1".."%9": every value is encoded
    // like any other form value, and all markers are filled in one pass.
    static HttpForm fromPattern(const QString &pattern, const QStringList &values);
    // The encoding of one value.
    static QString encodeValue(const QString &value);

    QString body() const { return m_body; }
    bool isEmpty() const { return m_body.isEmpty(); }

private:
    QString m_body;
};
