#pragma once
// Encrypts the short secrets that the module keeps in the user's local files
// (saved passwords, the remembered sign-on cookie) with an authenticated cipher
// under a per-user key. The key lives in a file only its owner may read, beside
// the user's settings file, and is made on first use. The saved-login table uses it.

#include <QByteArray>
#include <QString>

class LocalSecretCipher
{
public:
    LocalSecretCipher() = delete;

    // The stored form: "enc1:" followed by base64 of nonce and ciphertext.
    static QString encrypt(const QString &clearText, const QString &context, bool *ok = nullptr);
    // The clear text of a stored form made under the same key and context;
    // the empty text with *ok false when it cannot be read (wrong key or
    // context, damaged, no key).
    static QString decrypt(const QString &stored, const QString &context, bool *ok = nullptr);
    // True for a text in the stored form (it may still fail to decrypt).
    static bool isEncrypted(const QString &stored);

    // The key file of the signed-on user; empty when the host names no user folder.
    static QString keyFilePath();

private:
    // Makes the signed-on user's key ready in the cache; the caller holds its lock.
    static bool loadKey();
};
