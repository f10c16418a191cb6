/*
 * Encrypts short texts for local storage with a random key kept in a file in the user's folder,
 * using XChaCha20-Poly1305 from libsodium. Both directions take the cache's lock, let loadKey()
 * find, read or create the key, and hold the lock until the cipher is done. The stored form is a
 * prefix followed by the Base64 of nonce, ciphertext and tag. Decryption needs the same key file
 * and the same context string as encryption; otherwise it fails.
 */
#include "common/LocalSecretCipher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include <sodium.h>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "common/CommonFun.h"
#include "env/LogLine.h"
#include "env/UserConfig.h"

namespace {

// isEncrypted() recognises stored texts by this prefix and decrypt() cuts off its length, so texts
// already stored depend on it staying the same.
const QString kPrefix = QStringLiteral("enc1:");
const QString kKeyFileName = QStringLiteral("localSecret.key");
// Ties a ciphertext to this use and format, beside the caller's context.
const QByteArray kContextTag = QByteArrayLiteral("friendmgr-local-secret-v1\x1f");

// libsodium's sizes for this cipher: 32 bytes of key, 24 of nonce and 16 of tag. Key files and
// stored texts depend on them.
constexpr int kKeyBytes = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
constexpr int kNonceBytes = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr int kTagBytes = crypto_aead_xchacha20poly1305_ietf_ABYTES;

// path names the file that key was read from; the two change together and only under lock.
struct KeyCache
{
    QMutex lock;
    QString path;
    QByteArray key;

    void forget()
    {
        // Overwritten before release so that the key does not linger in freed memory. data()
        // detaches a shared array, so this reaches the real bytes only while no other QByteArray
        // shares them.
        if (!key.isEmpty())
            sodium_memzero(key.data(), static_cast<size_t>(key.size()));
        key.clear();
        path.clear();
    }
};

KeyCache &keyCache()
{
    // Never deleted, so the mutex and key remain usable while other static objects are destroyed
    // at exit.
    static KeyCache *const cache = new KeyCache;
    return *cache;
}

bool sodiumReady()
{
    // sodium_init() returns 1 when the library was already started, so only a negative value is a
    // failure.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// Authenticated but neither encrypted nor stored: decrypt() has to be given the same context
// again.
QByteArray associatedData(const QString &context)
{
    return kContextTag + context.toUtf8();
}

#ifdef Q_OS_UNIX

// Reads a key file that must be a regular file of this user holding exactly
// the key's bytes; access by others is taken away. 0 on success, else errno
// (ENOENT: no file yet).
int readKeyFile(const QByteArray &path, QByteArray &key)
{
    // O_NOFOLLOW makes the open fail if the key's name is a symbolic link. The checks below use
    // the open descriptor, so they apply to the very file that is read.
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errno;
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
        ::close(fd);
        return EACCES;
    }
    if ((info.st_mode & 077) != 0) {
        LOG_WARN << "LocalSecretCipher: the key file could be read by others; access limited to its owner";
        ::fchmod(fd, S_IRUSR | S_IWUSR);
    }
    // One byte more than a key, so that a file that is too long shows: 33 bytes read instead of 32
    // ends in EINVAL, as does a short file.
    QByteArray buffer(kKeyBytes + 1, '\0');
    ssize_t total = 0;
    while (total < buffer.size()) {
        const ssize_t n = ::read(fd, buffer.data() + total, static_cast<size_t>(buffer.size() - total));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        total += n;
    }
    ::close(fd);
    if (total != kKeyBytes) {
        sodium_memzero(buffer.data(), static_cast<size_t>(buffer.size()));
        return EINVAL;
    }
    key = buffer.left(kKeyBytes);
    sodium_memzero(buffer.data(), static_cast<size_t>(buffer.size()));
    return 0;
}

// Writes a new key to a private temporary file and links it under the key's
// name, so that a reader never sees a partial key and an existing key is
// never replaced. 0 on success, EEXIST when another writer came first.
int createKeyFile(const QByteArray &path, const QByteArray &key)
{
    // The temporary file lies beside the key file because a hard link cannot cross file systems.
    QByteArray temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return errno;
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    ssize_t total = 0;
    while (total < key.size()) {
        const ssize_t n = ::write(fd, key.constData() + total, static_cast<size_t>(key.size() - total));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        total += n;
    }
    // Synced before it gets its final name, so that the name does not appear ahead of the content.
    const bool written = total == key.size() && ::fsync(fd) == 0;
    ::close(fd);
    int result = written ? 0 : EIO;
    // link() fails with EEXIST if the name is taken, where rename() would replace the other key.
    // The temporary name is removed in either case.
    if (written && ::link(temp.constData(), path.constData()) != 0)
        result = errno;
    ::unlink(temp.constData());
    return result;
}

#else

// Reports with the same codes as the Unix variant, since loadKey() creates a key on ENOENT only.
int readKeyFile(const QByteArray &path, QByteArray &key)
{
    QFile file(QFile::decodeName(path));
    if (!file.exists())
        return ENOENT;
    if (!file.open(QIODevice::ReadOnly))
        return EACCES;
    const QByteArray data = file.read(kKeyBytes + 1);
    if (data.size() != kKeyBytes)
        return EINVAL;
    key = data;
    return 0;
}

int createKeyFile(const QByteArray &path, const QByteArray &key)
{
    QFile file(QFile::decodeName(path));
    // NewOnly makes the open fail when the file exists, which is then reported as EEXIST.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return file.exists() ? EEXIST : EIO;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const bool written = file.write(key) == key.size();
    file.close();
    if (!written) {
        // A partial file left behind would be refused with EINVAL on each later read and would
        // block the creation of a new key.
        file.remove();
        return EIO;
    }
    return 0;
}

#endif

} // namespace

QString LocalSecretCipher::keyFilePath()
{
    const UserConfig *config = CommonFun::getUserConfig();
    if (!config)
        return QString();
    // The first path names a file, so its folder is taken; the second is itself the folder.
    // "/u/a/x.ini" and "/u/a" both lead to "/u/a/localSecret.key". An empty result means that no
    // folder is known.
    QString folder;
    if (!config->newConfigIniPath.isEmpty())
        folder = QFileInfo(config->newConfigIniPath).absolutePath();
    else if (!config->userFolder.isEmpty())
        folder = QFileInfo(config->userFolder).absoluteFilePath();
    if (folder.isEmpty())
        return QString();
    return folder + QLatin1Char('/') + kKeyFileName;
}

bool LocalSecretCipher::loadKey()
{
    // Called with the cache's lock held.
    KeyCache &cache = keyCache();
    if (!sodiumReady()) {
        LOG_ERROR << "LocalSecretCipher: ERROR: the cipher library does not start";
        return false;
    }
    const QString path = keyFilePath();
    if (path.isEmpty()) {
        LOG_ERROR << "LocalSecretCipher: ERROR: no user folder for the key file";
        return false;
    }
    // The path is worked out on each call, so a change of user folder leads to another key. While
    // it stays the same the file is not read again.
    if (cache.path == path && cache.key.size() == kKeyBytes)
        return true;
    cache.forget();

    const QByteArray nativePath = QFile::encodeName(path);
    QByteArray loaded;
    int error = readKeyFile(nativePath, loaded);
    // Only a missing file leads to a new key. An unreadable or damaged one is an error, because
    // replacing it would make everything encrypted with the old key unreadable.
    if (error == ENOENT) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QByteArray fresh(kKeyBytes, '\0');
        randombytes_buf(fresh.data(), static_cast<size_t>(fresh.size()));
        error = createKeyFile(nativePath, fresh);
        sodium_memzero(fresh.data(), static_cast<size_t>(fresh.size()));
        // With EEXIST another writer was faster, and its key is the one to use. Reading back in
        // both cases means the cached key is the one on disk.
        if (error == 0 || error == EEXIST)
            error = readKeyFile(nativePath, loaded);
    }
    if (error != 0) {
        LOG_ERROR << "LocalSecretCipher: ERROR: the key file cannot be used (" << QString::fromLocal8Bit(std::strerror(error))
                  << ") path=" << path;
        return false;
    }
    cache.path = path;
    cache.key = loaded;
    return true;
}

QString LocalSecretCipher::encrypt(const QString &clearText, const QString &context, bool *ok)
{
    if (ok)
        *ok = false;
    // Held to the end of the method, because key below refers to the cached array, which another
    // thread could otherwise wipe.
    QMutexLocker locker(&keyCache().lock);
    if (!loadKey())
        return QString();
    const QByteArray &key = keyCache().key;

    QByteArray message = clearText.toUtf8();
    const QByteArray extra = associatedData(context);
    // Nonce, ciphertext and tag in one buffer: 5 bytes of text need 24 + 5 + 16 = 45 bytes.
    QByteArray sealed(kNonceBytes + message.size() + kTagBytes, '\0');
    auto *nonce = reinterpret_cast<unsigned char *>(sealed.data());
    // A fresh nonce for each call; repeating one under the same key would break the cipher's
    // protection. Equal texts therefore give different results.
    randombytes_buf(nonce, kNonceBytes);
    unsigned long long sealedLength = 0;
    const int result = crypto_aead_xchacha20poly1305_ietf_encrypt(
        nonce + kNonceBytes, &sealedLength, reinterpret_cast<const unsigned char *>(message.constData()),
        static_cast<unsigned long long>(message.size()), reinterpret_cast<const unsigned char *>(extra.constData()),
        static_cast<unsigned long long>(extra.size()), nullptr, nonce,
        reinterpret_cast<const unsigned char *>(key.constData()));
    sodium_memzero(message.data(), static_cast<size_t>(message.size()));
    if (result != 0) {
        LOG_ERROR << "LocalSecretCipher::encrypt() ERROR: the cipher failed";
        return QString();
    }
    sealed.resize(kNonceBytes + static_cast<int>(sealedLength));
    if (ok)
        *ok = true;
    return kPrefix + QString::fromLatin1(sealed.toBase64());
}

// ok stays false until the very end. Since an empty text can also be encrypted, only ok tells an
// empty result from a failure.
QString LocalSecretCipher::decrypt(const QString &stored, const QString &context, bool *ok)
{
    if (ok)
        *ok = false;
    if (!isEncrypted(stored))
        return QString();
    // Malformed Base64 yields an empty array, which the length test then refuses. The shortest
    // valid content is 24 + 16 = 40 bytes, an encrypted empty text.
    const QByteArray sealed = QByteArray::fromBase64(stored.mid(kPrefix.size()).toLatin1(),
                                                     QByteArray::AbortOnBase64DecodingErrors);
    if (sealed.size() < kNonceBytes + kTagBytes)
        return QString();

    QMutexLocker locker(&keyCache().lock);
    if (!loadKey())
        return QString();
    const QByteArray &key = keyCache().key;
    const QByteArray extra = associatedData(context);
    QByteArray message(sealed.size() - kNonceBytes - kTagBytes, '\0');
    unsigned long long messageLength = 0;
    const auto *nonce = reinterpret_cast<const unsigned char *>(sealed.constData());
    const int result = crypto_aead_xchacha20poly1305_ietf_decrypt(
        reinterpret_cast<unsigned char *>(message.data()), &messageLength, nullptr, nonce + kNonceBytes,
        static_cast<unsigned long long>(sealed.size() - kNonceBytes), reinterpret_cast<const unsigned char *>(extra.constData()),
        static_cast<unsigned long long>(extra.size()), nonce, reinterpret_cast<const unsigned char *>(key.constData()));
    // The tag did not match: the content was altered, or the key or context differs from the one
    // used to encrypt.
    if (result != 0)
        return QString();
    const QString clearText = QString::fromUtf8(message.constData(), static_cast<int>(messageLength));
    sodium_memzero(message.data(), static_cast<size_t>(message.size()));
    if (ok)
        *ok = true;
    return clearText;
}

// Looks at the prefix only; whether the rest can be decrypted is found out by decrypt().
bool LocalSecretCipher::isEncrypted(const QString &stored)
{
    return stored.startsWith(kPrefix);
}
