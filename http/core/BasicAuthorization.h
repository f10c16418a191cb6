#pragma once
// The value of a Basic "Authorization" header whose password part is the
// lower-case MD5 hex of the password's Latin-1 bytes. The request façade and
// the contact and profile workers offer it under their own names and forward here.
// The value is password-equivalent: no request of the module sends it, nothing
// logs or stores it, and no new caller should be added.

#include <QString>

class BasicAuthorization
{
public:
    // "Basic " + Base64(UTF-8 of user + ":" + md5hex(Latin-1 of password)).
    static QString basicAuthValue(const QString &strUserName, const QString &strPassword);

private:
    BasicAuthorization() = delete;
};
